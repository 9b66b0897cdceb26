#include "items/combos/double_rocket_item.h"

#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/upward/board_upward.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera_2d.h"
#include "engine/render/render_service.h"
#include "items/effects/particle_templates.h"
#include "items/specials/horizontal_rocket_item.h"

#include <cmath>

namespace items {
namespace {

struct HeadRun {
    DoubleRocketItem::Head head;
    bool horizontal;
    int direction;
};
constexpr std::array<HeadRun, DoubleRocketItem::kHeadCount> kHeadRuns{{
    {DoubleRocketItem::Head::Up, false, +1},
    {DoubleRocketItem::Head::Down, false, -1},
    {DoubleRocketItem::Head::Left, true, -1},
    {DoubleRocketItem::Head::Right, true, +1},
}};

}  // namespace

void DoubleRocketItem::SetHeads(engine::GameObject& heads,
                                std::array<engine::GameObject*, kHeadCount> each) {
    _heads = heads;
    for (std::size_t i = 0; i < each.size(); ++i) {
        if (each[i] == nullptr) continue;
        _head[i] = *each[i];
        _headStart[i] = each[i]->transform().LocalPosition();
    }
}

void DoubleRocketItem::OnBeforeRemove() {
    SpecialItem::OnBeforeRemove();
    ReleaseHolds();
}

void DoubleRocketItem::OnDisable() {
    ReleaseHolds();
}

void DoubleRocketItem::ReleaseHolds() {
    _gravity.Release();
    _merge.AcceptFallsInGroup();
}

void DoubleRocketItem::OnExplodeSelf() {
    PlayComboCreationParticle(*this);
}

void DoubleRocketItem::ExplodeAt(int x, int y) {
    const board::Cell* start = _startCell.Get();
    board::Grid* grid = start != nullptr ? start->CurrentGrid() : nullptr;
    if (grid == nullptr || !grid->IsInside(x, y)) return;
    _score += ExplodeForScore(grid->At(x, y));
}

engine::Routine DoubleRocketItem::ExplodeCells() {
    board::Cell* cell = CurrentCell();
    const board::Grid* grid = cell != nullptr ? cell->CurrentGrid() : nullptr;
    if (grid == nullptr) {
        RemoveSelf();
        co_return;
    }
    _score = GetScore();
    _startCell = *cell;
    _sx = cell->X();
    _sy = cell->Y();
    const int width = grid->Width();
    const int height = grid->Height();
    _gravity = board::EffectHolds(CurrentLevel());
    _gravity.HoldFallBlocker();
    co_await engine::WaitSeconds{kStartSeconds};

    RelativeContainer().SetActive(false);
    if (engine::GameObject* heads = _heads.Get()) heads->SetActive(true);
    board::BoardUpward::PlaySound(shell::AudioTag::ComboLineBomb, shell::PlayMode::Frame);
    ExplodeAt(_sx, _sy);

    // The heads fly in the combo's own space: its cell at 0, one unit per cell.
    const engine::Rect view = engine::MainCamera().WorldBounds();
    const engine::Vec2 low =
        transform().InverseTransformPoint({view.x - kScreenMargin, view.y - kScreenMargin});
    const engine::Vec2 high = transform().InverseTransformPoint(
        {view.x + view.width + kScreenMargin, view.y + view.height + kScreenMargin});
    for (const HeadRun& headRun : kHeadRuns) {
        const auto index = static_cast<std::size_t>(headRun.head);
        engine::GameObject* head = _head[index].Get();
        if (head != nullptr) {
            head->transform().SetLocalPosition(_headStart[index]);
            if (auto* trail = head->GetComponent<engine::ParticleSystem>()) trail->Play();
        }
        const float startOffset =
            headRun.horizontal ? std::abs(_headStart[index].x) : std::abs(_headStart[index].y);
        const int lastStep = headRun.horizontal ? (headRun.direction > 0 ? width - _sx : _sx + 1)
                                                : (headRun.direction > 0 ? height - _sy : _sy + 1);
        RocketRun run{.horizontal = headRun.horizontal,
                      .x = _sx,
                      .y = _sy,
                      .direction = headRun.direction,
                      .firstStep = 1,
                      .lastStep = lastStep,
                      .start = 0.0f,
                      .exit = headRun.direction < 0 ? (headRun.horizontal ? low.x : low.y)
                                                    : (headRun.horizontal ? high.x : high.y),
                      .firstStepSeconds = startOffset * HorizontalRocketItem::ExplodeTime};
        if (head != nullptr) run.look = *head;
        ++_movesRunning;
        StartRoutine(DoMove(run));
    }
    while (_movesRunning > 0)
        co_await engine::NextFrame{};
    AllowFalls();
    if (gameObject().ActiveInHierarchy()) StartRoutine(Die());
}

engine::Routine DoubleRocketItem::DoMove(RocketRun run) {
    const engine::Handle<DoubleRocketItem> self(*this);
    co_await FlyRocketRun(
        run,
        [self](int x, int y) {
            if (DoubleRocketItem* combo = self.Get()) combo->ExplodeAt(x, y);
        },
        [self] {
            if (DoubleRocketItem* combo = self.Get()) --combo->_movesRunning;
        });
}

void DoubleRocketItem::AllowFalls() {
    _merge.AcceptFallsInGroup();
    if (const board::Cell* start = _startCell.Get()) {
        board::BoardUpward::RaiseScore(CurrentLevel(), _score, start->GetFrozenPosition(),
                                       board::MatchType::None);
    }
    _gravity.Release();
    if (!gameObject().ActiveInHierarchy()) RemoveSelf();
}

engine::Routine DoubleRocketItem::Die() {
    co_await engine::WaitSeconds{kDieSeconds};
    RemoveSelf();
}

}  // namespace items
