#pragma once
#include "engine/core/component.h"
#include "engine/routines/routine.h"

#include <string_view>

namespace app {

// The run's first scene; it only hands over to the start scene.
inline constexpr std::string_view kInitialScene = "InitialScene";

// The first scene's controller: sets the frame rate (vsync is the window's), then loads the start
// scene one frame later, directly: the scene manager is made by the start scene.
class InitialSceneController final : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;

    void Awake() override;
    void Start() override;

private:
    engine::Routine LoadStartScene();
};

// The start scene's controller. On the run's first visit it brings the run's services up, shows
// the loading screen at once and starts the game behind it; on a later visit (the back key from
// a level, a level that cannot be played) it shows the title screen.
class StartSceneController final : public engine::Component {
public:
    void Awake() override;
    void Start() override;

private:
    engine::Routine ShowLoadingThenStart();
    engine::Routine GameStarter();

    bool _firstVisit = false;
};

// The run's persistent services in their start-up order: the database, the board's sorting
// layers, the focus listener, the first-run stock, the audio manager, the loading screen and the
// scene manager. Does nothing once they are up.
void BringUpRunServices();

// Where a start leads: a player who never won a level gets level 1 ("Automatic"); one who did
// goes to the map (while there is no map scene: the level after the highest won).
void StartGame();

}  // namespace app
