#pragma once
#include "app/tap_list.h"
#include "engine/util/math.h"

#include <cstdint>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// Plays a --taps list into the running game through the engine's scripted input, so the tap
// listener, its gates and any tutorial see an ordinary press and release. Each tap is queued at
// the end of the frame before its own; its cell is looked up on the board then. A cell the board
// does not have (or no board yet) ends the run: the message names the tap, and Failed() says so.
// A --press list plays the same way at points of a window `window` points in size (the map's and
// the dialogs' buttons), wherever the drawable's pixels put those points; a --keys list presses
// the back key.
class ScriptedTaps final {
public:
    ScriptedTaps(engine::Engine& engine, std::vector<ScriptedTap> taps,
                 std::vector<ScriptedPress> presses = {}, engine::Vec2 window = {540, 960},
                 std::vector<ScriptedKey> keys = {});
    ~ScriptedTaps();
    ScriptedTaps(const ScriptedTaps&) = delete;
    ScriptedTaps& operator=(const ScriptedTaps&) = delete;

    // Taps left to play, the last one's release included.
    [[nodiscard]] bool Pending() const;
    [[nodiscard]] bool Failed() const { return _failed; }
    // Taps fed to the board so far.
    [[nodiscard]] int Played() const { return static_cast<int>(_next); }
    // The last tap's or press's frame (0 for empty lists).
    [[nodiscard]] int LastFrame() const;

private:
    // Queues the tap or press due in frame `frame` (counted from 1), if any.
    void Feed(std::int64_t frame);
    void FeedTap(std::int64_t frame);
    void FeedPress(std::int64_t frame);
    void FeedKey(std::int64_t frame);

    engine::Engine& _engine;  // outlives this: the run that made it owns both
    std::vector<ScriptedTap> _taps;
    std::vector<ScriptedPress> _presses;
    engine::Vec2 _window;
    std::vector<ScriptedKey> _keys;
    std::size_t _next = 0;
    std::size_t _nextPress = 0;
    std::size_t _nextKey = 0;
    bool _failed = false;
    int _system = 0;
};

}  // namespace app
