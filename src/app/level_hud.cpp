/*
 * Builds the moves, goals and star-bar display under the gameplay top panel and keeps it current.
 * ConnectLevelHud creates the LevelHud and points the level's hooks at it; a built level fills the
 * goal slots, and later hook calls change the moves text and single counts. The star bar takes
 * another path: the score bar moves its StarFillLayer object, and StarFillView reads that position
 * in LateUpdate to size the drawn fill. A goal is known by its index in the level's goal list as
 * last shown.
 */
#include "app/level_hud.h"

#include <algorithm>
#include <string>
#include <vector>

#include "board/items/board_sprites.h"
#include "board/level/level.h"
#include "board/builder/level_builder.h"
#include "board/level/level_hooks.h"
#include "board/score/score_bar.h"
#include "board/score/score_bar_star.h"
#include "board/score/score_manager.h"
#include "engine/core/engine.h"
#include "engine/render/render_service.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "shell/int_extensions.h"

namespace app {
namespace {

// World units in the top panel, whose centre is 0.75 below its top edge: the captions need more
// room above them than the counts below.
constexpr float kPanelOffsetUnits = -0.2f;
// Distance between the centres of neighbouring goal slots.
constexpr float kGoalSpacingUnits = 1.25f;
constexpr float kGoalIconScale = 0.7f;
constexpr float kMovesValueSize = 0.7f;
constexpr float kCaptionSize = 0.28f;
constexpr float kGoalCountSize = 0.36f;
constexpr int kFontPixels = 64;
constexpr engine::Color kCaptionColor{1, 1, 1, 0.75f};
// The star bar, in the bar's own units (its fill runs 4.6 of them), shrunk to fit a phone's width.
constexpr engine::Vec3 kStarBarPosition{0.0f, -0.85f};
// Scales the whole bar, stars included: the 4.6-unit fill comes to about 3.3 units of the panel
// (4.6 * 0.72).
constexpr float kStarBarScale = 0.72f;
// Length set aside for each rounded end: the middle starts one cap in and gives up two caps of the
// fill's length.
constexpr float kFillCapUnits = 0.11f;
constexpr float kFillMiddleUnits = 0.1f;  // width of the middle sprite, stretched along the fill
constexpr float kStarScale = 0.95f;

constexpr std::string_view kBarTrackSprite = "sprites/score/bar_track.svg";
constexpr std::string_view kFillLeftSprite = "sprites/score/bar_fill_cap_left.svg";
constexpr std::string_view kFillMiddleSprite = "sprites/score/bar_fill_middle.svg";
constexpr std::string_view kFillRightSprite = "sprites/score/bar_fill_cap_right.svg";
constexpr std::string_view kStarEmptySprite = "sprites/score/star_empty.svg";
constexpr std::string_view kStarLitSprite = "sprites/score/star_lit.svg";

// What a goal shows beside its count: the cube for colour goals, else its name.
std::string_view GoalIcon(board::ItemType type) {
    return board::CubeSprite(board::CubeColorOf(type));
}

engine::TextLabel& AddText(engine::GameObject& parent, std::string name, engine::Vec3 position,
                           float size, std::string_view font) {
    engine::GameObject& object = engine::CreateGameObject(std::move(name), &parent);
    object.transform().SetLocalPosition(position);
    auto& label = object.AddComponent<engine::TextLabel>();
    label.SetCharacterSize(size);
    label.SetFont(font, kFontPixels);
    label.SetSortingLayerId(engine::SortingLayers::Instance().NameToId("UI"));
    return label;
}

// `pivot` is the point of the sprite, in fractions of its size, that sits at `position`: {0, 0.5}
// pins the left edge, so a stretched sprite grows to the right only, and {1, 0.5} pins the right
// edge. It is set on the local sprite before the renderer receives it.
engine::SpriteRenderer& AddSprite(engine::GameObject& parent, std::string name,
                                  std::string_view path, engine::Vec3 position, int order,
                                  engine::Vec2 pivot = {0.5f, 0.5f}) {
    engine::GameObject& object = engine::CreateGameObject(std::move(name), &parent);
    object.transform().SetLocalPosition(position);
    engine::Sprite sprite = engine::LoadSprite(path);
    sprite.pivot = pivot;
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetSortingLayerId(engine::SortingLayers::Instance().NameToId("UI"));
    renderer.SetSortingOrder(order);
    return renderer;
}

// Draws the star bar's fill up to where the bar has moved its fill layer: fixed rounded ends
// around a stretched middle, so the ends keep their shape at any length.
class StarFillView final : public engine::Component {
public:
    void Build(board::ScoreBar& bar) {
        engine::GameObject& frame = gameObject();
        constexpr float start = board::ScoreBar::_fillStartX;
        constexpr float end = board::ScoreBar::_fillEndX;
        AddSprite(frame, "Track", kBarTrackSprite, {(start + end) / 2, 0.0f}, 0);
        engine::GameObject& fill = engine::CreateGameObject("StarFillLayer", &frame);
        // The layer starts at the fill's zero point, so the length is 0 and the fill stays hidden
        // until the bar moves it.
        fill.transform().SetLocalPosition({start, 0.0f});
        bar.StarFillLayer = fill;
        _left = AddSprite(frame, "FillLeft", kFillLeftSprite, {start, 0.0f}, 1, {0.0f, 0.5f});
        _middle = AddSprite(frame, "FillMiddle", kFillMiddleSprite, {start + kFillCapUnits, 0.0f},
                            1, {0.0f, 0.5f});
        // A child of the moving layer, pinned by its right edge, so the fill ends exactly where
        // the layer stands. The left end and the middle hang on the fixed frame instead.
        _right = AddSprite(fill, "FillRight", kFillRightSprite, {}, 1, {1.0f, 0.5f});
        _fill = fill;
    }

