/*
 * Checks the two-part timestamp DoubleDate, which pairs an offline date with an optional online
 * one, and the VelmoraDateTime functions that build and store such pairs. Most DoubleDate tests
 * use offsets in seconds from one base instant, so an expected result can be worked out by hand.
 * Tests that depend on the current time or on stored data create a TempPlayerData first, whose
 * clock starts at that same instant and stands still until a test advances it. What
 * VelmoraDateTime stores is read back through SimpleDbPropertyDao in the text form that the first
 * test pins down.
 */
#include "persistence/clock/double_date.h"

#include "engine/util/log.h"
#include "fixtures/persistence/temp_player_data.h"
#include "persistence/clock/velmora_date_time.h"
#include "persistence/tables/simple_db_property_dao.h"

#include <gtest/gtest.h>

#include <chrono>

namespace persistence {
namespace {

using std::chrono::seconds;
using test::TempPlayerData;

// The result is dereferenced without a check, so pass only seconds that lie inside the date range.
DateTime At(std::int64_t unixSeconds) {
    return *DateTime::FromUnixSeconds(unixSeconds);
}

constexpr std::int64_t k2020 = 1'577'836'800;  // 2020-01-01 00:00:00 UTC

TEST(DoubleDate, TextFormRoundTrips) {
    const DoubleDate offline(At(k2020));
    EXPECT_EQ(offline.AsString(), "0 1577836800");
    EXPECT_EQ(DoubleDate("0 1577836800"), offline);
    EXPECT_FALSE(DoubleDate("0 1577836800").IsOnlineDateSet());

    // The constructor takes the offline date first, while the text puts the online seconds first,
    // with 0 for an unset online half.
    const DoubleDate both(At(k2020), At(k2020 + 90));
    EXPECT_EQ(both.AsString(), "1577836890 1577836800");
    EXPECT_EQ(DoubleDate(both.AsString()), both);

    // A default pair is written with a large negative offline value, not as "0 0", and must still
    // count as not set when read back.
    EXPECT_EQ(DoubleDate().AsString(), "0 -62135596800");
    EXPECT_TRUE(DoubleDate(DoubleDate().AsString()).IsNotSet());
}

TEST(DoubleDate, ParsingOddTexts) {
    // Text that is not a number still splits at the blank: the offline half reads as 0 seconds and
    // the online half counts as unset.
    const DoubleDate words("abc def");
    EXPECT_FALSE(words.IsOnlineDateSet());
    EXPECT_EQ(words.OfflineDate, At(0));
    EXPECT_TRUE(DoubleDate("1577836800").IsNotSet());  // no blank
    EXPECT_TRUE(DoubleDate("").IsNotSet());
    EXPECT_FALSE(DoubleDate("-5 10").IsOnlineDateSet());
}

TEST(DoubleDate, OutOfRangeSecondsFallBackToTheCurrentUtcTime) {
    TempPlayerData data;
    engine::LogCapture capture;
    const DoubleDate parsed("0 999999999999999");
    // The fallback takes its time from the fixture's clock, which is why the exact date can be
    // expected.
    EXPECT_EQ(parsed.OfflineDate, DateTime::FromSystem(TempPlayerData::kStart));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "outside the date range"));
}

// Ten million ticks make a second, so 5'000'000 is exactly half. The base second is even: +0.5 s
// goes down to it, +1.5 s goes up to +2, and -1.5 s goes down to -2. A single tick past the half
// is enough to round up.
TEST(DoubleDate, SecondsRoundHalfToEven) {
    const struct {
        std::int64_t ticksAfter2020;
        std::int64_t seconds;
    } cases[] = {
        {4'999'999, k2020},      {5'000'000, k2020},  {5'000'001, k2020 + 1},
        {15'000'000, k2020 + 2}, {-5'000'000, k2020}, {-15'000'000, k2020 - 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticksAfter2020);
        EXPECT_EQ((At(k2020) + TimeSpan(c.ticksAfter2020)).RoundedUnixSeconds(), c.seconds);
    }
}

