/*
 * Writes preference files with awkward contents, opens them through Preferences and checks which
 * values survive, what is logged and what is left on disk. Reading is forgiving in steps: numbers
 * are clamped to int, a bad or nested value costs just its own key, and a file that is no single
 * JSON object gives an empty set. Each case has a temporary folder of its own, so moved files and
 * saves cannot leak into the next. The log capture is set up before Preferences is constructed, as
 * loading happens there.
 */
#include "engine/storage/preferences.h"

#include "engine/storage/files.h"
#include "engine/util/log.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

namespace engine {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// Owns a fresh folder and removes it with everything inside. Copying is ruled out because two
// owners would delete the same folder.
class PreferencesFile final {
public:
    PreferencesFile() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "velmora-prefs-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs a mutable string and _dir is set
        // after it. ADD_FAILURE is used because the ASSERT macros contain a return, which a
        // constructor cannot have.
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create " << pattern;
        _dir = pattern;
    }
    ~PreferencesFile() {
        std::error_code error;
        // The overload with an error code doesn't throw on a filesystem error, which matters in a
        // destructor.
        std::filesystem::remove_all(_dir, error);
    }
    PreferencesFile(const PreferencesFile&) = delete;
    PreferencesFile& operator=(const PreferencesFile&) = delete;

    [[nodiscard]] std::filesystem::path Path() const { return _dir / Preferences::kFileName; }
    // A failed ASSERT returns from Write alone; the test that called it goes on.
    void Write(std::string_view text) const { ASSERT_TRUE(WriteFileAtomically(Path(), text)); }

private:
    std::filesystem::path _dir;
};

// Fractions are cut towards zero, so 12.9 gives 12 and -3.7 gives -3. 18446744073709551615 is 2^64
// - 1, too big even for a signed 64-bit integer, and must still clamp to the top instead of
// wrapping to -1.
TEST(Preferences, StoredNumbersBeyondIntReadAsTheNearestInt) {
    const struct {
        const char* stored;
        int expected;
    } cases[] = {
        {"42", 42},
        {"99999999999", kIntMax},
        {"-99999999999", kIntMin},
        {"18446744073709551615", kIntMax},
        {"1e300", kIntMax},
        {"-1e300", kIntMin},
        {"2147483647.5", kIntMax},
        {"12.9", 12},
        {"-3.7", -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PreferencesFile file;
        file.Write(std::string("{\"n\": ") + c.stored + "}");
        const Preferences preferences(file.Path());
        EXPECT_EQ(preferences.GetInt("n", -1), c.expected);
    }
}

TEST(Preferences, DeeplyNestedFileKeepsOnlyTopLevelScalars) {
    // Deep enough that a parser recursing once per bracket could run out of stack. Sound keys
    // stand on both sides of the value, so skipping it must also find its exact end.
    constexpr int kDepth = 200'000;
    const std::string deep = std::string(kDepth, '[') + std::string(kDepth, ']');
    PreferencesFile file;
    file.Write("{\"coins\": 7, \"deep\": " + deep +
               ", \"name\": \"ann\", \"nested\": {\"coins\": 1}, \"ratio\": 0.5}");

    LogCapture capture;
    Preferences preferences(file.Path());
    EXPECT_EQ(preferences.GetInt("coins"), 7);
    EXPECT_EQ(preferences.GetString("name"), "ann");
    EXPECT_EQ(preferences.GetFloat("ratio"), 0.5f);
    EXPECT_FALSE(preferences.HasKey("deep"));
    EXPECT_FALSE(preferences.HasKey("nested"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "nested values"));

    // Saving writes back what was kept, so the untouched name has to survive next to the changed
    // number.
    preferences.SetInt("coins", 8);
    ASSERT_TRUE(preferences.Save());
    const Preferences reloaded(file.Path());
    EXPECT_EQ(reloaded.GetInt("coins"), 8);
    EXPECT_EQ(reloaded.GetString("name"), "ann");
}

TEST(Preferences, FileThatIsNotOneObjectStartsEmpty) {
    // Two of these contain a readable "a": one object is not closed, the other is followed by a
    // second one. Neither may let its value through.
    const char* const cases[] = {"[1, 2]", "7", "{\"a\": 1", "{\"a\": 1} {}", "not json"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        PreferencesFile file;
        file.Write(text);
        LogCapture capture;
        const Preferences preferences(file.Path());
        EXPECT_FALSE(preferences.HasKey("a"));
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "is not a JSON object"));
    }
}

// Files set aside: the ".corrupt-" copies beside the preferences.
int SetAsideCopies(const std::filesystem::path& file) {
    // Matches on the name as a prefix, since something follows ".corrupt-" in the names of the
    // copies.
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().starts_with(file.filename().string() + ".corrupt-"))
            ++copies;
    }
    return copies;
}

TEST(Preferences, AFileOutsideHandsReplacedIsReadWithinBoundsAndSetAside) {
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* logged;
    } cases[] = {
        {"a FIFO, which would hang the start",
         [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         "not a regular file"},
        {"a link to an endless device",
         [](const std::filesystem::path& path) {
             // Reading /dev/zero doesn't reach an end of file, so waiting for one would not
             // finish.
             std::filesystem::create_symlink("/dev/zero", path);
         },
         "not a regular file"},
        {"a file past the bound",
         [](const std::filesystem::path& path) {
             // 2 << 20 is 2,097,152 characters, twice the bound of 1,048,576. The text is valid
             // JSON, so size is the one thing against it.
             std::ofstream(path) << "{\"a\": \"" << std::string(2 << 20, 'x') << "\"}";
         },
         "more than the 1048576 allowed"},
        {"not one object", [](const std::filesystem::path& path) { std::ofstream(path) << "[1"; },
         "is not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PreferencesFile file;
        c.make(file.Path());
        LogCapture capture;
        Preferences preferences(file.Path());
        EXPECT_FALSE(preferences.HasKey("a"));
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, c.logged));
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "moved it to"));
        EXPECT_EQ(SetAsideCopies(file.Path()), 1);
        // The next save writes a sound file where the odd one was.
        preferences.SetInt("a", 1);
        ASSERT_TRUE(preferences.Save());
        EXPECT_EQ(Preferences(file.Path()).GetInt("a"), 1);
    }
}

TEST(Preferences, AKeyWithABadValueIsDroppedAlone) {
    PreferencesFile file;
    // Three values break JSON's rules: tru is no literal, 012 has a leading zero and \x is no
    // escape. Sound keys stand before, between and after them, so recovery has to resume at the
    // right place each time.
    file.Write(R"({"coins": 7, "typo": tru, "name": "ann", "octal": 012, "bad": "\x", "r": 0.5})");
    LogCapture capture;
    const Preferences preferences(file.Path());
    EXPECT_EQ(preferences.GetInt("coins"), 7);
    EXPECT_EQ(preferences.GetString("name"), "ann");
    EXPECT_EQ(preferences.GetFloat("r"), 0.5f);
    for (const char* dropped : {"typo", "octal", "bad"}) {
        SCOPED_TRACE(dropped);
        EXPECT_FALSE(preferences.HasKey(dropped));
    }
    // One message names the dropped keys in the order of the file.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, R"("typo", "octal", "bad")"));
    // The file as a whole is still one object, so it stays where it is.
    EXPECT_EQ(SetAsideCopies(file.Path()), 0);
}

}  // namespace
}  // namespace engine
