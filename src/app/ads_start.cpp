#include "app/ads_start.h"

#include "ads/ads_control.h"
#include "ads/ads_settings.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/storage/paths.h"

namespace app {

void StartAds() {
    engine::Engine& engine = engine::Engine::Current();
    engine::GameObject& object = engine.CreateGameObject("AdsControl");
    engine.DontDestroyOnLoad(object);
    (void)object.AddComponent<ads::AdsControl>(
        ads::AdsSettings::Read(engine::Paths::Asset(ads::AdsSettings::kFile)),
        ads::AdsControl::Backends{});
}

}  // namespace app
