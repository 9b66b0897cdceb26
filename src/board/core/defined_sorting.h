#pragma once
#include "board/core/sorting.h"

#include <cstdint>

namespace board {

// The fixed sortings of effects, bubbles, scores and collect pieces.
enum class DefinedSorting : std::int32_t {
    DiscoBallExplode = 0,
    PlayDuckSorting = 1,
    Collecting = 2,
    Borders = 3,
    Bubbles = 4,
    Items = 5,  // no fixed pair: items sort by row (GetItemSorting)
    Scores = 6,
};

// Layer ids are looked up by name once ("Mechanics", "UI"); every query does it first if needed.
class DefinedSortingsExtensions final {
public:
    static constexpr int kItemBaseOrder = 300;
    static constexpr int kItemOrderPerRow = 100;

    static void Init();
    // Forgets the looked-up ids (tests that reset the engine's layers).
    static void Reset();
    [[nodiscard]] static Sorting GetSorting(DefinedSorting sorting);
    // Items draw on "Mechanics", higher rows over lower ones: 300 + 100 * row.
    [[nodiscard]] static Sorting GetItemSorting(int row);
    [[nodiscard]] static int MechanicsLayerId();
    [[nodiscard]] static int UiLayerId();
    [[nodiscard]] static bool Initted() { return _initted; }

private:
    static inline int _mechanicsLayerId = 0;
    static inline int _uiLayerId = 0;
    static inline bool _initted = false;
};

}  // namespace board
