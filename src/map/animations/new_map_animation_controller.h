#pragma once
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "map/animations/map_animation.h"
#include "map/map_animation_flow.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace map {

class LevelButton;
class LevelStar;
class MapManager;
class NewMapPage;
class PlimChestDisplay;
class StarChestDisplay;

// Plays what the map has to show once its page is ready: an ordered list of map animations, each
// handed what the one before reported, with the map's taps off meanwhile (a step that shows a
// dialog turns them on around it). The list lives as long as the controller, so a step may
// report from inside its own callbacks; a step that reports again, or after the scene has gone,
// changes nothing.
class NewMapAnimationController final : public MapAnimationFlow {
public:
    using AnimationList = std::vector<std::unique_ptr<MapAnimation>>;

    static constexpr float kStartSeconds = 0.5f;
    static constexpr float kStarDelaySeconds = 0.5f;

    void Awake() override;
    void OnDestroy() override;

    void StartAnimationFlow() override;
    // Taps off and the steps played in order from the first, which is handed true. The flow's
    // routine plays the lists below; a test may hand in its own.
    void PlayAnimations(AnimationList animations);
    // Where every step reports.
    void ProcessNext(bool status);
    // The target a step is made with: reports reach this controller while it lives.
    [[nodiscard]] MapAnimation::Completion Completion();

    // The list for this entry: the first of the run unless a level was played, else returning.
    // `n` is the count of stars still to fly in.
    [[nodiscard]] AnimationList BuildAnimationList(int n);
    // How many of the stars held toward the chest the display keeps back before the flight:
    // the n still to fly, fewer once more than the chest's twenty are held.
    [[nodiscard]] static int StarsHeldBack(int n, int storedStars);

    [[nodiscard]] bool AnimationFlowInProgress() const override { return _inProgress; }
    // The step playing now; none outside a flow.
    [[nodiscard]] const MapAnimation* CurrentMapAnimation() const;

    engine::Handle<engine::GameObject> StarCollectStartPosition;
    engine::Handle<NewMapPage> CurrentMapPage;
    const engine::Prefab* MapTutorialReference = nullptr;
    engine::Handle<MapManager> CurrentMapManager;
    engine::Handle<StarChestDisplay> CurrentStarChestDisplay;
    engine::Handle<PlimChestDisplay> CurrentPlimChestDisplay;
    engine::Handle<LevelButton> CurrentLevelButton;
    std::vector<engine::Handle<LevelStar>> LevelStars;
    engine::Handle<engine::GameObject> LevelStarTarget;
    std::function<void()> OnAnimationCompleted;
    // Read by nothing; the pre-level dialog decides for itself.
    bool ShouldDisplayPreLevelDialog = true;

private:
    engine::Routine Flow();
    void EndFlow();

    bool _inProgress = false;
    AnimationList currentAnimations;
    std::size_t animationIndex = 0;
    AnimationList _retiredAnimations;
};

}  // namespace map
