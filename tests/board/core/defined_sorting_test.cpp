/*
 * Checks which sorting layer and order the board's drawables get. Layer ids are looked up by name
 * on first use and then kept in static state, so the fixture resets that state around each test.
 * Fixed entries come from a table, while items get an order worked out from their row.
 */
#include "board/core/defined_sorting.h"

#include "engine/render/sorting_layers.h"

#include <gtest/gtest.h>

namespace board {
namespace {

class DefinedSortingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The layers are reset before the sortings, so that the next lookup reads the fresh
        // layers.
        engine::SortingLayers::Reset();
        DefinedSortingsExtensions::Reset();
    }
    void TearDown() override { DefinedSortingsExtensions::Reset(); }
};

TEST_F(DefinedSortingTest, AskingBeforeInitLooksUpTheLayersFirst) {
    ASSERT_FALSE(DefinedSortingsExtensions::Initted());
    const Sorting bubbles = DefinedSortingsExtensions::GetSorting(DefinedSorting::Bubbles);
    EXPECT_TRUE(DefinedSortingsExtensions::Initted());
    EXPECT_EQ(bubbles.LayerId, *engine::SortingLayers::Instance().IdOf("Mechanics"));
    // Being on the default layer would mean the sorting was answered without the lookup.
    EXPECT_NE(bubbles.LayerId, engine::SortingLayers::kDefaultLayerId);
}

TEST_F(DefinedSortingTest, TableGivesEachDefinedPair) {
    const int mechanics = *engine::SortingLayers::Instance().IdOf("Mechanics");
    const int ui = *engine::SortingLayers::Instance().IdOf("UI");
    struct Case {
        DefinedSorting sorting;
        Sorting expected;
    };
    const Case cases[] = {
        {DefinedSorting::DiscoBallExplode, {mechanics, 1650}},
        {DefinedSorting::PlayDuckSorting, {mechanics, 2650}},
        {DefinedSorting::Collecting, {ui, 40}},
        {DefinedSorting::Borders, {mechanics, 5}},
        {DefinedSorting::Bubbles, {mechanics, 1500}},
        {DefinedSorting::Items, {0, 0}},
        {DefinedSorting::Scores, {ui, 50}},
        {static_cast<DefinedSorting>(99), {0, 0}},
    };
    // The last case is a value outside the table, which falls back to layer 0 and order 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.sorting));
        EXPECT_EQ(DefinedSortingsExtensions::GetSorting(c.sorting), c.expected);
    }
}

TEST_F(DefinedSortingTest, ItemsSortByRowOnMechanics) {
    const int mechanics = *engine::SortingLayers::Instance().IdOf("Mechanics");
    // The order is 300 plus 100 for each row: row 2 gives 500 and row 8 gives 1100. Higher rows
    // are drawn in front of lower ones.
    EXPECT_EQ(DefinedSortingsExtensions::GetItemSorting(0), Sorting(mechanics, 300));
    EXPECT_EQ(DefinedSortingsExtensions::GetItemSorting(2), Sorting(mechanics, 500));
    EXPECT_EQ(DefinedSortingsExtensions::GetItemSorting(8), Sorting(mechanics, 1100));
}

}  // namespace
}  // namespace board
