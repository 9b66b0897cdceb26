/*
 * Launches twelve rockets from a merged rocket and bomb, three abreast in each of four directions,
 * and sums their hits into one score. ExplodeCells closes three columns to falls, plays the spin,
 * creates the rockets and starts a run for each. The runs add to _score through Explode and count
 * themselves out of _movesRunning; at zero the rockets are sent off, the score is raised and the
 * holds go back. The handles in _horizontal and _vertical tell ReleaseHolds which rockets it still
 * has to remove if the combo ends early.
 */
#include "items/combos/rocket_and_bomb_item.h"

#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/item_description.h"
#include "board/core/sprite_slot.h"
#include "board/kinds/tiled_editor_id.h"
#include "board/upward/board_upward.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera_2d.h"
#include "engine/render/render_service.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_makers.h"
#include "items/effects/particle_templates.h"
#include "items/specials/horizontal_rocket_item.h"
#include "items/specials/special_prefabs.h"

#include <array>

namespace items {
namespace {

// One launched rocket: along a row (or column) `line` rows (columns) off the combo's own, in
// `direction`. Listed in launch order.
struct Launch {
    bool horizontal;
    int line;
    int direction;
    // The rocket's index among those of its kind: two per line, the one going up or right first.
    [[nodiscard]] constexpr std::size_t Index() const {
        return static_cast<std::size_t>(2 * (line + 1) + (direction > 0 ? 0 : 1));
    }
};
// Each kind has six entries that fill the indices 0 to 5 once, so no rocket overwrites another's
// handle.
constexpr std::array<Launch, RocketAndBombItem::kRocketCount> kLaunches{{
    {false, -1, +1},
    {false, 0, +1},
    {false, +1, +1},
    {true, +1, +1},
    {true, 0, +1},
    {true, -1, +1},
    {false, +1, -1},
    {false, 0, -1},
    {false, -1, -1},
    {true, -1, -1},
    {true, 0, -1},
    {true, +1, -1},
}};

}  // namespace

board::Grid* RocketAndBombItem::CurrentBoard() const {
    const board::Cell* start = _startCell.Get();
    return start != nullptr ? start->CurrentGrid() : nullptr;
}

void RocketAndBombItem::OnBeforeRemove() {
    SpecialItem::OnBeforeRemove();
    ReleaseHolds();
}

void RocketAndBombItem::OnDisable() {
    ReleaseHolds();
}

void RocketAndBombItem::ReleaseHolds() {
    _columns.Release();
    _merge.AcceptFallsInGroup();
    // Rockets still in flight when the combo goes early go back to their pool.
    for (auto* rockets : {&_horizontal, &_vertical}) {
        for (engine::Handle<HorizontalRocketItem>& handle : *rockets) {
            // The slot is emptied before the rocket is removed, so a second call finds nothing to
            // do. After a full run the slots are already empty, and rockets playing out their end
            // are left alone.
            HorizontalRocketItem* rocket = std::exchange(handle, {}).Get();
            if (rocket != nullptr && !rocket->ReCycled()) rocket->RemoveSelf();
        }
    }
}

// Rows and columns cross around the combo, so a cell there can be hit several times. Coordinates
// off the board give 0, as the runs count steps for the whole board length from wherever they
// start.
int RocketAndBombItem::Explode(int x, int y) {
    board::Grid* grid = CurrentBoard();
    if (grid == nullptr || !grid->IsInside(x, y)) return 0;
    board::Cell* cell = grid->At(x, y);
    if (cell == nullptr) return 0;
    board::Item* before = cell->HasItem() ? cell->CurrentItem() : nullptr;
    // Taken before the hit, which may remove the item; the check below then asks whether the same
    // item still sits in the cell.
    const engine::Handle<board::Item> victim =
        before != nullptr ? engine::Handle<board::Item>(*before) : engine::Handle<board::Item>();
    const int gained = ExplodeForScore(cell);
    // A special item that refused the hit may go off when the next one reaches it.
    if (auto* special = dynamic_cast<board::SpecialItem*>(victim.Get());
        special != nullptr && cell->CurrentItem() == special) {
        special->SetSpecialItemCanOnlyExplodeSelf(false);
    }
    return gained;
}

engine::Routine RocketAndBombItem::ExplodeCells() {
    board::BoardUpward::PlaySound(shell::AudioTag::ComboLineBombSpin, shell::PlayMode::Frame);
    board::Cell* cell = CurrentCell();
    board::Grid* grid = cell != nullptr ? cell->CurrentGrid() : nullptr;
    // The rockets are created under the combo's parent, as its siblings, so their positions and
    // exits are worked out in that space and not in the combo's own.
    engine::GameObject* container = gameObject().Parent();
    if (grid == nullptr || container == nullptr) {
        RemoveSelf();
        co_return;
    }
    _startCell = *cell;
    const int x = cell->X();
    const int y = cell->Y();
    const int width = grid->Width();
    const int height = grid->Height();
    const engine::Vec3 position = cell->GetFrozenPosition();
    const engine::Vec3 local = transform().LocalPosition();
    _score = GetScore();
    _columns = board::EffectHolds(CurrentLevel());
    // The combo's column and its two neighbours, over the full height. At column 0 the range is -1
    // to 1, and the column off the board is skipped.
    for (int column = x - 1; column <= x + 1; ++column) {
        for (int row = 0; row < height; ++row) {
            if (!grid->IsInside(column, row)) continue;
            if (board::Cell* held = grid->At(column, row)) _columns.RejectFallsInside(*held);
        }
    }
    if (engine::GameObject* inUse = InUseObjects.Get()) inUse->SetActive(true);
    for (engine::ParticleSystem* sparks :
         {RocketAndBombParticle1.Get(), RocketAndBombParticle2.Get()}) {
        if (sparks != nullptr) sparks->Play();
    }
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) sprite->SetEnabled(false);
    if (engine::Animator* spin = TheAnimator.Get()) {
        // Set before the tween is made, since the tween starts from the speed its getter reads and
        // ends at 1.
        spin->SetSpeed(kSpinStartSpeed);
        const engine::Handle<engine::Animator> animator(*spin);
        engine::FloatTween([animator] { return animator ? animator->Speed() : 1.0f; },
                           [animator](float speed) {
                               if (animator) animator->SetSpeed(speed);
                           },
                           1.0f, kSpinRampSeconds)
            .SetEase(engine::AutoEaseType::Linear)
            .BindTo(spin->gameObject());
    }
    co_await engine::WaitSeconds{kSpinSeconds};

