/*
 * Plays each booster's act on the board as a routine of BoosterManager. A routine checks the
 * tapped cell, pays through SpendAndLock, runs its motion with the hits hung on it, and then gives
 * the board back. Each path that gets past SpendAndLock must reach both SwitchToGamePlay and
 * LowerFallBlock, or the board stays held. Cells and booster objects can go away during a wait, so
 * they are kept as handles and read again after it. The motions are measured in cell steps, so
 * they follow the board's scale.
 */
#include "board/builder/level_builder.h"
#include "board/core/cell.h"
#include "board/core/fall_manager.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/core/item_capabilities.h"
#include "board/core/shuffle_manager.h"
#include "board/upward/board_upward.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_makers.h"
#include "engine/tween/tween_sequence.h"
#include "items/boosters/anvil_booster.h"
#include "items/boosters/booster_manager.h"
#include "items/boosters/boxing_glove_booster.h"
#include "items/boosters/hammer_booster_2d.h"
#include "items/effects/particle_templates.h"
#include "persistence/player/inventory_helper.h"
#include "shell/camera/camera_helper.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace items {
namespace {

using persistence::InventoryItemType;

// Hammer
constexpr float kHammerAfterSeconds = 0.400333f;
// Taken away from the hammer's start position to get the point where its exit ends.
constexpr engine::Vec3 kHammerExitOffset{1.23f, 0.7401493f, 0.0f};
constexpr float kHammerExitSeconds = 0.5f;
constexpr float kHammerHiddenAfterSeconds = 1.0f;
constexpr float kHammerScale = 1.3f;  // in cells
// Anvil
constexpr float kAnvilStartY = 7.0f;
// The distances above the top row and above a cell are in cell steps, while the start height and
// the time per unit use world units.
constexpr float kAnvilAboveTop = 1.6f;
constexpr float kAnvilAboveCell = 0.6f;
constexpr float kAnvilSecondsPerUnit = 0.1f;
constexpr float kAnvilSecondsPerRow = 0.1f;
constexpr float kAnvilSkipSeconds = 0.5f;
constexpr float kAnvilAfterShakeSeconds = 0.1f;
constexpr float kAnvilScale = 1.0f;
// Boxing glove
constexpr float kGloveStartX = -7.0f;
// These two are in cell steps as well: how far left of the first column, and of each cell, the
// glove's stops lie.
constexpr float kGloveBeforeRow = 2.2f;
constexpr float kGloveBeforeCell = 1.2f;
constexpr float kGloveSecondsPerUnit = 0.04f;
constexpr float kGloveSecondsPerColumn = 0.04f;
constexpr float kGloveOutSeconds = 0.4f;
// Counted back from the end of the outward punch, which lasts kGloveOutSeconds, so the shake comes
// 0.4 - 0.35 = 0.05 seconds into it.
constexpr float kGloveShakeBeforeEnd = 0.35f;
constexpr float kGloveBackSeconds = 0.7f;
constexpr float kGloveScale = 1.0f;

// Tells whether a booster can hit this cell, for the tapped cell and for those along a sweep. The
// order matters: null, hole and empty cell are ruled out before the item is asked.
bool Hittable(const board::Cell* cell) {
    return cell != nullptr && cell->Exists() && cell->HasItem() &&
           cell->CurrentItem()->CanBeExplodedByBooster();
}

// Stays slow for long and then rushes: halfway through the time only 0.5^4 = 0.0625 of the way is
// done.
engine::Ease InQuart() {
    return engine::Ease::Custom([](float t) { return t * t * t * t; });
}

// The world distance between two neighbour cells.
float CellStep(const board::LevelBuilder* builder) {
    if (builder == nullptr) return 1.0f;
    // The builder's world scale serves as the cell distance. A zero or negative scale falls back
    // to 1, so the offsets and scales built on it never collapse or flip.
    const float step = builder->transform().LossyScale().y;
    return step > 0.0f ? step : 1.0f;
}

// Where row `y` / column `x` of the board stands, holes included.
float RowY(const board::Grid& grid, const board::Cell& from, int y, float step) {
    // A hole has no cell position to use, so its height is counted from the tapped cell: from row
    // 3 at y 1.0 with a step of 0.5, a missing row 5 stands at 1.0 + 2 * 0.5 = 2.0. Every row thus
    // gets a stop and the motion keeps its rhythm.
    const board::Cell* cell = grid.IsInside(from.X(), y) ? grid.At(from.X(), y) : nullptr;
    if (cell != nullptr && cell->Exists()) return cell->GetFrozenPosition().y;
    return from.GetFrozenPosition().y + static_cast<float>(y - from.Y()) * step;
}

// The same rule as RowY, along the tapped cell's row: a real cell gives its own x, a hole is
// counted in steps from the tapped cell.
float ColumnX(const board::Grid& grid, const board::Cell& from, int x, float step) {
    const board::Cell* cell = grid.IsInside(x, from.Y()) ? grid.At(x, from.Y()) : nullptr;
    if (cell != nullptr && cell->Exists()) return cell->GetFrozenPosition().x;
    return from.GetFrozenPosition().x + static_cast<float>(x - from.X()) * step;
}

}  // namespace

