#pragma once
#include "engine/core/object.h"

#include <cstddef>
#include <vector>

namespace board {

class Cell;
class Item;
class Level;

// A jelly as the manager sees it: it grows into a neighbouring cell when asked.
class JellySpreader {
public:
    virtual ~JellySpreader() = default;
    virtual void PlayJellySpread(Cell* target) = 0;
};

struct CellPairs {
    engine::Handle<Cell> FromCell;
    engine::Handle<Cell> ToCell;
};

// Decides when the level's jellies grow and where: once after a move in which no jelly went,
// never while special items still act (the chain's last one decides for it). Also counts the
// special items acting, which the level's end of turn waits for.
class JellyManager final {
public:
    // Moves left never reach it, so the next move spreads.
    static constexpr int kNoJellyExploded = -100000;

    explicit JellyManager(Level& level) : _level(level) {}
    JellyManager(const JellyManager&) = delete;
    JellyManager& operator=(const JellyManager&) = delete;

    // `jelly` is a JellySpreader. Raises the jelly goal: a grown jelly is one more to clear (the
    // file's jellies are made before the goals exist and raise nothing).
    void Add(Item& jelly);
    void Remove(const Item& jelly);
    void InformJellyExplode();
    void WaitSpecialItem() { ++_specialItemsInAction; }
    void SpecialItemEnded(bool jellyHit);
    [[nodiscard]] bool AreThereSpecialItemsInAction() const { return _specialItemsInAction > 0; }
    [[nodiscard]] int SpecialItemsInAction() const { return _specialItemsInAction; }
    // After a tap's explosion.
    void Spread();
    void SpreadWithoutControl();
    // After a booster hit: the next move spreads.
    void ResetExplodeCounter() { _jellyExplodedAtMovesLeft = kNoJellyExploded; }
    void Disable() { _disabled = true; }
    [[nodiscard]] bool Disabled() const { return _disabled; }
    [[nodiscard]] std::size_t JellyCount() const { return _items.size(); }

private:
    void CollectCandidates();

    Level& _level;
    std::vector<engine::Handle<Item>> _items;
    std::vector<CellPairs> _candidateCells;
    std::vector<CellPairs> _candidateCellsSecondary;
    int _jellyExplodedAtMovesLeft = kNoJellyExploded;
    int _specialItemsInAction = 0;
    bool _jellyExplodedInSpecialItemChain = false;
    bool _disabled = false;
};

}  // namespace board