// Without online dates, only the device's step back counts: 29 s passes and 30 s does not. With
// both online dates set, the step back of the online date and the growth of the gap between the
// halves are limited separately. The row with 121 s back has a gap of 241 s, but a gap of 899 s
// passes further down, so it is the online step that makes it fail.
TEST(DoubleDate, CompareWithDiffThresholds) {
    const struct {
        const char* name;
        DoubleDate before;
        DoubleDate after;
        bool sane;
    } cases[] = {
        {"device 29 s back", DoubleDate(At(k2020)), DoubleDate(At(k2020 - 29)), true},
        {"device 30 s back", DoubleDate(At(k2020)), DoubleDate(At(k2020 - 30)), false},
        {"device forward a day", DoubleDate(At(k2020)), DoubleDate(At(k2020 + 86'400)), true},
        {"online 121 s back", DoubleDate(At(k2020), At(k2020)),
         DoubleDate(At(k2020 + 120), At(k2020 - 121)), false},
        {"online 119 s back, drift 239 s", DoubleDate(At(k2020), At(k2020)),
         DoubleDate(At(k2020 + 120), At(k2020 - 119)), true},
        {"drift grew 899 s", DoubleDate(At(k2020), At(k2020)),
         DoubleDate(At(k2020 + 899), At(k2020)), true},
        {"drift grew 900 s", DoubleDate(At(k2020), At(k2020)),
         DoubleDate(At(k2020 + 900), At(k2020)), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DoubleDate::CompareWithDiff(c.before, c.after), c.sane);
    }
}

// A date up to 29 s ahead still counts as smaller; from 30 s on it does not. When both pairs have
// an online date, those decide with a limit of 120 s, so the offline lead of 500 s below has no
// effect.
TEST(DoubleDate, SmallerThanToleratesASmallLead) {
    const DoubleDate base(At(k2020));
    EXPECT_TRUE(DoubleDate(At(k2020 + 20)).SmallerThan(base));
    EXPECT_FALSE(DoubleDate(At(k2020 + 40)).SmallerThan(base));
    EXPECT_FALSE(DoubleDate(At(k2020 + 30)).SmallerThan(base));
    const DoubleDate online(At(k2020), At(k2020));
    EXPECT_TRUE(DoubleDate(At(k2020 + 500), At(k2020 + 119)).SmallerThan(online));
    EXPECT_FALSE(DoubleDate(At(k2020), At(k2020 + 120)).SmallerThan(online));
    EXPECT_FALSE(DoubleDate(At(k2020)).SmallerThan(DoubleDate()));
}

TEST(DoubleDate, ArithmeticUsesOnlineHalvesOnlyWhenBothHaveThem) {
    DoubleDate a(At(k2020 + 100), At(k2020 + 1000));
    const DoubleDate b(At(k2020), At(k2020 + 10));
    // Both online halves are set, so the result is 1000 - 10; the next line lacks one and falls
    // back to the offline 100 - 0.
    EXPECT_EQ(a - b, seconds(990));
    EXPECT_EQ(a - DoubleDate(At(k2020)), seconds(100));
    // The shift applies to both halves, so Diff, online minus offline, changes only if one half is
    // unset or moved alone.
    a.SubstractTime(seconds(100));
    EXPECT_EQ(a, DoubleDate(At(k2020), At(k2020 + 900)));
    EXPECT_FLOAT_EQ(a.Diff(), 900.0f);
    DoubleDate offlineOnly(At(k2020));
    offlineOnly.AddTime(seconds(5));
    // Adding time must not turn an unset online half into a date.
    EXPECT_FALSE(offlineOnly.IsOnlineDateSet());
    EXPECT_EQ(offlineOnly.OfflineDate, At(k2020 + 5));
    EXPECT_EQ(DoubleDate(At(k2020), At(k2020 + 90)).ToString(),
              "Online: 2020-01-01 00:01:30, Offline: 2020-01-01 00:00:00 with Diff: 90");
}

TEST(VelmoraDateTime, WithoutATrustedTimeNowIsTheDeviceClockAndNothingIsStored) {
    TempPlayerData data;
    const DoubleDate now = VelmoraDateTime::Now();
    EXPECT_FALSE(now.IsOnlineDateSet());
    EXPECT_EQ(now.OfflineDate, At(k2020));
    EXPECT_FALSE(VelmoraDateTime::SaveCurrentTimeAsLatest());
    EXPECT_EQ(SimpleDbPropertyDao::Instance().FindValueByKey("key_chc"), std::nullopt);

    SimpleDbPropertyDao::Instance().UpdateOrCreateValueByKey("key_chc", "1 2");
    VelmoraDateTime::ResetTime();  // a copy left by an older build goes
    EXPECT_EQ(SimpleDbPropertyDao::Instance().FindValueByKey("key_chc"), std::nullopt);
}

TEST(VelmoraDateTime, RecordTimeTellsWhenTheClockWentBack) {
    TempPlayerData data;
    VelmoraDateTime::SetOnlineTime(At(k2020 + 50));
    EXPECT_EQ(VelmoraDateTime::Now(), DoubleDate(At(k2020), At(k2020 + 50)));
    EXPECT_FALSE(VelmoraDateTime::RecordTime());  // nothing stored yet: stores now
    EXPECT_EQ(SimpleDbPropertyDao::Instance().FindValueByKey("key_chc"), "1577836850 1577836800");

    // The online time moves along with the device clock: 600 s later both stored numbers have
    // grown by 600.
    data.Clock().Advance(seconds(600));
    EXPECT_FALSE(VelmoraDateTime::RecordTime());
    EXPECT_EQ(SimpleDbPropertyDao::Instance().FindValueByKey("key_chc"), "1577837450 1577837400");

    // The pair stored just above is the reference, and 60 s back on the device clock is enough for
    // true.
    data.Clock().Advance(-seconds(60));
    EXPECT_TRUE(VelmoraDateTime::RecordTime());
}

}  // namespace
}  // namespace persistence
