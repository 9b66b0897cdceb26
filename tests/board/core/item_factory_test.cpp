/*
 * Checks which item the factory makes for a merge, a refill description or a map tile, and what it
 * records in the level. The fixture registers makers that note the description they are given in
 * `made` and return a bare item, so a test reads the factory's choice from that list instead of
 * from a real rocket or ball. Chance is pinned by swapping the engine's global random source for
 * the length of a scope. Level number, goals and item counts live in the board's level, which the
 * factory holds by pointer, so a test changes them there and the next creation sees it. Registered
 * kinds are shared by all factories, so they are reset before and after each test.
 */
#include "board/core/item_factory.h"

#include "board/core/cell.h"
#include "board/core/goal.h"
#include "board/core/item.h"
#include "board/core/item_group.h"
#include "board/core/level.h"
#include "board/core/special_item.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "fixtures/board/board_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace board {
namespace {

// Answers every integer draw with one value and records the ranges asked for.
class FixedRandom final : public engine::RandomSource {
public:
    explicit FixedRandom(int value) : _value(value) {}
    // Only the upper bound is recorded and the lower one is ignored. The value is not clamped to
    // the range, so a test must pick one that the real draw could give.
    int Range(int /*min*/, int maxExclusive) override {
        ranges.push_back(maxExclusive);
        return _value;
    }
    float Range(float min, float /*max*/) override { return min; }
    std::vector<int> ranges;

private:
    int _value;
};

// Installs a fixed source for one scope. It cannot be copied, because the copy's destructor would
// put the seeded source back while the first was still in use.
class ScopedFixedRandom final {
public:
    explicit ScopedFixedRandom(int value) {
        auto source = std::make_unique<FixedRandom>(value);
        // The pointer is taken before the move, which leaves `source` empty. It is what lets a
        // test read the recorded ranges after ownership has gone to the engine.
        _source = source.get();
        engine::SetRandomSource(std::move(source));
    }
    // A fresh seeded source replaces the fixed one, so later draws in the same process are not
    // stuck on this test's value.
    ~ScopedFixedRandom() { engine::SetRandomSource(std::make_unique<engine::SeededRandom>()); }
    ScopedFixedRandom(const ScopedFixedRandom&) = delete;
    ScopedFixedRandom& operator=(const ScopedFixedRandom&) = delete;
    FixedRandom* operator->() const { return _source; }

private:
    FixedRandom* _source;  // owned by the engine's random slot
};

// A stand-in for a kind made elsewhere: remembers the tile it was made from and its colour.
class StandIn final : public SpecialItem, public IColoredSpecialItem {
public:
    StandIn(ItemType type, TiledEditorId tile) : _type(type), _tile(tile) {}
    [[nodiscard]] ItemType GetItemType() const override { return _type; }
    [[nodiscard]] TiledEditorId Tile() const { return _tile; }
    void SetEffectiveColor(MatchType color) override { _color = color; }
    [[nodiscard]] MatchType EffectiveColor() const override { return _color; }

private:
    ItemType _type;
    TiledEditorId _tile;
    MatchType _color = MatchType::None;
};

// Keeps a plain pointer to the item it is given and does not own it, so the frame test can check
// what was wrapped.
class StandInFrame final : public SpriteBasedItem, public IFrameItem {
public:
    [[nodiscard]] ItemType GetItemType() const override { return ItemType::Frame; }
    void SetInnerItem(Item& inner) override { this->inner = &inner; }
    Item* inner = nullptr;
};

class ItemFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the registrations, since it would otherwise drop them. Only the
        // three kinds that merges make get a recording maker; the other kinds stay as the reset
        // leaves them, which the test of unregistered kinds depends on.
        ItemFactory::ResetKinds();
        for (const ItemType type : {ItemType::Rocket, ItemType::Bomb, ItemType::DiscoBall}) {
            ItemFactory::RegisterKind(type, Recording(type));
        }
        factory.SetItemContainer(*board->ItemContainer());
        factory.SetCurrentLevel(&board->GetLevel());
    }
    // The recording makers capture this fixture's `this`, so they must be gone before the fixture
    // is destroyed or a later creation would write to a dead `made`.
    void TearDown() override { ItemFactory::ResetKinds(); }

    // The description is noted before the object is created, so `made.size()` is the number of
    // times a recording maker ran. The colour is not set here: whatever colour an item shows later
    // was given to it by the factory.
    ItemKind Recording(ItemType type) {
        return {.Make = [this, type](const ItemDescription& description,
                                     engine::GameObject& container) -> Item* {
                    made.push_back(description);
                    return &engine::CreateGameObject("StandIn", &container)
                                .AddComponent<StandIn>(type, description.TiledEditorId);
                },
                .Pools = {}};
    }

    Cell& At(int x, int y) { return test::CellAt(board->GetGrid(), x, y); }
    Level& GetLevel() { return board->GetLevel(); }

    // Declared before the board so that it is built first and destroyed last; the board's objects
    // live inside it.
    engine::Engine engine;
    // 8 x 8 empty cells, enough for every level 2 rocket area.
    std::unique_ptr<RowsBoard> board =
        test::BoardFromRows({"--------", "--------", "--------", "--------", "--------", "--------",
                             "--------", "--------"});
    ItemFactory factory;
    // One entry per call of a recording maker, in order. Tests that loop clear it before each
    // creation so that `made[0]` belongs to the current case.
    std::vector<ItemDescription> made;
};

