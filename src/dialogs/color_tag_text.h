#pragma once
#include "engine/util/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

namespace dialogs {

// A piece of a line of text, in its own colour when a tag gave one.
struct TextRun {
    std::string text;
    std::optional<engine::Color> color;
    bool operator==(const TextRun&) const = default;
};

// Splits "a <color=#RRGGBB>b</color> c" into its runs. A tag that is not a six-digit colour, or
// is never closed, stays in the text as written.
[[nodiscard]] std::vector<TextRun> ParseColorTags(std::string_view markup);

// How the labels of a tagged line look; runs without a colour tag take `color`.
struct LineStyle {
    std::string_view font;
    int pixelSize = 64;
    float size = 0.5f;
    engine::Color color = engine::Color::White();
    int sortingLayer = 0;
    int sortingOrder = 0;
};

// One line of text with colour tags, drawn as a label per run, the line centred on its object.
class ColorTagLine {
public:
    ColorTagLine(engine::GameObject& line, LineStyle style);
    void SetMarkup(std::string_view markup);
    [[nodiscard]] const std::vector<TextRun>& Runs() const { return _runs; }

private:
    engine::GameObject* _line;  // the object the line was made for; its labels are its children
    LineStyle _style;
    std::vector<TextRun> _runs;
    std::vector<engine::TextLabel*> _labels;
};

}  // namespace dialogs