// Hits the one tapped cell. The check comes before SpendAndLock, so a tap on a cell that cannot be
// hit costs nothing. The hammer's way out runs on its own after the routine has given play back.
engine::Routine BoosterManager::UseHammer(engine::Handle<board::Cell> target) {
    if (!Hittable(target.Get())) {
        SwitchToGamePlay();
        co_return;
    }
    if (!SpendAndLock(InventoryItemType::Hammer)) co_return;
    co_await engine::NextFrame{};
    // The frame just waited may have removed the cell or the hammer, so both are read only now.
    board::Cell* cell = target.Get();
    HammerBooster2D* hammer = Hammer2D.Get();
    const engine::Handle<BoosterManager> self(*this);
    // Handed to PlayIn to run during the swing, so it looks up the manager and the cell again when
    // called and does nothing if either has gone.
    const auto hit = [self, target] {
        BoosterManager* manager = self.Get();
        board::Cell* struck = target.Get();
        if (manager != nullptr && struck != nullptr)
            manager->HitCell(*struck, board::Direction::None, board::ExplodeReason::Hammer);
    };
    if (cell != nullptr && hammer != nullptr) {
        // The last exit goes on for a good second after play resumes. Left running, its final
        // callback would switch off the hammer now being used again.
        if (_hideAnimation.IsActive()) _hideAnimation.Kill();
        _hideAnimation = {};
        hammer->transform().SetPosition(HammerStartPosition());
        hammer->transform().SetLocalScale(kHammerScale * CellStep(CurrentLevelBuilder.Get()));
        hammer->gameObject().SetActive(true);
        // The exit switches the animator's object off separately from the hammer's, so activating
        // the hammer alone would not bring it back.
        if (engine::Animator* animator = hammer->HitAnimator.Get())
            animator->gameObject().SetActive(true);
        co_await hammer->PlayIn(cell->GetFrozenPosition(), hit);
    } else if (cell != nullptr) {
        // The booster is already spent, so without a hammer on the scene the cell is still hit,
        // just with no swing.
        hit();
    }
    co_await engine::WaitSeconds{kHammerAfterSeconds};

    board::BoardUpward::PlaySound(shell::AudioTag::BoosterHammerExit, shell::PlayMode::Frame);
    if (hammer = Hammer2D.Get(); hammer != nullptr) {
        const engine::Handle<HammerBooster2D> hammerHandle(*hammer);
        // The exit ends 1.23 left of and about 0.74 below the point the hammer came from.
        const engine::Vec3 exit = HammerStartPosition() - kHammerExitOffset;
        engine::Sequence hide = engine::MakeSequence();
        hide.AppendCallback([] {
                board::BoardUpward::PlaySound(shell::AudioTag::BoosterHammerExit,
                                              shell::PlayMode::Frame);
            })
            .Append(engine::MoveTween(hammer->gameObject(), exit, kHammerExitSeconds)
                        .SetEase(engine::AutoEaseType::BackIn))
            // The exit ends inside the screen's corner: the hammer's art goes there, and the
            // hammer itself a second later.
            .AppendCallback([hammerHandle] {
                HammerBooster2D* gone = hammerHandle.Get();
                engine::Animator* animator = gone != nullptr ? gone->HitAnimator.Get() : nullptr;
                if (animator == nullptr) return;
                animator->SetTrigger(HammerBooster2D::kIdleTrigger);
                animator->gameObject().SetActive(false);
            })
            .AppendInterval(kHammerHiddenAfterSeconds)
            .AppendCallback([hammerHandle, self] {
                if (HammerBooster2D* gone = hammerHandle.Get()) gone->gameObject().SetActive(false);
                // Clears the manager's copy of the finished sequence, so the next use finds
                // nothing to kill.
                if (BoosterManager* manager = self.Get()) manager->_hideAnimation = {};
            });
        hide.BindTo(hammer->gameObject());
        _hideAnimation = hide;
    }
    // Play comes back first and the fall block goes a frame later. The anvil does it the other way
    // round, as it waits for the falls to end.
    SwitchToGamePlay();
    co_await engine::NextFrame{};
    LowerFallBlock();
    co_await engine::NextFrame{};
}

