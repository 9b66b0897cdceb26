#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween_sequence.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class GameObject;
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

    void Start() override;
    void OnDestroy() override;

    void Refresh();
    // A coin landed: it counts at once; the counter bumps at most every second frame.
    void PlayHitAnimation(int amount);

    engine::Handle<engine::TextLabel> CoinText;
    engine::Handle<engine::GameObject> CoinTransform;

private:
    engine::Sequence hitSeq;
    std::int64_t lastFrame = -2;
    std::shared_ptr<const std::function<void()>> _shownCoinsWatch;
};

}  // namespace map
