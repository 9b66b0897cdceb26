#include "board/builder/level_builder.h"
#include "board/core/cell.h"
#include "board/core/fall_manager.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/core/item_capabilities.h"
#include "board/core/shuffle_manager.h"
#include "board/upward/board_upward.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_makers.h"
#include "engine/tween/tween_sequence.h"
#include "items/boosters/booster_manager.h"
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
constexpr float kHammerApproachShort = 0.6f;
constexpr float kHammerApproachSpeed = 0.35f * 0.125f;  // seconds per unit
constexpr float kHammerSettleSeconds = 1.4f;
constexpr float kHammerStrikeBeforeEnd = 1.0f;
constexpr float kHammerStrikeSeconds = 0.733f;
constexpr float kHammerAfterSeconds = 0.400333f;
constexpr engine::Vec3 kHammerExitOffset{1.23f, 0.7401493f, 0.0f};
constexpr float kHammerExitSeconds = 0.5f;
constexpr float kHammerHiddenAfterSeconds = 1.0f;
constexpr float kHammerWindUpDegrees = -38.0f;
constexpr float kHammerWindUpSeconds = 0.55f;
constexpr float kHammerSlamDegrees = 14.0f;
constexpr float kHammerScale = 1.3f;  // in cells
// Anvil
constexpr float kAnvilStartY = 7.0f;
constexpr float kAnvilAboveTop = 1.6f;
constexpr float kAnvilAboveCell = 0.6f;
constexpr float kAnvilSecondsPerUnit = 0.1f;
constexpr float kAnvilSecondsPerRow = 0.1f;
constexpr float kAnvilSkipSeconds = 0.5f;
constexpr engine::Vec3 kAnvilHitOffset{0.0f, 1.95f, 0.0f};
constexpr float kAnvilShakeSeconds = 0.2f;
constexpr float kAnvilAfterShakeSeconds = 0.1f;
constexpr float kAnvilScale = 1.0f;
// Boxing glove
constexpr float kGloveStartX = -7.0f;
constexpr float kGloveBeforeRow = 2.2f;
constexpr float kGloveBeforeCell = 1.2f;
constexpr float kGloveSecondsPerUnit = 0.04f;
constexpr float kGloveSecondsPerColumn = 0.04f;
constexpr float kGloveOutSeconds = 0.4f;
constexpr float kGloveShakeBeforeEnd = 0.35f;
constexpr float kGloveBackSeconds = 0.7f;
constexpr float kGloveOutWaitSeconds = 0.33f;
constexpr float kGloveScale = 1.0f;
// Shakes: duration, offsets, axes
constexpr float kStrikeShakeSeconds = 0.08f;
constexpr float kShakeOffset = 0.3f;
constexpr int kShakeXY = 0;
constexpr int kShakeX = 1;
constexpr int kShakeY = 2;

bool Hittable(const board::Cell* cell) {
    return cell != nullptr && cell->Exists() && cell->HasItem() &&
           cell->CurrentItem()->CanBeExplodedByBooster();
}

engine::Ease InQuart() {
    return engine::Ease::Custom([](float t) { return t * t * t * t; });
}

// The world distance between two neighbour cells.
float CellStep(const board::LevelBuilder* builder) {
    if (builder == nullptr) return 1.0f;
    const float step = builder->transform().LossyScale().y;
    return step > 0.0f ? step : 1.0f;
}

// Where row `y` / column `x` of the board stands, holes included.
float RowY(const board::Grid& grid, const board::Cell& from, int y, float step) {
    const board::Cell* cell = grid.IsInside(from.X(), y) ? grid.At(from.X(), y) : nullptr;
    if (cell != nullptr && cell->Exists()) return cell->GetFrozenPosition().y;
    return from.GetFrozenPosition().y + static_cast<float>(y - from.Y()) * step;
}

