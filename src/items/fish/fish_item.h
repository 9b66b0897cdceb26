#pragma once
#include "board/core/bubble_controller.h"
#include "board/core/sprite_based_item.h"
#include "engine/particles/particle_system.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween_sequence.h"
#include "items/item_maker.h"

#include <string_view>

namespace items {

inline constexpr std::string_view kFishSprite = "sprites/fish/fish.svg";
inline constexpr std::string_view kFishSleepSprite = "sprites/fish/fish_sleep.svg";

// A fish that stays on the board for good: every hit (any blast beside it, a special item, a
// booster) throws a bubble onto a random free cell, until the bubble goal has all it needs.
class FishItem final : public board::SpriteBasedItem, public board::BubbleGenerator {
public:
    [[nodiscard]] board::ItemType GetItemType() const override { return board::ItemType::Fish; }
    [[nodiscard]] bool CanFall() const override { return false; }
    [[nodiscard]] bool CanExplodeDueToExplodeInNeigbour(
        board::MatchType /*source*/) const override {
        return true;
    }
    [[nodiscard]] int GetScore() const override { return 0; }
    // Starts a throw at most once a frame; the fish itself never goes.
    bool TryExplode() override;
    void OnItemCreated(board::Level& level) override;
    void AfterPoolInit() override;
    void ChangeSorting(board::Sorting sorting) override;

    // 0 faces right (tile 93), 1 faces left (tile 94).
    void SetDirection(int direction);
    [[nodiscard]] int GetDirection() const { return _direction; }
    void Sleep() override;
    void OnThrowAnimationComplete();
    [[nodiscard]] bool IsSleeping() const { return _isSleeping; }
    [[nodiscard]] bool IsPlayingAnimation() const { return _isPlayingAnimation; }

    static constexpr int kSortingOffset = 50;
    static constexpr int kSortingPerColumn = 10;

    // Puffs from the fish's mouth as a bubble leaves; turned round with a fish facing left.
    engine::Handle<engine::ParticleSystem> ThrowParticle;

private:
    engine::Routine ThrowRoutine();
    void PlayThrowState();
    void PlaySleepState();

    int _generatedBubbleCount = 1;
    int _generateBubbleInterval = 1;
    int _counter = 0;
    int _direction = 0;
    bool _isSleeping = false;
    bool _isPlayingAnimation = false;
    engine::Sequence _look;
};

// A fish from its template under `container`, facing right for tile 93 and left for 94.
board::Item* MakeFishItem(const board::ItemDescription& description, engine::GameObject& container);

}  // namespace items
