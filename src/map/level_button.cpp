/*
 * Keeps the number of the level to play next, shows it as text, and hands a press to the map
 * manager. The unlock runs as a chain: the button asks the page for the level's road node, the
 * node plays its clip, and the clip's events come back by name to the controller, which throws
 * sparkles and then switches the text. PrepareButton has to run first, because a press does
 * nothing without a manager.
 */
#include "map/level_button.h"

#include "engine/core/game_object.h"
#include "engine/localization/localization.h"
#include "engine/render/render_service.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween_makers.h"
#include "map/map_art.h"
#include "map/map_level_node.h"
#include "map/map_manager.h"
#include "map/new_map_page.h"
#include "persistence/player/remote_data_helper.h"
#include "shell/audio/audio_manager.h"
#include "shell/util/int_extensions.h"

#include <fmt/format.h>

#include <cmath>

namespace map {
namespace {

constexpr int kSparkleCount = 10;
constexpr float kSparkleReach = 0.95f;
constexpr float kSparkleSeconds = 0.55f;
constexpr int kSparkleOrder = 40;

}  // namespace

void LevelButton::PrepareButton(int levelNo, MapManager& mapManager) {
    _levelNo = levelNo;
    _mapManager = engine::Handle<MapManager>(mapManager);
}

std::string LevelButton::Text() const {
    const engine::TextLabel* label = LevelButtonText.Get();
    return label != nullptr ? label->Text() : std::string();
}

// With _levelNo at 8, false shows 7, the level just won, and true shows 8. The stored number stays
// the same, so a press plays level 8 under either text.
void LevelButton::UpdateButtonText(bool forceCurrentLevel) {
    engine::TextLabel* label = LevelButtonText.Get();
    if (label == nullptr) return;
    label->SetText(engine::Localization::Text(kLevelTerm) + " " +
                   shell::IntExtensions::FormatInt(forceCurrentLevel ? _levelNo : _levelNo - 1));
}

void LevelButton::PlayButtonAnimation() {
    NewMapPage* page = CurrentPage.Get();
    if (page == nullptr) return;
    if (MapLevelNode* node = page->NodeOf(_levelNo)) {
        node->PlayUnlock();
    } else {
        // Out of view: nothing to watch, only the texts change.
        UpdateButtonText(true);
        page->ShowUnlocked(_levelNo);
    }
}

void LevelButton::OnLevelButtonClick() {
    MapManager* manager = _mapManager.Get();
    if (manager == nullptr) return;
    // The last level itself still opens as a normal stop; a number above the total gets the dialog
    // instead.
    if (_levelNo <= MapManager::TOTAL_LEVEL_COUNT) {
        manager->OnLevelStopClick(_levelNo);
    } else {
        manager->ShowPastLastLevelDialog(_levelNo);
    }
}

void LevelButtonAnimationController::OnAnimationEvent(std::string_view name) {
    // A name that matches neither constant is ignored.
    if (name == kStartParticles) StartParticles();
    if (name == kChangeLevelText) ChangeLevelText();
}

void LevelButtonAnimationController::StartParticles() {
    // Comes before the node check, so the sound plays even when there is no node to carry the
    // sparkles.
    shell::AudioManager::Play(shell::AudioTag::UiLevelUnlock, shell::PlayMode::Frame);
    MapLevelNode* node = Node.Get();
    if (node == nullptr) return;
    const int layer = engine::SortingLayers::Instance().NameToId("Default");
    for (int i = 0; i < kSparkleCount; ++i) {
        engine::GameObject& sparkle = engine::CreateGameObject("Sparkle", &node->gameObject());
        auto& sprite =
            sparkle.AddComponent<engine::SpriteRenderer>(engine::LoadSprite(art::kSparkle));
        sprite.SetSortingLayerId(layer);
        sprite.SetSortingOrder(kSparkleOrder);
        // Ten sparkles stand 36 degrees apart; even ones fly 0.95 units and odd ones 0.665, which
        // makes a two-ring star.
        const float angle = 2.0f * engine::kPi * static_cast<float>(i) / kSparkleCount;
        const float reach = kSparkleReach * (i % 2 == 0 ? 1.0f : 0.7f);
        sparkle.transform().SetLocalScale(0.6f);
        engine::LocalMoveTween(sparkle, {std::cos(angle) * reach, std::sin(angle) * reach, 0},
                               kSparkleSeconds)
            .SetEase(engine::AutoEaseType::QuadOut);
        engine::ScaleTween(sparkle, 0.0f, kSparkleSeconds)
            .SetEase(engine::AutoEaseType::QuadIn)
            .OnComplete([handle = engine::Handle<engine::GameObject>(sparkle)] {
                // The sparkle is a child of the node and may be gone before the tween ends, so the
                // callback goes through a handle rather than a captured reference.
                if (engine::GameObject* done = handle.Get()) engine::Destroy(*done);
            });
    }
}

void LevelButtonAnimationController::ChangeLevelText() {
    LevelButton* button = Button.Get();
    if (button != nullptr) button->UpdateButtonText(true);
    MapLevelNode* node = Node.Get();
    if (node == nullptr) return;
    // The page is reached through the button, so without a button the node just redraws itself
    // from the state it already holds.
    NewMapPage* page = button != nullptr ? button->CurrentPage.Get() : nullptr;
    if (page != nullptr) {
        page->ShowUnlocked(node->LevelNo());
    } else {
        node->Show(node->State(), node->Stars());
    }
}

}  // namespace map