float ColumnX(const board::Grid& grid, const board::Cell& from, int x, float step) {
    const board::Cell* cell = grid.IsInside(x, from.Y()) ? grid.At(x, from.Y()) : nullptr;
    if (cell != nullptr && cell->Exists()) return cell->GetFrozenPosition().x;
    return from.GetFrozenPosition().x + static_cast<float>(x - from.X()) * step;
}

}  // namespace

engine::Routine BoosterManager::UseHammer(engine::Handle<board::Cell> target) {
    if (!Hittable(target.Get())) {
        SwitchToGamePlay();
        co_return;
    }
    if (!SpendAndLock(InventoryItemType::Hammer)) co_return;
    co_await engine::NextFrame{};
    board::Cell* cell = target.Get();
    engine::GameObject* hammer = Hammer2D.Get();
    if (cell != nullptr && hammer != nullptr) {
        if (_hideAnimation.IsActive()) _hideAnimation.Kill();
        _hideAnimation = {};
        hammer->transform().SetPosition(HammerStartPosition());
        hammer->transform().SetLocalScale(kHammerScale * CellStep(CurrentLevelBuilder.Get()));
        if (engine::GameObject* swing = HammerSwing.Get()) {
            swing->transform().SetLocalRotation(0.0f);
            swing->SetActive(true);
        }
        hammer->SetActive(true);
        co_await PlayHammerIn(cell->GetFrozenPosition(), target);
    } else if (cell != nullptr) {
        HitCell(*cell, board::Direction::None, board::ExplodeReason::Hammer);
    }
    co_await engine::WaitSeconds{kHammerAfterSeconds};

    board::BoardUpward::PlaySound(shell::AudioTag::BoosterHammerExit, shell::PlayMode::Frame);
    if (hammer = Hammer2D.Get(); hammer != nullptr) {
        const engine::Handle<engine::GameObject> hammerHandle(*hammer);
        const engine::Handle<engine::GameObject> swingHandle = HammerSwing;
        const engine::Handle<BoosterManager> self(*this);
        const engine::Vec3 exit = HammerStartPosition() - kHammerExitOffset;
        engine::Sequence hide = engine::MakeSequence();
        hide.AppendCallback([] {
                board::BoardUpward::PlaySound(shell::AudioTag::BoosterHammerExit,
                                              shell::PlayMode::Frame);
            })
            .Append(engine::MoveTween(*hammer, exit, kHammerExitSeconds)
                        .SetEase(engine::AutoEaseType::BackIn))
            // The exit ends inside the screen's corner: the hammer's art goes there, and the
            // hammer itself a second later.
            .AppendCallback([swingHandle] {
                if (engine::GameObject* swing = swingHandle.Get()) {
                    swing->transform().SetLocalRotation(0.0f);
                    swing->SetActive(false);
                }
            })
            .AppendInterval(kHammerHiddenAfterSeconds)
            .AppendCallback([hammerHandle, self] {
                if (engine::GameObject* gone = hammerHandle.Get()) gone->SetActive(false);
                if (BoosterManager* manager = self.Get()) manager->_hideAnimation = {};
            });
        hide.BindTo(*hammer);
        _hideAnimation = hide;
    }
    SwitchToGamePlay();
    co_await engine::NextFrame{};
    LowerFallBlock();
    co_await engine::NextFrame{};
}