// What a case expects: a direction that holds whatever is drawn, or `Random`, where the direction
// must follow the draw.
enum class RocketWay { Vertical, Horizontal, Random };

TEST_F(ItemFactoryTest, MergeRocketsFollowTheLevelTwoAreasAndChanceElsewhere) {
    struct Case {
        int levelNo, x, y;
        RocketWay expected;
    };
    // Level 2 is tried at cells inside and outside its areas. The last two cases repeat (1, 5) and
    // (6, 1), fixed cells on level 2, on level 3, where chance must decide again.
    const Case cases[] = {
        {2, 1, 5, RocketWay::Vertical},   {2, 0, 4, RocketWay::Vertical},
        {2, 1, 3, RocketWay::Random},     {2, 2, 3, RocketWay::Vertical},
        {2, 4, 6, RocketWay::Vertical},   {2, 3, 2, RocketWay::Random},
        {2, 3, 7, RocketWay::Random},     {2, 5, 2, RocketWay::Horizontal},
        {2, 6, 1, RocketWay::Horizontal}, {2, 7, 0, RocketWay::Horizontal},
        {2, 6, 5, RocketWay::Random},     {3, 1, 5, RocketWay::Random},
        {3, 6, 1, RocketWay::Random},
    };
    for (const Case& c : cases) {
        GetLevel().LevelNo = c.levelNo;
        // A draw of 9 is vertical by chance, 0 horizontal: a fixed area ignores both.
        for (const int draw : {0, 9}) {
            SCOPED_TRACE(testing::Message() << "level " << c.levelNo << " at (" << c.x << ", "
                                            << c.y << "), draw " << draw);
            const ScopedFixedRandom random(draw);
            made.clear();
            Item* rocket = factory.CreateSpecialItem(ItemType::Rocket, MatchType::Red,
                                                     {1.0f, 2.0f, 0.0f}, At(c.x, c.y));
            ASSERT_NE(rocket, nullptr);
            // Stops the test here if the count is wrong, because `made[0]` below would otherwise
            // read past the end of an empty list.
            ASSERT_EQ(made.size(), 1u);
            const bool vertical = made[0].TiledEditorId == TiledEditorId::RocketVertical;
            switch (c.expected) {
                case RocketWay::Vertical:
                    EXPECT_TRUE(vertical);
                    break;
                case RocketWay::Horizontal:
                    EXPECT_FALSE(vertical);
                    // Not being vertical is too weak a check alone, as a description with no tile
                    // at all would also pass it.
                    EXPECT_EQ(made[0].TiledEditorId, TiledEditorId::RocketHorizantal);
                    break;
                case RocketWay::Random:
                    // With draw 0 the rocket must be horizontal and with draw 9 vertical, so a
                    // direction fixed by the cell fails on one of the two passes.
                    EXPECT_EQ(vertical, draw == 9);
                    break;
            }
            // The same position is asked for at every cell, so the cell decides the direction but
            // not where the rocket appears.
            EXPECT_FLOAT_EQ(rocket->transform().Position().x, 1.0f);
            EXPECT_FLOAT_EQ(rocket->transform().Position().y, 2.0f);
        }
    }
}

