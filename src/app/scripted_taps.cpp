/*
 * Feeds three lists, of cell taps, window presses and back keys, into the engine's scripted input,
 * one frame ahead of when each entry is due. A system in the render phase calls Feed with the
 * coming frame's number, and each list has its own index that moves on when its entry is queued.
 * Entries are matched by an equal frame number, so each list must be in rising frame order and
 * every frame must be fed. A tap on a missing cell sets the failed flag, which stops all three
 * lists and asks the engine to quit.
 */
#include "app/scripted_taps.h"

#include "board/builder/level_builder.h"
#include "board/core/cell.h"
#include "board/core/grid.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/render_service.h"
#include "engine/time/time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

namespace app {

ScriptedTaps::ScriptedTaps(engine::Engine& engine, std::vector<ScriptedTap> taps,
                           std::vector<ScriptedPress> presses, engine::Vec2 window,
                           std::vector<ScriptedKey> keys)
    : _engine(engine),
      _taps(std::move(taps)),
      _presses(std::move(presses)),
      _window(window),
      _keys(std::move(keys)) {
    // Between frames, the next one is FrameCount() + 1 counted from 1; inside frame n (counted
    // from 0) it is n + 2.
    _system = _engine.AddSystem(engine::FramePhase::Render,
                                [this] { Feed(engine::Time::FrameCount() + 2); });
    // The system first runs inside the next frame and then already asks for the one after it, so
    // this call covers the next frame itself. Made at FrameCount() 0, it feeds frame 1 here, and
    // the system then feeds 0 + 2 = 2.
    Feed(engine::Time::FrameCount() + 1);
}

// The system's callback holds this object's address, so it must be gone before the members are.
ScriptedTaps::~ScriptedTaps() {
    _engine.RemoveSystem(_system);
}

// An entry counts as handed over once queued, but the input may still have its release to play, so
// the engine's own queue is asked too. A failure ends the wait at once, whatever is left in the
// lists.
bool ScriptedTaps::Pending() const {
    return !_failed && (_next < _taps.size() || _nextPress < _presses.size() ||
                        _nextKey < _keys.size() || engine::Input::HasScript());
}

// The last entry stands for the largest frame only because the lists are in frame order.
int ScriptedTaps::LastFrame() const {
    const int lastTap = _taps.empty() ? 0 : _taps.back().frame;
    const int lastPress = _presses.empty() ? 0 : _presses.back().frame;
    const int lastKey = _keys.empty() ? 0 : _keys.back().frame;
    return std::max({lastTap, lastPress, lastKey});
}

void ScriptedTaps::Feed(std::int64_t frame) {
    if (_failed) return;
    FeedTap(frame);
    FeedPress(frame);
    FeedKey(frame);
}

void ScriptedTaps::FeedKey(std::int64_t frame) {
    if (_nextKey >= _keys.size() || _keys[_nextKey].frame != frame) return;
    engine::Input::ScriptBackKey();
    ++_nextKey;
}

void ScriptedTaps::FeedPress(std::int64_t frame) {
    if (_nextPress >= _presses.size() || _presses[_nextPress].frame != frame) return;
    const ScriptedPress& press = _presses[_nextPress];
    // Points to the drawable's pixels, which a HiDPI screen has more of.
    const engine::Vec2 pixels = engine::MainCamera().DrawablePixels();
    // A 540 by 960 window on a 1080 by 1920 drawable gives a scale of 2, so point (270,880)
    // becomes pixel (540,1760). A window side of zero would divide by zero and keeps the scale at
    // 1.
    const float scaleX = _window.x > 0 ? pixels.x / _window.x : 1.0f;
    const float scaleY = _window.y > 0 ? pixels.y / _window.y : 1.0f;
    const auto pixelsOf = [scaleX, scaleY](float x, float y) {
        return engine::Vec2{x * scaleX, y * scaleY};
    };
    const engine::Vec2 from = pixelsOf(static_cast<float>(press.x), static_cast<float>(press.y));
    if (!press.to) {
        engine::Input::ScriptTap(from);
    } else {
        // A drag: even steps, then the finger lifts where it ended.
        const engine::Vec2 to =
            pixelsOf(static_cast<float>(press.to->x), static_cast<float>(press.to->y));
        engine::Input::ScriptPress(from);
        // The last step has the fraction 1 and lands on the end point. With the press and the
        // release this queues kDragMoveFrames + 2 events, the number of frames ParseEntry reserves
        // for a drag; change both together.
        for (int step = 1; step <= kDragMoveFrames; ++step)
            engine::Input::ScriptMove(from + (to - from) * (static_cast<float>(step) /
                                                            static_cast<float>(kDragMoveFrames)));
        engine::Input::ScriptRelease(to);
    }
    ++_nextPress;
}

void ScriptedTaps::FeedTap(std::int64_t frame) {
    if (_next >= _taps.size() || _taps[_next].frame != frame) return;
    const ScriptedTap& tap = _taps[_next];
    const board::LevelBuilder* builder = _engine.FindObjectOfType<board::LevelBuilder>();
    const board::Grid* grid = builder != nullptr ? builder->CurrentGrid() : nullptr;
    const board::Cell* cell = nullptr;
    if (grid != nullptr && grid->IsInside(tap.column, tap.row))
        cell = grid->At(tap.column, tap.row);
    if (cell == nullptr || !cell->Exists()) {
        const std::string where =
            grid == nullptr
                ? fmt::format("there is no board yet in frame {}", tap.frame)
                : fmt::format("level {} has no cell ({},{}) (its board is {} columns by {} rows)",
                              board::LevelBuilder::CurrentLevelNo(), tap.column, tap.row,
                              grid->Width(), grid->Height());
        std::fprintf(stderr, "velmora: --taps: tap \"%s\": %s\n",
                     FormatTapList(std::span(&tap, 1)).c_str(), where.c_str());
        // The index stays on this tap, so Played() does not count it.
        _failed = true;
        _engine.RequestQuit();
        return;
    }
    engine::Input::ScriptTap(engine::MainCamera().WorldToScreen(cell->GetFrozenPosition().XY()));
    ++_next;
}

}  // namespace app
