/*
 * Turns the moves left after a win into rockets, then sets off the board's special items one after
 * another and calls the caller's `done`. Prepare must come first, since StartMovesLeft returns
 * early without a level. StartMovesLeft starts two routines: ThrowRays sends rays to chosen cells,
 * while ExplodeSpecialItems waits until _completeCount reaches _rayCount before it scans the grid.
 * Once the level is cancelled or gone, `done` is not called.
 */
#include "board/win/win_animation.h"

#include "board/builder/level_builder.h"
#include "board/core/cell.h"
#include "board/core/effect_requests.h"
#include "board/core/fall_manager.h"
#include "board/core/grid.h"
#include "board/core/hint_manager.h"
#include "board/core/item.h"
#include "board/core/level.h"
#include "board/core/special_item.h"
#include "board/panel/velmora_top_panel.h"
#include "board/settings/settings_panel.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/text_label.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_makers.h"
#include "shell/util/list_extensions.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace board {
namespace {

constexpr std::string_view kRayParticle = "RemainingMoveRayParticle";
constexpr std::string_view kReplaceParticle = "RemainingMoveReplaceParticle";
constexpr float kOldItemScale = 0.5f;
constexpr float kOldItemShrinkSeconds = 0.1f;
constexpr float kRocketPopScale = 1.2f;
constexpr float kRocketPopSeconds = 0.15f;
constexpr float kRocketSettleSeconds = 0.08f;

// The particle pool's ray; without a pool an empty object flies in its place, so the bonus
// keeps its timing.
engine::GameObject* DefaultRay(engine::GameObject& parent) {
    if (engine::GameObject* effect =
            BoardUpward::PlayMovingParticle(kRayParticle, parent.transform().Position())) {
        return effect;
    }
    return &engine::CreateGameObject("RemainingMoveRay", &parent);
}

// A pooled ray stops softly (its trail fades out, then it goes back to the pool); any other
// goes at once.
void EndRay(engine::GameObject& ray) {
    // The false answer covers both the empty object from DefaultRay and a ray from a caller's own
    // MakeRay.
    if (!BoardUpward::StopMovingParticle(ray)) engine::Destroy(ray);
}

}  // namespace

void WinAnimation::OnDestroy() {
    // A ray still flying when the scene goes leaves with it.
    for (const engine::Handle<engine::GameObject>& ray : _rays) {
        if (engine::GameObject* object = ray.Get()) EndRay(*object);
    }
    _rays.clear();
}

void WinAnimation::Prepare(VelmoraTopPanel* topPanel, Level& level) {
    _topPanel = topPanel != nullptr ? engine::Handle<VelmoraTopPanel>(*topPanel)
                                    : engine::Handle<VelmoraTopPanel>();
    _level = engine::Handle<Level>(level);
    _levelBuilder = level.CurrentLevelBuilder;
    // A maker set before Prepare is kept, so a caller can supply its own rays and rockets.
    if (!MakeRay) MakeRay = DefaultRay;
    if (!MakeRocket) {
        // Captures a handle, so a builder that is gone by the time of the call gives no rocket,
        // and ReplaceWithRocket then leaves the cell as it is.
        MakeRocket = [builder = _levelBuilder](engine::Vec3 position) -> Item* {
            LevelBuilder* current = builder.Get();
            return current != nullptr ? current->CreateRandomRocket(position) : nullptr;
        };
    }
}

void WinAnimation::StartMovesLeft(std::function<void()> done) {
    _done = std::move(done);
    _completeCount = 0;
    _rayCount = 0;
    _bottomPanelHiddenAt.reset();
    _scanned.clear();
    if (HintManager* hints = HintManager::Instance()) hints->DisableComboHints();
    Level* level = _level.Get();
    if (level == nullptr || level->Cancelled) return;
    std::vector<engine::Handle<Cell>> cells;
    // Asking for moves above zero also keeps a negative count from becoming a huge size in the min
    // below.
    if (level->MovesLeft() > 0 && level->CurrentGrid != nullptr) {
        for (Cell* cell : level->CurrentGrid->WalkOnExistings()) {
            const Item* item = cell != nullptr ? cell->CurrentItem() : nullptr;
            if (item != nullptr && item->CanBeReplacedByPreLevelBooster())
                cells.emplace_back(*cell);
        }
        shell::ListExtensions::Shuffle(cells);
        // Shuffling first makes this cut a random pick. With 5 moves and 30 fitting cells, 5 are
        // kept; with 3 fitting cells, all 3 are, and ExplodeSpecialItems uses up the other 2 moves
        // at its end.
        cells.resize(std::min<std::size_t>(cells.size(), level->MovesLeft()));
    }
    // Set before the routines start, because ExplodeSpecialItems compares against it. With no
    // cells, 0 < 0 is false and the scan follows after its pause alone.
    _rayCount = static_cast<int>(cells.size());
    StartRoutine(ThrowRays(std::move(cells)));
    StartRoutine(ExplodeSpecialItems());
}

