/*
 * Checks how store settings become an https address and how that address reaches the external
 * opener. The first test feeds hosts and package ids straight to AppDetailsAddress; the next two
 * go through OpenStorePage with a live engine and read back the calls its ExternalOpener recorded;
 * the last starts from JSON text. A refusal shows as a missing address, an Error entry in the log
 * and an empty call list.
 */
#include "dialogs/map/store_page.h"

#include "engine/core/engine.h"
#include "engine/platform/external_opener.h"
#include "engine/util/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dialogs {
namespace {

constexpr const char* kGoodHost = "store.example.com";
constexpr const char* kGoodId = "com.velmora.game";

struct AddressCase {
    const char* name;
    const char* host;
    const char* packageId;
    const char* address;  // none: refused
};

// The two accepted rows cover letters, digits, hyphens and dots in the host, and dots and
// underscores in the id. Each refused row spoils one of the two texts and keeps the other good, so
// the refusal can only come from the spoiled one.
TEST(StorePage, OnlyAPlainHostAndAPackageIdMakeAnHttpsAddress) {
    const AddressCase cases[] = {
        {"the shipped settings", kGoodHost, kGoodId,
         "https://store.example.com/store/apps/details?id=com.velmora.game"},
        {"capitals, digits, hyphens and underscores", "Apps-2.Example.org", "Com.Velmora_2.game",
         "https://Apps-2.Example.org/store/apps/details?id=Com.Velmora_2.game"},
        {"no host", "", kGoodId, nullptr},
        {"a port", "store.example.com:8080", kGoodId, nullptr},
        {"a user", "player@store.example.com", kGoodId, nullptr},
        {"a path", "store.example.com/evil", kGoodId, nullptr},
        {"a query", "store.example.com?x=1", kGoodId, nullptr},
        {"a scheme", "http://store.example.com", kGoodId, nullptr},
        {"an empty label", "store..example.com", kGoodId, nullptr},
        {"a label that starts with a hyphen", "-store.example.com", kGoodId, nullptr},
        {"a shell command", "store.example.com; rm -rf ~", kGoodId, nullptr},
        {"a substitution", "$(reboot)", kGoodId, nullptr},
        {"a space", "store example.com", kGoodId, nullptr},
        {"a letter beyond ASCII", "st\xc3\xb6re.example.com", kGoodId, nullptr},
        {"no package id", kGoodHost, "", nullptr},
        {"a second query key", kGoodHost, "com.velmora.game&ref=1", nullptr},
        {"a space in the id", kGoodHost, "com.velmora game", nullptr},
        {"a slash in the id", kGoodHost, "com/velmora", nullptr},
        {"a line break in the id", kGoodHost, "com.velmora\n", nullptr},
        {"a quote in the id", kGoodHost, "com.velmora'; reboot", nullptr},
    };
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Made inside the loop, the capture counts for this row alone; made outside, errors of
        // earlier rows would add up and break the exact counts of 1 and 0.
        engine::LogCapture log;
        const auto address = AppDetailsAddress({.host = c.host, .packageId = c.packageId});
        if (c.address == nullptr) {
            EXPECT_FALSE(address.has_value());
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        } else {
            // A row refused by mistake compares as "refused" and fails readably, without touching
            // an empty optional.
            EXPECT_EQ(address.value_or("refused"), c.address);
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        }
    }
}

TEST(StorePage, TheOpenerGetsTheAddressAsItsOnlyArgumentAndNoShell) {
    engine::Engine engine;
    const engine::ExternalOpener& opener = engine.GetService<engine::ExternalOpener>();
    EXPECT_TRUE(OpenStorePage({.host = kGoodHost, .packageId = kGoodId}));
    // Must stop the test on an empty list, because front() on an empty vector is undefined.
    ASSERT_EQ(opener.Calls().size(), 1u);
    const engine::OpenerCall& call = opener.Calls().front();
    EXPECT_EQ(call.program, "xdg-open");
    // Comparing the whole vector also fails on an extra argument or an address split in two.
    EXPECT_EQ(call.arguments,
              std::vector<std::string>{
                  "https://store.example.com/store/apps/details?id=com.velmora.game"});
}

TEST(StorePage, ARefusedHostOpensNothing) {
    engine::Engine engine;
    engine::LogCapture log;
    EXPECT_FALSE(OpenStorePage({.host = "store.example.com && reboot", .packageId = kGoodId}));
    EXPECT_TRUE(engine.GetService<engine::ExternalOpener>().Calls().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a plain host name"));
}

TEST(StorePage, SettingsThatAreNotTextsAreLeftEmptyAndOpenNothing) {
    engine::LogCapture log;
    // The number leaves only host empty; packageId is still read. That empty host is then enough
    // for AppDetailsAddress to refuse.
    const StorePageSettings settings =
        StorePageSettings::FromJsonText(R"({"host": 7, "packageId": "com.velmora.game"})", "test");
    EXPECT_EQ(settings.host, "");
    EXPECT_EQ(settings.packageId, "com.velmora.game");
    EXPECT_FALSE(AppDetailsAddress(settings).has_value());
    // Valid JSON, but an array has no named fields to read.
    EXPECT_TRUE(StorePageSettings::FromJsonText("[1]", "test").host.empty());
}

}  // namespace
}  // namespace dialogs
