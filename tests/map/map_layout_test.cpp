#include "map/map_layout.h"

#include "map/map_manager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace map {
namespace {

constexpr float kViewHalf = 6.0f;

DragScroll Scroll() {
    return {MapLayout::ContentBottom(), MapLayout::ContentTop(), -kViewHalf, kViewHalf};
}

TEST(MapLayout, TheRoadClimbsOneStepALevelAndStaysOnTheArt) {
    constexpr float kButtonRadius = 0.5f;
    for (int level = 1; level <= MapManager::TOTAL_LEVEL_COUNT; ++level) {
        const engine::Vec2 at = MapLayout::LevelPosition(level);
        ASSERT_LE(std::abs(at.x) + kButtonRadius, MapLayout::kTileWidth * 0.5f) << level;
        if (level > 1) {
            ASSERT_FLOAT_EQ(at.y - MapLayout::LevelPosition(level - 1).y, MapLayout::kLevelSpacing);
        }
    }
    EXPECT_GT(MapLayout::LevelPosition(1).y, MapLayout::ContentBottom());
    EXPECT_LT(MapLayout::LevelPosition(MapManager::TOTAL_LEVEL_COUNT).y, MapLayout::ContentTop());
}

TEST(DragScroll, StartsAtTheBottomAndStopsAtBothEnds) {
    DragScroll scroll = Scroll();
    EXPECT_FLOAT_EQ(scroll.Offset(), -kViewHalf - MapLayout::ContentBottom())
        << "the road's foot at the bottom of the view";
    EXPECT_FLOAT_EQ(scroll.MaxOffset(), scroll.Offset());
    EXPECT_FLOAT_EQ(scroll.MinOffset(), kViewHalf - MapLayout::ContentTop());

    const struct {
        const char* name;
        float dragBy;  // finger movement up
        float expected;
    } cases[] = {
        {"down past the foot: held", 5.0f, scroll.MaxOffset()},
        {"up a little", -3.0f, scroll.MaxOffset() - 3.0f},
        {"up past the top: held", -10000.0f, scroll.MinOffset()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DragScroll dragged = Scroll();
        dragged.Press(0.0f);
        EXPECT_TRUE(dragged.Move(c.dragBy * 0.5f));
        EXPECT_TRUE(dragged.Move(c.dragBy));
        EXPECT_FLOAT_EQ(dragged.Offset(), c.expected);
        dragged.Release();
        EXPECT_FALSE(dragged.Move(c.dragBy + 1.0f)) << "no finger, no drag";
        EXPECT_FLOAT_EQ(dragged.Offset(), c.expected);
    }
}

TEST(DragScroll, AShakyPressIsNotADragAndShowingALevelKeepsInsideTheEnds) {
    DragScroll scroll = Scroll();
    scroll.SetOffset(-100.0f);
    scroll.Press(1.0f);
    EXPECT_FALSE(scroll.Move(1.0f - DragScroll::kDragStart * 0.5f));
    EXPECT_FALSE(scroll.IsDragging());
    EXPECT_FLOAT_EQ(scroll.Offset(), -100.0f);

    scroll.Show(MapLayout::LevelPosition(200).y, 0.0f);
    EXPECT_FLOAT_EQ(scroll.Offset() + MapLayout::LevelPosition(200).y, 0.0f);
    scroll.Show(MapLayout::LevelPosition(1).y, 0.0f);
    EXPECT_FLOAT_EQ(scroll.Offset(), scroll.MaxOffset()) << "level 1 cannot come to the middle";
    scroll.Show(MapLayout::LevelPosition(MapManager::TOTAL_LEVEL_COUNT).y, 0.0f);
    EXPECT_FLOAT_EQ(scroll.Offset(), scroll.MinOffset());
}

}  // namespace
}  // namespace map
