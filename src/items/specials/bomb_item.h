#pragma once
#include "board/core/special_item.h"
#include "engine/core/object.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace board {
class Cell;
}
namespace engine {
class ParticleSystem;
}

namespace items {

// The bomb a group of seven or eight leaves: it hits the 3 x 3 square around it in one frame,
// raises one score for itself and its victims and goes back to its pool. A bomb hit by another
// bomb's blast waits _explodeDelay first, so chains ripple outwards.
class BombItem : public board::SpecialItem {
public:
    static constexpr int kScore = 500;
    static constexpr float kChainDelaySeconds = 0.1f;
    static constexpr float kParticleToBlastSeconds = 0.1f;
    static constexpr float kBlastToReleaseSeconds = 0.05f;
    static constexpr int kBlastSize = 1;

    void AfterPoolInit() override;
    [[nodiscard]] board::ItemType GetItemType() const override { return board::ItemType::Bomb; }
    [[nodiscard]] int GetScore() const override { return kScore; }
    [[nodiscard]] bool CanCastShadow() const override { return true; }
    // The sprite one order over the row's, its sparks one more; under a combo hint, the base's.
    void ChangeSorting(board::Sorting sorting) override;
    // The sorting it was last given (the row's), not its sprite's.
    [[nodiscard]] board::Sorting GetSorting() const override;
    engine::Routine ExplodeCells() override;
    virtual void PlayExplodeParticle();

    // The (2 size + 1)² square around the bomb's cell, clipped to the board, column by column.
    [[nodiscard]] std::vector<engine::Handle<board::Cell>> GetNeigbours(int size) const;
    void MarkShouldExplodeAtLeast2(board::Item& item);
    void ExplodeMoreIfNeeded();

    void SetLooks(std::span<const std::string_view> looks);
    [[nodiscard]] float ExplodeDelay() const { return _explodeDelay; }

    // The fuse's idle sparks, set by the template; they play while the bomb waits on the board.
    engine::Handle<engine::ParticleSystem> Particle1;
    engine::Handle<engine::ParticleSystem> Particle2;
    engine::Handle<engine::ParticleSystem> Particle3;

private:
    float _explodeDelay = kChainDelaySeconds;
    std::vector<engine::Handle<board::Item>> MoreEffectedItems;
    std::vector<std::string_view> _bombSprites;
    std::optional<board::Sorting> _sorting;
};

}  // namespace items