engine::Routine WinAnimation::ThrowRays(std::vector<engine::Handle<Cell>> cells) {
    for (std::size_t k = 0; k < cells.size(); ++k) {
        // The first ray leaves at once, so 4 rays take three intervals.
        if (k > 0) co_await engine::WaitSeconds{kRayIntervalSeconds};
        Level* level = _level.Get();
        if (level == nullptr || level->Cancelled) co_return;
        if (Cell* cell = cells[k].Get()) {
            StartRay(*cell);
        } else {
            // A cell that is gone still counts as complete, or ExplodeSpecialItems would wait for
            // a ray that was not thrown.
            ++_completeCount;
        }
    }
}

void WinAnimation::StartRay(Cell& cell) {
    const engine::Handle<Cell> target(cell);
    const VelmoraTopPanel* panel = _topPanel.Get();
    engine::Vec3 from = gameObject().transform().Position();
    if (panel != nullptr && panel->MovesLeftText.Get() != nullptr) {
        from = panel->MovesLeftText->gameObject().transform().Position();
    }
    const engine::Vec3 to = cell.GetFrozenPosition();
    engine::GameObject* ray = MakeRay ? MakeRay(gameObject()) : nullptr;
    // The move is used up as the ray leaves, not when it lands.
    if (Level* level = _level.Get()) level->IncreaseMoveCount();
    BoardUpward::PlaySound(shell::AudioTag::RemainingThrow, shell::PlayMode::Frame);
    // Without a ray the landing happens at once, so the count and the replacement still go on.
    if (ray == nullptr) {
        RayArrived(target, nullptr);
        return;
    }
    _rays.emplace_back(*ray);
    ray->transform().SetPosition({from.x, from.y, to.z});
    const float seconds = (to - from).Length() * kRaySecondsPerUnit;
    const engine::Handle<WinAnimation> self(*this);
    const engine::Handle<engine::GameObject> rayHandle(*ray);
    // The animation or the ray may be gone when the flight ends, so the callback holds handles and
    // not pointers.
    engine::MoveTween(*ray, to, seconds)
        .SetEase(engine::AutoEaseType::SineOut)
        .OnComplete([self, target, rayHandle] {
            if (WinAnimation* animation = self.Get())
                animation->RayArrived(target, rayHandle.Get());
        });
}

void WinAnimation::RayArrived(const engine::Handle<Cell>& target, engine::GameObject* ray) {
    // Counted before the checks below, so a ray whose cell is gone still lets the scan start.
    ++_completeCount;
    if (ray != nullptr) {
        // The ray leaves _rays before it is ended, so OnDestroy can't end it a second time. Dead
        // handles are dropped in the same pass.
        std::erase_if(_rays, [ray](const engine::Handle<engine::GameObject>& h) {
            return !h.IsAlive() || h.Get() == ray;
        });
        EndRay(*ray);
    }
    const Level* level = _level.Get();
    Cell* cell = target.Get();
    if (level == nullptr || level->Cancelled || cell == nullptr) return;
    ReplaceWithRocket(*cell);
}

