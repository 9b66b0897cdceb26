/*
 * Checks text lookup by key in per-language JSON tables, and the filling of numbered slots in a
 * text. The fixture points Paths at a temporary folder, so a table written there is the one
 * Localization loads on lookup; the shipped-table test resets Paths instead and reads the default
 * assets. Localization and Paths are static state, so tests reset them to stay independent.
 * LogCapture shows the warnings that go with a fallback.
 */
#include "engine/localization/localization.h"

#include "engine/storage/paths.h"
#include "engine/util/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

// A temporary assets folder holding the given string tables.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization::Reset();
        // The strings folder has to exist before WriteTable, since an ofstream doesn't create
        // directories.
        std::filesystem::create_directories(_dir / "strings");
        Paths::SetAssetsDir(_dir);
    }
    void TearDown() override {
        Localization::Reset();
        Paths::Reset();
        std::filesystem::remove_all(_dir);
    }
    void WriteTable(const char* language, const char* json) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the table is complete for the next lookup.
        std::ofstream(_dir / "strings" / (std::string(language) + ".json")) << json;
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path _dir =
        std::filesystem::temp_directory_path() / ("velmora-strings-" + std::to_string(::getpid()));
};

TEST_F(LocalizationTest, TextsComeFromTheCurrentLanguagesTable) {
    WriteTable("en", R"({"QuitDialog_Title": "Leave level?"})");
    WriteTable("tr", R"({"QuitDialog_Title": "Bölümden çık?"})");
    EXPECT_EQ(Localization::Language(), "en");
    EXPECT_EQ(Localization::Text("QuitDialog_Title"), "Leave level?");
    Localization::SetLanguage("tr");
    EXPECT_EQ(Localization::Text("QuitDialog_Title"), "Bölümden çık?");
}

struct BadTableCase {
    const char* name;
    const char* json;  // null: no file
    // A part of the warning that the lookup must log.
    const char* logged;
};
const BadTableCase kBadTables[] = {
    {"missing table", nullptr, "is missing"},
    {"not JSON", "{oops", "not a JSON object"},
    {"not an object", "[1, 2]", "not a JSON object"},
    {"key not in the table", R"({"Other": "x"})", "\"Title\" has no en text"},
    {"text not a string", R"({"Title": 3})", "is not a string"},
};

TEST_F(LocalizationTest, ABadTableOrMissingKeyShowsTheKeyAndSaysWhy) {
    for (const BadTableCase& c : kBadTables) {
        SCOPED_TRACE(c.name);
        // Each case starts without a loaded table and without a file, so the result can't come
        // from the case before it.
        Localization::Reset();
        std::filesystem::remove(_dir / "strings" / "en.json");
        if (c.json != nullptr) WriteTable("en", c.json);
        LogCapture log;
        EXPECT_EQ(Localization::Text("Title"), "Title");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged));
    }
}

TEST_F(LocalizationTest, AMissingKeyIsReportedOnce) {
    WriteTable("en", "{}");
    LogCapture log;
    (void)Localization::Text("Title");
    (void)Localization::Text("Title");
    // The second lookup of the same key adds no warning, so a text asked for again and again
    // doesn't fill the log.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(LocalizationShipped, TheEnglishTableHasTheDialogTexts) {
    Localization::Reset();
    Paths::Reset();
    LogCapture log;
    for (const char* key :
         {"GenericMessageDialog_Ok", "QuitDialog_Title", "QuitDialog_Yes", "QuitDialog_No",
          "Lose1Live", "QuitText", "LostDialog_Message", "LostDialog_Retry", "NoLives_Title",
          "NoLives_Message", "EgoDialog_Title", "EgoDialog_Info", "EgoDialog_Free",
          "EgoDialog_CoinsShortTitle", "EgoDialog_CoinsShortMessage"}) {
        SCOPED_TRACE(key);
        // A missing key comes back as itself, so a text that differs from its key proves the entry
        // exists.
        EXPECT_NE(Localization::Text(key), key);
    }
    // Its text is its key: only the warning would tell it missing.
    (void)Localization::Text("Level");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    Localization::Reset();
}

TEST(FillNumberSlots, FillsTheFirstOfEachNumberedSlotAndSkipsMissingOnes) {
    struct Case {
        const char* text;
        // The list's numbers live as long as the case only because cases is brace-initialised in
        // place; a copied Case would not extend their life.
        std::initializer_list<long long> numbers;
        const char* expected;
    };
    // The slot number picks from the list, so {1} takes the second number wherever it stands. Only
    // the first {0} is replaced, and a slot without a number stays as written.
    const Case cases[] = {
        {"Level {0} is coming", {42}, "Level 42 is coming"},
        {"{1} of {0}", {3, 10}, "10 of 3"},
        {"no slot here", {7}, "no slot here"},
        {"only {1}", {1, 2}, "only 2"},
        {"{0} and {0}", {5}, "5 and {0}"},
        {"big {0}", {9223372036854775807LL}, "big 9,223,372,036,854,775,807"},
        {"{0}", {}, "{0}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FillNumberSlots(c.text, c.numbers), c.expected);
    }
}

TEST(FillNumberSlots, GroupsItsNumbersAsThePlayersCultureDoes) {
    Localization::Reset();
    EXPECT_EQ(FillNumberSlots("Earn Coins {0}/{1}", {1500, 1600}), "Earn Coins 1,500/1,600");
    // The culture changes only the group separator, here from a comma to a dot: 1500 becomes
    // 1.500.
    Localization::SetCulture("tr");
    EXPECT_EQ(FillNumberSlots("Earn Coins {0}/{1}", {1500, 1600}), "Earn Coins 1.500/1.600");
    EXPECT_EQ(Localization::Language(), Localization::kDefaultLanguage)
        << "the culture of numbers leaves the texts' language alone";
    Localization::Reset();
    EXPECT_EQ(Localization::GroupSeparator(), ",");
}

}  // namespace
}  // namespace engine
