/*
 * Builds the top panel of a level in code: the frame, the moves counter, the goal slots and the
 * star bar. Small helpers create a child object, place it in its parent's units and put it on the
 * UI sorting layer, and the builders store the results in the handles of the panel, slot and bar
 * components. CreateVelmoraTopPanel runs the builders and connects the panel last, when those
 * handles are filled. Afterwards StarFillView keeps redrawing the bar's fill from the position of
 * a layer that the score bar moves.
 */
#include "board/panel/top_panel_prefab.h"

#include "board/panel/image_library.h"
#include "board/panel/top_panel_goal_ui.h"
#include "board/panel/velmora_top_panel.h"
#include "board/score/score_bar.h"
#include "board/score/score_bar_star.h"
#include "board/score/score_manager.h"
#include "engine/core/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/fonts.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "shell/curves/bezier_curve.h"
#include "shell/curves/bezier_point.h"
#include "shell/dialogs/dialog_parts.h"

#include <algorithm>
#include <string>

namespace board {
namespace {

// Panel units: the frame art is 6.8 by 1.9 around the panel's centre; the moves and goals
// plates share its upper part, the star bar runs along the bottom.
// The frame is taller than the sizer's 1.5-unit panel: it hangs from the panel's top edge, and
// the star bar reaches into the air above the board.
constexpr engine::Vec3 kPanelOffset{0.0f, -0.2f};
constexpr float kFrameHalfHeight = 0.95f;
// The frame's lower edge is at -0.2 - 0.95 = -1.15, and its upper edge at 0.75 is half of the
// 1.5-unit panel. The depth is declared elsewhere, so moving or resizing the frame means changing
// both; the comparison is exact, with no tolerance.
static_assert(kPanelOffset.y - kFrameHalfHeight == -kTopPanelFrameDepth);
constexpr std::string_view kFrameSprite = "sprites/panel/top_panel.svg";
constexpr std::string_view kCheckSprite = "sprites/goals/check.svg";
constexpr std::string_view kRingSprite = "sprites/particles/ring.svg";
constexpr std::string_view kSparkleSprite = "sprites/particles/sparkle.svg";
constexpr engine::Vec3 kMovesCaptionPosition{-2.25f, 0.56f};
constexpr engine::Vec3 kMovesValuePosition{-2.25f, 0.1f};
constexpr engine::Vec3 kGoalPanelPosition{1.05f, 0.2f};
constexpr engine::Vec3 kCountPosition{0.36f, -0.36f};
constexpr engine::Vec3 kCheckPosition{0.34f, -0.3f};
constexpr float kMovesValueSize = 0.62f;
constexpr float kCaptionSize = 0.24f;
constexpr float kGoalCountSize = 0.46f;
constexpr int kFontPixels = 64;
constexpr engine::Color kCaptionColor{0.78f, 0.84f, 1.0f, 0.9f};
constexpr engine::Color kCountOutline{0.05f, 0.07f, 0.2f, 0.85f};
// Sorting orders on "UI": frame, icons, counts, checks; the goal labels sit in 11/12.
constexpr int kFrameOrder = -10;
constexpr int kIconOrder = 11;
constexpr int kCountOrder = 12;
constexpr int kCheckOrder = 13;
constexpr int kEffectOrder = 14;
// The star bar, in the bar's own units (its fill runs 4.6 of them).
constexpr engine::Vec3 kStarBarPosition{0.0f, -0.63f};
constexpr float kStarBarScale = 0.9f;
// Length of one rounded end. The two ends take 0.22 units, so a shorter fill has no room for a
// middle piece.
constexpr float kFillCapUnits = 0.11f;
constexpr float kFillMiddleUnits = 0.1f;  // width of the middle sprite, stretched along the fill
constexpr float kStarScale = 0.95f;

constexpr std::string_view kBarTrackSprite = "sprites/score/bar_track.svg";
constexpr std::string_view kFillLeftSprite = "sprites/score/bar_fill_cap_left.svg";
constexpr std::string_view kFillMiddleSprite = "sprites/score/bar_fill_middle.svg";
constexpr std::string_view kFillRightSprite = "sprites/score/bar_fill_cap_right.svg";
constexpr std::string_view kStarEmptySprite = "sprites/score/star_empty.svg";
constexpr std::string_view kStarLitSprite = "sprites/score/star_lit.svg";

using shell::dialog_parts::UiLayer;

engine::TextLabel& AddText(engine::GameObject& parent, std::string name, engine::Vec3 position,
                           float size, std::string_view font, int order) {
    engine::GameObject& object = engine::CreateGameObject(std::move(name), &parent);
    object.transform().SetLocalPosition(position);
    auto& label = object.AddComponent<engine::TextLabel>();
    label.SetCharacterSize(size);
    label.SetFont(font, kFontPixels);
    label.SetSortingLayerId(UiLayer());
    label.SetSortingOrder(order);
    return label;
}

// An empty path gives a renderer with a blank sprite, which the goal icon uses until Init supplies
// its picture. The pivot is a fraction of the sprite: {0, 0.5} holds it by the middle of its left
// edge, {1, 0.5} by its right.
engine::SpriteRenderer& AddSprite(engine::GameObject& parent, std::string name,
                                  std::string_view path, engine::Vec3 position, int order,
                                  engine::Vec2 pivot = {0.5f, 0.5f}) {
    engine::GameObject& object = engine::CreateGameObject(std::move(name), &parent);
    object.transform().SetLocalPosition(position);
    engine::Sprite sprite = path.empty() ? engine::Sprite{} : engine::LoadSprite(path);
    // Set on this local copy after loading, so the same art can be used elsewhere with another
    // pivot.
    sprite.pivot = pivot;
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetSortingLayerId(UiLayer());
    renderer.SetSortingOrder(order);
    return renderer;
}

engine::ParticleSystem& AddBurst(engine::GameObject& parent, std::string name,
                                 engine::ParticleSettings settings) {
    return shell::dialog_parts::AddParticles(parent, std::move(name), std::move(settings),
                                             kEffectOrder);
}

// A ring that widens and fades where a piece lands.
engine::ParticleSettings RingBurst() {
    engine::ParticleSettings s;
    s.duration = 0.35f;
    // One ring per play. It starts at half size, grows to one and a half and turns transparent
    // within its 0.3 seconds of life.
    s.bursts = {{.time = 0.0f, .minCount = 1, .maxCount = 1}};
    s.startLifetime = {0.3f, 0.3f};
    s.startSpeed = {0.0f, 0.0f};
    s.startSize = {1.0f, 1.0f};
    s.sizeOverLifetime = {0.5f, 1.5f};
    s.colorOverLifetime = true;
    s.lifetimeEndColor = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    s.maxParticles = 4;
    s.sprite = engine::LoadSprite(kRingSprite);
    return s;
}

// Sparkles thrown out of the slot: the last piece in, or the check mark.
engine::ParticleSettings SparkleBurst(int count, engine::Color color) {
    engine::ParticleSettings s;
    s.duration = 0.3f;
    // The count varies a little between plays: 10 gives 8 to 10 sparkles. Pass at least 2, or the
    // lower bound becomes negative.
    s.bursts = {{.time = 0.0f, .minCount = count - 2, .maxCount = count}};
    s.startLifetime = {0.35f, 0.6f};
    s.startSpeed = {1.2f, 2.4f};
    s.startSize = {0.15f, 0.3f};
    s.startRotation = {0.0f, 90.0f};
    s.rotationSpeed = {-180.0f, 180.0f};
    s.drag = 2.5f;
    s.shapeRadius = 0.3f;
    s.startColor = color;
    s.colorOverLifetime = true;
    s.lifetimeEndColor = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    // Twice the largest burst, so a second burst fits while the sparkles of the first are still
    // alive.
    s.maxParticles = count * 2;
    s.sprite = engine::LoadSprite(kSparkleSprite);
    return s;
}

// Builds one slot with its icon, count, check mark and effects, and fills the handles that
// TopPanelGoalUI works through. The index serves just to name the object; the slot gets no
// position here.
TopPanelGoalUI& AddGoalSlot(engine::GameObject& parent, int index) {
    engine::GameObject& object =
        engine::CreateGameObject("GoalUI" + std::to_string(index), &parent);
    auto& slot = object.AddComponent<TopPanelGoalUI>();
    slot.GoalImage = AddSprite(object, "GoalImage", {}, {}, kIconOrder);
    auto& count = AddText(object, "CountText", kCountPosition, kGoalCountSize, engine::kFontBold,
                          kCountOrder);
    count.SetColor(engine::Color::White());
    // A dark copy behind the count keeps it legible over any icon.
    auto& shade = AddText(count.gameObject(), "Shade", {0.03f, -0.03f}, kGoalCountSize,
                          engine::kFontBold, kCountOrder - 1);
    shade.SetColor(kCountOutline);
    slot.CountText = count;
    auto& check = AddSprite(object, "CheckImage", kCheckSprite, kCheckPosition, kCheckOrder);
    // Switches off the renderer and leaves the object active. Init and CheckAnimation use the same
    // switch to hide and show the mark.
    check.SetEnabled(false);
    slot.CheckImage = check;
    slot.RingParticle = AddBurst(object, "RingParticle", RingBurst());
    slot.StarParticle = AddBurst(object, "StarParticle", SparkleBurst(10, {1.0f, 0.93f, 0.5f, 1}));
    // Attached to the check mark rather than the slot, so the sparkles come from wherever Init has
    // placed the mark.
    slot.CheckParticle =
        AddBurst(check.gameObject(), "CheckParticle", SparkleBurst(14, {0.6f, 1.0f, 0.55f, 1}));
    // Init activates the slot again, so slots that the level has no goal for stay out of sight.
    object.SetActive(false);
    return slot;
}

// Draws the star bar's fill up to where the bar has moved its fill layer: fixed rounded ends
// around a stretched middle, so the ends keep their shape at any length.
class StarFillView final : public engine::Component {
public:
    // Creates the track, the three fill pieces and the layer that the bar moves. Call it once,
    // right after adding the component: until then _fill is empty and LateUpdate does nothing.
    void Build(ScoreBar& bar) {
        engine::GameObject& frame = gameObject();
        constexpr float start = ScoreBar::_fillStartX;
        constexpr float end = ScoreBar::_fillEndX;
        AddSprite(frame, "Track", kBarTrackSprite, {(start + end) / 2, 0.0f}, 0);
        engine::GameObject& fill = engine::CreateGameObject("StarFillLayer", &frame);
        // The layer starts at the left end, which makes the length 0, so the bar begins empty.
        fill.transform().SetLocalPosition({start, 0.0f});
        bar.StarFillLayer = fill;
        _left = AddSprite(frame, "FillLeft", kFillLeftSprite, {start, 0.0f}, 1, {0.0f, 0.5f});
        _middle = AddSprite(frame, "FillMiddle", kFillMiddleSprite, {start + kFillCapUnits, 0.0f},
                            1, {0.0f, 0.5f});
        // A child of the moving layer and held by its right edge, so this end marks the tip of the
        // fill without further code. The left and middle pieces belong to the frame and stay where
        // they are.
        _right = AddSprite(fill, "FillRight", kFillRightSprite, {}, 1, {1.0f, 0.5f});
        _fill = fill;
    }