TEST_F(ItemFactoryTest, LevelElevenRocketsAreVerticalWhileAGiantDuckIsStillWanted) {
    struct Case {
        const char* name;
        std::vector<Goal> goals;
        RocketWay expected;
    };
    // The goal has to be present and still have a count left: `giantduckgoal` at 0 behaves like a
    // level without that goal. The first case puts another goal ahead of it, so looking at the
    // first goal alone would not do.
    const Case cases[] = {
        {"giant duck wanted",
         {Goal("redcubegoal", 3), Goal("giantduckgoal", 1)},
         RocketWay::Vertical},
        {"giant duck done", {Goal("giantduckgoal", 0)}, RocketWay::Random},
        {"no giant duck goal", {Goal("redcubegoal", 3)}, RocketWay::Random},
    };
    GetLevel().LevelNo = 11;
    for (const Case& c : cases) {
        GetLevel().Goals = c.goals;
        for (const int draw : {0, 9}) {
            SCOPED_TRACE(testing::Message() << c.name << ", draw " << draw);
            const ScopedFixedRandom random(draw);
            made.clear();
            ASSERT_NE(factory.CreateSpecialItem(ItemType::Rocket, MatchType::Red, {}, At(0, 0)),
                      nullptr);
            ASSERT_EQ(made.size(), 1u);
            const bool vertical = made[0].TiledEditorId == TiledEditorId::RocketVertical;
            // The wanted duck makes both draws vertical. In the other two cases draw 0 must give a
            // horizontal rocket and draw 9 a vertical one.
            EXPECT_EQ(vertical, c.expected == RocketWay::Vertical || draw == 9);
        }
    }
}

TEST_F(ItemFactoryTest, RandomRocketsGiveEvenOddsOverTenDraws) {
    struct Case {
        int draw;
        TiledEditorId tile;
    };
    // The two middle cases sit on either side of the boundary: 0 to 4 are horizontal and 5 to 9
    // vertical, five values each.
    const Case cases[] = {{0, TiledEditorId::RocketHorizantal},
                          {4, TiledEditorId::RocketHorizantal},
                          {5, TiledEditorId::RocketVertical},
                          {9, TiledEditorId::RocketVertical}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        const ScopedFixedRandom random(c.draw);
        made.clear();
        ASSERT_NE(factory.CreateRandomRocket({}), nullptr);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].TiledEditorId, c.tile);
        // Exactly one draw with an upper bound of 10. Even odds depend on this bound as much as on
        // the split at 5, and a second draw would show up as another entry.
        EXPECT_EQ(random->ranges, std::vector<int>{10});
    }
}

