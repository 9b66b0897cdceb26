#include "map/new_map_page.h"

#include "board/builder/level_builder.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "map/level_button.h"
#include "map/map_art.h"
#include "map/map_level_node.h"
#include "map/map_manager.h"
#include "persistence/player/level_helper.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/camera/camera_helper.h"
#include "shell/dialogs/dialog_manager.h"

#include <algorithm>
#include <map>

namespace map {
namespace {

// Stretches this far outside the view stay awake, so a drag never shows one appearing.
constexpr float kAwakeMargin = 2.0f;
// The level to play sits this far below the middle of the view.
constexpr float kCurrentBelowMiddle = 1.0f;
// Episode art is let go this many views beyond the view.
constexpr float kArtKeptViews = 2.0f;
// How far the current level's ring and pin reach from its centre.
constexpr float kExtrasReach = 1.2f;

}  // namespace

void NewMapPage::LateUpdate() {
    // The current level sits behind a dialog's panel or a full-screen ad: its ring and pin rest
    // while one shows.
    if (const bool dialogUp = shell::DialogManager::Instance().AreThereActiveDialogs() ||
                              shell::SpriteButtonListener::IsScreenOwned();
        dialogUp != _dialogUp) {
        _dialogUp = dialogUp;
        ShowCurrentExtras();
    }
    const engine::Camera2D& camera = engine::MainCamera();
    if (camera.HalfHeight() == _fittedHalfHeight && camera.Aspect() == _fittedAspect) return;
    LayOut(camera.HalfHeight() * 2 * camera.Aspect() / MapLayout::kTileWidth);
    ResetScroll();
    ApplyScroll();
}

void NewMapPage::Prepare(int levelNo, float scale) {
    const bool movedOn = board::LevelBuilder::MovedToNextLevel();
    _currentLevelNo = levelNo;
    const std::map<std::int32_t, std::int32_t> stars =
        persistence::LevelHelper::Instance().GetLevelStars().value_or(
            std::map<std::int32_t, std::int32_t>{});
    _looks.assign(Nodes.size(), {});
    for (int n = 1; n <= static_cast<int>(_looks.size()); ++n) {
        NodeLook& look = _looks[static_cast<std::size_t>(n - 1)];
        if (n < levelNo) {
            const auto found = stars.find(n);
            look = {LevelNodeState::Won, found != stars.end() ? found->second : 0, false};
        } else if (n == levelNo) {
            look = {LevelNodeState::Current, 0, movedOn};
        }
    }
    for (const engine::Handle<MapLevelNode>& handle : Nodes) {
        if (MapLevelNode* node = handle.Get()) ShowLook(*node);
    }
    LevelButton* button = CurrentLevelButton.Get();
    MapManager* manager = CurrentMapManager.Get();
    if (button != nullptr && manager != nullptr) {
        button->PrepareButton(levelNo, *manager);
        button->UpdateButtonText(!movedOn);
        button->CurrentNode = engine::Handle<MapLevelNode>(NodeOf(levelNo));
    }

    LayOut(scale);
    ResetScroll();
    const int shown = std::clamp(levelNo, 1, MapManager::TOTAL_LEVEL_COUNT);
    _scroll->Show(MapLayout::LevelPosition(shown).y, -kCurrentBelowMiddle);
    ApplyScroll();
}

void NewMapPage::LoadMapAsset(int id, const std::function<void()>& callback) {
    _isReady = false;
    CurrentMapSprite = engine::LoadSprite(art::EpisodeBackground(id));
    if (callback) callback();
    _isReady = true;
}

void NewMapPage::LayOut(float scale) {
    const engine::Camera2D& camera = engine::MainCamera();
    _fittedHalfHeight = camera.HalfHeight();
    _fittedAspect = camera.Aspect();
    const float half = camera.HalfHeight();
    const float width = 2 * half * camera.Aspect();
    if (engine::GameObject* top = TopContainer.Get()) {
        top->transform().SetLocalScale(scale);
        top->transform().SetLocalPosition({0, half - kTopInset * scale, 0});
    }
    if (engine::GameObject* bottom = BottomContainer.Get()) {
        bottom->transform().SetLocalScale(scale);
        bottom->transform().SetLocalPosition({0, -half + kBottomInset * scale, 0});
    }
    // The road keeps its drawn width; its art widens to a wide screen's edges.
    const float cover = std::max(1.0f, width / MapLayout::kTileWidth);
    for (const Stretch& stretch : Stretches) {
        if (engine::GameObject* art = stretch.art.Get())
            art->transform().SetLocalScale({cover, 1, 1});
    }
    FitBackdrop();
}

void NewMapPage::FitBackdrop() {
    engine::SpriteRenderer* backdrop = BackgroundImage.Get();
    if (backdrop == nullptr) return;
    const engine::Camera2D& camera = engine::MainCamera();
    const engine::Vec2 size = backdrop->GetSprite().WorldSize();
    if (size.x <= 0 || size.y <= 0) return;
    const float height = 2 * camera.HalfHeight();
    backdrop->transform().SetLocalScale(
        std::max(height * camera.Aspect() / size.x, height / size.y));
}

void NewMapPage::ResetScroll() {
    const float half = engine::MainCamera().HalfHeight();
    const std::optional<float> offset =
        _scroll ? std::optional<float>(_scroll->Offset()) : std::nullopt;
    _scroll.emplace(MapLayout::ContentBottom(), MapLayout::ContentTop(), -half, half);
    if (offset) _scroll->SetOffset(*offset);
}

void NewMapPage::ApplyScroll() {
    if (!_scroll) ResetScroll();
    const float offset = _scroll->Offset();
    if (engine::GameObject* container = Container.Get())
        container->transform().SetLocalPosition({0, offset, 0});
    const float view = engine::MainCamera().HalfHeight();
    const float half = view + kAwakeMargin;
    const float keep = view + kArtKeptViews * 2 * view;
    for (Stretch& stretch : Stretches) {
        engine::GameObject* object = stretch.object.Get();
        if (object == nullptr) continue;
        const bool near = stretch.top + offset > -half && stretch.bottom + offset < half;
        if (near) Build(stretch);
        if (near && !stretch.artLoaded) LoadArt(stretch);
        if (object->ActiveSelf() != near) object->SetActive(near);
        const bool far = stretch.top + offset < -keep || stretch.bottom + offset > keep;
        if (far && stretch.artLoaded) ReleaseArt(stretch);
    }
    ShowCurrentExtras();
}

void NewMapPage::Build(Stretch& stretch) {
    if (stretch.built) return;
    stretch.built = true;
    if (stretch.build) stretch.build();
    // Stretch k + 1 holds levels k * kLevelsPerTile + 1 onwards.
    const auto index = static_cast<int>(&stretch - Stretches.data());
    const int first = (index - 1) * MapLayout::kLevelsPerTile + 1;
    for (int levelNo = first; levelNo < first + MapLayout::kLevelsPerTile; ++levelNo) {
        if (levelNo < 1 || levelNo > static_cast<int>(Nodes.size())) continue;
        if (MapLevelNode* node = Nodes[static_cast<std::size_t>(levelNo - 1)].Get())
            ShowLook(*node);
    }
}

void NewMapPage::ShowLook(MapLevelNode& node) const {
    const auto index = static_cast<std::size_t>(node.LevelNo() - 1);
    if (index >= _looks.size()) return;
    const NodeLook& look = _looks[index];
    node.Show(look.state, look.stars, look.lockedLook);
}

void NewMapPage::ReleaseArt(Stretch& stretch) const {
    stretch.artLoaded = false;
    engine::GameObject* art = stretch.art.Get();
    engine::SpriteRenderer* sprite =
        art != nullptr ? art->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (sprite != nullptr) sprite->SetSprite(engine::Sprite{});
    // The backdrop shows the current episode's art: that stays.
    if (stretch.artPath != BackdropPath)
        engine::Engine::Current().GetService<engine::RenderService>().ReleaseSprite(
            stretch.artPath);
}

void NewMapPage::ShowCurrentExtras() {
    MapLevelNode* current = NodeOf(_currentLevelNo);
    if (current == nullptr || !_scroll) return;
    const float y = MapLayout::LevelPosition(_currentLevelNo).y + _scroll->Offset();
    const float view = engine::MainCamera().HalfHeight() + kExtrasReach;
    current->SetInView(!_dialogUp && y > -view && y < view);
}

void NewMapPage::LoadArt(Stretch& stretch) {
    stretch.artLoaded = true;
    engine::GameObject* art = stretch.art.Get();
    engine::SpriteRenderer* sprite =
        art != nullptr ? art->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (sprite != nullptr) sprite->SetSprite(engine::LoadSprite(stretch.artPath));
}

MapLevelNode* NewMapPage::NodeOf(int levelNo) {
    if (levelNo < 1 || levelNo > static_cast<int>(Nodes.size())) return nullptr;
    MapLevelNode* node = Nodes[static_cast<std::size_t>(levelNo - 1)].Get();
    if (node != nullptr) return node;
    // Stretches start one below level 1.
    const auto stretch = static_cast<std::size_t>((levelNo - 1) / MapLayout::kLevelsPerTile + 1);
    if (stretch < Stretches.size()) Build(Stretches[stretch]);
    return Nodes[static_cast<std::size_t>(levelNo - 1)].Get();
}

}  // namespace map
