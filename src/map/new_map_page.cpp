#include "map/new_map_page.h"

#include "board/builder/level_builder.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/physics/box_collider_2d.h"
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
#include "shell/scrolls/vertical_scroll_controller.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <vector>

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
constexpr int kLevels = MapManager::TOTAL_LEVEL_COUNT;

// Rows run down from the last level: row i is level kLevels - i.
int RowOf(int levelNo) {
    return kLevels - levelNo;
}

}  // namespace

void NewMapPage::InitNodes(const engine::Prefab& node) {
    shell::VerticalScrollController* scroller = Scroller.Get();
    if (scroller == nullptr) return;
    _nodes = std::make_unique<NodeList>(*scroller, node, /*poolSize=*/0, /*scale=*/1.0f);
    scroller->OnScroll.Add([self = engine::Handle<NewMapPage>(*this)] {
        if (NewMapPage* page = self.Get()) page->ApplyScroll();
    });
}

void NewMapPage::OnDestroy() {
    _nodes.reset();
}

void NewMapPage::LateUpdate() {
    // The current level sits behind a dialog's panel or a full-screen ad: its ring and pin rest
    // while one shows.
    if (const bool dialogUp = shell::DialogManager::Instance().AreThereActiveDialogs() ||
                              shell::SpriteButtonListener::IsScreenOwned();
        dialogUp != _dialogUp) {
        _dialogUp = dialogUp;
        ShowCurrentExtras();
    }
    HoldScrollWhileTapsAreOff();
    const engine::Camera2D& camera = engine::MainCamera();
    if (camera.HalfHeight() == _fittedHalfHeight && camera.Aspect() == _fittedAspect) return;
    LayOut(camera.HalfHeight() * 2 * camera.Aspect() / MapLayout::kTileWidth);
    ResetScroll();
    SetRowParameters();
    if (_nodes) _nodes->UpdateDataProvider(_nodeData);
    _appliedOffset.reset();
    ApplyScroll();
}

void NewMapPage::HoldScrollWhileTapsAreOff() {
    shell::VerticalScrollController* scroller = Scroller.Get();
    const shell::SpriteButtonListener* listener = shell::SpriteButtonListener::Instance();
    if (scroller == nullptr || listener == nullptr) return;
    if (!listener->EnableClicks) {
        // Held again should a dialog's close have let it go meanwhile.
        if (!scroller->IsLocked()) {
            scroller->Lock();
            scroller->Invalidate();
        }
        _heldForTaps = true;
        return;
    }
    if (!_heldForTaps) return;
    _heldForTaps = false;
    if (!shell::DialogManager::Instance().AreThereActiveDialogs()) scroller->Unlock();
}

void NewMapPage::Prepare(int levelNo, float scale) {
    const bool movedOn = board::LevelBuilder::MovedToNextLevel();
    _currentLevelNo = levelNo;
    LevelButton* button = CurrentLevelButton.Get();
    MapManager* manager = CurrentMapManager.Get();
    if (button != nullptr && manager != nullptr) {
        button->PrepareButton(levelNo, *manager);
        button->UpdateButtonText(!movedOn);
        button->CurrentPage = engine::Handle<NewMapPage>(*this);
    }

    const std::map<std::int32_t, std::int32_t> stars =
        persistence::LevelHelper::Instance().GetLevelStars().value_or(
            std::map<std::int32_t, std::int32_t>{});
    // Rows in list order: the last level first.
    _nodeData.assign(kLevels, LevelNodeData{});
    for (int n = 1; n <= kLevels; ++n) {
        LevelNodeData& data = _nodeData[static_cast<std::size_t>(RowOf(n))];
        data.levelNo = n;
        data.manager = CurrentMapManager;
        data.levelButton = CurrentLevelButton;
        if (n < levelNo) {
            const auto found = stars.find(n);
            data.state = LevelNodeState::Won;
            data.stars = found != stars.end() ? found->second : 0;
        } else if (n == levelNo) {
            data.state = LevelNodeState::Current;
            data.lockedLook = movedOn;
        }
    }

    LayOut(scale);
    ResetScroll();
    SetRowParameters();
    const int shown = std::clamp(levelNo, 1, kLevels);
    if (shell::VerticalScrollController* scroller = Scroller.Get())
        scroller->SetLocalPos(-kCurrentBelowMiddle - MapLayout::LevelPosition(shown).y);
    if (_nodes) {
        _nodes->OnScroll();  // the top row for where the road now stands
        _nodes->UpdateDataProvider(_nodeData);
    }
    _appliedOffset.reset();
    ApplyScroll();
}