TEST_F(ItemFactoryTest, MergeDiscoBallsTakeTheirColoursTileAndNoneBecomesTheFirst) {
    struct Case {
        MatchType color;
        TiledEditorId tile;
        MatchType effective;
    };
    // `None` and `Yellow` must end in the same tile and the same effective colour, so a ball made
    // without a colour still has a real one.
    const Case cases[] = {
        {MatchType::None, TiledEditorId::DiscoBallColor1, MatchType::Yellow},
        {MatchType::Yellow, TiledEditorId::DiscoBallColor1, MatchType::Yellow},
        {MatchType::Purple, TiledEditorId::DiscoBallColor5, MatchType::Purple},
        {MatchType::Orange, TiledEditorId::DiscoBallColor6, MatchType::Orange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.color));
        made.clear();
        Item* disco =
            factory.CreateSpecialItem(ItemType::DiscoBall, c.color, {3.0f, -1.0f, 0.0f}, At(2, 2));
        ASSERT_NE(disco, nullptr);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].TiledEditorId, c.tile);
        // The item starts with colour `None`, so a match here proves that the factory set the
        // colour after making it. The reference cast throws if another type came back, which fails
        // the test.
        EXPECT_EQ(dynamic_cast<StandIn&>(*disco).EffectiveColor(), c.effective);
        EXPECT_FLOAT_EQ(disco->transform().Position().x, 3.0f);
    }
    // The level is not reset between cases, so the four balls add up, each counted once.
    EXPECT_EQ(GetLevel().ItemCount(ItemType::DiscoBall), 4);
}

TEST_F(ItemFactoryTest, MergesMakeOnlyRocketsBombsAndDiscoBalls) {
    Item* bomb = factory.CreateSpecialItem(ItemType::Bomb, MatchType::Red, {}, At(0, 0));
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->GetItemType(), ItemType::Bomb);
    ASSERT_EQ(made.size(), 1u);
    // A bomb has neither direction nor colour tile, so its description names no tile even though a
    // match colour was passed in.
    EXPECT_EQ(made[0].TiledEditorId, TiledEditorId::None);
    for (const ItemType type : {ItemType::Balloon, ItemType::SolidColor1, ItemType::DoubleBomb}) {
        SCOPED_TRACE(ToInt(type));
        EXPECT_EQ(factory.CreateSpecialItem(type, MatchType::Red, {}, At(0, 0)), nullptr);
    }
    // `made` is deliberately not cleared after the bomb: still one entry means that no refused
    // type was turned into a rocket, bomb or disco ball instead.
    EXPECT_EQ(made.size(), 1u);
}

TEST_F(ItemFactoryTest, RefillRocketsAreNeverMadeAndRefillDiscoBallsLoseTheFileColour) {
    // Refill descriptions carry no tile, so the file's rocket direction and ball colour are lost.
    Level& level = GetLevel();
    GroupMetaData data;
    data.Name = "group1";
    data.Ratio = 100;
    data.UseForDrop = 1;
    // With a single member every draw picks it, so no scripted random source is needed.
    data.Items = {{.Id = 81, .Ratio = 1, .Properties = {}, .unknownFields = {}}};
    ItemGroup rockets(data);
    rockets.SetCurrentLevel(&level);
    const ItemDescription rocket = rockets.GetItemDescription();
    // Shows that the group did hand out an item, so the null below comes from the factory and not
    // from a group that refused.
    ASSERT_TRUE(rocket.Ready);
    EXPECT_EQ(factory.CreateItem(rocket), nullptr);
    // The rocket is turned down before its maker runs, and the level count stays at 0, so a
    // refused refill leaves no trace.
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(level.ItemCount(ItemType::Rocket), 0);

    data.Items = {{.Id = 87, .Ratio = 1, .Properties = {}, .unknownFields = {}}};
    ItemGroup discos(data);
    discos.SetCurrentLevel(&level);
    Item* disco = factory.CreateItem(discos.GetItemDescription());
    ASSERT_NE(disco, nullptr);
    ASSERT_EQ(made.size(), 1u);
    // A missing tile does not stop a disco ball as it does a rocket: the ball is made, but the
    // colour that tile 87 names is not passed on.
    EXPECT_EQ(made[0].TiledEditorId, TiledEditorId::None);

    // From their tiles both are made as the file says.
    made.clear();
    EXPECT_NE(factory.CreateItemFromMetaData({82}, {}), nullptr);
    EXPECT_NE(factory.CreateItemFromMetaData({87}, {}), nullptr);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].TiledEditorId, TiledEditorId::RocketVertical);
    EXPECT_EQ(made[1].TiledEditorId, TiledEditorId::DiscoBallColor4);
    // One and not two: the refill rocket above was never counted, while the one made from tile 82
    // was.
    EXPECT_EQ(level.ItemCount(ItemType::Rocket), 1);
}

