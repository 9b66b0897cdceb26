/*
 * Assembles the speed slider under one root: track, knob, value text and check mark. The root
 * carries the track's touch area and the shell::TimeScaleScroller, which is given its parts once
 * they exist. Nothing here changes the game speed itself; this code is layout and wiring, and the
 * caller gets the root back.
 */
#include "items/boosters/time_scale_slider.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/fonts.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/tools/time_scale_scroller.h"

#include <string_view>

namespace items {
namespace {

constexpr std::string_view kTrackSprite = "sprites/ui/dim.svg";
constexpr std::string_view kKnobSprite = "sprites/ui/coin.svg";
constexpr std::string_view kCheckSprite = "sprites/ui/mark_off.svg";
constexpr engine::Vec3 kAt{0.0f, -1.55f};  // under the top panel's middle, clear of the board
constexpr engine::Vec2 kTrackSize{4.0f, 0.5f};
constexpr float kKnobScale = 0.55f;
constexpr float kValueSize = 0.32f;
constexpr int kOrder = 400;  // over the panels, under the booster motions

}  // namespace

engine::GameObject& BuildTimeScaleSlider(engine::GameObject& parent) {
    engine::GameObject& root = engine::CreateGameObject("TimeScaleScroller", &parent);
    root.transform().SetLocalPosition(kAt);
    engine::GameObject& track = engine::CreateGameObject("Track", &root);
    auto& bar = shell::dialog_parts::AddSprite(track, kTrackSprite, kOrder);
    const engine::Vec2 drawn = bar.GetSprite().WorldSize();
    // Brings the bar to 4 by 0.25 units whatever its sprite's own size: one drawn 2 by 1 is scaled
    // by 2 and 0.25. A sprite with no size keeps its scale, as there is nothing to divide by.
    if (drawn.x > 0 && drawn.y > 0)
        track.transform().SetLocalScale({kTrackSize.x / drawn.x, 0.25f / drawn.y, 1});
    auto& area = root.AddComponent<engine::BoxCollider2D>();
    // The area sits on the root, not on the scaled track, and is 0.5 high, twice the drawn bar, so
    // presses just above or below the bar still fall inside it.
    area.SetSize(kTrackSize);

    engine::GameObject& knob = engine::CreateGameObject("Knob", &root);
    knob.transform().SetLocalScale(kKnobScale);
    (void)shell::dialog_parts::AddSprite(knob, kKnobSprite, kOrder + 1);
    auto& hit = knob.AddComponent<engine::BoxCollider2D>();
    hit.SetSize({1.6f, 1.6f});

    engine::TextLabel& value =
        shell::dialog_parts::AddText(root, "Value", {0.0f, 0.5f}, kValueSize, engine::kFontBold,
                                     engine::Color::White(), kOrder + 2);
    value.SetText("1");
    engine::GameObject& check = engine::CreateGameObject("AdminModeClickCheck", &root);
    // Half the track is 2, so the mark lands at x 2.4, just past the right end.
    check.transform().SetLocalPosition({kTrackSize.x / 2 + 0.4f, 0});
    check.transform().SetLocalScale(0.5f);
    (void)shell::dialog_parts::AddSprite(check, kCheckSprite, kOrder + 1);

    auto& scroller = root.AddComponent<shell::TimeScaleScroller>();
    scroller.Content = knob;
    scroller.HitArea = hit;
    scroller.ScrollArea = area;
    scroller.ValueText = value;
    scroller.AdminModeClickCheck = check;
    return root;
}

}  // namespace items