engine::Routine BoosterManager::PlayHammerIn(engine::Vec3 target,
                                             engine::Handle<board::Cell> cell) {
    co_await engine::NextFrame{};
    engine::GameObject* hammer = Hammer2D.Get();
    if (hammer == nullptr) co_return;
    board::BoardUpward::PlaySound(shell::AudioTag::BoosterHammerEnter, shell::PlayMode::Frame);
    const engine::Vec3 from = hammer->transform().Position();
    const engine::Vec3 toTarget = target - from;
    const float distance = std::sqrt(toTarget.x * toTarget.x + toTarget.y * toTarget.y);
    const engine::Vec3 unit = distance < 0.00001f ? engine::Vec3{} : toTarget * (1.0f / distance);
    const engine::Vec3 approach = target - unit * kHammerApproachShort;
    const engine::Vec3 gap = from - approach;
    const float approachLength = std::sqrt(gap.x * gap.x + gap.y * gap.y);
    engine::Sequence in = engine::MakeSequence();
    in.Append(engine::MoveTween(*hammer, approach, approachLength * kHammerApproachSpeed))
        .Append(engine::MoveTween(*hammer, target, kHammerSettleSeconds)
                    .SetEase(engine::Ease::Elastic(engine::EaseMode::Out, 1.0f, 0.3f)));
    in.BindTo(*hammer);
    _useTimeline = in;
    co_await engine::WaitSeconds{std::max(0.0f, in.Duration() - kHammerStrikeBeforeEnd)};

    // The strike: a wind-up, then the slam lands as the hit does.
    if (engine::GameObject* swing = HammerSwing.Get()) {
        engine::Sequence strike = engine::MakeSequence();
        strike
            .Append(engine::RotateTween(*swing, kHammerWindUpDegrees, kHammerWindUpSeconds)
                        .SetEase(engine::AutoEaseType::QuadOut))
            .Append(engine::RotateTween(*swing, kHammerSlamDegrees,
                                        kHammerStrikeSeconds - kHammerWindUpSeconds)
                        .SetEase(engine::AutoEaseType::QuadIn))
            .Append(engine::RotateTween(*swing, 0.0f, 0.2f));
        strike.BindTo(*swing);
    }
    board::BoardUpward::PlaySound(shell::AudioTag::BoosterHammerUse, shell::PlayMode::Frame);
    co_await engine::WaitSeconds{kHammerStrikeSeconds};

    if (board::Cell* hit = cell.Get())
        HitCell(*hit, board::Direction::None, board::ExplodeReason::Hammer);
    if (engine::ParticleSystem* burst = HammerExplodeParticle.Get()) burst->Play();
    _shakes.clear();
    if (engine::GameObject* panel = ShakePanel.Get())
        Shake(*panel, kStrikeShakeSeconds, kShakeOffset, kShakeOffset, kShakeXY);
    co_await engine::WaitUntil{[this] { return ShakesCompleted(); }};
}

engine::Routine BoosterManager::UseAnvil(engine::Handle<board::Cell> target) {
    if (!Hittable(target.Get())) {
        SwitchToGamePlay();
        co_return;
    }
    if (!SpendAndLock(InventoryItemType::Anvil)) co_return;
    co_await engine::NextFrame{};
    board::Cell* cell = target.Get();
    board::Grid* grid = CurrentGrid();
    engine::GameObject* anvil = Anvil.Get();
    if (cell != nullptr && grid != nullptr && anvil != nullptr) {
        const float step = CellStep(CurrentLevelBuilder.Get());
        const engine::Vec3 at = cell->GetFrozenPosition();
        const float top = RowY(*grid, *cell, grid->Height() - 1, step);
        const float bottom = shell::CameraHelper::Bottom().y;
        anvil->transform().SetPosition({at.x, kAnvilStartY, at.z});
        anvil->transform().SetLocalScale(kAnvilScale * step);
        anvil->SetActive(true);
        board::BoardUpward::PlaySound(shell::AudioTag::BoosterAnvil, shell::PlayMode::Frame);
        if (engine::ParticleSystem* smoke = AnvilTrailSmoke.Get()) smoke->Play();

        engine::Sequence fall = engine::MakeSequence();
        const float aboveTop = top + kAnvilAboveTop * step;
        fall.Append(engine::MoveYTween(
            *anvil, aboveTop, std::max(0.0f, (kAnvilStartY - aboveTop) * kAnvilSecondsPerUnit)));
        for (int row = grid->Height() - 1; row >= 0; --row) {
            fall.Append(engine::MoveYTween(*anvil,
                                           RowY(*grid, *cell, row, step) + kAnvilAboveCell * step,
                                           kAnvilSecondsPerRow));
            board::Cell* passed = grid->At(cell->X(), row);
            if (Hittable(passed)) {
                fall.AppendCallback(
                    ExplodeLater(*passed, board::Direction::Up, board::ExplodeReason::Anvil));
            }
        }
        const float lowest = RowY(*grid, *cell, 0, step);
        fall.Append(engine::MoveYTween(*anvil, bottom,
                                       std::max(0.0f, (lowest - bottom) * kAnvilSecondsPerUnit)));
        // One in-cubic curve over the whole drop, its first half second skipped.
        const float whole = fall.Duration();
        const float skip = std::min(kAnvilSkipSeconds, whole * 0.5f);
        const float skipped = whole > 0.0f ? skip / whole : 0.0f;
        fall.SetEase(engine::Ease::Custom([skipped](float t) {
            const float u = skipped + t * (1.0f - skipped);
            return u * u * u;
        }));
        if (whole > skip) fall.SetTimeScale(whole / (whole - skip));
        fall.BindTo(*anvil);
        _useTimeline = fall;
        co_await fall;

        // The landing.
        if (engine::ParticleSystem* smoke = AnvilTrailSmoke.Get()) smoke->Stop();
        if ((anvil = Anvil.Get()) != nullptr) {
            board::BoardUpward::PlayParticle(
                {.name = RowOf(ParticleTemplate::AnvilHitParticle).name,
                 .position = anvil->transform().Position() + kAnvilHitOffset});
            anvil->SetActive(false);
        }
        _shakes.clear();
        if (engine::GameObject* panel = ShakePanel.Get())
            Shake(*panel, kAnvilShakeSeconds, kShakeOffset, 0.0f, kShakeY);
        co_await engine::WaitUntil{[this] { return ShakesCompleted(); }};
        co_await engine::WaitSeconds{kAnvilAfterShakeSeconds};
    }
    LowerFallBlock();
    co_await engine::NextFrame{};
    co_await engine::WaitUntil{[] { return !board::FallManager::AreThereFallingItems(); }};
    SwitchToGamePlay();
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
}