TEST_F(ItemFactoryTest, TheFramePropertyWrapsTheItemInAFrameAndCountsBoth) {
    // Registered in this test alone and removed by the teardown. It does not write to `made`, so
    // the frame is checked through the returned item.
    ItemFactory::RegisterKind(
        ItemType::Frame,
        {.Make = [](const ItemDescription&, engine::GameObject& container) -> Item* {
             return &engine::CreateGameObject("Frame", &container).AddComponent<StandInFrame>();
         },
         .Pools = {}});
    struct Case {
        const char* key;
        const char* value;
        bool framed;
    };
    // Key and value must match exactly: a lower-case key, or a value with a trailing space, leaves
    // the item unframed.
    const Case cases[] = {
        {"Frame", "1", true},   {"Frame", "0", false}, {"frame", "1", false},
        {"Frame", "1 ", false}, {"Other", "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " = '" << c.value << "'");
        const MapFieldEntry entries[] = {{.key = c.key, .value = c.value, .unknownFields = {}}};
        // A new level for each case starts the counts at zero, so each expected 1 comes from this
        // case alone.
        Level level;
        factory.SetCurrentLevel(&level);
        Item* item = factory.CreateItemFromMetaData({2}, entries);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(level.ItemCount(ItemType::SolidColor2), 1);
        if (!c.framed) {
            EXPECT_EQ(item->GetItemType(), ItemType::SolidColor2);
            EXPECT_EQ(level.ItemCount(ItemType::Frame), 0);
            continue;
        }
        // A framed creation returns the frame, not the inner item; callers reach the inner one
        // through it.
        auto& frame = dynamic_cast<StandInFrame&>(*item);
        ASSERT_NE(frame.inner, nullptr);
        EXPECT_EQ(frame.inner->GetItemType(), ItemType::SolidColor2);
        // The inner item hangs under the frame's own container, so it moves with the frame.
        EXPECT_EQ(frame.inner->gameObject().Parent(), &frame.RelativeContainer());
        EXPECT_EQ(level.ItemCount(ItemType::Frame), 1);
    }
    // The last case's level ended with its loop pass, so the factory must not keep pointing at it.
    factory.SetCurrentLevel(&GetLevel());
}

TEST_F(ItemFactoryTest, UnregisteredKindsLogOncePerKindAndPlaceNothing) {
    const engine::LogCapture capture;
    // Six attempts on two kinds, taken in turn. Remembering just the last kind warned about would
    // log all six, so the two lines expected below need a memory per kind.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(factory.CreateItemFromMetaData({63}, {}), nullptr);
        EXPECT_EQ(factory.CreateItemFromMetaData({62}, {}), nullptr);
    }
    const auto warnings = std::ranges::count_if(capture.Lines(), [](const engine::LogLine& line) {
        return line.text.find("no maker for item type") != std::string::npos;
    });
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(GetLevel().ItemCount(ItemType::Balloon), 0);
    EXPECT_EQ(GetLevel().ItemCount(ItemType::Pinata), 0);
    // The board began with no items, so an empty container shows that no half-made object was left
    // behind.
    EXPECT_TRUE(board->ItemContainer()->Children().empty());
    // Tiles that never make an item say nothing.
    for (const int tile : {0, 9, 10, 21, 61}) {
        EXPECT_EQ(factory.CreateItemFromMetaData({tile}, {}), nullptr);
    }
    // Matches a wider text than the first count, so a differently worded line from the factory
    // would be caught too. The two earlier warnings are still in the capture, hence 2 and not 0.
    EXPECT_EQ(std::ranges::count_if(capture.Lines(),
                                    [](const engine::LogLine& line) {
                                        return line.text.find("ItemFactory") != std::string::npos;
                                    }),
              2);
}

}  // namespace
}  // namespace board
