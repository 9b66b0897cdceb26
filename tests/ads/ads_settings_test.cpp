/*
 * Checks how the ads settings are read from JSON text and from a file, and that bad input costs no
 * more than the values concerned. A missing or unusable value falls back to its default and a
 * warning goes to the log, which LogCapture collects for the checks. The last test reads the file
 * shipped with the game, so a key left out or given the wrong type there fails here.
 */
#include "ads/ads_settings.h"

#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/util/log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace {

using ads::AdsSettings;

TEST(AdsSettings, ReadsTheUnitIdsAndKeys) {
    const AdsSettings settings = AdsSettings::FromJsonText(
        R"({"mediationSdkKey": "sdk", "mediationRewardID": "reward", "bannerAdUnitId": "banner",
            "mediationNativeID": "mrec"})",
        "test");
    EXPECT_EQ(settings.mediationSdkKey, "sdk");
    EXPECT_EQ(settings.mediationRewardID, "reward");
    EXPECT_EQ(settings.bannerAdUnitId, "banner");
    EXPECT_EQ(settings.mediationNativeID, "mrec");
    // A key absent from the text leaves its field empty.
    EXPECT_EQ(settings.interstitalMobileAdsId, "");
}

TEST(AdsSettings, StandInSwitchesComeFromTheirObject) {
    struct Case {
        const char* json;
        ads::StandInAdsSettings expected;
        bool warns;
    };
    // Expected {} stands for the defaults: a wrong type, a negative or too long time, or a standIn
    // that is no object falls back to them with a warning. An absent standIn gives the same
    // defaults silently.
    const Case cases[] = {
        {R"({})", {}, false},
        {R"({"standIn": {"failLoads": true, "adSeconds": 2.5, "askConsent": false}})",
         {.failLoads = true, .adSeconds = 2.5f, .askConsent = false},
         false},
        {R"({"standIn": {"failLoads": "yes", "adSeconds": -1}})", {}, true},
        {R"({"standIn": {"adSeconds": 600}})", {}, true},
        {R"({"standIn": true})", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::LogCapture log;
        const ads::StandInAdsSettings read = AdsSettings::FromJsonText(c.json, "test").standIn;
        EXPECT_EQ(read.failLoads, c.expected.failLoads);
        EXPECT_EQ(read.adSeconds, c.expected.adSeconds);
        EXPECT_EQ(read.askConsent, c.expected.askConsent);
        // Whatever is logged counts as a warning here, so valid rows must log nothing at all.
        EXPECT_EQ(!log.Lines().empty(), c.warns);
    }
}

TEST(AdsSettings, BadValuesAreLoggedWithoutTheirContent) {
    engine::LogCapture log;
    const AdsSettings settings = AdsSettings::FromJsonText(
        R"({"mediationSdkKey": 12345678, "mediationOpenAppId": "open"})", "test.json");
    // A number where a string belongs empties that one field, while its valid neighbour is still
    // read.
    EXPECT_EQ(settings.mediationSdkKey, "");
    EXPECT_EQ(settings.mediationOpenAppId, "open");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "test.json: \"mediationSdkKey\""));
    // The warning names the file and the key but never the value, since these fields hold SDK
    // keys.
    EXPECT_FALSE(log.Contains("12345678"));

    const AdsSettings broken = AdsSettings::FromJsonText("[1, 2", "broken.json");
    EXPECT_EQ(broken.mediationOpenAppId, "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "broken.json is not a JSON object"));
}

TEST(AdsSettings, MissingFileGivesEmptySettings) {
    engine::LogCapture log;
    const AdsSettings settings = AdsSettings::Read("/nonexistent/ads_settings.json");
    EXPECT_EQ(settings.mediationRewardID, "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cannot read"));
}

TEST(AdsSettings, ShippedFileNamesEveryKey) {
    const std::optional<std::string> text =
        engine::ReadFile(engine::Paths::Asset(AdsSettings::kFile));
    ASSERT_TRUE(text.has_value());
    // With exceptions turned off, a parse error gives a discarded value, which the is_object()
    // check then rejects.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_TRUE(json.is_object());
    for (const char* key :
         {"mediationSdkKey", "mediationRewardID", "mediationInterstitalID", "mediationBannerID",
          "mediationNativeID", "mediationOpenAppId", "mobileAdsAppID", "rewardMobileAdsId",
          "interstitalMobileAdsId", "bannerAdUnitId"}) {
        SCOPED_TRACE(key);
        // This has to stop the test: json is const, and operator[] on a const object is undefined
        // for a missing key.
        ASSERT_TRUE(json.contains(key));
        EXPECT_TRUE(json[key].is_string());
    }
    engine::LogCapture log;
    (void)AdsSettings::Read(engine::Paths::Asset(AdsSettings::kFile));
    EXPECT_EQ(log.Lines().size(), 0u);
}

}  // namespace
