/*
 * Turns a line with colour tags into runs of text and shows them side by side as labels. The
 * parser cuts the markup into plain and coloured runs; SetMarkup then gives run i to label i,
 * measures the labels and places them around the middle of the line object. Labels are kept
 * between calls, so a shorter line switches the spare ones off.
 */
#include "dialogs/color_tag_text.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/text_label.h"

#include <charconv>

namespace dialogs {
namespace {

constexpr std::string_view kOpenPrefix = "<color=#";
constexpr std::string_view kClose = "</color>";
constexpr std::size_t kHexDigits = 6;

std::optional<engine::Color> HexColor(std::string_view hex) {
    if (hex.size() != kHexDigits) return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // from_chars stops at the first character that is not a hex digit, so the end check turns away
    // "12G456", which would otherwise pass as 0x12.
    if (error != std::errc{} || end != hex.data() + hex.size()) return std::nullopt;
    return engine::Color::FromHex(value);
}

void AppendPlain(std::vector<TextRun>& runs, std::string_view text) {
    if (text.empty()) return;
    // Text from a rejected tag joins the plain run before it, so two plain runs never stand side
    // by side.
    if (!runs.empty() && !runs.back().color) {
        runs.back().text += text;
    } else {
        runs.push_back({std::string(text), std::nullopt});
    }
}

}  // namespace

std::vector<TextRun> ParseColorTags(std::string_view markup) {
    std::vector<TextRun> runs;
    std::size_t at = 0;
    while (at < markup.size()) {
        const std::size_t open = markup.find(kOpenPrefix, at);
        if (open == std::string_view::npos) break;
        const std::size_t hexStart = open + kOpenPrefix.size();
        // With a tag opening at 2, hexStart is 10 and bodyStart 17; a one-letter body puts close
        // at 18, and the scan goes on at 26.
        const std::size_t bodyStart = hexStart + kHexDigits + 1;  // past the closing '>'
        const std::size_t close =
            bodyStart <= markup.size() ? markup.find(kClose, bodyStart) : std::string_view::npos;
        const std::optional<engine::Color> color =
            bodyStart <= markup.size() ? HexColor(markup.substr(hexStart, kHexDigits))
                                       : std::nullopt;
        if (!color || markup[bodyStart - 1] != '>' || close == std::string_view::npos) {
            AppendPlain(runs, markup.substr(at, hexStart - at));
            // Steps over the prefix alone, so a valid tag that starts inside the rejected one is
            // still found.
            at = hexStart;
            continue;
        }
        AppendPlain(runs, markup.substr(at, open - at));
        runs.push_back({std::string(markup.substr(bodyStart, close - bodyStart)), color});
        at = close + kClose.size();
    }
    AppendPlain(runs, markup.substr(std::min(at, markup.size())));
    return runs;
}

ColorTagLine::ColorTagLine(engine::GameObject& line, LineStyle style)
    : _line(&line), _style(style) {}

void ColorTagLine::SetMarkup(std::string_view markup) {
    _runs = ParseColorTags(markup);
    while (_labels.size() < _runs.size()) {
        engine::GameObject& object = engine::CreateGameObject("Run", _line);
        auto& label = object.AddComponent<engine::TextLabel>();
        // The font is a view held since the constructor and read again for each new label, so its
        // characters must outlive this object.
        label.SetFont(_style.font, _style.pixelSize);
        label.SetCharacterSize(_style.size);
        label.SetAlignment(engine::TextAlignment::Left);
        label.SetSortingLayerId(_style.sortingLayer);
        label.SetSortingOrder(_style.sortingOrder);
        _labels.push_back(&label);
    }
    float width = 0.0f;
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        engine::TextLabel& label = *_labels[i];
        const bool used = i < _runs.size();
        label.SetEnabled(used);
        if (!used) continue;
        label.SetText(_runs[i].text);
        label.SetColor(_runs[i].color.value_or(_style.color));
        width += label.Size().x;
    }
    // Left-aligned labels are placed by their left edge: widths 1, 0.5 and 0.5 give a total of 2
    // and positions -1, 0 and 0.5.
    float x = -width / 2.0f;
    for (std::size_t i = 0; i < _runs.size(); ++i) {
        engine::TextLabel& label = *_labels[i];
        label.transform().SetLocalPosition({x, 0.0f, 0.0f});
        x += label.Size().x;
    }
}

}  // namespace dialogs