// Drops the anvil down the tapped cell's whole column, hitting every hittable cell on the way, and
// returns to play once the board has stopped falling. If the cell, grid or anvil is missing after
// payment, the drop is skipped but the fall block is still lowered.
engine::Routine BoosterManager::UseAnvil(engine::Handle<board::Cell> target) {
    if (!Hittable(target.Get())) {
        SwitchToGamePlay();
        co_return;
    }
    if (!SpendAndLock(InventoryItemType::Anvil)) co_return;
    co_await engine::NextFrame{};
    board::Cell* cell = target.Get();
    board::Grid* grid = CurrentGrid();
    AnvilBooster* anvil = Anvil.Get();
    if (cell != nullptr && grid != nullptr && anvil != nullptr) {
        engine::GameObject& object = anvil->gameObject();
        const float step = CellStep(CurrentLevelBuilder.Get());
        const engine::Vec3 at = cell->GetFrozenPosition();
        const float top = RowY(*grid, *cell, grid->Height() - 1, step);
        const float bottom = shell::CameraHelper::Bottom().y;
        object.transform().SetPosition({at.x, kAnvilStartY, at.z});
        object.transform().SetLocalScale(kAnvilScale * step);
        object.SetActive(true);
        board::BoardUpward::PlaySound(shell::AudioTag::BoosterAnvil, shell::PlayMode::Frame);
        if (engine::ParticleSystem* smoke = anvil->TrailSmokeParticle.Get()) smoke->Play();
        if (engine::SpriteRenderer* sprite = anvil->AnvilSpriteRenderer.Get())
            sprite->SetEnabled(true);

        engine::Sequence fall = engine::MakeSequence();
        // The first leg takes 0.1 seconds per world unit. With the top row at 4 and a step of 1 it
        // ends at 5.6 and lasts (7 - 5.6) * 0.1 = 0.14 seconds. On a board reaching above the
        // start height the time is held at zero instead of going negative.
        const float aboveTop = top + kAnvilAboveTop * step;
        fall.Append(engine::MoveYTween(
            object, aboveTop, std::max(0.0f, (kAnvilStartY - aboveTop) * kAnvilSecondsPerUnit)));
        for (int row = grid->Height() - 1; row >= 0; --row) {
            fall.Append(engine::MoveYTween(object,
                                           RowY(*grid, *cell, row, step) + kAnvilAboveCell * step,
                                           kAnvilSecondsPerRow));
            board::Cell* passed = grid->At(cell->X(), row);
            // Targets are chosen while the sequence is built. Each callback follows its row's
            // move, so a cell is hit as the anvil arrives just above it; holes and unhittable
            // items get the move but no hit.
            if (Hittable(passed)) {
                fall.AppendCallback(
                    ExplodeLater(*passed, board::Direction::Up, board::ExplodeReason::Anvil));
            }
        }
        const float lowest = RowY(*grid, *cell, 0, step);
        // The last leg carries on from the lowest row to the bottom of the screen, again at 0.1
        // seconds per unit.
        fall.Append(engine::MoveYTween(object, bottom,
                                       std::max(0.0f, (lowest - bottom) * kAnvilSecondsPerUnit)));
        // One in-cubic curve over the whole drop, its first half second skipped.
        const float whole = fall.Duration();
        // The skip never exceeds half the drop. A drop of 2 seconds skips 0.5, so the curve starts
        // at u = 0.25; one of 0.8 seconds skips 0.4 and starts at 0.5. An empty drop skips nothing
        // and avoids dividing by zero.
        const float skip = std::min(kAnvilSkipSeconds, whole * 0.5f);
        const float skipped = whole > 0.0f ? skip / whole : 0.0f;
        fall.SetEase(engine::Ease::Custom([skipped](float t) {
            const float u = skipped + t * (1.0f - skipped);
            return u * u * u;
        }));
        // Speeds the sequence up by the part cut off, so it lasts whole - skip: 2 seconds at a
        // time scale of 2 / 1.5 take 1.5.
        if (whole > skip) fall.SetTimeScale(whole / (whole - skip));
        fall.BindTo(object);
        _useTimeline = fall;
        co_await fall;

        // The drop took many frames, so the anvil is looked up again before its hit is played.
        if ((anvil = Anvil.Get()) != nullptr) {
            anvil->PlayHit();
            anvil->gameObject().SetActive(false);
            co_await anvil->GetWaiter();
        }
        co_await engine::WaitSeconds{kAnvilAfterShakeSeconds};
    }
    // The block must go before the wait below, as nothing held up can fall. The frame between
    // gives falls time to begin; otherwise the wait could find none and end at once.
    LowerFallBlock();
    co_await engine::NextFrame{};
    co_await engine::WaitUntil{[] { return !board::FallManager::AreThereFallingItems(); }};
    SwitchToGamePlay();
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
}