    void LateUpdate() override {
        const engine::GameObject* fill = _fill.Get();
        if (fill == nullptr) return;
        const float length = fill->transform().LocalPosition().x - ScoreBar::_fillStartX;
        // At length 0 all three pieces are switched off; otherwise the rounded ends would still
        // show on an empty bar.
        const bool shown = length > 0.0f;
        for (const auto& part : {_left, _middle, _right}) {
            if (engine::SpriteRenderer* renderer = part.Get()) renderer->SetEnabled(shown);
        }
        if (engine::SpriteRenderer* middle = _middle.Get()) {
            // A length of 1 leaves 1 - 0.22 = 0.78 for the middle, and dividing by the sprite's
            // 0.1 gives a scale of 7.8, so it reaches from 0.11 to 0.89, where the right end
            // begins. A length of 0.15 would come out negative and is held at 0.
            const float stretch = std::max(length - 2 * kFillCapUnits, 0.0f) / kFillMiddleUnits;
            middle->transform().SetLocalScale({stretch, 1.0f, 1.0f});
        }
    }

private:
    engine::Handle<engine::GameObject> _fill;
    engine::Handle<engine::SpriteRenderer> _left;
    engine::Handle<engine::SpriteRenderer> _middle;
    engine::Handle<engine::SpriteRenderer> _right;
};

// The star bar: its fill, three stars and the straight curve their heights follow.
ScoreBar& AddStarBar(engine::GameObject& parent) {
    engine::GameObject& root = engine::CreateGameObject("StarBar", &parent);
    root.transform().SetLocalPosition(kStarBarPosition);
    root.transform().SetLocalScale(kStarBarScale);
    auto& bar = root.AddComponent<ScoreBar>();
    // Centred: the fill's frame puts the middle of its run on the bar's origin.
    constexpr float fillMiddle = (ScoreBar::_fillStartX + ScoreBar::_fillEndX) / 2;
    engine::GameObject& fillFrame = engine::CreateGameObject("FillFrame", &root);
    fillFrame.transform().SetLocalPosition({-fillMiddle, 0.0f});
    fillFrame.AddComponent<StarFillView>().Build(bar);
    // The stars stand in their own frame, offset from the fill's.
    engine::GameObject& stars = engine::CreateGameObject("Stars", &root);
    // Because the offset is subtracted here, a star at x + kStarOffsetX in this frame stands over
    // the point x of the fill.
    stars.transform().SetLocalPosition({-fillMiddle - ScoreBar::kStarOffsetX, 0.0f});
    // The loop variable refers to the bar's own handle, so the assignment at the end of the body
    // is what registers the star. No position is set here; the stars begin at the frame's origin.
    for (auto& slot : bar.Stars) {
        engine::GameObject& object = engine::CreateGameObject("ScoreBarStar", &stars);
        object.transform().SetLocalScale(kStarScale);
        auto& star = object.AddComponent<ScoreBarStar>();
        AddSprite(object, "Empty", kStarEmptySprite, {}, 2);
        star.WinStar = AddSprite(object, "WinStar", kStarLitSprite, {}, 3);
        star.Particle = AddBurst(object, "Particle", SparkleBurst(12, {1.0f, 0.9f, 0.4f, 1}));
        // Comes after the lit sprite and the particles are assigned, so the reset finds both
        // handles filled.
        star.ResetStar();
        slot = star;
    }
    engine::GameObject& curveObject = engine::CreateGameObject("StarsCurve", &fillFrame);
    auto& curve = curveObject.AddComponent<shell::BezierCurve>();
    // A straight guide along the fill: the stars stand on the bar's middle line.
    for (const float x : {ScoreBar::_fillStartX, ScoreBar::_fillEndX}) {
        shell::BezierPoint& point = curve.AddPointAt({});
        // Placed by local position, so the curve's ends are given in the fill's units, whatever
        // the panel's place and the bar's 0.9 scale.
        point.transform().SetLocalPosition({x, 0.0f});
    }
    bar.StarsCurve = curve;
    return bar;
}

}  // namespace

VelmoraTopPanel& CreateVelmoraTopPanel(engine::GameObject& topPanel) {
    // The library outlives scenes, so a panel built in a later scene finds the existing one.
    // Without any library the slots would show their counts over blank icons.
    if (ImageLibrary::Instance() == nullptr)
        engine::CreateGameObject("ImageLibrary").AddComponent<ImageLibrary>();
    engine::GameObject& root = engine::CreateGameObject("VelmoraTopPanel", &topPanel);
    root.transform().SetLocalPosition(kPanelOffset);
    auto& panel = root.AddComponent<VelmoraTopPanel>();
    AddSprite(root, "Frame", kFrameSprite, {}, kFrameOrder);

    auto& caption = AddText(root, "MovesCaption", kMovesCaptionPosition, kCaptionSize,
                            engine::kFontRegular, kCountOrder);
    caption.SetText("Moves");
    caption.SetColor(kCaptionColor);
    panel.MovesLeftText = AddText(root, "MovesLeftText", kMovesValuePosition, kMovesValueSize,
                                  engine::kFontBold, kCountOrder);

    engine::GameObject& goals = engine::CreateGameObject("GoalPanelReference", &root);
    goals.transform().SetLocalPosition(kGoalPanelPosition);
    panel.GoalPanelReference = goals;
    // One object serves both as the reference for the goal area and as the container of its
    // labels, so moving it moves both.
    panel.GoalLabelContainer = goals;
    // The full number of slots is built whatever the level asks for, so a later level with more
    // goals needs no new objects.
    for (int i = 0; i < kGoalSlotCount; ++i)
        panel.GoalUIList[static_cast<std::size_t>(i)] = AddGoalSlot(goals, i);

    ScoreBar& bar = AddStarBar(root);
    panel.StarBar = bar;
    // The score manager is optional: without one the panel is still built and connected, but no
    // manager is told about this bar.
    if (ScoreManager* scores = ScoreManager::Instance()) scores->SetCurrentTopPanel(bar);
    ConnectTopPanel(panel);
    return panel;
}

}  // namespace board
