/*
 * Turns a named sorting or an item's row into a layer id and draw order pair. The fixed pairs sit
 * in a compile-time table that names layers symbolically, because the real ids come from the
 * engine at run time. Init caches these ids in static members on the first query, and they stay in
 * use until Reset.
 */
#include "board/core/defined_sorting.h"

#include "engine/render/sorting_layers.h"

#include <array>

namespace board {
namespace {

enum class Layer { None, Mechanics, Ui };

struct DefinedSortingRow {
    DefinedSorting sorting;
    Layer layer;
    int order;
};

constexpr std::array<DefinedSortingRow, 7> kDefinedSortings{{
    {DefinedSorting::DiscoBallExplode, Layer::Mechanics, 1650},
    {DefinedSorting::PlayDuckSorting, Layer::Mechanics, 2650},
    {DefinedSorting::Collecting, Layer::Ui, 40},
    {DefinedSorting::Borders, Layer::Mechanics, 5},
    {DefinedSorting::Bubbles, Layer::Mechanics, 1500},
    {DefinedSorting::Items, Layer::None, 0},
    {DefinedSorting::Scores, Layer::Ui, 50},
}};

// GetSorting uses the enum value as the table index, so a row out of place would hand out another
// effect's order. The static_assert turns that into a build error.
constexpr bool RowsInEnumOrder() {
    for (std::size_t i = 0; i < kDefinedSortings.size(); ++i) {
        if (static_cast<std::size_t>(kDefinedSortings[i].sorting) != i) return false;
    }
    return true;
}
static_assert(RowsInEnumOrder());

}  // namespace

void DefinedSortingsExtensions::Init() {
    const auto& layers = engine::SortingLayers::Instance();
    _mechanicsLayerId = layers.NameToId(engine::SortingLayers::kMechanics);
    _uiLayerId = layers.NameToId(engine::SortingLayers::kUi);
    _initted = true;
}

void DefinedSortingsExtensions::Reset() {
    _mechanicsLayerId = 0;
    _uiLayerId = 0;
    _initted = false;
}

int DefinedSortingsExtensions::MechanicsLayerId() {
    if (!_initted) Init();
    return _mechanicsLayerId;
}

int DefinedSortingsExtensions::UiLayerId() {
    if (!_initted) Init();
    return _uiLayerId;
}

Sorting DefinedSortingsExtensions::GetSorting(DefinedSorting sorting) {
    if (!_initted) Init();
    const auto index = static_cast<std::size_t>(sorting);
    // A negative value becomes a huge index in the cast, so this one check covers both ends and
    // gives the default Sorting.
    if (index >= kDefinedSortings.size()) return {};
    const DefinedSortingRow& row = kDefinedSortings[index];
    switch (row.layer) {
        case Layer::Mechanics:
            return {_mechanicsLayerId, row.order};
        case Layer::Ui:
            return {_uiLayerId, row.order};
        case Layer::None:
            break;
    }
    return {};
}

Sorting DefinedSortingsExtensions::GetItemSorting(int row) {
    if (!_initted) Init();
    // Row 3 gives 300 + 100 * 3 = 600.
    return {_mechanicsLayerId, kItemBaseOrder + kItemOrderPerRow * row};
}

}  // namespace board
