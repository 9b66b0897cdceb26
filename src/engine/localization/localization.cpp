/*
 * Looks up texts by key in one JSON table per language and formats grouped numbers. Language and
 * culture are set apart: the first picks the table, the second only the group separator. Changing
 * the language just drops the loaded texts, and the next Text call reads the new file. The state
 * is one static table with no locking. A missing file, one that isn't a JSON object or a missing
 * key leads to a logged warning and the key itself as the text.
 */
#include "engine/localization/localization.h"

#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/util/log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <system_error>

namespace engine {
namespace {

// Group separators by language. The space-grouping cultures use a no-break space, so that a
// number never breaks across lines.
struct CultureGrouping {
    std::string_view language;
    std::string_view separator;
};
constexpr std::string_view kEnglishSeparator = ",";
constexpr std::string_view kNoBreakSpace = "\u00A0";
// Matched by lower-case language code; a language without a row gets the English comma.
constexpr auto kCultureGroupings = std::to_array<CultureGrouping>({
    {"en", kEnglishSeparator},
    {"ja", ","},
    {"ko", ","},
    {"zh", ","},
    {"he", ","},
    {"th", ","},
    {"hi", ","},
    {"ms", ","},
    {"tr", "."},
    {"de", "."},
    {"es", "."},
    {"it", "."},
    {"pt", "."},
    {"nl", "."},
    {"id", "."},
    {"da", "."},
    {"el", "."},
    {"ro", "."},
    {"hr", "."},
    {"sl", "."},
    {"sr", "."},
    {"vi", "."},
    {"fr", kNoBreakSpace},
    {"ru", kNoBreakSpace},
    {"pl", kNoBreakSpace},
    {"uk", kNoBreakSpace},
    {"cs", kNoBreakSpace},
    {"sk", kNoBreakSpace},
    {"sv", kNoBreakSpace},
    {"fi", kNoBreakSpace},
    {"nb", kNoBreakSpace},
    {"no", kNoBreakSpace},
    {"hu", kNoBreakSpace},
    {"bg", kNoBreakSpace},
});

// "pt-BR", "de_DE.UTF-8" and "TR" name the languages "pt", "de" and "tr".
std::string LanguageOfCulture(std::string_view code) {
    const std::size_t end = code.find_first_of("-_.@");
    std::string language(code.substr(0, end));
    std::transform(language.begin(), language.end(), language.begin(), [](char c) {
        // tolower is undefined for most negative values, which a plain char can hold.
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return language;
}

struct Table {
    std::string language{Localization::kDefaultLanguage};
    std::string_view groupSeparator = kEnglishSeparator;
    std::optional<std::map<std::string, std::string, std::less<>>> texts;  // none: not read yet
    // Keys already warned about, so a text asked for on every frame logs once.
    std::set<std::string, std::less<>> reportedMissing;
};

Table& State() {
    static Table table;
    return table;
}

void Load(Table& table) {
    // Set before reading: after a failure the table is empty but counts as read, so Text doesn't
    // go back to the file and warn on each call.
    table.texts.emplace();
    const std::string relative =
        std::string(Localization::kStringsFolder) + table.language + ".json";
    const std::optional<std::string> bytes = ReadFile(Paths::Asset(relative));
    if (!bytes) {
        LogWarning("localization: ", relative, " is missing; texts show their keys");
        return;
    }
    const auto json = nlohmann::json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        LogWarning("localization: ", relative, " is not a JSON object; texts show their keys");
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            LogWarning("localization: ", relative, ": \"", key, "\" is not a string; skipped");
            continue;
        }
        table.texts->emplace(key, value.get<std::string>());
    }
}

}  // namespace

const std::string& Localization::Language() {
    return State().language;
}

void Localization::SetLanguage(std::string_view code) {
    Table& table = State();
    if (table.language == code) return;
    table.language = std::string(code);
    table.texts.reset();
    table.reportedMissing.clear();
}

bool Localization::HasLanguage(std::string_view code) {
    constexpr std::size_t kLongestCode = 16;
    if (code.empty() || code.size() > kLongestCode) return false;
    // Without slashes or dots the code stays one file name inside the strings folder.
    const bool plain = std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
    if (!plain) return false;
    // With an error code, a failed file check gives false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(
        Paths::Asset(std::string(kStringsFolder) + std::string(code) + ".json"), error);
}

void Localization::SetLanguageOrDefault(std::string_view code) {
    if (HasLanguage(code)) {
        SetLanguage(code);
        return;
    }
    LogInfo("localization: no \"", code, "\" table; using ", kDefaultLanguage);
    // The default isn't checked first, so without its file the texts show their keys.
    SetLanguage(kDefaultLanguage);
}

std::string Localization::Text(std::string_view key) {
    Table& table = State();
    if (!table.texts) Load(table);
    if (const auto found = table.texts->find(key); found != table.texts->end())
        return found->second;
    // emplace reports true only for a new key, which limits the warning to once per key until the
    // set is cleared.
    if (table.reportedMissing.emplace(key).second)
        LogWarning("localization: \"", key, "\" has no ", table.language, " text; showing the key");
    return std::string(key);
}

// "pt-BR" becomes "pt" and groups with a dot; an unknown "xx" gets the comma.
void Localization::SetCulture(std::string_view code) {
    const std::string language = LanguageOfCulture(code);
    const auto found =
        std::find_if(kCultureGroupings.begin(), kCultureGroupings.end(),
                     [&](const CultureGrouping& row) { return row.language == language; });
    State().groupSeparator =
        found != kCultureGroupings.end() ? found->separator : kEnglishSeparator;
}

std::string_view Localization::GroupSeparator() {
    return State().groupSeparator;
}

void Localization::Reset() {
    State() = Table{};
}

// -1234567 has count 7; a separator goes in where 6 and 3 digits are left, giving -1,234,567 in
// English. The sign is skipped in the text, so the lowest long long needs no negation.
std::string FormatGroupedNumber(long long value) {
    const std::string digits = fmt::format("{}", value);
    const std::string_view separator = Localization::GroupSeparator();
    const std::size_t start = value < 0 ? 1 : 0;
    const std::size_t count = digits.size() - start;
    std::string grouped = digits.substr(0, start);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) grouped += separator;
        grouped += digits[start + i];
    }
    return grouped;
}

// Number n goes into the first "{n}": "{0}/{1}" with 5 and 1200 gives "5/1,200" in English. A
// later repeat of the same slot stays as it is.
std::string FillNumberSlots(std::string text, std::initializer_list<long long> numbers) {
    int index = 0;
    for (const long long number : numbers) {
        // Doubled braces are fmt's escape, so index 0 gives "{0}". The index moves on even when
        // the slot is absent from the text.
        const std::string slot = fmt::format("{{{}}}", index++);
        const std::size_t at = text.find(slot);
        if (at == std::string::npos) continue;
        const std::string_view whole = text;
        // The new string is complete before the assignment, so the views into text stay valid
        // while they are read.
        text = fmt::format("{}{}{}", whole.substr(0, at), FormatGroupedNumber(number),
                           whole.substr(at + slot.size()));
    }
    return text;
}

}  // namespace engine
