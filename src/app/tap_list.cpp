#include "app/tap_list.h"

#include <charconv>
#include <optional>
#include <variant>

#include <fmt/format.h>

namespace app {
namespace {

constexpr std::string_view kSpaces = " \t\n";

// A whole number of digits only (no sign), or none.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || text.front() == '-' || error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

// One "FRAME:COLUMN,ROW" token, or the message for it.
std::variant<ScriptedTap, std::string> ParseTap(std::string_view token) {
    const std::size_t colon = token.find(':');
    const std::size_t comma = token.find(',', colon == std::string_view::npos ? 0 : colon);
    if (colon == std::string_view::npos || comma == std::string_view::npos ||
        token.find_first_of(":,", comma + 1) != std::string_view::npos) {
        return fmt::format("\"{}\" is not FRAME:COLUMN,ROW", token);
    }
    const std::optional<int> frame = WholeNumber(token.substr(0, colon));
    const std::optional<int> column = WholeNumber(token.substr(colon + 1, comma - colon - 1));
    const std::optional<int> row = WholeNumber(token.substr(comma + 1));
    if (!frame) return fmt::format("\"{}\": the frame is not a whole number", token);
    if (!column) return fmt::format("\"{}\": the column is not a whole number", token);
    if (!row) return fmt::format("\"{}\": the row is not a whole number", token);
    if (*frame < 1) return fmt::format("\"{}\": frames count from 1", token);
    return ScriptedTap{.frame = *frame, .column = *column, .row = *row};
}

}  // namespace

TapListParse ParseTapList(std::string_view text) {
    TapListParse parsed;
    std::size_t pos = text.find_first_not_of(kSpaces);
    while (pos != std::string_view::npos) {
        const std::size_t end = text.find_first_of(kSpaces, pos);
        const std::string_view token =
            text.substr(pos, end == std::string_view::npos ? end : end - pos);
        pos = text.find_first_not_of(kSpaces, end == std::string_view::npos ? text.size() : end);
        auto tap = ParseTap(token);
        if (auto* message = std::get_if<std::string>(&tap)) {
            parsed.error = std::move(*message);
            return parsed;
        }
        const ScriptedTap& next = std::get<ScriptedTap>(tap);
        if (!parsed.taps.empty() && next.frame < parsed.taps.back().frame + kFramesPerTap) {
            parsed.error =
                next.frame <= parsed.taps.back().frame
                    ? fmt::format("\"{}\" is not after the tap before it; list taps in frame order",
                                  token)
                    : fmt::format(
                          "\"{}\" is {} frame after the tap before it; a tap takes {} "
                          "frames (press, release)",
                          token, next.frame - parsed.taps.back().frame, kFramesPerTap);
            return parsed;
        }
        parsed.taps.push_back(next);
    }
    if (parsed.taps.empty()) {
        parsed.error = "the list is empty (taps are FRAME:COLUMN,ROW, e.g. \"40:3,4 100:5,0\")";
    }
    return parsed;
}

std::string FormatTapList(std::span<const ScriptedTap> taps) {
    std::string text;
    for (const ScriptedTap& tap : taps) {
        if (!text.empty()) text += ' ';
        text += fmt::format("{}:{},{}", tap.frame, tap.column, tap.row);
    }
    return text;
}

}  // namespace app
