/*
 * Collects launched pieces in one list per goal slot and, once per frame in LateUpdate, turns each
 * list into a batch with shared staggering. Register fills the lists and raises the dirty flag;
 * LateUpdate reads the pieces' cells, writes their delays back, marks them batched and empties the
 * lists. A piece must therefore have its slot id, cell and target set by the time LateUpdate runs.
 * RecycleAll drops whatever is waiting and sends the spawned pieces back.
 */
#include "board/collect/collect_manager.h"

#include "board/collect/collect_animation.h"
#include "board/collect/collect_data.h"
#include "board/core/cell.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "shell/pools/object_pool.h"
#include "shell/pools/object_pool_extensions.h"

#include <algorithm>

namespace board {
namespace {

// Pieces higher in a column draw under the ones below them until their flight starts.
constexpr int kBatchOrderOffset = -50;

}  // namespace

void CollectManager::Awake() {
    BecomeInstance();
    shell::ObjectPoolExtensions::CreatePool(CollectAnimation::Template(),
                                            CollectAnimation::kPoolSize);
}

void CollectManager::OnDestroy() {
    LeaveInstance();
}

void CollectManager::Register(CollectAnimation& piece) {
    // An id outside the slots is pulled to the nearest one, so the array index below stays in
    // range.
    const int slot = std::clamp(piece.TopPanelGoalId, 0, kGoalSlotCount - 1);
    // Clears the mark left by an earlier flight of this pooled piece; LateUpdate sets it again
    // once the delays are in.
    piece.SetBatched(false);
    _collects[static_cast<std::size_t>(slot)].emplace_back(piece);
    _dirty = true;
}

void CollectManager::LateUpdate() {
    if (!_dirty) return;
    std::vector<CollectAnimation*> pieces;
    std::vector<CollectSpot> spots;
    for (auto& list : _collects) {
        pieces.clear();
        spots.clear();
        for (const auto& handle : list) {
            CollectAnimation* piece = handle.Get();
            // A piece destroyed since it registered is skipped, and pieces and spots stay the same
            // length, so one index serves both.
            if (piece == nullptr) continue;
            pieces.push_back(piece);
            CollectSpot spot{.cell = std::nullopt,
                             .restingPosition = piece->transform().Position()};
            if (const Cell* cell = piece->ReferencedCell.Get()) {
                spot.cell = CollectCell{cell->X(), cell->Y()};
                spot.restingPosition = cell->GetFrozenPosition();
            }
            spots.push_back(spot);
        }
        // Emptied before the early continue, so handles to dead pieces are not carried into the
        // next frame.
        list.clear();
        if (pieces.empty()) continue;
        // The first piece's target stands for the whole batch when the release side is chosen.
        const std::vector<CollectDelay> delays =
            BatchCollectDelays(spots, pieces.front()->TargetPosition);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            CollectAnimation& piece = *pieces[i];
            const CollectDelay& delay = delays[i];
            piece._startFromLeft = delay._startFromLeft;
            piece.YDelay = delay.YDelay;
            piece.XDelay = delay.XDelay;
            piece._orderNo = delay._orderNo;
            piece.SetBatched(true);
            if (engine::SpriteRenderer* renderer = piece.CollectSpriteRenderer.Get()) {
                // Shifts the order the sprite already has: with order 100 and two rows above the
                // lowest, it becomes 52.
                renderer->SetSortingOrder(renderer->SortingOrder() + delay._orderNo +
                                          kBatchOrderOffset);
            }
        }
    }
    _dirty = false;
}

void CollectManager::RecycleAll() {
    // Without this, the next LateUpdate would batch pieces that are already back in the pool.
    for (auto& list : _collects)
        list.clear();
    _dirty = false;
    for (CollectAnimation* piece :
         shell::ObjectPool::Instance().GetSpawned<CollectAnimation>(CollectAnimation::Template())) {
        if (piece != nullptr) piece->DoRecycle();
    }
}

}  // namespace board
