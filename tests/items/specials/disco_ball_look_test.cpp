#include "board/core/sprite_slot.h"
#include "engine/core/game_object.h"
#include "engine/render/color_effect.h"
#include "engine/render/materials.h"
#include "items/specials/disco_ball_item.h"
#include "items/specials/special_prefabs.h"
#include "shell/effects/zorel_fx_color_change.h"
#include "special_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace items {
namespace {

using board::MatchType;

// The middle stop of each look's gradient, in colour order (assets/sprites/specials); the spinning
// look has the red one's colours.
constexpr std::array<unsigned, board::kCubeColorCount> kLookMiddles{0xFFC21A, 0xE02F45, 0x2A7BEA,
                                                                    0x22B463, 0x8452E6, 0xFF7F1A};

constexpr float kHueMarginDegrees = 55.0f;

engine::Color FromRgb(unsigned rgb) {
    return engine::Color::FromHex(rgb);
}

float HueDegrees(engine::Color c) {
    const float top = std::max({c.r, c.g, c.b});
    const float delta = top - std::min({c.r, c.g, c.b});
    if (delta <= 0) return 0;
    float sixths = top == c.r   ? (c.g - c.b) / delta
                   : top == c.g ? (c.b - c.r) / delta + 2
                                : (c.r - c.g) / delta + 4;
    if (sixths < 0) sixths += 6;
    return sixths * 60.0f;
}

float HueDistance(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

const board::SpriteSlot* SpinLook(const DiscoBallItem& ball) {
    for (const auto& child : ball.gameObject().Children()) {
        if (child->Name() == "ExplodeAnimation") return child->GetComponent<board::SpriteSlot>();
    }
    return nullptr;
}

// The hue constants turn the red spinning look; turned, it must land near the colour of the ball's
// own look.
// Purple's constant lands pinker (312°) than our violet art (260°), hence the wide margin; turning
// the other way would miss yellow, blue and green by 70° and more.
TEST(DiscoBallLook, TheSpinningLookIsTheRedLookTurnedToTheBallsHue) {
    test::PlayBoard board({"Y B G", "B R G"}, {.refill = ""});
    for (std::size_t i = 0; i < board::kCubeColorCount; ++i) {
        const auto color = static_cast<MatchType>(i);
        SCOPED_TRACE(static_cast<int>(i));
        const auto tile = static_cast<board::TiledEditorId>(
            static_cast<int>(board::TiledEditorId::DiscoBallColor1) + static_cast<int>(i));
        auto& ball = dynamic_cast<DiscoBallItem&>(
            test::PlaceItem(board, 1, 0, board::ItemType::DiscoBall, tile));
        const board::SpriteSlot* spin = SpinLook(ball);
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->SpritePath(), kDiscoBallSpinLook);
        EXPECT_EQ(spin->Color(), engine::Color::White());

        const shell::ZorelFxColorChange* change = ball.AnimationSpriteColor.Get();
        ASSERT_NE(change, nullptr);
        ASSERT_TRUE(change->TempMaterial().has_value());
        const engine::Material& material =
            engine::Materials::Instance().GetOrDefault(*change->TempMaterial());
        const HueColor& hue = DiscoBallItem::HueOf(color);
        EXPECT_EQ(material.GetFloat(engine::kHueShiftProperty), static_cast<float>(hue.ChangeHue));
        EXPECT_EQ(material.GetFloat(engine::kSaturationProperty), hue.ColorSaturation);
        EXPECT_EQ(material.GetFloat(engine::kValueProperty), hue.Brightness);

        const engine::Color turned =
            engine::ApplyColorEffect(FromRgb(kLookMiddles[1]), engine::ColorEffect::Of(material));
        EXPECT_LT(HueDistance(HueDegrees(turned), HueDegrees(FromRgb(kLookMiddles[i]))),
                  kHueMarginDegrees)
            << HueDegrees(turned) << " vs " << HueDegrees(FromRgb(kLookMiddles[i]));
    }
}

}  // namespace
}  // namespace items