// Sweeps the glove from the left along the tapped cell's row, hitting every hittable cell, punches
// out to the right and pulls back off the left side. The whole motion is one sequence, built first
// and then awaited.
engine::Routine BoosterManager::UseBoxingGlove(engine::Handle<board::Cell> target) {
    if (!Hittable(target.Get())) {
        SwitchToGamePlay();
        co_return;
    }
    if (!SpendAndLock(InventoryItemType::BoxingGlove)) co_return;
    co_await engine::NextFrame{};
    board::Cell* cell = target.Get();
    board::Grid* grid = CurrentGrid();
    BoxingGloveBooster* glove = BoxingGlove.Get();
    if (cell == nullptr || grid == nullptr || glove == nullptr) {
        // The booster has been spent and the board locked by now, so this way out has to undo both
        // holds itself.
        LowerFallBlock();
        SwitchToGamePlay();
        co_return;
    }
    engine::GameObject& object = glove->gameObject();
    const float step = CellStep(CurrentLevelBuilder.Get());
    const engine::Vec3 at = cell->GetFrozenPosition();
    const float firstX = ColumnX(*grid, *cell, 0, step);
    object.transform().SetPosition({kGloveStartX, at.y, at.z});
    object.transform().SetLocalScale(kGloveScale * step);
    object.SetActive(true);

    const engine::Handle<BoosterManager> self(*this);
    const engine::Handle<BoxingGloveBooster> gloveHandle(*glove);
    engine::Sequence sweep = engine::MakeSequence();
    // The run-up stops 2.2 steps before the first column. With that column at -4 and a step of 1
    // it ends at -6.2 and takes (-6.2 + 7) * 0.04 = 0.032 seconds.
    const float beforeRow = firstX - kGloveBeforeRow * step;
    sweep.Append(
        engine::MoveTween(object, {beforeRow, at.y, at.z},
                          std::max(0.0f, (beforeRow - kGloveStartX) * kGloveSecondsPerUnit)));
    for (int column = 0; column < grid->Width(); ++column) {
        // Each stop is 1.2 steps left of its column, and the hit follows the move there. As with
        // the anvil, targets are settled while building, and holes still take their 0.04 seconds.
        const float x = ColumnX(*grid, *cell, column, step) - kGloveBeforeCell * step;
        sweep.Append(engine::MoveTween(object, {x, at.y, at.z}, kGloveSecondsPerColumn));
        board::Cell* passed = grid->At(column, cell->Y());
        if (Hittable(passed)) {
            sweep.AppendCallback(
                ExplodeLater(*passed, board::Direction::Left, board::ExplodeReason::BoxingGlove));
        }
    }
    sweep.Append(engine::MoveXTween(object, shell::CameraHelper::Right().x - 1.0f, kGloveOutSeconds)
                     .SetEase(engine::Ease::Elastic(engine::EaseMode::Out, 1.0f, 0.3f)));
    // This has to be inserted before the pause and the way back are appended, since Duration must
    // still end with the outward punch.
    sweep.InsertCallback(std::max(0.0f, sweep.Duration() - kGloveShakeBeforeEnd), [gloveHandle] {
        if (BoxingGloveBooster* punching = gloveHandle.Get()) punching->ShakeScreen();
    });
    sweep.AppendInterval(0.1f)
        .AppendCallback([gloveHandle] {
            if (BoxingGloveBooster* punching = gloveHandle.Get()) punching->PlayAnimationOut();
        })
        .Append(engine::MoveTween(object, {shell::CameraHelper::Left().x - 1.0f, at.y, at.z},
                                  kGloveBackSeconds)
                    .SetEase(InQuart()))
        .AppendCallback([self] {
            // Falls are let go as the last step of the sequence, when the glove is off the board's
            // left side; play resumes after the await.
            if (BoosterManager* manager = self.Get()) manager->LowerFallBlock();
        });
    sweep.BindTo(object);
    _useTimeline = sweep;

    // The punch winds up over the row's sweep.
    glove->PlayAnimationIn(static_cast<float>(grid->Width()) * kGloveSecondsPerColumn + 0.2f);
    co_await sweep;

    if ((glove = BoxingGlove.Get()) != nullptr) glove->gameObject().SetActive(false);
    SwitchToGamePlay();
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
}