    void LateUpdate() override {
        const engine::GameObject* fill = _fill.Get();
        if (fill == nullptr) return;
        const float length = fill->transform().LocalPosition().x - board::ScoreBar::_fillStartX;
        // At zero length the parts are switched off, or the two rounded ends would still show on
        // an empty bar.
        const bool shown = length > 0.0f;
        for (const auto& part : {_left, _middle, _right}) {
            if (engine::SpriteRenderer* renderer = part.Get()) renderer->SetEnabled(shown);
        }
        if (engine::SpriteRenderer* middle = _middle.Get()) {
            // The middle covers what the two ends leave: at length 2.3 that is 2.3 - 0.22 = 2.08
            // units, a scale of 20.8 for the 0.1-wide sprite. Below 0.22 the scale stops at 0,
            // since a negative one would flip the sprite.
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

// The star bar below the moves and goals: its fill and three stars, handed to the scene's
// score manager, which lays the stars out at every level start.
void AddStarBar(engine::GameObject& parent) {
    engine::GameObject& root = engine::CreateGameObject("StarBar", &parent);
    root.transform().SetLocalPosition(kStarBarPosition);
    root.transform().SetLocalScale(kStarBarScale);
    auto& bar = root.AddComponent<board::ScoreBar>();
    // Centred: the fill's frame puts the middle of its run on the bar's origin.
    constexpr float fillMiddle = (board::ScoreBar::_fillStartX + board::ScoreBar::_fillEndX) / 2;
    engine::GameObject& fillFrame = engine::CreateGameObject("FillFrame", &root);
    fillFrame.transform().SetLocalPosition({-fillMiddle, 0.0f});
    fillFrame.AddComponent<StarFillView>().Build(bar);
    // The stars stand in their own frame, offset from the fill's.
    engine::GameObject& stars = engine::CreateGameObject("Stars", &root);
    stars.transform().SetLocalPosition({-fillMiddle - board::ScoreBar::kStarOffsetX, 0.0f});
    for (std::size_t i = 0; i < bar.Stars.size(); ++i) {
        engine::GameObject& object = engine::CreateGameObject("ScoreBarStar", &stars);
        object.transform().SetLocalScale(kStarScale);
        auto& star = object.AddComponent<board::ScoreBarStar>();
        AddSprite(object, "Empty", kStarEmptySprite, {}, 2);
        // The lit star lies over the empty one at the same spot, and both are drawn over the track
        // (order 0) and the fill (order 1).
        star.WinStar = AddSprite(object, "WinStar", kStarLitSprite, {}, 3);
        // Comes after WinStar is set, so the star being reset already has its lit sprite.
        star.ResetStar();
        bar.Stars[i] = star;
    }
    // A straight bar: the stars' heights follow its middle line.
    for (std::size_t i = 0; i < bar.StarsCurve.Points.size(); ++i) {
        // Point i stands at i / 2 of the fill's run: 0 at its start, 1 in the middle, 2 at its
        // end.
        engine::GameObject& point = engine::CreateGameObject("StarsCurvePoint", &fillFrame);
        point.transform().SetLocalPosition(
            {engine::Lerp(board::ScoreBar::_fillStartX, board::ScoreBar::_fillEndX,
                          static_cast<float>(i) / 2),
             0.0f});
        bar.StarsCurve.Points[i] = point;
    }
    // Handed over last, once the fill layer, stars and curve points are all in place. Without a
    // score manager the bar is still built, but handed to nobody.
    if (board::ScoreManager* scores = board::ScoreManager::Instance())
        scores->SetCurrentTopPanel(bar);
}

// Sits in the gameplay top panel, which the camera sizer scales and places above the board.
class LevelHud final : public engine::Component {
public:
    // Makes the parts that don't depend on the level. The moves value stays without text until
    // ShowLevel or the moves hook sets it, and the goal slots wait for ShowLevel.
    void Awake() override {
        engine::GameObject& root = gameObject();
        auto& movesCaption =
            AddText(root, "MovesCaption", {-1.9f, 0.55f}, kCaptionSize, engine::kFontRegular);
        movesCaption.SetText("Moves");
        movesCaption.SetColor(kCaptionColor);
        _moves = AddText(root, "MovesValue", {-1.9f, -0.05f}, kMovesValueSize, engine::kFontBold);
        auto& goalsCaption =
            AddText(root, "GoalsCaption", {1.2f, 0.55f}, kCaptionSize, engine::kFontRegular);
        goalsCaption.SetText("Goals");
        goalsCaption.SetColor(kCaptionColor);
        AddStarBar(root);
    }

    // Can be called again for another level: the old slots are destroyed and both lists emptied
    // before the new goals are laid out. _goalSlots and _goalCounts grow together, one entry per
    // goal in the level's order, which ShowGoal's index relies on.
    void ShowLevel(const board::Level& level) {
        ShowMoves(shell::IntExtensions::FormatInt(level.MovesLeft()));
        for (const auto& slot : _goalSlots) {
            if (engine::GameObject* object = slot.Get()) engine::Destroy(*object);
        }
        _goalSlots.clear();
        _goalCounts.clear();
        // Centres the row on x = 1.2, under the Goals caption. Three goals give 1.2 - 1.25 * 2 / 2
        // = -0.05, so the slots stand at -0.05, 1.2 and 2.45. The size becomes a float before 1 is
        // taken off, so an empty list can't wrap around.
        const float firstX =
            1.2f - kGoalSpacingUnits * (static_cast<float>(level.Goals.size()) - 1) / 2;
        for (std::size_t i = 0; i < level.Goals.size(); ++i) {
            const board::Goal& goal = level.Goals[i];
            engine::GameObject& slot = engine::CreateGameObject("GoalSlot", &gameObject());
            slot.transform().SetLocalPosition(
                {firstX + kGoalSpacingUnits * static_cast<float>(i), 0});
            // An empty path means there is no icon to load, and the slot shows its count alone.
            if (const std::string_view icon = GoalIcon(goal.Type()); !icon.empty()) {
                engine::GameObject& image = engine::CreateGameObject("Icon", &slot);
                image.transform().SetLocalScale(kGoalIconScale);
                auto& sprite = image.AddComponent<engine::SpriteRenderer>(engine::LoadSprite(icon));
                sprite.SetSortingLayerId(engine::SortingLayers::Instance().NameToId("UI"));
            }
            auto& count = AddText(slot, "Count", {0.3f, -0.3f}, kGoalCountSize, engine::kFontBold);
            // Puts the count in front of the icon, whose order is left at its default.
            count.SetSortingOrder(1);
            count.SetText(std::to_string(goal.Count()));
            _goalSlots.emplace_back(slot);
            _goalCounts.emplace_back(count);
        }
    }

    void ShowMoves(const std::string& text) {
        if (engine::TextLabel* moves = _moves.Get()) moves->SetText(text);
    }

    // An index outside the slots last built is ignored, so a count that comes before any level is
    // shown changes nothing.
    void ShowGoal(int slot, int count) {
        if (slot < 0 || static_cast<std::size_t>(slot) >= _goalCounts.size()) return;
        if (engine::TextLabel* label = _goalCounts[static_cast<std::size_t>(slot)].Get()) {
            // A count of zero or less becomes a tick, while ShowLevel writes the starting count as
            // a plain number.
            label->SetText(count > 0 ? std::to_string(count) : "✓");
        }
    }

private:
    // Handles rather than pointers: each use asks whether the object is still there and skips it
    // if not.
    engine::Handle<engine::TextLabel> _moves;
    std::vector<engine::Handle<engine::GameObject>> _goalSlots;
    std::vector<engine::Handle<engine::TextLabel>> _goalCounts;
};

}  // namespace

void ConnectLevelHud(engine::GameObject& topPanel) {
    engine::GameObject& root = engine::CreateGameObject("LevelHud", &topPanel);
    root.transform().SetLocalPosition({0, kPanelOffsetUnits});
    auto& hud = root.AddComponent<LevelHud>();
    // The hooks belong to a shared instance and may be called after this display is gone. They
    // hold a handle, not the reference, and do nothing once it gives null.
    const engine::Handle<LevelHud> handle(hud);
    board::LevelHooks& hooks = board::LevelHooks::Instance();
    hooks.ShowMovesText = [handle](const std::string& text) {
        if (LevelHud* hud = handle.Get()) hud->ShowMoves(text);
    };
    hooks.ShowGoalCount = [handle](int slot, int count) {
        if (LevelHud* hud = handle.Get()) hud->ShowGoal(slot, count);
    };
    // Added to a list, so other listeners for a built level stay, whereas the two hooks above hold
    // one callback each and are replaced.
    hooks.LevelBuilt.push_back([handle](board::LevelBuilder& builder) {
        LevelHud* hud = handle.Get();
        // The builder may come without a level; the display then keeps what it showed.
        if (hud != nullptr && builder.CurrentLevel() != nullptr)
            hud->ShowLevel(*builder.CurrentLevel());
    });
}

}  // namespace app
