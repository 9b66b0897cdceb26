#pragma once
#include "engine/core/object.h"
#include "items/item_maker.h"
#include "items/obstacles/explode_aware_item.h"
#include "items/obstacles/item_animation.h"

#include <string_view>

namespace items {

// An oyster: a hit opens it, and a second hit in the same move or the next breaks it; a move
// that ends without a hit on it closes it again. It pays out a pearl to its goal.
class OysterItem final : public FrontWhileAnimatingItem<ExplodeAwareItem> {
public:
    [[nodiscard]] board::ItemType GetItemType() const override { return board::ItemType::Oyster; }
    [[nodiscard]] bool CanExplodeDueToExplodeInNeigbour(
        board::MatchType /*source*/) const override {
        return true;
    }
    [[nodiscard]] int GetScore() const override { return kScore; }
    [[nodiscard]] bool CanCastShadow() const override { return true; }
    void AfterPoolInit() override;
    bool TryExplode() override;
    [[nodiscard]] board::CollectRequest GetCollectItem() override;
    void PlayOnExplodeStartedAnimation() override;
    void ExplosionOccured(int moveCount) override;

    [[nodiscard]] bool IsOpen() const { return _state == State::Open; }
    void SetAnimator(engine::Animator& animator) { _currentAnimator = animator; }

    static constexpr int kScore = 500;
    // The pearl flies over the board's rows, the lower ones on top.
    static constexpr int kPearlOrderBase = 1490;
    static constexpr std::string_view kClosedSprite = "sprites/obstacles/oyster_closed.svg";
    static constexpr std::string_view kOpenSprite = "sprites/obstacles/oyster_open.svg";
    static constexpr std::string_view kOpenState = "Base Layer.OysterOpenAnimation";
    static constexpr std::string_view kCloseState = "Base Layer.OysterCloseAnimation";

private:
    enum class State { Closed, Open };

    void ChangeState(State state);

    // The level's moves left at the last counted hit; -1 before the first.
    int _latestTriggeredCount = -1;
    State _state = State::Closed;
    engine::Handle<engine::Animator> _currentAnimator;
};

// Relays the oyster animations' start and end to the oyster.
class OysterItemAnimationController final : public engine::Component {
public:
    void SetOyster(OysterItem& oyster) { _oyster = oyster; }
    void AnimationStarted();
    void AnimationEnded();

private:
    engine::Handle<OysterItem> _oyster;
};

// A closed oyster from its template under `container`.
board::Item* MakeOysterItem(const board::ItemDescription& description,
                            engine::GameObject& container);

}  // namespace items