engine::Routine BoosterManager::UseShuffle(engine::Handle<board::Cell> target) {
    const board::Cell* cell = target.Get();
    board::Grid* grid = CurrentGrid();
    if (cell == nullptr || !cell->HasItem() || !cell->CurrentItem()->CanShuffle() ||
        grid == nullptr) {
        SwitchToGamePlay();
        co_return;
    }
    // The stock is checked before the board moves, so a shuffle is never free.
    if (persistence::InventoryHelper::Instance().GetItemAmount(InventoryItemType::Dice) <= 0 ||
        !board::ShuffleManager::TryShuffle(*grid)) {
        // A refused shuffle ends here too, before anything is spent. TryShuffle is called only if
        // the stock test passed.
        SwitchToGamePlay();
        co_return;
    }
    if (!SpendAndLock(InventoryItemType::Dice)) co_return;
    // Holds the board for 0.9 seconds after the shuffle before play and falls come back.
    co_await engine::WaitSeconds{kShuffleSeconds};
    SwitchToGamePlay();
    LowerFallBlock();
    co_await engine::NextFrame{};
}

engine::Routine BoosterManager::UsePaintBrush(engine::Handle<board::Cell> target) {
    const board::Cell* cell = target.Get();
    const board::Item* item = cell != nullptr ? cell->CurrentItem() : nullptr;
    if (item == nullptr || !item->CanBeExplodedByBooster() || !item->CanBePaint()) co_return;
    struct Choice {
        bool closed = false;
        std::optional<board::MatchType> color;
    };
    // Shared by this routine and the picker's callback, so the callback can still write to it if
    // the routine has ended first.
    auto choice = std::make_shared<Choice>();
    board::BoardShop* shop = board::BoardUpward::Get<board::BoardShop>();
    const bool shown =
        shop != nullptr && shop->ShowPaintBrush([choice](std::optional<board::MatchType> color) {
            choice->closed = true;
            choice->color = color;
        });
    if (!shown) co_return;
    // Booster taps are off while the picker is open, so a second cell cannot be picked under it.
    SetBoosterTapsActive(false);
    while (!choice->closed)
        co_await engine::NextFrame{};
    // The picker closed without a colour, so play resumes with the brush unspent.
    if (!choice->color) {
        SwitchToGamePlay();
        co_return;
    }
    if (!SpendAndLock(InventoryItemType::PaintBrush)) co_return;
    co_await engine::NextFrame{};

    engine::GameObject* brush = PaintBrush.Get();
    if (const board::Cell* aimed = target.Get(); brush != nullptr && aimed != nullptr) {
        const engine::GameObject* start = PaintBrushStartPosition.Get();
        // Without a start marker on the scene the brush flies in from where the hammer starts.
        brush->transform().SetPosition(start != nullptr ? start->transform().Position()
                                                        : HammerStartPosition());
        brush->SetActive(true);
        co_await engine::MoveTween(*brush, aimed->GetFrozenPosition(), kPaintBrushMoveSeconds)
            .SetEase(engine::AutoEaseType::SineOut)
            .BindTo(*brush);
        brush->SetActive(false);
    }
    // The item may have changed since the colour was asked for, so the cell is read and CanBePaint
    // asked again. The cast finds the painting interface, and an item without it is left as it is.
    if (const board::Cell* painted = target.Get(); painted != nullptr && painted->HasItem()) {
        board::Item* now = painted->CurrentItem();
        if (auto* paintable = dynamic_cast<board::ICanBePaint*>(now);
            paintable != nullptr && now->CanBePaint()) {
            paintable->Paint(*choice->color);
        }
    }
    co_await engine::NextFrame{};
    LowerFallBlock();
    SwitchToGamePlay();
    co_await engine::NextFrame{};
}

}  // namespace items
