#pragma once
#include "engine/core/object.h"

#include <cstdint>
#include <vector>

namespace board {

class Cell;
class Grid;
class Item;

// An item that throws bubbles onto the board (the fish); it stops once the last bubble needed
// is on its way.
class BubbleGenerator {
public:
    virtual ~BubbleGenerator() = default;
    virtual void Sleep() = 0;
};

// The level's bubbles placed so far (reserved ones included) and the fish that throw them; picks
// the cells bubbles fly to. Made on first use; holds only handles, and the level's set-up and
// teardown empty it.
class BubbleController final {
public:
    [[nodiscard]] static BubbleController& Instance();
    // No bubbles, no fish (level set-up and teardown, tests).
    static void Reset();

    [[nodiscard]] int BubbleCount() const { return _bubbleCount; }
    void IncreaseBubbleCount() { ++_bubbleCount; }
    void ResetBubbleCount() { _bubbleCount = 0; }
    void ClearBubbleGenerators() { _bubbleGenerators.clear(); }
    // `fish` is a BubbleGenerator.
    void AddBubbleGeneratorItem(Item& fish);
    void TrySleepGenerators();
    [[nodiscard]] std::size_t GeneratorCount() const;
    // A random cell that may take a bubble; calls in one frame give different cells. None when
    // no cell is left.
    Cell* GetRandomCell(const Grid& grid);

private:
    std::vector<engine::Handle<Cell>> _availableCellList;
    std::vector<engine::Handle<Item>> _bubbleGenerators;
    const Grid* _grid = nullptr;  // only compared, never read: the grid of the last rebuild
    std::int64_t _latestFrame = -1;
    int _bubbleCount = 0;
};

}  // namespace board
