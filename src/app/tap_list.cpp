/*
 * Turns the text of tap, press and key lists into typed entries, and writes tap and press lists
 * back as text. Text is split into tokens, each token is parsed and checked alone, and then its
 * frame is compared with the entry before it. Taps and presses share one parser, with a Grammar
 * supplying the words for its messages; keys have a simpler loop of their own. The first problem
 * ends the parse with a message that quotes the token. What comes out is in rising frame order,
 * which the code that plays the lists depends on.
 */
#include "app/tap_list.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <variant>

namespace app {
namespace {

constexpr std::string_view kSpaces = " \t\n";

// A number read from a list: `tooLarge` when its digits make more than an int holds.
struct Number {
    // Empty for any text that gives no usable number; tooLarge then tells an overflow from text
    // that is no number at all.
    std::optional<int> value;
    bool tooLarge = false;
};

// A whole number of digits only (no sign).
Number WholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // This check comes before the overflow one because from_chars passes over all the digits even
    // when they overflow: "99999999999" is too large, but "99999999999x" is not a number. The
    // minus is refused by hand, since from_chars accepts it for an int; a plus it does not accept.
    if (text.empty() || text.front() == '-' || last != end) return {};
    if (error == std::errc::result_out_of_range) return {.tooLarge = true};
    if (error != std::errc()) return {};
    return {.value = value};
}

// How a list names its entries and their two numbers.
struct Grammar {
    std::string_view entry;    // "tap"
    std::string_view entries;  // "taps"
    std::string_view pair;     // "COLUMN,ROW"
    std::string_view first;    // "column"
    std::string_view second;   // "row"
    std::string_view example;
};

constexpr Grammar kTaps{"tap", "taps", "COLUMN,ROW", "column", "row", "40:3,4 100:5,0"};
constexpr Grammar kPresses{"press", "presses", "X,Y", "x", "y", "60:270,880 120:40,200"};

struct Entry {
    int frame = 0;
    int first = 0;
    int second = 0;
    std::optional<WindowPoint> to;  // a drag's end (presses only)
    int frames = kFramesPerTap;     // held from its frame on
};

// One "FRAME:A,B" token, or the message for it; a press may end in ">X2,Y2", a drag.
std::variant<Entry, std::string> ParseEntry(std::string_view token, const Grammar& grammar,
                                            bool dragsAllowed) {
    if (const std::size_t arrow = token.find('>');
        dragsAllowed && arrow != std::string_view::npos) {
        // The part before the arrow is parsed as a plain press, with drags off so that the call
        // goes only one level deep. "60:10,20>110,20" gives frame 60 and start (10,20), then the
        // end (110,20). A second arrow stays in the end's text and fails there as a number.
        auto start = ParseEntry(token.substr(0, arrow), grammar, false);
        if (std::holds_alternative<std::string>(start)) return start;
        const std::string_view end = token.substr(arrow + 1);
        const std::size_t comma = end.find(',');
        if (comma == std::string_view::npos)
            return fmt::format("\"{}\": a drag ends at X,Y after '>'", token);
        const Number x = WholeNumber(end.substr(0, comma));
        const Number y = WholeNumber(end.substr(comma + 1));
        if (!x.value || !y.value) return fmt::format("\"{}\": a drag ends at X,Y after '>'", token);
        Entry drag = std::get<Entry>(start);
        drag.to = WindowPoint{*x.value, *y.value};
        // The press, the moves and the release, as FeedPress queues them.
        drag.frames = kDragMoveFrames + 2;
        return drag;
    }
    const std::size_t colon = token.find(':');
    // The comma is looked for from the colon on, so "1,2:3" is refused. In "40:3,4" the colon is
    // at 2 and the comma at 4, which cuts out "40", "3" and "4". A further colon or comma after
    // that one is refused as well.
    const std::size_t comma = token.find(',', colon == std::string_view::npos ? 0 : colon);
    if (colon == std::string_view::npos || comma == std::string_view::npos ||
        token.find_first_of(":,", comma + 1) != std::string_view::npos) {
        return fmt::format("\"{}\" is not FRAME:{}", token, grammar.pair);
    }
    const Number frame = WholeNumber(token.substr(0, colon));
    const Number first = WholeNumber(token.substr(colon + 1, comma - colon - 1));
    const Number second = WholeNumber(token.substr(comma + 1));
    // An overflowing frame has no value either, so this test must come before the one for a
    // missing value, or it would be reported as not a whole number.
    if (frame.tooLarge || (frame.value && *frame.value > kLastScriptFrame)) {
        return fmt::format("\"{}\": the frame is past {}, the last a run plays", token,
                           kLastScriptFrame);
    }
    if (!frame.value) return fmt::format("\"{}\": the frame is not a whole number", token);
    // Called only for a number without a value; it picks the wording for why.
    const auto checkNumber = [&](const Number& number, std::string_view name) {
        if (number.tooLarge) return fmt::format("\"{}\": the {} is far too large", token, name);
        return fmt::format("\"{}\": the {} is not a whole number", token, name);
    };
    if (!first.value) return checkNumber(first, grammar.first);
    if (!second.value) return checkNumber(second, grammar.second);
    // Zero passes as a whole number and is stopped here, because frame numbers begin at 1.
    if (*frame.value < 1) return fmt::format("\"{}\": frames count from 1", token);
    return Entry{.frame = *frame.value, .first = *first.value, .second = *second.value};
}

// The tokens of a list separated by spaces.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t pos = text.find_first_not_of(kSpaces);
    while (pos != std::string_view::npos) {
        const std::size_t end = text.find_first_of(kSpaces, pos);
        tokens.push_back(text.substr(pos, end == std::string_view::npos ? end : end - pos));
        // After a last token that reaches the end of the text, the search starts at text.size(),
        // finds nothing and ends the loop.
        pos = text.find_first_not_of(kSpaces, end == std::string_view::npos ? text.size() : end);
    }
    return tokens;
}