void WinAnimation::ReplaceWithRocket(Cell& cell) {
    Item* old = cell.CurrentItem();
    // Nothing else moves while the rays fly, but a cell that lost its cube meanwhile keeps
    // what it has.
    if (!MakeRocket || old == nullptr || !old->CanBeReplacedByPreLevelBooster()) return;
    const engine::Vec3 position = cell.GetFrozenPosition();
    Item* rocket = MakeRocket(position);
    if (rocket == nullptr) return;
    // Starts invisible, grows to 1.2 in 0.15 seconds and settles at 1.0 in 0.08, so the pop takes
    // about 0.23 seconds.
    rocket->transform().SetLocalScale(0.0f);
    // The cell holds the rocket from here on, while the old item is still shrinking for 0.1
    // seconds.
    cell.SetCurrentItem(rocket);
    Sorting sorting = rocket->GetSorting();
    sorting.Order += kRocketOrderRaise;
    rocket->ChangeSorting(sorting);

    // The replaced item leaves through its own removal (counts, effects, pool) once it has shrunk.
    old->StopOtherAnimations();
    const engine::Handle<Item> oldHandle(*old);
    engine::ScaleTween(old->gameObject(), kOldItemScale, kOldItemShrinkSeconds)
        .OnComplete([oldHandle] {
            // The handle can still be live for an item already recycled, so both are tested before
            // it is removed.
            if (Item* item = oldHandle.Get(); item != nullptr && !item->ReCycled())
                item->RemoveSelf();
        });

    BoardUpward::PlayParticle({.name = kReplaceParticle, .position = position});
    BoardUpward::PlaySound(shell::AudioTag::RemainingPlace, shell::PlayMode::Frame);
    const engine::Handle<engine::GameObject> rocketObject(rocket->gameObject());
    engine::ScaleTween(rocket->gameObject(), kRocketPopScale, kRocketPopSeconds)
        .OnComplete([rocketObject] {
            if (engine::GameObject* object = rocketObject.Get()) {
                (void)engine::ScaleTween(*object, 1.0f, kRocketSettleSeconds)
                    .SetEase(engine::AutoEaseType::QuadOut);
            }
        });
}

// Acts once per bonus: the first call records its count and later ones return, until
// StartMovesLeft resets the record.
void WinAnimation::HideBottomPanel(int atSpecial) {
    if (_bottomPanelHiddenAt) return;
    _bottomPanelHiddenAt = atSpecial;
    if (SettingsPanel* panel = SettingsPanel::Instance()) panel->HideBottomPanel();
}

engine::Routine WinAnimation::ExplodeSpecialItems() {
    while (_completeCount < _rayCount)
        co_await engine::NextFrame{};
    co_await engine::WaitSeconds{kBeforeScanSeconds};

    int specials = 0;
    Level* level = _level.Get();
    if (level == nullptr || level->Cancelled) co_return;
    Grid* grid = level->CurrentGrid;
    const int width = grid != nullptr ? grid->Width() : 0;
    const int height = grid != nullptr ? grid->Height() : 0;
    // One pass from the highest y down to 0, left to right in a row: a 9 by 9 grid starts at
    // (0,8), ends that row at (8,8) and goes on at (0,7). A cell is read only when reached, so a
    // special item already used up by an earlier blast is skipped.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            level = _level.Get();
            // The routine waits inside this loop, so the level is fetched again for each cell, and
            // a different grid ends the scan before the old pointer is used.
            if (level == nullptr || level->Cancelled || level->CurrentGrid != grid) co_return;
            Cell* cell = grid->At(x, y);
            if (cell == nullptr || !cell->Exists()) continue;
            auto* special = dynamic_cast<SpecialItem*>(cell->CurrentItem());
            if (special == nullptr || special->ReCycled()) continue;
            special->SetCanNotJoinToCombo(true);
            special->AllowBlockFalls();
            ++specials;
            if (specials == kHidePanelAtSpecial) HideBottomPanel(specials);
            _scanned.emplace_back(*cell);
            const engine::Handle<SpecialItem> item(*special);
            special->StartAutoExplode(engine::Tween{});
            // Its effect, and whatever it set off, ends before the scan goes on.
            do {
                // One frame passes before the first test. The scan then goes on only when the
                // level has no special item in action and this one is gone, recycled or done
                // exploding.
                co_await engine::NextFrame{};
                level = _level.Get();
                if (level == nullptr || level->Cancelled) co_return;
            } while (level->SpecialItemsInAction() > 0 ||
                     (item.Get() != nullptr && !item->ReCycled() && !item->ExplodesCompleted()));
        }
    }
    // With too few special items to reach kHidePanelAtSpecial, the panel hides here; with none,
    // the recorded count is 0.
    if (!_bottomPanelHiddenAt) HideBottomPanel(specials);

    for (;;) {
        // Moves that got no ray are used up one a frame: 2 left over take two frames. The loop
        // relies on IncreaseMoveCount lowering MovesLeft.
        level = _level.Get();
        if (level == nullptr || level->Cancelled) co_return;
        if (level->MovesLeft() <= 0) break;
        level->IncreaseMoveCount();
        co_await engine::NextFrame{};
    }
    while (FallManager::AreThereActiveAnimations())
        co_await engine::NextFrame{};
    level = _level.Get();
    if (level == nullptr || level->Cancelled) co_return;
    // _done is emptied before the call, so it runs at most once, and a callback that starts the
    // bonus again can store a new one.
    if (auto done = std::exchange(_done, {})) done();
}

}  // namespace board
