/*
 * Checks how an item group picks a member by weight and when it refuses to give one. Member ratios
 * become running sums, one draw below the last sum selects a member, and the result is a
 * description that is either ready or not. The turn number and item counts come from the level
 * attached to the group, so caps and conditions follow changes made to that level later. Tests
 * that care about the pick script the draws through the engine's global random source.
 */
#include "board/core/item_group.h"

#include "board/core/level.h"
#include "board/levelfile/level_checks.h"
#include "engine/util/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <memory>
#include <vector>

namespace board {
namespace {

// Hands out scripted integers in turn and records every range asked for.
class ScriptedRandom final : public engine::RandomSource {
public:
    explicit ScriptedRandom(std::deque<int> values) : _values(std::move(values)) {}
    // The bound is recorded even when the script has run out; from then on the lowest value
    // allowed is returned.
    int Range(int min, int maxExclusive) override {
        ranges.push_back(maxExclusive);
        if (_values.empty()) return min;
        const int value = _values.front();
        _values.pop_front();
        return value;
    }
    float Range(float min, float /*max*/) override { return min; }
    std::vector<int> ranges;

private:
    std::deque<int> _values;
};

class ScopedRandom final {
public:
    explicit ScopedRandom(std::deque<int> values) {
        auto source = std::make_unique<ScriptedRandom>(std::move(values));
        // Taken before the move, after which `source` is empty. The engine owns the object; this
        // pointer just gives access to the recorded ranges.
        _source = source.get();
        engine::SetRandomSource(std::move(source));
    }
    ~ScopedRandom() { engine::SetRandomSource(std::make_unique<engine::SeededRandom>()); }
    ScriptedRandom* operator->() const { return _source; }

private:
    ScriptedRandom* _source;
};

TiledObjectMetaData Member(int id, int ratio) {
    return {.Id = id, .Ratio = ratio, .Properties = {}, .unknownFields = {}};
}

// The ratio of 100 belongs to the group itself. The picks inside it depend on the members' ratios
// alone.
GroupMetaData Group(std::vector<TiledObjectMetaData> members) {
    GroupMetaData group;
    group.Name = "group1";
    group.Ratio = 100;
    group.UseForDrop = 1;
    group.Items = std::move(members);
    return group;
}

TEST(ItemGroup, MemberRatioZeroCountsAsOne) {
    const ItemGroup group(Group({Member(1, 3), Member(2, 0), Member(3, 1)}));
    // Running sums with 0 raised to 1: 3, then 3 + 1 = 4, then 4 + 1 = 5. The last sum is also the
    // upper bound of the draw.
    EXPECT_EQ(std::vector<int>(group.Weights().begin(), group.Weights().end()),
              (std::vector<int>{3, 4, 5}));
    // r in [0, 5): 0..2 draw the first member, 3 the second, 4 the third.
    const std::vector<std::pair<int, ItemType>> draws{{0, ItemType::SolidColor1},
                                                      {2, ItemType::SolidColor1},
                                                      {3, ItemType::SolidColor2},
                                                      {4, ItemType::SolidColor3}};
    for (const auto& [r, expected] : draws) {
        SCOPED_TRACE(r);
        ScopedRandom random({r});
        EXPECT_EQ(group.GetRandomItemType(), expected);
        EXPECT_EQ(random->ranges, std::vector<int>{5});
    }
}

TEST(ItemGroup, RatiosPastTheBoundNeverOverflowTheWeights) {
    // A group built without the load checks: the sum stops at the bound instead of wrapping.
    const ItemGroup group(Group({Member(1, INT_MAX), Member(2, INT_MAX), Member(3, 1)}));
    const auto bound = static_cast<int>(kMaxGroupWeight);
    EXPECT_EQ(std::vector<int>(group.Weights().begin(), group.Weights().end()),
              (std::vector<int>{bound, bound, bound}));
    // The highest draw possible still falls to the first member: its sum has already reached the
    // bound, so the later two have no share left.
    ScopedRandom random({bound - 1});
    EXPECT_EQ(group.GetRandomItemType(), ItemType::SolidColor1);
    EXPECT_EQ(random->ranges, std::vector<int>{bound});
}

TEST(ItemGroup, PerTurnCapRefusesUntilTheTurnChanges) {
    Level level;
    ItemGroup group(Group({Member(1, 1)}));
    group.GeneratePerTurn = 2;
    group.SetCurrentLevel(&level);
    EXPECT_TRUE(group.GetItemDescription().Ready);
    EXPECT_TRUE(group.GetItemDescription().Ready);
    EXPECT_FALSE(group.GetItemDescription().Ready);
    // The cap is per turn number, not per group: two were given and the third refused, and moving
    // to the next turn is enough to start again.
    level.IncreaseTurnNo();
    EXPECT_TRUE(group.GetItemDescription().Ready);
}

TEST(ItemGroup, ConditionsHoldTheGroupBack) {
    struct Case {
        const char* value;
        int ducks;
        bool canFall;
    };
    const Case cases[] = {
        {"<3", 2, true}, {"<3", 3, false},  {">= 1", 0, false}, {">=1", 1, true},
        {"=2", 2, true}, {"!=2", 2, false}, {"<=0", 0, true},   {">4", 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " with " << c.ducks << " ducks");
        // A new level per case, since duck counts would otherwise carry over from one case to the
        // next.
        Level level;
        GroupMetaData data = Group({Member(1, 1)});
        data.Conditions.push_back({.key = "CountOfDuck", .value = c.value, .unknownFields = {}});
        ItemGroup group(data);
        group.SetCurrentLevel(&level);
        // The ducks are counted after the level is attached, so the condition has to be evaluated
        // when `CanFall` is called, not when the group is set up.
        for (int i = 0; i < c.ducks; ++i)
            level.IncreaseItemCount(ItemType::Duck);
        EXPECT_EQ(group.CanFall(), c.canFall);
    }
}

TEST(ItemGroup, IntervalFiresOnceMoreThanItsCountExploded) {
    ItemGroup group(Group({Member(1, 1)}));
    group.DropInterval = 5;
    EXPECT_TRUE(group.IsIntervalGroup());
    // The calls depend on their order, because a call that returns true moves the mark it counts
    // from. 5 - 0 is not more than 5, 6 - 0 is; then 11 - 6 = 5 is not, and 12 - 6 = 6 is. A
    // refused call leaves the mark alone, or 6 would not fire right after 5.
    EXPECT_FALSE(group.IsIntervalCompleted(5));
    EXPECT_TRUE(group.IsIntervalCompleted(6));
    EXPECT_FALSE(group.IsIntervalCompleted(11));  // 5 since the last firing
    EXPECT_TRUE(group.IsIntervalCompleted(12));
}

TEST(ItemGroup, StoppingATypeKeepsTheOthersInOrderWithTheirWeights) {
    ItemGroup group(Group({Member(41, 2), Member(1, 3), Member(42, 4), Member(2, 5)}));
    // Members 41 and 42 are both ducks and both go. The sums are rebuilt from the remaining ratios
    // 3 and 5, giving 3 and 8.
    group.StopItemGeneration(ItemType::Duck);
    ASSERT_EQ(group.ItemDescriptions().size(), 2u);
    EXPECT_EQ(group.ItemDescriptions()[0].ItemType, ItemType::SolidColor1);
    EXPECT_EQ(group.ItemDescriptions()[1].ItemType, ItemType::SolidColor2);
    EXPECT_EQ(std::vector<int>(group.Weights().begin(), group.Weights().end()),
              (std::vector<int>{3, 8}));

    ItemGroup single(Group({Member(63, 1)}));
    single.StopItemGeneration(ItemType::Balloon);
    // Stopping the last type leaves an empty group, which must answer with a description that is
    // not ready rather than draw from nothing.
    EXPECT_FALSE(single.HasAvailableItemTypes());
    EXPECT_FALSE(single.CanFall());
    EXPECT_FALSE(single.GetItemDescription().Ready);
}

TEST(ItemGroup, RefillDescriptionsCarryATileOnlyForDucksAndColouredBalloons) {
    Level level;
    // Equal ratios give the sums 1, 2 and 3, so a draw of 0, 1 or 2 picks the member at that
    // index.
    ItemGroup group(Group({Member(43, 1), Member(82, 1), Member(105, 1)}));
    group.SetCurrentLevel(&level);
    struct Case {
        int weightDraw;
        ItemType type;
        TiledEditorId tile;
    };
    const Case cases[] = {
        {0, ItemType::Duck, TiledEditorId::Duck3},
        {1, ItemType::Rocket, TiledEditorId::None},
        {2, ItemType::ColoredBalloon, TiledEditorId::ColoredBallon2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weightDraw);
        ScopedRandom random({c.weightDraw, 0});
        const ItemDescription description = group.GetItemDescription();
        EXPECT_TRUE(description.Ready);
        EXPECT_EQ(description.ItemType, c.type);
        EXPECT_EQ(description.TiledEditorId, c.tile);
    }
}

TEST(ItemGroup, AllZeroGroupRatiosStillGiveTheirTiles) {
    // Group tiles are filled by the member weights, which are never 0.
    ItemGroup group(Group({Member(4, 0)}));
    EXPECT_EQ(group.GetRandomTiledId(), 4);
    ItemGroup empty(Group({}));
    // A group with no members gives tile 0, and a description that is not ready.
    EXPECT_EQ(empty.GetRandomTiledId(), 0);
    EXPECT_FALSE(empty.GetRandomItemDescription().Ready);
}

}  // namespace
}  // namespace board
