/*
 * Runs scene changes one at a time. Load starts a LoadAsync routine on the live manager, or falls
 * back to LoadSync without one. The static _isInLoading is the gate: a routine waits until it is
 * clear, takes it in ResetBeforeLoad and releases it as its last act. waitingAsyncLoads counts
 * running and queued changes together, so the overlay lifts only when the last of them is done.
 * The ready checks are static too, so they can be set before a manager exists.
 */
#include "shell/scenes/velmora_scene_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/util/log.h"
#include "shell/audio/audio_manager.h"
#include "shell/scenes/loading_screen_displayer.h"
#include "shell/scenes/scene_reset_list.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

namespace shell {
namespace {

// One slot per value of Scenes, None included, so a new scene needs this raised.
constexpr std::size_t kSceneCount = 5;

std::array<std::function<bool()>, kSceneCount>& ReadyChecks() {
    static std::array<std::function<bool()>, kSceneCount> checks;
    return checks;
}

// Returns a copy, so replacing the check while a change is polling does not pull it from under the
// loop. A negative value turns into a huge index and gets the empty check.
std::function<bool()> ReadyCheckOf(Scenes scene) {
    const auto index = static_cast<std::size_t>(scene);
    return index < kSceneCount ? ReadyChecks()[index] : std::function<bool()>{};
}

}  // namespace

engine::Handle<VelmoraSceneManager> VelmoraSceneManager::_currentSceneManager;

VelmoraSceneManager& VelmoraSceneManager::Create(engine::Handle<LoadingScreenDisplayer> overlay) {
    engine::GameObject& object = engine::CreateGameObject(std::string(kObjectName));
    engine::DontDestroyOnLoad(object);
    auto& manager = object.AddComponent<VelmoraSceneManager>();
    manager.CurrentLoadingScreenDisplayer = overlay;
    return manager;
}

VelmoraSceneManager* VelmoraSceneManager::Instance() {
    return _currentSceneManager.Get();
}

void VelmoraSceneManager::Awake() {
    _currentSceneManager = *this;
}

void VelmoraSceneManager::OnDestroy() {
    // A manager that has been replaced must not wipe the state of its successor.
    if (_currentSceneManager.Get() != this) return;
    _currentSceneManager.Reset();
    // Its changes die with it; a later manager must not wait behind them.
    _isInLoading = false;
    _sceneToBeLoaded = Scenes::None;
}

void VelmoraSceneManager::Load(Scenes scene, std::string_view /*bottomLineKey*/) {
    if (VelmoraSceneManager* manager = Instance()) {
        manager->StartRoutine(manager->LoadAsync(scene));
    } else {
        LoadSync(scene);
    }
}

void VelmoraSceneManager::LoadSync(Scenes scene) {
    ResetBeforeLoad(scene);
    AudioManager::StopSong();
    (void)engine::Engine::Current().LoadScene(GetSceneName(scene));
    // On return CurrentScene() already names the new scene, though the load itself comes at the
    // end of the frame.
    _isInLoading = false;
    _sceneToBeLoaded = Scenes::None;
    _currentScene = scene;
    AudioManager::SetSceneSong(SongOf(scene));
}

void VelmoraSceneManager::ResetBeforeLoad(Scenes scene) {
    // The flag goes up before the steps run, so a change asked for by a step queues behind this
    // one. The target is stored after them: a step learns it from its argument, as
    // SceneToBeLoaded() still gives the old value.
    _isInLoading = true;
    SceneResetList::RunAll(scene);
    _sceneToBeLoaded = scene;
}

Scenes VelmoraSceneManager::MapRoad() {
    const engine::Engine* engine = engine::Engine::TryCurrent();
    const bool hasMap = engine != nullptr && engine->HasScene(GetSceneName(Scenes::Map));
    return hasMap ? Scenes::Map : Scenes::Start;
}

std::optional<std::string_view> VelmoraSceneManager::SongOf(Scenes scene) {
    switch (scene) {
        case Scenes::Map:
            return AudioManager::MapLevelMenu;
        case Scenes::GamePlay:
            return AudioManager::GameMusic;
        default:
            return std::nullopt;
    }
}

void VelmoraSceneManager::SetReadyCheck(Scenes scene, std::function<bool()> isReady) {
    const auto index = static_cast<std::size_t>(scene);
    if (index < kSceneCount) ReadyChecks()[index] = std::move(isReady);
}

void VelmoraSceneManager::ResetStatics() {
    _sceneToBeLoaded = Scenes::None;
    _currentScene = Scenes::Start;
    _isInLoading = false;
    _currentSceneManager.Reset();
    ReadyChecks() = {};
}

engine::Routine VelmoraSceneManager::LoadAsync(Scenes scene) {
    // Counted before the wait, so the running change can see that another is queued.
    ++waitingAsyncLoads;
    // Nothing suspends between leaving this loop and ResetBeforeLoad, so of several waiting
    // routines only one gets through.
    while (_isInLoading)
        co_await engine::NextFrame{};
    ResetBeforeLoad(scene);

    const engine::Handle<LoadingScreenDisplayer> overlay = CurrentLoadingScreenDisplayer;
    engine::Routine fadeIn;
    // When changes are queued the overlay is still up from the one before, and a second fade-in
    // would make the label blink.
    if (LoadingScreenDisplayer* shown = overlay.Get();
        shown != nullptr && !shown->IsLoadingBeingDiplayed()) {
        fadeIn = shown->GetShowLoadingEnumerator(LoadingType::Default);
    }
    if (!fadeIn.IsAbsent()) co_await std::move(fadeIn);

    // The music fades out on its own while the scene loads.
    AudioManager::StopSong();
    const std::shared_ptr<const engine::SceneLoadOperation> load =
        gameObject().engine().LoadSceneAsync(GetSceneName(scene));
    // Plain loops: GCC 12 destroys a capturing lambda inside a co_await expression twice.
    while (!load->isDone)
        co_await engine::NextFrame{};

    bool gaveUp = false;
    if (std::function<bool()> isReady = ReadyCheckOf(scene)) {
        // Unscaled time keeps the timeout running even if the game is paused by its time scale.
        const double deadline = engine::Time::UnscaledNow() + kReadyTimeoutSeconds;
        while (!isReady() && engine::Time::UnscaledNow() < deadline)
            co_await engine::NextFrame{};
        // Asked once more, so a scene that becomes ready right at the deadline is not given up. A
        // check must therefore bear being called again after it has said yes.
        gaveUp = !isReady();
    }
    if (gaveUp) {
        // If the scene given up is itself the fallback, loading it again could go on forever, so
        // the overlay is lifted instead.
        const Scenes road = MapRoad();
        engine::LogError("scene \"", GetSceneName(scene), "\" was not ready after ",
                         kReadyTimeoutSeconds, " s; ",
                         road != scene ? "going to \"" + std::string(GetSceneName(road)) + "\""
                                       : std::string("lifting the loading screen"));
        // Asked before this change ends, so the overlay stays up in between.
        if (road != scene) Load(road);
    }

    // With two changes asked for, the first takes the count from 2 to 1 and leaves the overlay up;
    // the second reaches 0 and lifts it.
    if (--waitingAsyncLoads == 0) {
        if (LoadingScreenDisplayer* shown = overlay.Get()) shown->StartFadeOut();
    }
    // _isInLoading stays set during this wait, so the next change cannot begin until the map has
    // settled.
    if (scene == Scenes::Map) co_await engine::WaitSeconds{kMapSettleSeconds};
    _currentScene = _sceneToBeLoaded;
    AudioManager::SetSceneSong(SongOf(_currentScene));
    _sceneToBeLoaded = Scenes::None;
    // Cleared last, once the current scene and its song are set, because this lets the next
    // waiting change start.
    _isInLoading = false;
}

}  // namespace shell
