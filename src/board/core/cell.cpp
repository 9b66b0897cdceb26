/*
 * Keeps a square's links to its item and neighbours, the data that gravity and refill read, and
 * the life of its bubble overlay. A bubble either appears at once through AddBubble(false) or is
 * reserved by AddBubble(true) and shown later by ApplyReservedBubble. Pop-in and shake share one
 * sequence, which is killed before another starts. FreezePosition has to run before RemoveBubble,
 * which places its particle by the frozen position.
 */
#include "board/core/cell.h"

#include "board/core/board_sprites.h"
#include "board/core/bubble_controller.h"
#include "board/core/defined_sorting.h"
#include "board/core/effect_requests.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/core/item_capabilities.h"
#include "board/core/match_group.h"
#include "board/upward/board_upward.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/tween/tween_makers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace board {
namespace {

constexpr int kMaxFillRatio = 100;

constexpr std::array<Direction, 4> kEdgeOrder{Direction::Left, Direction::Up, Direction::Right,
                                              Direction::Down};
constexpr std::array<Direction, 8> kCornerOrder{
    Direction::Left,  Direction::LeftUp,    Direction::Up,   Direction::RightUp,
    Direction::Right, Direction::RightDown, Direction::Down, Direction::LeftDown};

// The bubble pops in with a squash and stretch.
constexpr engine::Vec3 kBubbleShowStartScale{0.9f, 0.9f, 1.0f};
constexpr float kBubbleShowStepSeconds = 0.1f;
constexpr std::array<engine::Vec3, 3> kBubbleShowScales{{
    {1.2f, 0.9f, 1.0f},
    {1.0f, 1.2f, 1.0f},
    {1.0f, 1.0f, 1.0f},
}};

// A blast beside the bubble that did not burst it makes it wobble: (1/s, s) squashes.
struct BubbleSquash {
    float s;
    float seconds;
    engine::AutoEaseType ease;
};
constexpr std::array<BubbleSquash, 5> kBubbleShakeSquashes{{
    {0.9f, 0.05f, engine::AutoEaseType::QuadOut},
    {1.06f, 0.08f, engine::AutoEaseType::QuadOut},
    {0.95f, 0.05f, engine::AutoEaseType::QuadOut},
    {1.03f, 0.04f, engine::AutoEaseType::QuadOut},
    {1.0f, 0.05f, engine::AutoEaseType::QuadIn},
}};

}  // namespace

void Cell::SetCoordinates(int x, int y) {
    _x = x;
    _y = y;
}

Item* Cell::CurrentItem() const {
    return _currentItem.Get();
}

void Cell::SetCurrentItem(Item* item) {
    Item* old = _currentItem.Get();
    if (old == item) return;
    // Stored before either item is told, so a call back into this setter with the same item
    // returns at once instead of recursing.
    _currentItem = item;
    // An old item that already points to another cell keeps that link; only one still pointing
    // here is unlinked.
    if (old != nullptr && old->CurrentCell() == this) old->SetCurrentCell(nullptr);
    if (item != nullptr) item->SetCurrentCell(this);
}

bool Cell::HasItem() const {
    const Item* item = CurrentItem();
    return item != nullptr && !item->ReCycled();
}

std::span<const engine::Handle<Cell>> Cell::GetCachedNeigbours(bool includeCorners) {
    auto& cache = includeCorners ? _cachedNeigboursWithCorners : _cachedNeigboursWithoutCorners;
    // The result is kept for the cell's lifetime, even when empty, so the grid must be linked and
    // its cells marked as existing before the first call.
    if (!cache) cache = CalculateNeigbours(includeCorners);
    return *cache;
}

std::vector<engine::Handle<Cell>> Cell::CalculateNeigbours(bool includeCorners) const {
    std::vector<engine::Handle<Cell>> neighbours;
    if (_currentGrid == nullptr) return neighbours;
    const std::span<const Direction> order =
        includeCorners ? std::span<const Direction>(kCornerOrder) : kEdgeOrder;
    for (const Direction direction : order) {
        Cell* neighbour = _currentGrid->GetCellWithDirection(this, direction);
        if (neighbour != nullptr && neighbour->Exists()) neighbours.emplace_back(*neighbour);
    }
    return neighbours;
}

// Works for any distance, not just adjacent cells. For this cell at (2, 3), an `other` at (4, 3)
// gives Left and one at (5, 1) gives LeftUp.
Direction Cell::GetDirectionTo(const Cell* other) const {
    if (other == nullptr || (other->_x == _x && other->_y == _y)) return Direction::None;
    if (other->_y == _y) return _x < other->_x ? Direction::Left : Direction::Right;
    if (other->_x == _x) return _y < other->_y ? Direction::Down : Direction::Up;
    const bool left = _x < other->_x;
    const bool down = _y <= other->_y;
    if (left) return down ? Direction::LeftDown : Direction::LeftUp;
    return down ? Direction::RightDown : Direction::RightUp;
}

// Asks the linked item even if it is already recycled, unlike HasItem; an empty cell answers true.
bool Cell::CanItemFallFromThisCell() const {
    const Item* item = CurrentItem();
    return item == nullptr || item->CanFall();
}

void Cell::AcceptsFallInside() {
    // Stops at zero, so a surplus acceptance cannot cancel a later rejection.
    _canItemsFallInside = std::max(0, _canItemsFallInside - 1);
}

void Cell::AddFillGroupId(GroupId id, int ratio) {
    const int clamped = std::clamp(ratio, 0, kMaxFillRatio);
    // Weights are running totals: ratios 30, 50 and 20 are stored as 30, 80 and 100. Ids and
    // weights are pushed together, so equal indexes belong to the same group.
    const int previous = _refillGroupWeights.empty() ? 0 : _refillGroupWeights.back();
    _refillGroupWeights.push_back(clamped + previous);
    _refillGroupIds.push_back(id);
}

