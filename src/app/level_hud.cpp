#include "app/level_hud.h"

#include <string>
#include <vector>

#include "board/board_sprites.h"
#include "board/level.h"
#include "board/level_builder.h"
#include "board/level_hooks.h"
#include "engine/engine.h"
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
constexpr float kGoalSpacingUnits = 1.25f;
constexpr float kGoalIconScale = 0.7f;
constexpr float kMovesValueSize = 0.7f;
constexpr float kCaptionSize = 0.28f;
constexpr float kGoalCountSize = 0.36f;
constexpr int kFontPixels = 64;
constexpr engine::Color kCaptionColor{1, 1, 1, 0.75f};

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

// Sits in the gameplay top panel, which the camera sizer scales and places above the board.
class LevelHud final : public engine::Component {
public:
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
    }

    void ShowLevel(const board::Level& level) {
        ShowMoves(shell::IntExtensions::FormatInt(level.MovesLeft()));
        for (const auto& slot : _goalSlots) {
            if (engine::GameObject* object = slot.Get()) engine::Destroy(*object);
        }
        _goalSlots.clear();
        _goalCounts.clear();
        const float firstX =
            1.2f - kGoalSpacingUnits * (static_cast<float>(level.Goals.size()) - 1) / 2;
        for (std::size_t i = 0; i < level.Goals.size(); ++i) {
            const board::Goal& goal = level.Goals[i];
            engine::GameObject& slot = engine::CreateGameObject("GoalSlot", &gameObject());
            slot.transform().SetLocalPosition(
                {firstX + kGoalSpacingUnits * static_cast<float>(i), 0});
            if (const std::string_view icon = GoalIcon(goal.Type()); !icon.empty()) {
                engine::GameObject& image = engine::CreateGameObject("Icon", &slot);
                image.transform().SetLocalScale(kGoalIconScale);
                auto& sprite = image.AddComponent<engine::SpriteRenderer>(engine::LoadSprite(icon));
                sprite.SetSortingLayerId(engine::SortingLayers::Instance().NameToId("UI"));
            }
            auto& count = AddText(slot, "Count", {0.3f, -0.3f}, kGoalCountSize, engine::kFontBold);
            count.SetSortingOrder(1);
            count.SetText(std::to_string(goal.Count()));
            _goalSlots.emplace_back(slot);
            _goalCounts.emplace_back(count);
        }
    }

    void ShowMoves(const std::string& text) {
        if (engine::TextLabel* moves = _moves.Get()) moves->SetText(text);
    }

    void ShowGoal(int slot, int count) {
        if (slot < 0 || static_cast<std::size_t>(slot) >= _goalCounts.size()) return;
        if (engine::TextLabel* label = _goalCounts[static_cast<std::size_t>(slot)].Get()) {
            label->SetText(count > 0 ? std::to_string(count) : "✓");
        }
    }

private:
    engine::Handle<engine::TextLabel> _moves;
    std::vector<engine::Handle<engine::GameObject>> _goalSlots;
    std::vector<engine::Handle<engine::TextLabel>> _goalCounts;
};

}  // namespace

void ConnectLevelHud(engine::GameObject& topPanel) {
    engine::GameObject& root = engine::CreateGameObject("LevelHud", &topPanel);
    root.transform().SetLocalPosition({0, kPanelOffsetUnits});
    auto& hud = root.AddComponent<LevelHud>();
    const engine::Handle<LevelHud> handle(hud);
    board::LevelHooks& hooks = board::LevelHooks::Instance();
    hooks.ShowMovesText = [handle](const std::string& text) {
        if (LevelHud* hud = handle.Get()) hud->ShowMoves(text);
    };
    hooks.ShowGoalCount = [handle](int slot, int count) {
        if (LevelHud* hud = handle.Get()) hud->ShowGoal(slot, count);
    };
    hooks.LevelBuilt.push_back([handle](board::LevelBuilder& builder) {
        LevelHud* hud = handle.Get();
        if (hud != nullptr && builder.CurrentLevel() != nullptr)
            hud->ShowLevel(*builder.CurrentLevel());
    });
}

}  // namespace app
