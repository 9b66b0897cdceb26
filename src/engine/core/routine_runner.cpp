#include "engine/core/routine_runner.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/util/log.h"

#include <algorithm>
#include <utility>

namespace engine {

RoutineRunner::RoutineRunner(Engine& engine) : _engine(engine) {
    _systemId = _engine.AddSystem(FramePhase::Routines, [this] { Tick(); });
}

RoutineRunner::~RoutineRunner() {
    _engine.RemoveSystem(_systemId);
    ++_busy;  // a dying frame may stop or start routines: nothing moves under this loop
    for (std::size_t i = 0; i < _entries.size(); ++i)
        Stop(*_entries[i]);
}

RoutineRunner& RoutineRunner::Current() {
    return Engine::Current().GetService<RoutineRunner>();
}

RoutineRunner* RoutineRunner::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->FindService<RoutineRunner>() : nullptr;
}

RoutineId RoutineRunner::StartRoutine(Component& owner, Routine routine) {
    if (!owner.gameObject().ActiveInHierarchy()) {
        LogWarning("routine not started: \"", owner.gameObject().Name(), "\" is inactive");
        return 0;
    }
    const RoutineId id = _nextId++;
    _entries.push_back(std::make_unique<Entry>(
        Entry{.id = id, .owner = owner, .ownerAddress = &owner, .routine = std::move(routine)}));
    Advance(*_entries.back(), true);
    Sweep();
    return id;
}

void RoutineRunner::StopRoutine(RoutineId id) {
    ++_busy;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i]->id == id) Stop(*_entries[i]);
    }
    --_busy;
    Sweep();
}

void RoutineRunner::StopRoutines(const Component& owner) {
    ++_busy;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i]->ownerAddress == &owner) Stop(*_entries[i]);
    }
    --_busy;
    Sweep();
}

int RoutineRunner::RunningRoutineCount(const Component& owner) const {
    return static_cast<int>(std::ranges::count_if(_entries, [&](const auto& entry) {
        return !entry->stopped && entry->ownerAddress == &owner;
    }));
}

void RoutineRunner::Tick() {
    ++_busy;
    // Counted once: routines started during this pass take their next step next frame.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *_entries[i];
        if (entry.stopped || entry.steps > 0) continue;
        const Component* owner = entry.owner.Get();
        if (owner == nullptr || !owner->gameObject().ActiveInHierarchy()) {
            Stop(entry);
            continue;
        }
        // Its destroy is due at the end of the frame: it takes no more steps.
        if (owner->IsDestroyRequested()) continue;
        Advance(entry, false);
    }
    --_busy;
    Sweep();
}

void RoutineRunner::Advance(Entry& entry, bool first) {
    ++_busy;
    ++entry.steps;
    const bool over = first ? !entry.routine.Resume() : entry.routine.Tick();
    --entry.steps;
    if (over) entry.stopped = true;
    if (entry.stopped) Stop(entry);
    --_busy;
}

void RoutineRunner::Stop(Entry& entry) {
    entry.stopped = true;
    // A frame on the call stack goes when its step returns (Advance).
    if (entry.steps > 0) return;
    // Moved out first: the dying frame's locals may stop routines again, this one included.
    const Routine dying = std::move(entry.routine);
}

void RoutineRunner::Sweep() {
    if (_busy > 0) return;
    std::erase_if(_entries, [](const auto& entry) { return entry->stopped && entry->steps == 0; });
}

std::optional<double> RoutineRunner::NextWake() const {
    std::optional<double> wake;
    for (const auto& entry : _entries) {
        if (entry->stopped) continue;
        const std::optional<double> at = entry->routine.WakeTime();
        if (at && (!wake || *at < *wake)) wake = at;
    }
    return wake;
}

}  // namespace engine
