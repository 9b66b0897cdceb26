#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The texts of the current language, by key, from assets/strings/<code>.json (one flat JSON
// object of key -> text). A table is read on the first lookup after the language changes. A key
// the table lacks (or a missing or broken table) logs once and reads as the key itself, so the
// screen shows what to add instead of nothing.
class Localization final {
public:
    static constexpr std::string_view kDefaultLanguage = "en";
    static constexpr std::string_view kStringsFolder = "strings/";

    [[nodiscard]] static const std::string& Language();
    // Switches the table; the next lookup reads the new one.
    static void SetLanguage(std::string_view code);
    // Whether `code` names a table under assets. Only short codes of letters, digits, '-' and '_'
    // can: the code comes from stored settings and must never reach outside the strings folder.
    [[nodiscard]] static bool HasLanguage(std::string_view code);
    // The table for `code` when there is one, else the default language.
    static void SetLanguageOrDefault(std::string_view code);
    [[nodiscard]] static std::string Text(std::string_view key);
    // The culture numbers are written in: a language code ("tr", "de_DE", "pt-BR"), kept apart
    // from the texts' language, which falls back to English without a table of its own while the
    // player's numbers still group their way. A code of no known culture groups as English does.
    static void SetCulture(std::string_view code);
    [[nodiscard]] static std::string_view GroupSeparator();
    // Back to the default language and culture with nothing read (tests).
    static void Reset();
};

// `value` with the culture's group separators and no decimals ("1,234,567"; "1.234.567" in
// Turkish).
[[nodiscard]] std::string FormatGroupedNumber(long long value);

// `text` with its numbered slots filled, each number grouped as FormatGroupedNumber writes it:
// the first "{0}" takes numbers[0], the first "{1}" numbers[1], ...; a slot the text lacks is
// skipped, so a translation may leave one out.
[[nodiscard]] std::string FillNumberSlots(std::string text,
                                          std::initializer_list<long long> numbers);

}  // namespace engine
