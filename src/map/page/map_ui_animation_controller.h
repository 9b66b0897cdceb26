#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/math.h"

#include <map>
#include <string>

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace shell {
class CameraSizer;
}

namespace map {

class MapCoinsDisplay;

// Flies coins from a registered place on a paged map into the coin display: a "+n" rises where
// they start, the coins pop in one after another and dive into the display, each counting there
// as it lands. Coins and texts come from the scene's pool (5 and 2 made at the start).
class MapUIAnimationController final : public engine::Component {
public:
    static constexpr float PageHeight = 14.52f;
    static constexpr int kCoinPoolSize = 5;
    static constexpr int kTextPoolSize = 2;
    static constexpr float kTextMinY = -6.0f;
    static constexpr float kTextMaxY = 3.6f;
    static constexpr float kTextRise = 2.0f;
    static constexpr float kTextRiseSeconds = 2.0f;
    static constexpr float kTextFadeInSeconds = 1.0f;
    static constexpr float kTextFadeOutAt = 1.5f;
    static constexpr float kTextFadeOutSeconds = 0.5f;
    static constexpr float kCoinSpreadX = 0.75f;
    static constexpr float kCoinSpreadY = 0.4f;
    static constexpr float kCoinStagger = 0.1f;
    static constexpr float kCoinPopSeconds = 0.3f;
    static constexpr float kCoinWait = 0.1f;
    static constexpr float kCoinFlightSeconds = 1.3f;
    static constexpr float kCoinOvershoot = 1.2f;

    // Only with a camera sizer set.
    void Start() override;

    // `count` coins from the place registered as `key`; an unknown key flies nothing.
    void StartCoinCollectAnimation(int count, const std::string& key);

    engine::Handle<shell::CameraSizer> CurrentCameraSizer;
    const engine::Prefab* CollectCoinReferenceTemplate = nullptr;
    const engine::Prefab* CollectCoinTextReferenceTemplate = nullptr;
    engine::Handle<engine::GameObject> CoinCollectPosition;
    engine::Handle<engine::GameObject> Container;
    engine::Handle<MapCoinsDisplay> CoinBarDisplay;
    std::map<std::string, engine::Handle<engine::GameObject>> PositionDictionary;
    float scale = 1.0f;

private:
    void FlyText(int count, engine::Vec3 from);
    void FlyCoin(int index, engine::Vec3 from, engine::Vec3 to);
};

}  // namespace map
