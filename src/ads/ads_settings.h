#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace ads {

// How the stand-in services behave (the "standIn" object of the file).
struct StandInAdsSettings {
    // Every load fails, so the back-off and the "Video is Loading" message can be seen.
    bool failLoads = false;
    // How long a stand-in full-screen ad plays.
    float adSeconds = 5.0f;
    // Ask for consent on screen until the player has allowed ads once.
    bool askConsent = true;
};

// The ad unit ids and service keys, which belong to the build, not the code: they are read from
// a JSON file in the assets folder, each key missing there keeping its empty default. None of
// them is ever written to the log except the unit id of a failed medium rectangle.
struct AdsSettings {
    static constexpr std::string_view kFile = "ads/ads_settings.json";

    std::string mediationSdkKey;
    std::string mediationRewardID;
    std::string mediationInterstitalID;
    std::string mediationBannerID;
    std::string mediationNativeID;  // the medium rectangle
    std::string mediationOpenAppId;
    std::string mobileAdsAppID;  // not used by the control; kept with the service's settings
    std::string rewardMobileAdsId;
    std::string interstitalMobileAdsId;
    std::string bannerAdUnitId;
    std::string attributionApiKey;
    StandInAdsSettings standIn;

    // An unreadable file or a value of the wrong type gives a log line and the defaults.
    [[nodiscard]] static AdsSettings Read(const std::filesystem::path& file);
    [[nodiscard]] static AdsSettings FromJsonText(std::string_view text, std::string_view where);
};

}  // namespace ads
