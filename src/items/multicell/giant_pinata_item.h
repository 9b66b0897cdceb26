#pragma once
#include "board/core/sprite_slot.h"
#include "engine/core/object.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween_sequence.h"
#include "items/multicell/multi_cell_item.h"
#include "items/multicell/repeat_hit_guard.h"

#include <utility>

namespace items {

// A big donkey pinata hanging over a 2x2 square. Blasts beside it do nothing; a special item or
// a booster swings it, and its third counted hit bursts it. One special item passing over
// several of its cells counts once, a booster once per 0.2 s.
class GiantPinataItem final : public MultiCellItem {
public:
    // The swing a hit starts, by where it came from ("DIRECTION"; 0 while none plays).
    enum class Swing : int { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };

    [[nodiscard]] board::ItemType GetItemType() const override {
        return board::ItemType::GiantPinata;
    }
    [[nodiscard]] bool CanFall() const override { return false; }
    [[nodiscard]] int GetScore() const override { return kScore; }
    [[nodiscard]] bool PartReactsToNeighbour(board::MatchType /*source*/) const override {
        return false;
    }
    [[nodiscard]] bool PartTakesShadow(const PartItem& part) const override;
    void InformToBeExplodedBySpecialItem(board::SpecialItem* specialItem,
                                         board::Direction from) override;
    void InformFromPart(PartItem& part, board::SpecialItem* specialItem,
                        board::Direction from) override;
    bool TryExplode() override;
    void StartExplode() override;
    void StartCollect() override;
    void PlayExplodeAudio() override;
    void ChangeSorting(board::Sorting sorting) override;
    [[nodiscard]] board::Sorting GetSorting() const override { return _sorting; }
    [[nodiscard]] board::CollectRequest GetCollectItem() override;

    void SetDonkey(board::SpriteSlot& donkey) { _donkey = donkey; }
    // The confetti of each swing, by the swing it goes with, and the burst of the third hit.
    struct Particles {
        engine::Handle<engine::ParticleSystem> toDown;
        engine::Handle<engine::ParticleSystem> toLeft;
        engine::Handle<engine::ParticleSystem> toRight;
        engine::Handle<engine::ParticleSystem> toUp;
        engine::Handle<engine::ParticleSystem> final;
    };
    void SetParticles(Particles particles) { _particles = std::move(particles); }
    [[nodiscard]] const Particles& GetParticles() const { return _particles; }
    [[nodiscard]] int HitsCounted() const { return _explodeNo; }
    [[nodiscard]] Swing CurrentSwing() const { return _direction; }
    // The swing a hit from `from` starts.
    [[nodiscard]] static Swing SwingFrom(board::Direction from);

    static constexpr int kScore = 5000;
    static constexpr int kHitsToBurst = 3;
    static constexpr int kDonkeyOrderOffset = 270;

private:
    void StartSwing(Swing swing);
    void PlaySwingParticle(Swing swing);
    void PlayFinalParticle();
    void ShowDonkeyLook();

    board::Direction _lastDirection = board::Direction::None;
    RepeatHitGuard _repeats;
    bool _justExploded = false;
    int _explodeNo = 0;
    int _state = 0;
    Swing _direction = Swing::None;
    bool _exploded = false;
    bool _inExplode = false;
    engine::Handle<board::SpriteSlot> _donkey;
    engine::Sequence _swing;
    Particles _particles;
    board::Sorting _sorting;
};

}  // namespace items
