#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "shell/scenes/scenes.h"

#include <functional>
#include <optional>
#include <string_view>

namespace shell {

class LoadingScreenDisplayer;

// Every change of scene goes through here: it waits for a running change to finish, resets the
// leaving scene's singletons (SceneResetList), covers the screen with the loading overlay, stops
// the music, loads the scene, waits until the scene says it is ready and uncovers the screen.
// Lives for the whole run on a persistent object; the statics answer (idle) without one.
class VelmoraSceneManager final : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "VelmoraSceneManager";
    // The map settles this long after the overlay starts to fade before the change is over.
    static constexpr float kMapSettleSeconds = 0.5f;
    // A scene not ready after this long (real time) is given up: an error, then the map road.
    static constexpr float kReadyTimeoutSeconds = 10.0f;

    // Makes the persistent manager, linked to `overlay` (which may be none).
    static VelmoraSceneManager& Create(engine::Handle<LoadingScreenDisplayer> overlay);
    [[nodiscard]] static VelmoraSceneManager* Instance();

    // The only way to change scene: with a live manager the change runs as a routine on it, one
    // change after the other; without one it is done at once (LoadSync). The key is not used.
    static void Load(Scenes scene, std::string_view bottomLineKey = {});
    // The change without overlay or readiness wait: resets, stops the music, loads the scene at
    // the end of this frame. A run that starts straight in a level starts with it.
    static void LoadSync(Scenes scene);
    static void ResetBeforeLoad(Scenes scene);

    // The scene shown; Start until the first change ends.
    [[nodiscard]] static Scenes CurrentScene() { return _currentScene; }
    // The target of the running change; None when idle.
    [[nodiscard]] static Scenes SceneToBeLoaded() { return _sceneToBeLoaded; }
    [[nodiscard]] static bool IsInLoading() { return _isInLoading; }
    // Where a player goes to choose a level: the map, or the start scene while the run has no
    // map scene.
    [[nodiscard]] static Scenes MapRoad();
    // The music a scene plays: the map's and the gameplay's; none for the others, which leave the
    // running song as it is.
    [[nodiscard]] static std::optional<std::string_view> SongOf(Scenes scene);

    // What a scene must answer before the overlay lifts, polled once a frame after its load;
    // a scene without one is ready at once. Set by whoever builds the scene.
    static void SetReadyCheck(Scenes scene, std::function<bool()> isReady);
    // Back to program start, ready checks included (tests).
    static void ResetStatics();

    engine::Handle<LoadingScreenDisplayer> CurrentLoadingScreenDisplayer;
    // Changes asked for and not yet finished.
    [[nodiscard]] int WaitingAsyncLoads() const { return waitingAsyncLoads; }

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine LoadAsync(Scenes scene);

    static inline Scenes _sceneToBeLoaded = Scenes::None;
    static inline Scenes _currentScene = Scenes::Start;
    static inline bool _isInLoading = false;
    static engine::Handle<VelmoraSceneManager> _currentSceneManager;

    int waitingAsyncLoads = 0;
};

}  // namespace shell
