#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One tap of a --taps list. Frames count from 1, as --frames does: the finger goes down in
// `frame` and lifts in the next one, the way a mouse click reaches the board. Row 0 is the
// bottom row.
struct ScriptedTap {
    int frame = 0;
    int column = 0;
    int row = 0;
    bool operator==(const ScriptedTap&) const = default;
};

// A tap takes two frames (press, release), so a list's taps stand at least this far apart.
inline constexpr int kFramesPerTap = 2;
// A drag moves the finger in even steps over this many frames after its press, then lifts.
inline constexpr int kDragMoveFrames = 10;

// A point of the window, in points from its top-left corner.
struct WindowPoint {
    int x = 0;
    int y = 0;
    bool operator==(const WindowPoint&) const = default;
};

// One press of a --press list: a tap at a point of the window, pressed in `frame` and released
// in the next, whatever lies there (a button, a dialog); or, with `to`, a drag from there to
// `to` ("FRAME:X,Y>X2,Y2"), released where it ends.
struct ScriptedPress {
    int frame = 0;
    int x = 0;
    int y = 0;
    std::optional<WindowPoint> to;
    bool operator==(const ScriptedPress&) const = default;
    // The frames it holds, from its own on.
    [[nodiscard]] int Frames() const { return to ? kDragMoveFrames + 2 : kFramesPerTap; }
};

// The last frame a --taps, --press or --frames list may name (about 28 minutes at 60 Hz).
inline constexpr int kLastScriptFrame = 100000;

// A key a --keys list can press.
enum class ScriptedKeyName { Back };

// One key of a --keys list, pressed in `frame` (counted from 1): the back key (Escape) closes
// the top dialog or asks before quitting.
struct ScriptedKey {
    int frame = 0;
    ScriptedKeyName key = ScriptedKeyName::Back;
    bool operator==(const ScriptedKey&) const = default;
};

// A parsed list, or the message saying what is wrong with it.
struct TapListParse {
    std::vector<ScriptedTap> taps;
    std::optional<std::string> error;
};

struct PressListParse {
    std::vector<ScriptedPress> presses;
    std::optional<std::string> error;
};

// Reads "FRAME:X,Y" presses and "FRAME:X,Y>X2,Y2" drags separated by spaces
// ("60:270,880 120:270,700>270,300"), in frame order.
[[nodiscard]] PressListParse ParsePressList(std::string_view text);

struct KeyListParse {
    std::vector<ScriptedKey> keys;
    std::optional<std::string> error;
};

// Reads "FRAME:KEY" keys separated by spaces ("300:back 400:back"), in frame order; the keys
// are "back".
[[nodiscard]] KeyListParse ParseKeyList(std::string_view text);

// Reads "FRAME:COLUMN,ROW" taps separated by spaces ("40:3,4 100:5,0"), in frame order.
[[nodiscard]] TapListParse ParseTapList(std::string_view text);
// The list as ParseTapList reads it back.
[[nodiscard]] std::string FormatTapList(std::span<const ScriptedTap> taps);
// The list as ParsePressList reads it back.
[[nodiscard]] std::string FormatPressList(std::span<const ScriptedPress> presses);

}  // namespace app