engine::Routine BoosterManager::UseBoxingGlove(engine::Handle<board::Cell> target) {
    if (!Hittable(target.Get())) {
        SwitchToGamePlay();
        co_return;
    }
    if (!SpendAndLock(InventoryItemType::BoxingGlove)) co_return;
    co_await engine::NextFrame{};
    board::Cell* cell = target.Get();
    board::Grid* grid = CurrentGrid();
    engine::GameObject* glove = BoxingGlove.Get();
    if (cell == nullptr || grid == nullptr || glove == nullptr) {
        LowerFallBlock();
        SwitchToGamePlay();
        co_return;
    }
    const float step = CellStep(CurrentLevelBuilder.Get());
    const engine::Vec3 at = cell->GetFrozenPosition();
    const float firstX = ColumnX(*grid, *cell, 0, step);
    glove->transform().SetPosition({kGloveStartX, at.y, at.z});
    glove->transform().SetLocalScale(kGloveScale * step);
    glove->SetActive(true);

    const engine::Handle<BoosterManager> self(*this);
    engine::Sequence sweep = engine::MakeSequence();
    const float beforeRow = firstX - kGloveBeforeRow * step;
    sweep.Append(
        engine::MoveTween(*glove, {beforeRow, at.y, at.z},
                          std::max(0.0f, (beforeRow - kGloveStartX) * kGloveSecondsPerUnit)));
    for (int column = 0; column < grid->Width(); ++column) {
        const float x = ColumnX(*grid, *cell, column, step) - kGloveBeforeCell * step;
        sweep.Append(engine::MoveTween(*glove, {x, at.y, at.z}, kGloveSecondsPerColumn));
        board::Cell* passed = grid->At(column, cell->Y());
        if (Hittable(passed)) {
            sweep.AppendCallback(
                ExplodeLater(*passed, board::Direction::Left, board::ExplodeReason::BoxingGlove));
        }
    }
    sweep.Append(engine::MoveXTween(*glove, shell::CameraHelper::Right().x - 1.0f, kGloveOutSeconds)
                     .SetEase(engine::Ease::Elastic(engine::EaseMode::Out, 1.0f, 0.3f)));
    sweep.InsertCallback(std::max(0.0f, sweep.Duration() - kGloveShakeBeforeEnd), [self] {
        BoosterManager* manager = self.Get();
        if (manager == nullptr) return;
        if (engine::ParticleSystem* hit = manager->GloveHitParticle.Get()) hit->Play();
        if (engine::ParticleSystem* trail = manager->GloveExplodeParticle.Get()) trail->Stop();
        manager->_shakes.clear();
        if (engine::GameObject* panel = manager->ShakePanel.Get())
            manager->Shake(*panel, kStrikeShakeSeconds, kShakeOffset, kShakeOffset, kShakeX);
    });
    sweep.AppendInterval(0.1f)
        .AppendCallback([self] {
            if (BoosterManager* manager = self.Get())
                manager->StartRoutine(manager->PlayGloveOut());
        })
        .Append(engine::MoveTween(*glove, {shell::CameraHelper::Left().x - 1.0f, at.y, at.z},
                                  kGloveBackSeconds)
                    .SetEase(InQuart()))
        .AppendCallback([self] {
            if (BoosterManager* manager = self.Get()) manager->LowerFallBlock();
        });
    sweep.BindTo(*glove);
    _useTimeline = sweep;

    // The punch winds up over the row's sweep.
    const float windUp = static_cast<float>(grid->Width()) * kGloveSecondsPerColumn + 0.2f;
    engine::ScaleTween(*glove, {1.15f * kGloveScale * step, 0.9f * kGloveScale * step, 1.0f},
                       windUp)
        .SetEase(engine::AutoEaseType::QuadOut)
        .BindTo(*glove);
    if (engine::ParticleSystem* trail = GloveExplodeParticle.Get()) {
        trail->gameObject().SetActive(true);
        trail->Play();
    }
    board::BoardUpward::PlaySound(shell::AudioTag::BoosterBoxing, shell::PlayMode::Frame);
    co_await sweep;

    if ((glove = BoxingGlove.Get()) != nullptr) glove->SetActive(false);
    SwitchToGamePlay();
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
}

