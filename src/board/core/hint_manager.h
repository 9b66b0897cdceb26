#pragma once
#include "board/core/match_group.h"
#include "board/kinds/match_type.h"
#include "engine/core/component.h"
#include "engine/core/live_instance.h"
#include "engine/core/object.h"

#include <cstdint>
#include <vector>

namespace board {

class Level;
class SharedShinyHintAnimation;

// Looks at the board between taps, on every frame but the throttled ones: marks the cubes of
// groups that would leave a special item, previews combos, shines one playable group after an
// idle time, shuffles a board with no move, and is the only place that decides a level is lost.
// The board reaches it through Instance(); hints are off while any DisableHints is not yet
// given back, so one owner switching back on can't undo another's switch-off (the win's stays).
class HintManager final : public engine::Component, public engine::LiveInstance<HintManager> {
public:
    static constexpr float kIdleSecondsBeforeHint = 5.0f;
    // Added to the idle time once, at level start: the first hint comes after 7 s.
    static constexpr float kFirstHintExtraSeconds = 2.0f;
    // Levels below this one bias the hint toward the open cube goals.
    static constexpr int kGoalHintLevelLimit = 6;
    static constexpr int kHintAnimationCapacity = 10;
    static constexpr std::int64_t kNoLostCheck = -2;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // At every (re)build: hints on, the idle time started with the first-hint delay, combo
    // previews on, no loss observed, goal hints on levels 1 to 5.
    void SceneReloadedSetups(Level& level);
    // Levels 1 to 5: the colours of the cube goals still open.
    void UpdateGoalHints();

    // Every DisableHints needs its EnableHints (a surplus enable is ignored).
    void DisableHints();
    void EnableHints();
    [[nodiscard]] bool IsEnabled() const { return _disableRequests == 0; }

    // Stops every shine and restarts the idle time. Any change on the board calls it.
    void StopHintAnimations();
    // Every cube on the board shows its plain colour again.
    void StopSpecialItemMarks();
    // Combo previews off for the rest of this level, and hidden on every special item.
    void DisableComboHints();
    void AddActiveHint(SharedShinyHintAnimation& shine);
    void RemoveActiveHint(SharedShinyHintAnimation& shine);

    [[nodiscard]] double LastTimeHintDisplayed() const { return _lastTimeHintDisplayed; }
    [[nodiscard]] int ActiveHintCount() const { return static_cast<int>(_hintAnimations.size()); }
    [[nodiscard]] const std::vector<MatchType>& GoalTypes() const { return _goalTypes; }

private:
    void Evaluate(Level& level);
    // True when the frame ends here (a shuffle, a loss or its first observation).
    [[nodiscard]] bool CheckStuckOrLost(Level& level, int playable);
    void ShowHint();
    // A dialog, a full-screen ad or the consent question is over the board.
    [[nodiscard]] static bool BoardCovered();
    [[nodiscard]] std::size_t GoalBiasedCandidate(std::size_t drawn) const;
    void ShowMarkers(const MatchGroup& group) const;

    Level* _currentLevel = nullptr;  // owned by the builder; set again at every build
    int _disableRequests = 0;
    std::vector<engine::Handle<SharedShinyHintAnimation>> _hintAnimations;
    // Both lists hold this frame's groups only; every exit of Evaluate empties them.
    std::vector<MatchGroup::Pooled> _allMatches;
    std::vector<const MatchGroup*> _candidateHints;
    double _lastTimeHintDisplayed = 0.0;  // game seconds
    bool _comboHintDisplayerEnabed = true;
    // The frame of the last out-of-moves observation; -2 (never a frame just before another)
    // until the first.
    std::int64_t _lastLostCheck = kNoLostCheck;
    bool _showGoalSpecificHints = false;
    std::vector<MatchType> _goalTypes;
};

}  // namespace board
