#pragma once
#include "board/core/effect_holds.h"
#include "board/core/item_factory.h"
#include "board/core/special_item.h"
#include "board/kinds/match_type.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/util/math.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class ParticleSystem;
}  // namespace engine
namespace board {
class Cell;
class Grid;
class SpriteSlot;
}  // namespace board
namespace shell {
class ZorelFxColorChange;
}

namespace items {

class ParticlePlayer;

// A hue shift for colour-change materials: degrees, then saturation and brightness factors.
struct HueColor {
    int ChangeHue = 0;
    float ColorSaturation = 1.0f;
    float Brightness = 1.0f;
};

// The disco ball a group of nine or more leaves, of the group's colour. Set off, it sends a ray
// every 0.05 s, in a shuffled order, to each item of its colour; the targets wobble until the
// rays end, then all are hit in one frame and the ball raises one score. Gravity stays paused
// until 0.4 s after that score; the ball lingers as an empty effect before going to its pool.
class DiscoBallItem : public board::SpecialItem, public board::IColoredSpecialItem {
public:
    static constexpr HueColor HueYellow{302, 2.0f, 1.52f};
    static constexpr HueColor HueRed{360, 1.0f, 1.0f};
    static constexpr HueColor HueBlue{149, 1.02f, 1.45f};
    static constexpr HueColor HueGreen{241, 1.02f, 1.03f};
    static constexpr HueColor HuePurple{40, 1.0f, 0.88f};
    static constexpr HueColor HueOrange{320, 1.26f, 1.6f};
    static constexpr engine::Vec3 ParticleStartOffset{0.2f, -0.2f, 0.0f};
    static constexpr engine::Vec3 ParticleEndOffset{0.15f, -0.2f, 0.0f};

    static constexpr int kScore = 1000;
    static constexpr float kTargetsAfterSeconds = 0.1f;
    static constexpr float kRayIntervalSeconds = 0.05f;
    static constexpr float kRayFlightSeconds = 0.2f;
    static constexpr float kAfterRaysSeconds = 0.5f;
    static constexpr float kStartExplodeSeconds = 0.65f;
    static constexpr float kFallsResumeSeconds = 0.4f;
    static constexpr float kLingerSeconds = 2.6f;
    static constexpr float kWobbleDegrees = 7.0f;
    static constexpr float kWobbleQuarterSeconds = 0.05f;

    void OnBeforeRemove() override;
    void AfterPoolInit() override;
    void OnDisable() override;
    [[nodiscard]] board::ItemType GetItemType() const override {
        return board::ItemType::DiscoBall;
    }
    [[nodiscard]] int GetScore() const override { return kScore; }
    [[nodiscard]] bool CanCastShadow() const override { return true; }
    engine::Routine ExplodeCells() override;
    void PlaySpecialItemCreationAnimation() override;
    virtual void DoDie();
    virtual engine::Routine DoDiscoExpldoes(std::vector<engine::Handle<board::Cell>> cells);

    // --- IColoredSpecialItem
    void SetEffectiveColor(board::MatchType color) override { SetTintColor(color); }
    [[nodiscard]] board::MatchType EffectiveColor() const override { return EffectiveItemType; }
    void SetTintColor(board::MatchType color);
    [[nodiscard]] static const HueColor& HueOf(board::MatchType color);

    // --- set by the template
    // One sprite per cube colour, in colour order.
    void SetLooks(std::span<const std::string_view> looks);

    [[nodiscard]] int Score() const { return _score; }
    // The targets of the running (or last) explosion, in ray order.
    [[nodiscard]] std::vector<engine::Handle<board::Cell>> TargetCells() const;
    [[nodiscard]] bool RaysEnded() const { return _raysEnded; }

    board::MatchType EffectiveItemType = board::MatchType::Yellow;
    // The explosion's look, set by the template: its sparkles, the glow under the ball while it
    // goes off, the spinning look (recoloured by the ball's hue) with its animator, the speed
    // streaks (recoloured brighter), and the sparkles of the start and of the blast's build-up.
    std::vector<engine::Handle<engine::ParticleSystem>> ExplodeParticleRenderers;
    engine::Handle<engine::GameObject> UseParticle;
    engine::Handle<shell::ZorelFxColorChange> AnimationSpriteColor;
    engine::Handle<shell::ZorelFxColorChange> SpeedEffectColor;
    engine::Handle<engine::Animator> ExplodeAnimator;
    engine::Handle<board::SpriteSlot> ExplodeSpriteRenderer;
    engine::Handle<engine::ParticleSystem> StartAnimationParticle;
    engine::Handle<engine::ParticleSystem> StartExplodeParticle;

    static constexpr float kSpeedEffectSaturation = 2.0f;
    static constexpr float kSpeedEffectBrightness = 2.0f;
    static constexpr int kExplodeSpriteOrderOffset = 2000;

protected:
    // Starts a ray the pool handed out (not yet playing).
    virtual void PlayRayParticle(ParticlePlayer& ray);
    // A ray has left for target `index`; the routine waits for it and reacts to the arrival.
    virtual engine::Routine OnRayReached(std::size_t index, engine::Tween rayMove);
    // Waits while the ray is in flight (its move, or its flight time when it has none).
    static engine::Routine WaitForRay(engine::Tween rayMove);
    // The target item while it is still the one chosen (not removed or recycled since).
    [[nodiscard]] board::Item* LiveTarget(std::size_t index) const;
    [[nodiscard]] board::Cell* TargetCell(std::size_t index) const;
    // Gravity and the mechanic count the routine took; given back once.
    void ReleaseFallHolds() { _fallHolds.Release(); }

private:
    struct Target {
        engine::Handle<board::Cell> cell;
        engine::Handle<board::Item> item;
        board::Item::CleanUpId subscription = 0;
        bool gone = false;  // the item was removed or recycled since it was chosen
    };

    void ChooseTargets();
    void MoveRay(std::size_t index);
    void ForgetTargets();
    engine::Routine Die();

    // The explode look over the ball's sprite order: the spinning look, then its sparkles.
    void SortExplodeLook();
    void StopStartParticles();
    void DropRaySource();

    std::vector<std::string_view> _looks;
    bool _raysEnded = false;
    // The board, taken when the explosion starts; none once the ball goes.
    board::Grid* currentGrid = nullptr;
    // The rays' own sound source, on the ball while its rays fly.
    engine::Handle<engine::AudioSource> _raySource;
    int _score = 0;
    engine::Vec3 _ballPosition;
    std::vector<Target> _targets;
    std::vector<engine::Handle<ParticlePlayer>> _rays;
    board::EffectHolds _fallHolds;
    std::uint32_t _explosionSerial = 0;  // tells this explosion's removal handlers from older ones
};

}  // namespace items
