/*
 * Builds the objects behind the run's ads and wires them together. StartAds reads the settings,
 * then makes one screen object and shares it between the consent service and both networks, so the
 * placements of both are tracked in one place. It hands these services to the ad control, and
 * gives the analytics component a way to ask that control for consent. Both components sit on
 * objects kept across scene loads.
 */
#include "app/ads_start.h"

#include "ads/ads_control.h"
#include "ads/ads_settings.h"
#include "ads/attribution_service.h"
#include "ads/game_analytic.h"
#include "ads/stand_in_ad_consent.h"
#include "ads/stand_in_ad_network.h"
#include "ads/stand_in_ad_screen.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/storage/paths.h"
#include "engine/storage/preferences.h"
#include "shell/buttons/sprite_button_listener.h"

#include <memory>
#include <string>
#include <string_view>

namespace app {
namespace {

// Set once the player has allowed the stand-in ads; a "not now" asks again next run.
constexpr std::string_view kConsentKey = "StandInAdsConsent";
// A stand-in fills a request this long after it was made.
constexpr float kStandInLoadSeconds = 0.5f;

bool& AskConsent() {
    static bool ask = false;
    return ask;
}

std::unique_ptr<ads::StandInAdNetwork> StandInNetwork(
    const char* name, const ads::StandInAdsSettings& settings,
    const std::shared_ptr<ads::StandInAdScreen>& screen) {
    auto network = std::make_unique<ads::StandInAdNetwork>(
        name, ads::StandInAdNetwork::Switches{.loadSeconds = kStandInLoadSeconds,
                                              .showSeconds = settings.adSeconds,
                                              .failLoads = settings.failLoads});
    network->SetPresenter(screen);
    return network;
}

}  // namespace

// Has to be called before StartAds, which reads the flag once while it builds the consent service;
// a later change does not reach that service.
void SetAdsConsentPrompt(bool ask) {
    AskConsent() = ask;
}

void StartAds() {
    engine::Engine& engine = engine::Engine::Current();
    ads::AdsSettings settings =
        ads::AdsSettings::Read(engine::Paths::Asset(ads::AdsSettings::kFile));
    auto screen = std::make_shared<ads::StandInAdScreen>();
    const bool allowedBefore = engine::Preferences::Instance().GetInt(kConsentKey) == 1;
    // The form is required when the run allows prompts, the settings ask for it and no earlier yes
    // is stored. A stored 1 is what counts as a yes.
    auto consent = std::make_unique<ads::StandInAdConsent>(ads::StandInAdConsent::Switches{
        .formRequired = AskConsent() && settings.standIn.askConsent && !allowedBefore});
    consent->SetPresenter(screen, [](bool allowed) {
        if (!allowed) return;
        engine::Preferences::Instance().SetInt(kConsentKey, 1);
        (void)engine::Preferences::Instance().Save();
    });
    ads::AdsControl::Backends backends{
        .consent = std::move(consent),
        .mobileAds = StandInNetwork("mobile-ads", settings.standIn, screen),
        .mediation = StandInNetwork("mediation", settings.standIn, screen)};

    // A stand-in panel plays the part of the ad's own full-screen window, which keeps the back
    // key from the game while it shows.
    shell::SpriteButtonListener::SetScreenOwnedQuery(
        [] { return ads::StandInAdPanel::AnyShowing(); });

    // Copied out now because `settings` is moved into the ad control below, before the analytics
    // component needs the key.
    std::string attributionKey = settings.attributionApiKey;
    engine::GameObject& object = engine.CreateGameObject("AdsControl");
    engine.DontDestroyOnLoad(object);
    (void)object.AddComponent<ads::AdsControl>(std::move(settings), std::move(backends));

    engine::GameObject& analytic = engine.CreateGameObject("GameAnalytic");
    engine.DontDestroyOnLoad(analytic);
    (void)analytic.AddComponent<ads::GameAnalytic>(
        std::move(attributionKey), ads::FileAttributionService::InDataFolder(), [] {
            // The control is looked up at each call rather than captured, so the answer follows
            // its current state, and is no consent when there is no control.
            const ads::AdsControl* control = ads::AdsControl::Instance();
            return control != nullptr && control->HasAdConsent();
        });
}

}  // namespace app
