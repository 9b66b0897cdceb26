#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween_sequence.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class GameObject;
class Prefab;
class TextLabel;
}  // namespace engine

namespace map {

// The header's coin counter: the coins held less those still on their way to it, shown again
// whenever either changes, so a purchase or a spend shows in its own frame even when the loop
// sleeps right after it.
class MapCoinsDisplay final : public engine::Component {
public:
    static constexpr float kHitScale = 0.9f;
    static constexpr float kHitHalfSeconds = 0.1f;
    static constexpr int kCoinParticlePoolSize = 5;
    static constexpr float kCoinParticleSeconds = 1.0f;

    void Start() override;
    void OnDestroy() override;

    void Refresh();
    // A coin landed: it counts at once; the counter bumps and sparkles at most every second
    // frame, each sparkle a pooled particle given back after a second.
    void PlayHitAnimation(int amount);

    engine::Handle<engine::TextLabel> CoinText;
    engine::Handle<engine::GameObject> CoinTransform;
    // The sparkle a landing coin makes; none: no sparkle.
    const engine::Prefab* CoinCollectParticle = nullptr;

private:
    engine::Sequence hitSeq;
    std::int64_t lastFrame = -2;
    std::shared_ptr<const std::function<void()>> _shownCoinsWatch;
};

// The burst a landing coin makes on the counter.
[[nodiscard]] const engine::Prefab& CoinCollectParticleTemplate();

}  // namespace map