    board::BoardUpward::PlayParticle(
        {.name = RowOf(ParticleTemplate::RocketAndBombParticle).name, .position = position});
    board::BoardUpward::PlaySound(shell::AudioTag::ComboLineBombExplode, shell::PlayMode::Frame);
    co_await engine::WaitSeconds{kLaunchSeconds};

    // Read at launch, after the waits, so the exits match where the camera is by then.
    const engine::Rect view = engine::MainCamera().WorldBounds();
    const engine::Vec2 low = container->transform().InverseTransformPoint(
        {view.x - kScreenMargin, view.y - kScreenMargin});
    const engine::Vec2 high = container->transform().InverseTransformPoint(
        {view.x + view.width + kScreenMargin, view.y + view.height + kScreenMargin});
    for (const Launch& launch : kLaunches) {
        const board::TiledEditorId tile = launch.horizontal ? board::TiledEditorId::RocketHorizantal
                                                            : board::TiledEditorId::RocketVertical;
        auto* rocket = dynamic_cast<HorizontalRocketItem*>(
            MakeRocketItem({board::ItemType::Rocket, tile}, *container));
        // A horizontal rocket keeps its row and starts in the combo's column; a vertical one does
        // the reverse. From cell (4, 5), the launch {false, +1, -1} starts at (5, 5) and goes
        // down. Steps begin at 0, so the starting cell is hit too, and end at the board's length
        // less one, enough to reach the edge from any start.
        RocketRun run{.horizontal = launch.horizontal,
                      .x = launch.horizontal ? x : x + launch.line,
                      .y = launch.horizontal ? y + launch.line : y,
                      .direction = launch.direction,
                      .firstStep = 0,
                      .lastStep = (launch.horizontal ? width : height) - 1,
                      .start = launch.horizontal ? local.x : local.y,
                      .exit = launch.direction < 0 ? (launch.horizontal ? low.x : low.y)
                                                   : (launch.horizontal ? high.x : high.y),
                      .firstStepSeconds = kFirstStepSeconds};
        // Without a rocket to show, the run is still started, so the hits do not depend on the
        // look.
        if (rocket != nullptr) {
            rocket->AfterPoolInit();
            rocket->AllowBlockFalls();
            const float line = static_cast<float>(launch.line);
            rocket->transform().SetLocalPosition(launch.horizontal
                                                     ? local + engine::Vec3{0.0f, line, 0.0f}
                                                     : local + engine::Vec3{line, 0.0f, 0.0f});
            // The trails start a moment after the launch.
            rocket->SwitchToUseMode(launch.direction<0, launch.direction> 0, false, false, false);
            run.look = rocket->gameObject();
            (launch.horizontal ? _horizontal : _vertical)[launch.Index()] = *rocket;
        }
        ++_movesRunning;
        StartRoutine(launch.horizontal ? DoHorizantalMove(run) : DoVerticalMove(run));
    }
    for (engine::ParticleSystem* sparks :
         {RocketAndBombParticle1.Get(), RocketAndBombParticle2.Get()}) {
        if (sparks != nullptr) sparks->Stop();
    }
    co_await engine::WaitSeconds{kInUseAnimationSeconds};
    if (engine::GameObject* spinning = InUseAnimation.Get()) engine::Destroy(*spinning);
    co_await engine::WaitSeconds{kTrailsSeconds};
    for (std::size_t e = 0; e < _horizontal.size(); ++e) {
        for (const auto* rockets : {&_horizontal, &_vertical}) {
            HorizontalRocketItem* rocket = (*rockets)[e].Get();
            if (rocket == nullptr || rocket->ReCycled()) continue;
            // The parity comes from Launch::Index: even rockets fly up or right and use the second
            // head's trail, odd ones the first head's.
            engine::ParticleSystem* trail =
                e % 2 == 0 ? rocket->Head2TrailParticle.Get() : rocket->Head1TrailParticle.Get();
            if (trail != nullptr) trail->Play();
        }
    }
    // Every rocket makes its last hit before the score is raised and the cells go back.
    while (_movesRunning > 0)
        co_await engine::NextFrame{};
    RelativeContainer().SetActive(false);
    const auto dieAll = [](std::array<engine::Handle<HorizontalRocketItem>, 6>& rockets) {
        for (engine::Handle<HorizontalRocketItem>& handle : rockets) {
            // Emptying the slot keeps ReleaseHolds from removing a rocket that is already dying.
            // Die is started on the rocket itself, as the combo removes itself below.
            HorizontalRocketItem* rocket = std::exchange(handle, {}).Get();
            if (rocket != nullptr && !rocket->ReCycled()) rocket->StartRoutine(rocket->Die());
        }
    };
    dieAll(_horizontal);
    co_await engine::NextFrame{};
    board::BoardUpward::RaiseScore(CurrentLevel(), _score, position, board::MatchType::None);
    // One frame after the horizontal ones. If the combo is disabled in between, the vertical
    // rockets are still in their slots and ReleaseHolds removes them.
    dieAll(_vertical);
    _columns.Release();
    _merge.AcceptFallsInGroup();
    RemoveSelf();
}

engine::Routine RocketAndBombItem::DoHorizantalMove(RocketRun run) {
    co_await FlyAndHit(std::move(run));
}

engine::Routine RocketAndBombItem::DoVerticalMove(RocketRun run) {
    co_await FlyAndHit(std::move(run));
}

// Both wrappers above end here; the run's own flag, not the wrapper, sets the axis. The handle
// makes the callbacks do nothing once the combo has gone.
engine::Routine RocketAndBombItem::FlyAndHit(RocketRun run) {
    const engine::Handle<RocketAndBombItem> self(*this);
    co_await FlyRocketRun(
        run,
        [self](int x, int y) {
            if (RocketAndBombItem* combo = self.Get()) combo->_score += combo->Explode(x, y);
        },
        [self] {
            if (RocketAndBombItem* combo = self.Get()) --combo->_movesRunning;
        });
}

}  // namespace items