void NewMapPage::ShowUnlocked(int levelNo) {
    if (levelNo < 1 || levelNo > kLevels || !_nodes) return;
    LevelNodeData& data = _nodeData[static_cast<std::size_t>(RowOf(levelNo))];
    data.lockedLook = false;
    _nodes->ReplaceDataAt(RowOf(levelNo), data);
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
    shell::VerticalScrollController* scroller = Scroller.Get();
    if (scroller == nullptr) return;
    const engine::Camera2D& camera = engine::MainCamera();
    const float was = scroller->ContentY();
    const bool placed = _appliedOffset.has_value();
    if (engine::BoxCollider2D* area = scroller->ScrollArea.Get())
        area->SetSize({2 * camera.HalfWidth(), 2 * camera.HalfHeight()});
    // The list's start (its lowest offset) shows the road's top at the view's top, its end the
    // road's foot at the view's bottom: both offsets take the road's top.
    scroller->SetOffsets(-MapLayout::ContentTop(), -MapLayout::ContentTop());
    scroller->SetContentSize(MapLayout::ContentTop() - MapLayout::ContentBottom(),
                             /*shouldUpdateScrollLock=*/false);
    if (placed) scroller->SetLocalPos(was);
}

void NewMapPage::SetRowParameters() {
    if (!_nodes) return;
    const float half = engine::MainCamera().HalfHeight();
    const int visible =
        static_cast<int>(std::ceil((2 * half + 2 * kRowMargin) / MapLayout::kLevelSpacing)) + 1;
    // Row i sits at -spacing * i - offset, where level kLevels - i stands; the top row is the
    // first one below the view's top edge (and its margin).
    const float topY = MapLayout::LevelPosition(kLevels).y;
    _nodes->SetScrollParameters(visible, MapLayout::kLevelSpacing, -topY,
                                MapLayout::ContentTop() - topY + kRowMargin);
}

float NewMapPage::Offset() const {
    const engine::GameObject* container = Container.Get();
    return container != nullptr ? container->transform().LocalPosition().y : 0.0f;
}

void NewMapPage::ApplyScroll() {
    const float offset = Offset();
    if (_appliedOffset && *_appliedOffset == offset) return;
    _appliedOffset = offset;
    const float view = engine::MainCamera().HalfHeight();
    const float half = view + kAwakeMargin;
    const float keep = view + kArtKeptViews * 2 * view;
    std::vector<std::string_view> letGo;
    for (Stretch& stretch : Stretches) {
        engine::GameObject* object = stretch.object.Get();
        if (object == nullptr) continue;
        const bool near = stretch.top + offset > -half && stretch.bottom + offset < half;
        if (near) Build(stretch);
        if (near && !stretch.artLoaded) LoadArt(stretch);
        if (object->ActiveSelf() != near) object->SetActive(near);
        const bool far = stretch.top + offset < -keep || stretch.bottom + offset > keep;
        if (far && stretch.artLoaded) {
            ReleaseArt(stretch);
            // The backdrop shows the current episode's art: that stays.
            if (stretch.artPath != BackdropPath) letGo.push_back(stretch.artPath);
        }
    }
    // An episode's stretches share its art: it goes once none of them shows it.
    for (const std::string_view path : letGo) {
        const bool shown =
            std::any_of(Stretches.begin(), Stretches.end(),
                        [path](const Stretch& s) { return s.artLoaded && s.artPath == path; });
        if (!shown)
            engine::Engine::Current().GetService<engine::RenderService>().ReleaseSprite(path);
    }
    ShowCurrentExtras();
}

void NewMapPage::Build(Stretch& stretch) {
    if (stretch.built) return;
    stretch.built = true;
    if (stretch.build) stretch.build();
}

void NewMapPage::ReleaseArt(Stretch& stretch) {
    stretch.artLoaded = false;
    engine::GameObject* art = stretch.art.Get();
    engine::SpriteRenderer* sprite =
        art != nullptr ? art->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (sprite != nullptr) sprite->SetSprite(engine::Sprite{});
}

void NewMapPage::ShowCurrentExtras() {
    MapLevelNode* current = NodeOf(_currentLevelNo);
    if (current == nullptr) return;
    const float y = MapLayout::LevelPosition(_currentLevelNo).y + Offset();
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

MapLevelNode* NewMapPage::NodeOf(int levelNo) const {
    if (levelNo < 1 || levelNo > kLevels || !_nodes) return nullptr;
    return _nodes->EntryAt(RowOf(levelNo));
}

std::optional<LevelNodeData> NewMapPage::NodeData(int levelNo) const {
    if (levelNo < 1 || levelNo > static_cast<int>(_nodeData.size())) return std::nullopt;
    return _nodeData[static_cast<std::size_t>(RowOf(levelNo))];
}

}  // namespace map
