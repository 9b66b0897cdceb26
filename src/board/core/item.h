#pragma once
#include "board/core/direction.h"
#include "board/core/effect_requests.h"
#include "board/core/explode_reason.h"
#include "board/core/fall_listener.h"
#include "board/core/sorting.h"
#include "board/kinds/item_type.h"
#include "board/kinds/match_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween_sequence.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace board {

class Cell;
class FallAnimation;
class IShadowCaster;
class Level;
class SpecialItem;

// Everything that sits on a cell. The board never asks an item what kind it is to decide a rule:
// it asks through these operations and tells the item what happens to it. Every removal passes
// once through OnBeforeRemove, the one place where counters drop and gravity starts.
class Item : public engine::Component {
public:
    using CleanUpId = int;

    Item() = default;

    // --- operations, in the order kinds override them
    [[nodiscard]] virtual Cell* CurrentCell() const;
    // Linked both ways with Cell::CurrentItem; either side may be set.
    virtual void SetCurrentCell(Cell* cell);
    virtual void OnBeforeRemove();
    virtual void AfterPoolInit();
    virtual void OnItemCreated(Level& level);
    virtual void OnCellChanged();
    // The item a wrapper releases when it breaks; none for everything else.
    [[nodiscard]] virtual Item* ExtractSubItem() { return nullptr; }
    virtual void OnFallEnded() {}
    [[nodiscard]] virtual bool CanFall() const { return true; }
    [[nodiscard]] virtual bool CanBeEffectedByDiscoBall() const { return true; }
    [[nodiscard]] virtual bool IsSpecialItem() const { return false; }
    [[nodiscard]] virtual bool CanBeCapturedByJelly() const { return false; }
    [[nodiscard]] virtual bool CanBeTapped() const { return true; }
    [[nodiscard]] virtual bool CanBeMatchable() const { return false; }
    [[nodiscard]] virtual bool CanGenerateScoreOnEachTryExplode() const { return false; }
    [[nodiscard]] virtual bool CanBeExplodedBySpecialItem() const { return true; }
    [[nodiscard]] virtual bool CanBeExplodedByBooster() const { return true; }
    [[nodiscard]] virtual MatchType GetMatchType() const { return MatchType::None; }
    [[nodiscard]] virtual ItemType GetItemType() const = 0;
    [[nodiscard]] virtual bool CanShuffle() const { return false; }
    [[nodiscard]] virtual bool CanExplodeDueToExplodeInNeigbour(MatchType /*source*/) const {
        return false;
    }
    // Accepts at most one hit per frame.
    virtual bool TryExplode();
    virtual void RemoveAllLayers() {}
    [[nodiscard]] virtual bool CanBeReplacedByPreLevelBooster() const { return false; }
    [[nodiscard]] virtual bool CanBePaint() const { return false; }
    [[nodiscard]] virtual bool CanCastShadow() const { return false; }
    [[nodiscard]] virtual bool CanShadowDrop() const { return false; }
    [[nodiscard]] virtual int GetScore() const { return kBaseScore; }
    [[nodiscard]] virtual bool CanRaiseScore() const { return _canRaiseScoreOnExplode; }
    virtual void ChangeSorting(Sorting sorting) = 0;
    [[nodiscard]] virtual Sorting GetSorting() const = 0;
    virtual void StartExplode();
    virtual void RemoveSelf();
    virtual void OnBeforeNewLevel();
    // The piece that flies to the goal panel for this item.
    [[nodiscard]] virtual CollectRequest GetCollectItem();
    virtual void StartCollect();
    virtual void PlayExplodeAudio();
    // Shakes the item and sounds the refusal; a running shake completes first, a fall goes on.
    virtual void PlayWrongMove();
    // Called when an item lands on this one.
    virtual void ReactToUpperFall() {}
    virtual void PlayOnExplodeStartedAnimation();
    [[nodiscard]] virtual bool CanShowMatchHint() const { return false; }
    [[nodiscard]] virtual bool CanShowCurrentlyUnderTap() const { return false; }
    // A special item (none for a booster) is about to hit this item's cell, coming from `from`.
    virtual void InformToBeExplodedBySpecialItem(SpecialItem* /*specialItem*/, Direction /*from*/) {
    }

