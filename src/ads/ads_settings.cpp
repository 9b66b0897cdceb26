/*
 * Turns the ads JSON file into an AdsSettings. Read loads the text and passes it to FromJsonText,
 * which parses it, copies the string entries through one key table and then has ReadStandIn
 * overlay the nested object. Each entry is judged alone, so a bad one costs a warning and its own
 * default, not the rest.
 */
#include "ads/ads_settings.h"

#include "engine/storage/files.h"
#include "engine/util/log.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>

namespace ads {
namespace {
// Ties a JSON key to the member it fills, so one loop can read them all; a new text setting needs
// a field and a row.
struct SettingKey {
    std::string_view key;
    std::string AdsSettings::*field;
};
// Keys match exactly, letter case included (some end in `ID`, others in `Id`). The count is
// written out and has to follow the rows: a spare entry would hold an empty key and a null member
// pointer.
constexpr std::array<SettingKey, 11> kSettingKeys{{
    {"mediationSdkKey", &AdsSettings::mediationSdkKey},
    {"mediationRewardID", &AdsSettings::mediationRewardID},
    {"mediationInterstitalID", &AdsSettings::mediationInterstitalID},
    {"mediationBannerID", &AdsSettings::mediationBannerID},
    {"mediationNativeID", &AdsSettings::mediationNativeID},
    {"mediationOpenAppId", &AdsSettings::mediationOpenAppId},
    {"mobileAdsAppID", &AdsSettings::mobileAdsAppID},
    {"rewardMobileAdsId", &AdsSettings::rewardMobileAdsId},
    {"interstitalMobileAdsId", &AdsSettings::interstitalMobileAdsId},
    {"bannerAdUnitId", &AdsSettings::bannerAdUnitId},
    {"attributionApiKey", &AdsSettings::attributionApiKey},
}};
constexpr std::string_view kStandInKey = "standIn";
constexpr float kMaxAdSeconds = 60.0f;

// Touches only the fields that have a valid entry. A missing key is silent, a wrong one is logged.
void ReadStandIn(const nlohmann::json& json, std::string_view where, StandInAdsSettings& standIn) {
    const auto found = json.find(kStandInKey);
    if (found == json.end()) return;
    if (!found->is_object()) {
        engine::LogWarning("ads: ", where, ": \"", kStandInKey, "\" is not an object; ignored");
        return;
    }
    auto flag = [&](std::string_view key, bool& value) {
        const auto entry = found->find(key);
        if (entry == found->end()) return;
        // The type is tested first because get<bool> throws on any other type; 1 and "true" are
        // both refused.
        if (entry->is_boolean()) {
            value = entry->get<bool>();
        } else {
            engine::LogWarning("ads: ", where, ": \"", key, "\" is not true or false; ignored");
        }
    };
    flag("failLoads", standIn.failLoads);
    flag("askConsent", standIn.askConsent);
    const auto seconds = found->find("adSeconds");
    // This leaves the whole function, so a setting read further down would be skipped whenever
    // adSeconds is absent.
    if (seconds == found->end()) return;
    // Both bounds are allowed and whole numbers count: 0, 5 and 60 pass, while 60.5 or "5" keeps
    // the default.
    if (seconds->is_number() && seconds->get<double>() >= 0.0 &&
        seconds->get<double>() <= kMaxAdSeconds) {
        standIn.adSeconds = seconds->get<float>();
    } else {
        engine::LogWarning("ads: ", where, ": \"adSeconds\" is not a number of seconds from 0 to ",
                           kMaxAdSeconds, "; ignored");
    }
}

}  // namespace

AdsSettings AdsSettings::Read(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) {
        engine::LogWarning("ads: cannot read ", file.string(), "; ads run without unit ids");
        return {};
    }
    return FromJsonText(*text, file.string());
}

AdsSettings AdsSettings::FromJsonText(std::string_view text, std::string_view where) {
    // With exceptions off, a syntax error or empty text comes back as a discarded value.
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Valid JSON of another shape, such as [], is turned away here too.
    if (json.is_discarded() || !json.is_object()) {
        engine::LogWarning("ads: ", where, " is not a JSON object; ads run without unit ids");
        return {};
    }
    AdsSettings settings;
    for (const SettingKey& entry : kSettingKeys) {
        const auto found = json.find(entry.key);
        if (found == json.end()) continue;
        // A null counts as a wrong type, not as a missing key.
        if (!found->is_string()) {
            // The value itself stays out of the log: it may be a key.
            engine::LogWarning("ads: ", where, ": \"", entry.key, "\" is not a text; left empty");
            continue;
        }
        settings.*entry.field = found->get<std::string>();
    }
    ReadStandIn(json, where, settings.standIn);
    return settings;
}

}  // namespace ads
