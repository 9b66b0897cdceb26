/*
 * Brings the map scene up in order and answers its buttons. Waking takes the current level and
 * episode from the highest level won; starting prepares the page and asks it for the episode's
 * art, whose callback dresses the backdrop and starts the animation flow. A level number left by
 * TellLevelNotReady is static, so it outlives the scene until ShowLevelNotReadyNotice takes it.
 * The page, backdrop, blocker and flow are looked up through handles at each use, and a missing
 * one skips its step.
 */
#include "map/map_manager.h"

#include "board/builder/level_builder.h"
#include "engine/core/game_object.h"
#include "engine/localization/localization.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/util/log.h"
#include "map/map_animation_flow.h"
#include "map/map_layout.h"
#include "map/new_map_page.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/once_data_helper.h"
#include "persistence/player/remote_data_helper.h"
#include "shell/audio/audio_manager.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/camera/camera_helper.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/generic_message_dialog.h"
#include "shell/scenes/velmora_scene_manager.h"

#include <string>

namespace map {
namespace {

constexpr std::string_view kUserEnteredMap = "UserEnteredMap";
constexpr std::string_view kLevelNotReadyTitleKey = "Map_LevelNotReady_Title";
constexpr std::string_view kLevelNotReadyKey = "Map_LevelNotReady_Message";

}  // namespace

void MapManager::ResetStatics() {
    ResetSelf();
    IsFirstTime = true;
    DidShowMoreLevelsPopup = false;
    _levelNotReady.reset();
}

void MapManager::TellLevelNotReady(int levelNo) {
    _levelNotReady = levelNo;
}

void MapManager::Awake() {
    BecomeInstance();
    if (NewMapPage* page = NewMapContent.Get()) page->gameObject().SetActive(false);
    // A highest win of 41 makes the current level 42. Nothing caps it here, so a highest win equal
    // to TOTAL_LEVEL_COUNT gives one past the last level.
    _currentLevelNo = persistence::LevelHelper::Instance().GetHighestLevelUserWon() + 1;
    _currentEpisodeNo = GetMapIdForLevel(_currentLevelNo);
}

void MapManager::Start() {
    ShowTopPanelBlocker(false);
    StartRoutine(PlayMapMusic());
    persistence::OnceDataHelper& once = persistence::OnceDataHelper::Instance();
    if (!once.IsCompleted(kUserEnteredMap)) (void)once.CompleteKey(kUserEnteredMap);
    if (NewMapPage* page = NewMapContent.Get()) {
        page->gameObject().SetActive(true);
        const engine::Camera2D& camera = engine::MainCamera();
        // The scale is the view's width measured in road tiles, 1 when exactly one tile fits.
        // NewMapPage::LateUpdate lays out with the same formula when the view changes, so the two
        // must agree.
        page->Prepare(_currentLevelNo,
                      2 * camera.HalfHeight() * camera.Aspect() / MapLayout::kTileWidth);
    }
    // Comes after Prepare because the page calls back before its load returns: the animation flow
    // is started from inside this call.
    LoadMapAsset();
}

void MapManager::OnDestroy() {
    LeaveInstance();
}

engine::Routine MapManager::PlayMapMusic() {
    while (shell::VelmoraSceneManager::IsInLoading())
        co_await engine::NextFrame{};
    shell::AudioManager::PlaySong();
}

void MapManager::ShowTopPanelBlocker(bool show) {
    if (engine::GameObject* blocker = TopPanelBlocker.Get()) blocker->SetActive(show);
}

// The page sets its flag after the load's callback has returned, so this is still false during
// OnMapAssetLoaded.
bool MapManager::IsMapReady() const {
    const NewMapPage* page = NewMapContent.Get();
    return page != nullptr && page->IsReady();
}

// Without a listener the request is dropped, not remembered. The page reads the same flag and
// locks the road's scroll while it is off.
void MapManager::EnableTaps(bool enable) {
    if (shell::SpriteButtonListener* listener = shell::SpriteButtonListener::Instance())
        listener->EnableClicks = enable;
}

// Every entry runs the ordinary flow, the first level of a new episode too: the page is loaded
// for the episode the player is in now, with its completion.
void MapManager::LoadMapAsset() {
    _currentEpisodeNo = GetMapIdForLevel(_currentLevelNo);
    NewMapPage* page = NewMapContent.Get();
    if (page == nullptr) return;
    const engine::Handle<MapManager> self(*this);
    page->LoadMapAsset(_currentEpisodeNo, [self] {
        if (MapManager* manager = self.Get()) manager->OnMapAssetLoaded();
    });
}

void MapManager::OnMapAssetLoaded() {
    NewMapPage* page = NewMapContent.Get();
    if (page != nullptr && page->CurrentMapSprite) {
        if (engine::SpriteRenderer* backdrop = page->BackgroundImage.Get()) {
            backdrop->SetSprite(*page->CurrentMapSprite);
            // The fit is worked out from the sprite's size, so it has to follow the sprite's
            // change; the one made in Prepare measured the previous picture.
            page->FitBackdrop();
        }
    }
    if (MapAnimationFlow* flow = CurrentNewMapAnimationController.Get()) {
        flow->StartAnimationFlow();
    }
}

shell::Dialog* MapManager::ShowLibraryDialog(shell::DialogName name) {
    (void)shell::DialogLibrary::Ensure();
    return shell::DialogManager::Instance().ShowDialog(name);
}

void MapManager::OnSettingsClick() {
    ShowLibraryDialog(shell::DialogName::SettingsDialog);
}

void MapManager::OnAchievementClick() {
    ShowLibraryDialog(shell::DialogName::AchievementDialog);
}

void MapManager::OnDailyLoginClick() {
    ShowLibraryDialog(shell::DialogName::DailyLoginDialog);
}

void MapManager::OnTurnTableClick() {
    ShowLibraryDialog(shell::DialogName::TurntableDialog);
}

void MapManager::OnLevelStopClick(int levelNo) {
    // Tested before the sound, so an ignored tap is silent too.
    if (shell::DialogManager::Instance().AreThereActiveDialogs()) return;
    shell::AudioManager::Play(shell::AudioTag::UiClick, shell::PlayMode::Multiple);
    engine::LogInfo("map: level ", levelNo, " chosen");
    if (_hooks.StartLevel) _hooks.StartLevel(levelNo);
}

void MapManager::ShowPastLastLevelDialog(int levelNo) {
    (void)shell::DialogLibrary::Ensure();
    // The comparison is strict: with a remote maximum of 500, level 499 gets the new-levels dialog
    // and level 500 the more-levels one.
    const bool newLevels = levelNo < persistence::RemoteDataHelper::Instance().MaxLevel();
    (void)shell::DialogManager::Instance().ShowDialog(
        newLevels ? shell::DialogName::NewLevelsDialog : shell::DialogName::MoreLevelsDialog);
}

bool MapManager::ShowLevelNotReadyNotice() {
    if (!_levelNotReady) return false;
    const int levelNo = *_levelNotReady;
    // Emptied before the dialog is asked for, so a notice is tried once even if no dialog appears.
    _levelNotReady.reset();
    // The level's number goes where the text has "{0}"; a text without one is shown as it is.
    const std::string message =
        engine::FillNumberSlots(engine::Localization::Text(kLevelNotReadyKey), {levelNo});
    (void)shell::DialogManager::Instance().OnShowGenericMessageDialog(
        false, engine::Localization::Text(kLevelNotReadyTitleKey), message);
    return true;
}

}  // namespace map
