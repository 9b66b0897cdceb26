/*
 * Watches the board: it cuts it into groups, marks cubes and special items by what their group can
 * make, starts a shuffle or ends the level when no play is left, and shows a shine hint after a
 * pause. SceneReloadedSetups supplies the level, without which Update does nothing. Update
 * throttles the work and Evaluate fills the shared group lists, then runs ShowMarkers,
 * CheckStuckOrLost and ShowHint in that order. The idle clock, _lastTimeHintDisplayed, restarts
 * when hints are stopped or a hint falls due.
 */
#include "board/core/hint_manager.h"

#include "board/core/board_sprites.h"
#include "board/core/cell.h"
#include "board/core/fall_manager.h"
#include "board/core/grid.h"
#include "board/core/hint_marker_sprites.h"
#include "board/core/item.h"
#include "board/core/item_capabilities.h"
#include "board/core/level.h"
#include "board/core/shared_shiny_hint_animation.h"
#include "board/core/shuffle_manager.h"
#include "board/core/solid_color_item.h"
#include "board/core/special_item.h"
#include "board/core/sprite_slot.h"
#include "board/core/tap_listener.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/time/time.h"
#include "engine/util/random.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/util/slow_check_time.h"

#include <algorithm>

namespace board {
namespace {

// Empties this frame's group lists on every way out of the evaluation, so the pooled groups
// always go back to their pool.
class FrameGroups final {
public:
    FrameGroups(std::vector<MatchGroup::Pooled>& all, std::vector<const MatchGroup*>& candidates)
        : _all(all), _candidates(candidates) {}
    ~FrameGroups() {
        // Candidates are plain pointers to groups that _all owns, so they go first.
        _candidates.clear();
        _all.clear();
    }
    FrameGroups(const FrameGroups&) = delete;
    FrameGroups& operator=(const FrameGroups&) = delete;

private:
    std::vector<MatchGroup::Pooled>& _all;
    std::vector<const MatchGroup*>& _candidates;
};

Item* ItemOf(const engine::Handle<Cell>& handle) {
    const Cell* cell = handle.Get();
    return cell != nullptr && cell->HasItem() ? cell->CurrentItem() : nullptr;
}

// Evaluations call this over and over, so a picture already shown is not set again; an empty path
// leaves the cube as it is.
void ShowCubePicture(SolidColorItem& cube, std::string_view path) {
    SpriteSlot* renderer = cube.CurrentSpriteRenderer();
    if (renderer != nullptr && !path.empty() && renderer->SpritePath() != path) {
        renderer->SetSpritePath(path);
    }
}

bool IsTutorialRunning() {
    const TapListener* taps = TapListener::Instance();
    return taps != nullptr && taps->HasTutorial();
}

}  // namespace

void HintManager::Awake() {
    BecomeInstance();
    _allMatches.reserve(MatchGroup::Capacity);
    _candidateHints.reserve(MatchGroup::Capacity);
    _hintAnimations.reserve(kHintAnimationCapacity);
}

void HintManager::OnDestroy() {
    LeaveInstance();
}

void HintManager::SceneReloadedSetups(Level& level) {
    StopHintAnimations();
    _allMatches.clear();
    _candidateHints.clear();
    _disableRequests = 0;
    _currentLevel = &level;
    // Must follow StopHintAnimations, which sets this clock to now. The later start makes the
    // first hint wait kFirstHintExtraSeconds on top of the idle time.
    _lastTimeHintDisplayed = engine::Time::Now() + kFirstHintExtraSeconds;
    _comboHintDisplayerEnabed = true;
    _lastLostCheck = kNoLostCheck;
    _showGoalSpecificHints = level.LevelNo < kGoalHintLevelLimit;
    UpdateGoalHints();
}

// The list is a snapshot of the goals still open: a goal that reaches 0 stays in it until the next
// call.
void HintManager::UpdateGoalHints() {
    _goalTypes.clear();
    const Level* level = _currentLevel;
    if (!_showGoalSpecificHints || level == nullptr) return;
    for (const Goal& goal : level->Goals) {
        if (goal.Count() > 0) _goalTypes.push_back(CubeColorOf(goal.Type()));
    }
}

// Requests are counted: two calls need two EnableHints to get back to 0.
void HintManager::DisableHints() {
    ++_disableRequests;
}

void HintManager::EnableHints() {
    // A surplus EnableHints stays at 0, so it cannot cancel a later DisableHints.
    _disableRequests = std::max(0, _disableRequests - 1);
}

void HintManager::StopHintAnimations() {
    // Each stop unregisters itself, so work on a copy.
    const std::vector<engine::Handle<SharedShinyHintAnimation>> running = _hintAnimations;
    for (const engine::Handle<SharedShinyHintAnimation>& handle : running) {
        if (SharedShinyHintAnimation* shine = handle.Get()) shine->StopAnimation();
    }
    _hintAnimations.clear();
    // Restarting the idle time here keeps the next hint a full pause away.
    _lastTimeHintDisplayed = engine::Time::Now();
}

void HintManager::StopSpecialItemMarks() {
    const Level* level = _currentLevel;
    if (level == nullptr || level->CurrentGrid == nullptr) return;
    for (Cell* cell : level->CurrentGrid->WalkOnExistings()) {
        Item* item = cell != nullptr && cell->HasItem() ? cell->CurrentItem() : nullptr;
        if (auto* cube = dynamic_cast<SolidColorItem*>(item)) {
            ShowCubePicture(*cube, CubeSprite(cube->GetMatchType()));
        }
    }
}

void HintManager::DisableComboHints() {
    // ShowMarkers reads this flag, so clearing it keeps the next evaluation from turning the hints
    // on again; SceneReloadedSetups sets it back.
    _comboHintDisplayerEnabed = false;
    const Level* level = _currentLevel;
    if (level == nullptr || level->CurrentGrid == nullptr) return;
    for (Cell* cell : level->CurrentGrid->WalkOnExistings()) {
        Item* item = cell != nullptr && cell->HasItem() ? cell->CurrentItem() : nullptr;
        if (auto* special = dynamic_cast<SpecialItem*>(item)) special->DisplayComboHint(false);
    }
}

void HintManager::AddActiveHint(SharedShinyHintAnimation& shine) {
    _hintAnimations.emplace_back(shine);
}

void HintManager::RemoveActiveHint(SharedShinyHintAnimation& shine) {
    std::erase_if(_hintAnimations, [&shine](const engine::Handle<SharedShinyHintAnimation>& h) {
        return h.Get() == &shine || !h.IsAlive();
    });
}

void HintManager::Update() {
    Level* level = _currentLevel;
    if (!IsEnabled() || level == nullptr || level->CurrentGrid == nullptr) return;
    if (IsTutorialRunning()) return;
    // The idle time runs out on its own: a window loop asleep on a still board wakes for it. A
    // covered board shows no hint, so it lets the loop sleep on; the frames that take the cover
    // away ask again.
    if (!BoardCovered())
        engine::Engine::Current().WakeAfter(_lastTimeHintDisplayed + kIdleSecondsBeforeHint -
                                            engine::Time::Now());
    // The wake request stands before this throttle so that it is renewed on skipped frames too.
    if (shell::SlowCheckTime::ShouldPass()) return;
    Evaluate(*level);
}

void HintManager::Evaluate(Level& level) {
    const FrameGroups frameGroups(_allMatches, _candidateHints);
    const bool hintDue = engine::Time::Now() - _lastTimeHintDisplayed > kIdleSecondsBeforeHint;
    level.CurrentGrid->PopulateAllMatchesIntoList(_allMatches);

    int playable = 0;
    for (const MatchGroup::Pooled& group : _allMatches) {
        const Item* clicked = ItemOf(group->ClickedCell);
        const bool onSpecial = clicked != nullptr && clicked->IsSpecialItem();
        const bool isPlayable = group->CanMatchExplode || onSpecial;
        if (isPlayable) ++playable;
        // Groups clicked on a special item count as playable, which holds off a shuffle, but they
        // do not become hint candidates.
        if (hintDue && isPlayable && !onSpecial) _candidateHints.push_back(group.get());
        ShowMarkers(*group);
    }

    if (CheckStuckOrLost(level, playable)) return;
    if (hintDue) ShowHint();
}

// A cube whose group can make a special item shows that item's marker; otherwise its plain picture
// comes back. While part of such a group is falling, the pictures stay as they are until a later
// check.
void HintManager::ShowMarkers(const MatchGroup& group) const {
    for (const engine::Handle<Cell>& handle : group.AllCells) {
        Item* item = ItemOf(handle);
        if (item == nullptr) continue;
        if (_comboHintDisplayerEnabed && item->IsSpecialItem() && !item->IsFalling()) {
            if (auto* special = dynamic_cast<SpecialItem*>(item)) {
                special->DisplayComboHint(group.CanGenerateCombo);
            }
            continue;
        }
        if (!item->CanBeMatchable()) continue;
        auto* cube = dynamic_cast<SolidColorItem*>(item);
        if (cube == nullptr) continue;
        if (!group.CanGenerateSpecialItem) {
            ShowCubePicture(*cube, CubeSprite(cube->GetMatchType()));
        } else if (!group.AtLeastOneFalling) {
            ShowCubePicture(*cube, HintMarkerSprite(group.SpecialItemType, cube->GetMatchType()));
        }
    }
}

// Returns true when the board has no ordinary turn left, so Evaluate skips the hint. Running
// animations or blocked falls give false, because the groups can still change; the question is
// asked again at the next check.
bool HintManager::CheckStuckOrLost(Level& level, int playable) {
    if (level.LevelWon || level.Cancelled) return false;
    if (FallManager::AreThereActiveAnimations() || FallManager::AreFallsBlocked()) return false;
    Grid& grid = *level.CurrentGrid;
    if (playable == 0) {
        // Having no playable group counts as stuck only when every existing cell takes falling
        // items; a cell still rejecting them may yet change the board.
        const bool fallsSettled = std::ranges::all_of(grid.WalkOnExistings(), [](const Cell* c) {
            return c == nullptr || c->CanItemsFallInside();
        });
        if (fallsSettled) {
            // A started shuffle holds hints off itself until its items have moved.
            if (!ShuffleManager::TryShuffle(grid)) {
                DisableHints();
                level.LostLevelWithoutExtraMoves();
            }
            return true;
        }
    } else if (level.MovesLeft() <= 0) {
        const std::int64_t frame = engine::Time::FrameCount();
        // Losing takes two checks on frames in a row: a check at frame 100 stores 100, one at 101
        // finds it and ends the level, while one at 105 only stores 105.
        if (_lastLostCheck == frame - 1) {
            DisableHints();
            level.LostLevel();
        } else {
            _lastLostCheck = frame;
        }
        return true;
    }
    return false;
}

bool HintManager::BoardCovered() {
    // A full-screen ad or the consent question covers the board as a dialog does.
    return shell::DialogManager::Instance().AreThereActiveDialogs() ||
           shell::SpriteButtonListener::IsScreenOwned();
}

void HintManager::ShowHint() {
    if (!_candidateHints.empty() && !BoardCovered()) {
        const int count = static_cast<int>(_candidateHints.size());
        auto chosen = static_cast<std::size_t>(engine::Random().Range(0, count));
        if (_showGoalSpecificHints) chosen = GoalBiasedCandidate(chosen);
        for (const engine::Handle<Cell>& handle : _candidateHints[chosen]->AllCells) {
            Item* item = ItemOf(handle);
            if (item == nullptr || !item->CanShowMatchHint()) continue;
            if (auto* hinted = dynamic_cast<ICanShowMatchHint*>(item)) hinted->ShowMatchHint();
        }
    }
    // The clock restarts even when nothing was shown, so a covered board or a lack of candidates
    // waits another full pause.
    _lastTimeHintDisplayed = engine::Time::Now();
}

// Looks for a group in a goal's colour from the drawn index on, wrapping round: with 4 candidates
// and 3 drawn it tries 3, 0, 1, 2. With no match it returns the last one tried, (3 + 4 - 1) % 4 =
// 2. The list must not be empty, since count is the divisor; ShowHint checks this first.
std::size_t HintManager::GoalBiasedCandidate(std::size_t drawn) const {
    const std::size_t count = _candidateHints.size();
    for (std::size_t step = 0; step < count; ++step) {
        const MatchGroup& group = *_candidateHints[(drawn + step) % count];
        if (group.CanMatchExplode &&
            std::ranges::find(_goalTypes, group.MatchType) != _goalTypes.end()) {
            return (drawn + step) % count;
        }
    }
    return (drawn + count - 1) % count;
}

}  // namespace board
