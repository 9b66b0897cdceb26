#include "app/scripted_taps.h"

#include <cstdio>

#include <fmt/format.h>

#include "board/grid/cell.h"
#include "board/grid/grid.h"
#include "board/builder/level_builder.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/render_service.h"
#include "engine/time/time.h"

namespace app {

ScriptedTaps::ScriptedTaps(engine::Engine& engine, std::vector<ScriptedTap> taps)
    : _engine(engine), _taps(std::move(taps)) {
    // Between frames, the next one is FrameCount() + 1 counted from 1; inside frame n (counted
    // from 0) it is n + 2.
    _system = _engine.AddSystem(engine::FramePhase::Render,
                                [this] { Feed(engine::Time::FrameCount() + 2); });
    Feed(engine::Time::FrameCount() + 1);
}

ScriptedTaps::~ScriptedTaps() {
    _engine.RemoveSystem(_system);
}

bool ScriptedTaps::Pending() const {
    return !_failed && (_next < _taps.size() || engine::Input::HasScript());
}

void ScriptedTaps::Feed(std::int64_t frame) {
    if (_failed || _next >= _taps.size() || _taps[_next].frame != frame) return;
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
        _failed = true;
        _engine.RequestQuit();
        return;
    }
    engine::Input::ScriptTap(engine::MainCamera().WorldToScreen(cell->GetFrozenPosition().XY()));
    ++_next;
}

}  // namespace app