    // --- other operations
    // Fired once when the item is removed; handlers release what they attached to the item.
    CleanUpId SubscribeCleanUpResources(std::function<void()> handler);
    void UnsubscribeCleanUpResources(CleanUpId id);
    // None unless the kind casts a shadow. The shadow component is looked up once and kept.
    [[nodiscard]] IShadowCaster* GetShadowCaster() const;
    void PreventRaiseScore() { _canRaiseScoreOnExplode = false; }
    void AllowRaiseScore() { _canRaiseScoreOnExplode = true; }
    // Completes the wrong-move shake at once (rest pose) and lands a running fall at once.
    void StopOtherAnimations();
    // Completes the wrong-move shake only; a running fall goes on.
    void CompleteWrongMove();
    // Queues a drop into `target` on the item's fall animation (made on the first fall).
    void AppendFallAnimation(Cell& target);
    [[nodiscard]] FallAnimation* CurrentFallAnimation() const;
    // The template's squash-and-stretch on falls; none falls without one.
    [[nodiscard]] FallListener* GetFallListener() const { return _FallListener.Get(); }
    void SetFallListener(FallListener& listener) { _FallListener = listener; }
    void RemoveWrongAnimation() { _wrongAnimation = {}; }
    [[nodiscard]] bool IsWrongMovePlaying() const { return _wrongAnimation.IsActive(); }

    // --- state
    [[nodiscard]] Level* CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(Level* level) { _currentLevel = level; }
    [[nodiscard]] std::int64_t MasterItemExplode() const { return _masterItemExplode; }
    void SetMasterItemExplode(std::int64_t frame) { _masterItemExplode = frame; }
    [[nodiscard]] ExplodeReason ToBeExplodedBy() const { return _toBeExplodedBy; }
    void SetToBeExplodedBy(ExplodeReason reason) { _toBeExplodedBy = reason; }
    [[nodiscard]] bool FilledNewly() const { return _filledNewly; }
    void SetFilledNewly(bool filledNewly) { _filledNewly = filledNewly; }
    [[nodiscard]] std::int64_t LatestExplode() const { return _latestExplode; }
    [[nodiscard]] bool IsFalling() const { return _isFalling; }
    void SetIsFalling(bool falling) { _isFalling = falling; }
    [[nodiscard]] bool ReCycled() const { return _reCycled; }
    // The item's visual root: shaken by a wrong move, scaled inside a frame. Its own object
    // when the template has none.
    [[nodiscard]] engine::GameObject& RelativeContainer() const;
    void SetRelativeContainer(engine::GameObject& container);

    static constexpr int kBaseScore = 10;
    static constexpr std::int64_t kNeverFrame = -1;

private:
    struct CleanUpHandler {
        CleanUpId id;
        std::function<void()> handler;
    };

    bool _createByFactory = false;
    Level* _currentLevel = nullptr;
    engine::Handle<Cell> _currentCell;
    // Frame numbers; -1 is "never", since the engine's first frame is frame 0.
    std::int64_t _masterItemExplode = kNeverFrame;
    ExplodeReason _toBeExplodedBy = ExplodeReason::None;
    bool _filledNewly = false;
    std::int64_t _latestExplode = kNeverFrame;
    bool _isFalling = false;
    // The component that casts the item's shadow, found on first use; it lives on the item's
    // object, so it stays for the item's life (a pooled item's too).
    mutable engine::Handle<engine::Component> _shadowCaster;
    bool _canRaiseScoreOnExplode = true;
    engine::Handle<engine::GameObject> _relativeContainer;
    engine::Sequence _wrongAnimation;
    engine::Handle<FallListener> _FallListener;
    engine::Handle<FallAnimation> _currentFallAnimation;
    bool _reCycled = false;
    std::vector<CleanUpHandler> _cleanUpResources;
    CleanUpId _nextCleanUpId = 1;
};

}  // namespace board
