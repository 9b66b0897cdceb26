/*
 * Tests the panel that names a chosen booster, first as data and then in motion. The data test
 * compares the texts and picture pose that PanelEntryFor gives for an item type. The scene tests
 * build a small object tree, step the engine at a fixed frame time, and read the info object's
 * height, its active flag and the panel's alpha after Show and Hide.
 */
#include "items/boosters/booster_use_panel.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/text_label.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using persistence::InventoryItemType;

TEST(BoosterUsePanel, EachBoosterHasItsTextsAndPicture) {
    struct Case {
        InventoryItemType item;
        std::string_view nameKey;
        std::string_view descriptionKey;
        // A negative x scale counts as mirrored and a nonzero rotation as turned, so the exact
        // angle and size may change without breaking this test.
        bool mirrored;
        bool turned;
    };
    const Case cases[] = {
        {InventoryItemType::Hammer, "Hammer", "HammerExp", false, true},
        {InventoryItemType::Anvil, "Anvil", "AnvilExp", false, false},
        {InventoryItemType::BoxingGlove, "BoxingGlove", "BoxingGloveExp", false, false},
        {InventoryItemType::Dice, "Shuffle", "ShuffleExp", true, false},
        {InventoryItemType::Coins, "", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        const items::BoosterPanelEntry entry = items::PanelEntryFor(c.item);
        EXPECT_EQ(entry.nameKey, c.nameKey);
        EXPECT_EQ(entry.descriptionKey, c.descriptionKey);
        EXPECT_EQ(entry.imageScale.x < 0.0f, c.mirrored);
        EXPECT_EQ(entry.imageRotation != 0.0f, c.turned);
    }
    // The paint brush has a fixed name in place of a text key, so its key must stay empty.
    const items::BoosterPanelEntry brush = items::PanelEntryFor(InventoryItemType::PaintBrush);
    EXPECT_TRUE(brush.nameKey.empty());
    EXPECT_EQ(brush.fixedName, "Paint Brush");
}

class PanelScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& root = engine::CreateGameObject("Panel");
        engine::GameObject& info = engine::CreateGameObject("Info", &root);
        _panel = &root.AddComponent<items::BoosterUseBackgroundPanel>();
        // Both references are set before the first frame is stepped. After that frame the tests
        // expect the info object to be inactive and at kHiddenY.
        _panel->InfoPanel = info;
        _name = &engine::CreateGameObject("Name", &info).AddComponent<engine::TextLabel>();
        _panel->BoosterName = *_name;
        _engine.StepFrames(1, kFrame);
    }
    void Step(int frames) { _engine.StepFrames(frames, kFrame); }
    [[nodiscard]] float InfoY() const {
        return _panel->InfoPanel.Get()->transform().LocalPosition().y;
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    engine::Engine _engine;
    items::BoosterUseBackgroundPanel* _panel = nullptr;
    engine::TextLabel* _name = nullptr;
};

TEST_F(PanelScene, SlidesInAndOutAndASecondShowKeepsTheFirstBooster) {
    EXPECT_FALSE(_panel->InfoPanel.Get()->ActiveSelf());
    EXPECT_FLOAT_EQ(InfoY(), items::BoosterUseBackgroundPanel::kHiddenY);
    _panel->Show(InventoryItemType::Hammer);
    // A copy, taken before the second Show, so that it can be compared with whatever the label
    // holds afterwards.
    const std::string first = _name->Text();
    _panel->Show(InventoryItemType::Anvil);
    EXPECT_EQ(_name->Text(), first);
    // 40 frames are about 0.67 s, enough for the slide and the fade to reach their ends.
    Step(40);
    EXPECT_NEAR(InfoY(), items::BoosterUseBackgroundPanel::kShownY, 0.001f);
    EXPECT_NEAR(_panel->Alpha(), items::BoosterUseBackgroundPanel::kShownAlpha, 0.001f);
    _panel->Hide();
    Step(5);
    // Shown again halfway out: it turns back from where it is.
    const float halfway = InfoY();
    EXPECT_GT(halfway, items::BoosterUseBackgroundPanel::kShownY);
    EXPECT_LT(halfway, items::BoosterUseBackgroundPanel::kHiddenY);
    _panel->Show(InventoryItemType::Anvil);
    EXPECT_TRUE(_panel->InfoPanel.Get()->ActiveSelf());
    Step(40);
    EXPECT_NEAR(InfoY(), items::BoosterUseBackgroundPanel::kShownY, 0.001f);
    _panel->Hide();
    Step(30);
    EXPECT_FALSE(_panel->InfoPanel.Get()->ActiveSelf());
    EXPECT_NEAR(_panel->Alpha(), 0.0f, 0.001f);
}

TEST_F(PanelScene, StaysHiddenWhileTutorialsTurnItOff) {
    items::BoosterUseBackgroundPanel::ShowBoosterPanel = false;
    _panel->Show(InventoryItemType::Dice);
    // The flag is static and outlives this test, so it is put back here. Putting it back does not
    // bring up the booster whose Show was turned away.
    items::BoosterUseBackgroundPanel::ShowBoosterPanel = true;
    EXPECT_FALSE(_panel->IsVisible());
    EXPECT_FALSE(_panel->InfoPanel.Get()->ActiveSelf());
}

}  // namespace