engine::Routine BoosterManager::PlayGloveOut() {
    co_await engine::WaitSeconds{kGloveOutWaitSeconds};
    co_await engine::WaitUntil{[this] { return ShakesCompleted(); }};
    engine::GameObject* glove = BoxingGlove.Get();
    if (glove == nullptr) co_return;
    const float step = CellStep(CurrentLevelBuilder.Get());
    engine::ScaleTween(*glove, kGloveScale * step, 0.2f).BindTo(*glove);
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
        SwitchToGamePlay();
        co_return;
    }
    if (!SpendAndLock(InventoryItemType::Dice)) co_return;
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
    auto choice = std::make_shared<Choice>();
    board::BoardShop* shop = board::BoardUpward::Get<board::BoardShop>();
    const bool shown =
        shop != nullptr && shop->ShowPaintBrush([choice](std::optional<board::MatchType> color) {
            choice->closed = true;
            choice->color = color;
        });
    if (!shown) co_return;
    SetBoosterTapsActive(false);
    while (!choice->closed)
        co_await engine::NextFrame{};
    if (!choice->color) {
        SwitchToGamePlay();
        co_return;
    }
    if (!SpendAndLock(InventoryItemType::PaintBrush)) co_return;
    co_await engine::NextFrame{};

    engine::GameObject* brush = PaintBrush.Get();
    if (const board::Cell* aimed = target.Get(); brush != nullptr && aimed != nullptr) {
        const engine::GameObject* start = PaintBrushStartPosition.Get();
        brush->transform().SetPosition(start != nullptr ? start->transform().Position()
                                                        : HammerStartPosition());
        brush->SetActive(true);
        co_await engine::MoveTween(*brush, aimed->GetFrozenPosition(), kPaintBrushMoveSeconds)
            .SetEase(engine::AutoEaseType::SineOut)
            .BindTo(*brush);
        brush->SetActive(false);
    }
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