// The entries of a list in frame order, each a press and a release after the one before; or the
// message saying what is wrong.
std::variant<std::vector<Entry>, std::string> ParseList(std::string_view text,
                                                        const Grammar& grammar,
                                                        bool dragsAllowed = false) {
    std::vector<Entry> entries;
    for (const std::string_view token : Tokens(text)) {
        auto entry = ParseEntry(token, grammar, dragsAllowed);
        if (auto* message = std::get_if<std::string>(&entry)) return std::move(*message);
        const Entry& next = std::get<Entry>(entry);
        // An entry occupies its frame and the ones up to its release. After a tap at 40 the
        // earliest next frame is 40 + kFramesPerTap; after a drag it is later, by that drag's own
        // count. Entries closer than this would overlap in the input queue.
        if (!entries.empty() && next.frame < entries.back().frame + entries.back().frames) {
            // The same or an earlier frame is an ordering mistake and gets its own message; the
            // one below is for entries in order but too close.
            if (next.frame <= entries.back().frame) {
                return fmt::format("\"{}\" is not after the {} before it; list {} in frame order",
                                   token, grammar.entry, grammar.entries);
            }
            return fmt::format(
                "\"{}\" is {} frame after the {} before it; a {} takes {} frames (press, release)",
                token, next.frame - entries.back().frame, grammar.entry,
                entries.back().to ? "drag" : grammar.entry, entries.back().frames);
        }
        entries.push_back(next);
    }
    if (entries.empty()) {
        return fmt::format("the list is empty ({} are FRAME:{}, e.g. \"{}\")", grammar.entries,
                           grammar.pair, grammar.example);
    }
    return entries;
}

}  // namespace

KeyListParse ParseKeyList(std::string_view text) {
    KeyListParse parsed;
    for (const std::string_view token : Tokens(text)) {
        const std::size_t colon = token.find(':');
        // The text after the first colon must be exactly "back", so "300:back:1" is refused.
        if (colon == std::string_view::npos || token.substr(colon + 1) != "back") {
            parsed.error = fmt::format("\"{}\" is not FRAME:back", token);
            return parsed;
        }
        const Number frame = WholeNumber(token.substr(0, colon));
        // The order of these branches matters: the later ones read the frame's value, which the
        // second has shown to be there. Unlike taps, keys need only a strictly later frame, so 300
        // and 301 may follow each other.
        if (frame.tooLarge || (frame.value && *frame.value > kLastScriptFrame)) {
            parsed.error = fmt::format("\"{}\": the frame is past {}, the last a run plays", token,
                                       kLastScriptFrame);
        } else if (!frame.value) {
            parsed.error = fmt::format("\"{}\": the frame is not a whole number", token);
        } else if (*frame.value < 1) {
            parsed.error = fmt::format("\"{}\": frames count from 1", token);
        } else if (!parsed.keys.empty() && *frame.value <= parsed.keys.back().frame) {
            parsed.error = fmt::format(
                "\"{}\" is not after the key before it; list keys in frame order", token);
        }
        // The keys read before the bad token are still in the result, so a caller must look at the
        // error before using them.
        if (parsed.error) return parsed;
        parsed.keys.push_back({.frame = *frame.value, .key = ScriptedKeyName::Back});
    }
    if (parsed.keys.empty())
        parsed.error = "the list is empty (keys are FRAME:back, e.g. \"300:back\")";
    return parsed;
}

TapListParse ParseTapList(std::string_view text) {
    auto entries = ParseList(text, kTaps);
    // On an error the list comes back empty, so no part of a bad list can be played.
    if (auto* message = std::get_if<std::string>(&entries)) return {{}, std::move(*message)};
    TapListParse parsed;
    for (const Entry& e : std::get<std::vector<Entry>>(entries))
        parsed.taps.push_back({.frame = e.frame, .column = e.first, .row = e.second});
    return parsed;
}

PressListParse ParsePressList(std::string_view text) {
    auto entries = ParseList(text, kPresses, /*dragsAllowed=*/true);
    if (auto* message = std::get_if<std::string>(&entries)) return {{}, std::move(*message)};
    PressListParse parsed;
    // The drag's end is copied as it is and stays empty for a plain press, which is how FeedPress
    // tells the two apart.
    for (const Entry& e : std::get<std::vector<Entry>>(entries))
        parsed.presses.push_back({.frame = e.frame, .x = e.first, .y = e.second, .to = e.to});
    return parsed;
}

// Writes the form ParseTapList reads, such as "40:3,4 100:5,0". No taps give an empty text, which
// the parser refuses as an empty list.
std::string FormatTapList(std::span<const ScriptedTap> taps) {
    std::string text;
    for (const ScriptedTap& tap : taps) {
        if (!text.empty()) text += ' ';
        text += fmt::format("{}:{},{}", tap.frame, tap.column, tap.row);
    }
    return text;
}

std::string FormatPressList(std::span<const ScriptedPress> presses) {
    std::string text;
    for (const ScriptedPress& press : presses) {
        if (!text.empty()) text += ' ';
        text += fmt::format("{}:{},{}", press.frame, press.x, press.y);
        // A drag gets its end back after the arrow, as in "60:10,20>110,20", so ParsePressList can
        // read the result again.
        if (press.to) text += fmt::format(">{},{}", press.to->x, press.to->y);
    }
    return text;
}

}  // namespace app
