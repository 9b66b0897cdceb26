/*
 * Tests the wheel in three steps: the mapping from a draw to a segment, the spin stepped on its
 * own, and the dialog opened from the map with a tap. For the granted spin a scripted random
 * source fixes the rounds and the draw, so the end angle and the prize are known beforehand. That
 * source is global, so the fixture clears it after each test.
 */
#include "dialogs/turntable/turntable_dialog.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera_2d.h"
#include "engine/render/render_service.h"
#include "engine/render/text_label.h"
#include "engine/util/random.h"
#include "fixtures/dialogs/map_header_scene.h"
#include "map/scene/map_scene.h"
#include "persistence/player/inventory_helper.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/generic_message_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace dialogs {
namespace {

using persistence::InventoryItemType;

// The pairs sit on the borders: 3 still gives segment 0 and 4 gives 1, 91 gives 5 and 92 gives 6.
// Draws of 100 and -1 are out of range and give -1.
TEST(Turntable, DrawsLandOnTheirSegment) {
    const std::pair<int, int> cases[] = {{0, 0},  {3, 0},  {4, 1},    {8, 2},  {13, 2},
                                         {17, 3}, {21, 4}, {22, 5},   {91, 5}, {92, 6},
                                         {96, 7}, {99, 7}, {100, -1}, {-1, -1}};
    for (const auto& [draw, segment] : cases)
        EXPECT_EQ(TurntableSegmentOfDraw(draw), segment) << "draw " << draw;
}

TEST(Turntable, ASpinStopsExactlyAtItsAngle) {
    // An end is 45 degrees for each segment plus whole rounds: 45 * 5 + 360 * 2 = 945 is segment 5
    // after two rounds.
    for (const float end : {720.0f, 45.0f * 5 + 360.0f * 2, 45.0f * 7 + 360.0f * 6}) {
        TurntableSpin spin{.end = end};
        int frames = 0;
        // The cap keeps a spin that never stops from hanging the test.
        while (!spin.Step() && frames < 10000)
            ++frames;
        // Plain equality with no tolerance: coming close to the angle is not enough.
        EXPECT_EQ(spin._end, end);
        EXPECT_FALSE(spin.turnBool);
        EXPECT_GE(spin._turnSpeed, TurntableSpin::kCrawl);
    }
}

// Gives the listed integers in turn.
class ScriptedRandom final : public engine::RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> ints) : _ints(std::move(ints)) {}
    // Clamps the listed value into the asked range, so 13 asked from 0 up to 100 stays 13, but
    // asked from 0 up to 3 becomes 2. A used-up list gives min. The inner max keeps the upper
    // bound from falling below min, which std::clamp does not allow.
    int Range(int min, int maxExclusive) override {
        const int value = _next < _ints.size() ? _ints[_next++] : min;
        return std::clamp(value, min, std::max(min, maxExclusive - 1));
    }
    // Takes nothing from the list, so a request for a float cannot shift the integers.
    float Range(float min, float) override { return min; }

private:
    std::vector<int> _ints;
    std::size_t _next = 0;
};

// The map scene, whose wheel button opens the dialog.
class TurntableFromMap : public test::MapHeaderScene {
protected:
    void SetUp() override {
        MapHeaderScene::SetUp();
        OpenMap();
    }
    void TearDown() override {
        MapHeaderScene::TearDown();
        engine::SetRandomSource(nullptr);
    }
    TurntableDialog* OpenWheel() { return TapAndGet<TurntableDialog>("TurnTableButton"); }
};

TEST_F(TurntableFromMap, WithoutAVideoTheSpinSaysTipsAndTheWheelStaysStill) {
    TurntableDialog* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    Tap(wheel->gameObject().FindChild("SpinButton")->transform().Position());
    EXPECT_EQ(MessageTitle(), "Tips");
    EXPECT_FALSE(wheel->ClaimStarted());
    EXPECT_EQ(wheel->turnInfo->transform().LocalRotation(), 0.0f);
}

TEST_F(TurntableFromMap, AGrantedSpinStopsOnTheDrawnSegmentAndPaysOnce) {
    // Three rounds, draw 13: the hammer.
    engine::SetRandomSource(std::make_unique<ScriptedRandom>(std::vector<int>{3, 13}));
    TurntableDialog* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    const std::int64_t hammers = Amount(InventoryItemType::Hammer);
    wheel->StartSpin();  // what the watched video grants
    EXPECT_EQ(wheel->Index(), 2);
    // 90 degrees for segment 2 plus 1080 for three rounds make 1170; with the whole rounds taken
    // off, the wheel rests at 90.
    EXPECT_EQ(wheel->End(), 45.0f * 2 + 360.0f * 3);
    _engine->StepFrames(30, kFrame);
    EXPECT_TRUE(wheel->Spinning());
    // Both ways to start are tried. The two listed integers are spent, so a new draw would give
    // the lowest values and show up as another end.
    wheel->StartSpin();
    wheel->SpinClicked();
    EXPECT_EQ(wheel->End(), 45.0f * 2 + 360.0f * 3) << "a press mid-spin changes nothing";

    for (int frame = 0; frame < 600 && wheel->Spinning(); ++frame)
        _engine->StepFrames(1, kFrame);
    EXPECT_EQ(wheel->turnInfo->transform().LocalRotation(), 90.0f);
    EXPECT_EQ(Amount(InventoryItemType::Hammer), hammers) << "the reward waits a moment";
    _engine->StepFrames(150, kFrame);
    EXPECT_EQ(MessageTitle(), "Congratulations");
    EXPECT_EQ(Amount(InventoryItemType::Hammer), hammers + 1);
}

}  // namespace
}  // namespace dialogs
