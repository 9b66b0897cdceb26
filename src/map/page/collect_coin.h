#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/util/math.h"

#include <string_view>

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace map {

// A coin of the map's coin flight: each time it is enabled its spin starts a little into its
// cycle (so a handful never turn in step) and it brightens from a dull gold to white.
class CollectCoin final : public engine::Component {
public:
    static constexpr std::string_view kCollectState = "CoinCollectAnimation";
    static constexpr float kMaxStartFraction = 0.1f;
    static constexpr engine::Color kStartColor{0.396f, 0.365f, 0.212f, 0.0f};
    static constexpr float kBrightenSeconds = 0.5f;

    void OnEnable() override;

    engine::Handle<engine::Animator> CoinAnimator;
    engine::Handle<engine::SpriteRenderer> CoinSpriteRenderer;

private:
    engine::Tween _brighten;
};

}  // namespace map