void Cell::AddIntervalGroupId(GroupId id) {
    _intervalRefillGroupIds.push_back(id);
}

void Cell::FreezePosition() {
    _frozenPosition = transform().Position();
}

void Cell::ShowHighlight() {
    if (!_exists || !HasItem() || _currentGrid == nullptr) return;
    const MatchGroup::Pooled group = _currentGrid->GetMatch(this);
    if (!group || !group->CanMatchExplode) return;
    for (const engine::Handle<Cell>& handle : group->AllCells) {
        const Cell* cell = handle.Get();
        Item* item = cell != nullptr ? cell->CurrentItem() : nullptr;
        // An item can decline the preview for now, and the cast below skips kinds that do not
        // support it.
        if (item == nullptr || !item->CanShowCurrentlyUnderTap()) continue;
        if (auto* tappable = dynamic_cast<ICanShowCurrentlyUnderTap*>(item)) {
            tappable->ShowCurrentlyUnderTap();
        }
    }
}

void Cell::AddBubble(bool isReserved) {
    // A reservation is counted here already, which is why ApplyReservedBubble does not count
    // again. Removing a bubble leaves the count unchanged.
    BubbleController::Instance().IncreaseBubbleCount();
    _reservedForBubble = isReserved;
    if (!isReserved) {
        _hasBubble = true;
        ShowBubble(false);
    }
}

void Cell::ShowBubble(bool animated) {
    if (!_hasBubble) return;
    SpriteSlot* renderer = BubbleSpriteRenderer();
    if (renderer == nullptr) return;
    renderer->SetSpritePath(kBubbleSprite);
    renderer->SetEnabled(true);
    // Each showing stacks the bubble above the ones shown before it.
    renderer->SetSortingOrder(renderer->GetSorting().Order +
                              BubbleController::Instance().BubbleCount());
    if (!animated) return;
    KillBubbleSequence();
    BoardUpward::PlaySound(shell::AudioTag::ItemBubblePlace, shell::PlayMode::Frame);
    engine::GameObject& bubble = renderer->gameObject();
    // Starts slightly small, then goes wide, tall and back to normal in three steps of 0.1 s, 0.3
    // s in all.
    bubble.transform().SetLocalScale(kBubbleShowStartScale);
    _seq = engine::MakeSequence();
    for (const engine::Vec3& scale : kBubbleShowScales) {
        _seq.Append(engine::ScaleTween(bubble, scale, kBubbleShowStepSeconds)
                        .SetEase(engine::AutoEaseType::Linear));
    }
    // The callback holds a handle rather than `this`, so it does nothing if the cell is gone by
    // then.
    const engine::Handle<Cell> self(*this);
    _seq.BindTo(bubble).OnComplete([self] {
        if (Cell* cell = self.Get()) cell->_seq = {};
    });
}

void Cell::ApplyReservedBubble() {
    if (!_reservedForBubble) return;
    _reservedForBubble = false;
    // Must be set before ShowBubble, which returns early for a cell without a bubble.
    _hasBubble = true;
    ShowBubble(true);
}

void Cell::RemoveBubble() {
    // Makes a second call harmless: one bubble sends one collect request.
    if (!_hasBubble) return;
    KillBubbleSequence();
    _hasBubble = false;
    // GetBubbleScoreIfPossible compares this stamp with the current frame to grant the bonus.
    _lastBubbleRemoved = engine::Time::FrameCount();
    // The collected bubble starts from the overlay's live position, falling back to the frozen one
    // when there is no renderer.
    engine::Vec3 from = _frozenPosition;
    if (SpriteSlot* renderer = BubbleSpriteRenderer()) {
        renderer->SetEnabled(false);
        from = renderer->transform().Position();
    }

    BoardUpward::PlayParticle({.name = kParticleBubbleExplode, .position = _frozenPosition});
    BoardUpward::PlaySound(shell::AudioTag::Bubble, shell::PlayMode::Frame);
    RequestCollect({.level = _currentGrid != nullptr ? _currentGrid->CurrentLevel() : nullptr,
                    .type = ItemType::Bubble,
                    .sorting = DefinedSortingsExtensions::GetSorting(DefinedSorting::Collecting),
                    .cell = this,
                    .position = from});
}

void Cell::ShakeBubble() {
    if (!_hasBubble) return;
    KillBubbleSequence();
    SpriteSlot* renderer = BubbleSpriteRenderer();
    if (renderer == nullptr) return;
    engine::GameObject& bubble = renderer->gameObject();
    _seq = engine::MakeSequence();
    for (const BubbleSquash& squash : kBubbleShakeSquashes) {
        // Width is the inverse of height, which keeps the area constant: s = 0.9 gives about 1.11
        // by 0.9. The last step, s = 1, returns both to 1, even when the shake cut a pop-in short.
        const engine::Vec3 scale{1.0f / squash.s, squash.s, 0.0f};
        _seq.Append(engine::ScaleTween(bubble, scale, squash.seconds).SetEase(squash.ease));
    }
    const engine::Handle<Cell> self(*this);
    _seq.BindTo(bubble).OnComplete([self] {
        if (Cell* cell = self.Get()) cell->_seq = {};
    });
}

int Cell::GetBubbleScoreIfPossible() const {
    // Reading does not use the bonus up; every call in the burst frame returns 500.
    return _lastBubbleRemoved == engine::Time::FrameCount() ? kBubbleScore : 0;
}

std::string Cell::ToString() const {
    return fmt::format("Cell({}, {})", _x, _y);
}

void Cell::KillBubbleSequence() {
    if (_seq.IsActive()) _seq.Kill();
    _seq = {};
}

}  // namespace board
