/*
 * Plays tweens and sequences kept as pooled records, addressed by index plus generation. Tick
 * walks a snapshot of the roots, TickRoot works out how far one may move, and Advance turns that
 * position into a cycle and an eased fraction. The fraction goes to a plain tween's track or, for
 * a sequence, through MoveChildren, which calls Advance on the children. Callbacks can kill or
 * create tweens midway, so killing just marks and queues a record, and Tick recycles the queue
 * after stepping the roots.
 */
#include "engine/tween/tween_runner.h"

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/util/log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

namespace engine {

using detail::kNoTween;
using detail::SequenceEntry;
using detail::TweenNode;

TweenRunner::TweenRunner(Engine& engine) : _engine(engine) {
    _systemId = _engine.AddSystem(FramePhase::Tweens, [this] { Tick(); });
}

TweenRunner::~TweenRunner() {
    _engine.RemoveSystem(_systemId);
}

TweenRunner& TweenRunner::Current() {
    return Engine::Current().GetService<TweenRunner>();
}

TweenRunner* TweenRunner::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->FindService<TweenRunner>() : nullptr;
}

// --- records

TweenId TweenRunner::Allocate(bool isSequence) {
    std::uint32_t index = 0;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_nodes.size());
        // Each record has its own heap block, so references to it stay valid when a callback
        // creates tweens and _nodes grows.
        _nodes.push_back(std::make_unique<TweenNode>());
    }
    TweenNode& node = NodeAt(index);
    node.inUse = true;
    node.isSequence = isSequence;
    if (isSequence) node.ease = kDefaultSequenceEase;
    _roots.push_back(index);
    ++(isSequence ? _liveSequences : _liveTweens);
    WarnAboutCount();
    return IdOf(index);
}

TweenId TweenRunner::CreateTween(std::unique_ptr<TweenTrack> track, float duration) {
    const TweenId id = Allocate(false);
    TweenNode& node = NodeAt(id.index);
    node.track = std::move(track);
    node.duration = std::max(0.0f, duration);
    return id;
}

TweenId TweenRunner::CreateSequence() {
    return Allocate(true);
}

// A killed record stops resolving at once, though its storage waits for the end of a Tick. After
// reuse the raised generation rejects old ids.
TweenNode* TweenRunner::Resolve(TweenId id) {
    if (id.index >= _nodes.size()) return nullptr;
    TweenNode& node = NodeAt(id.index);
    if (!node.inUse || node.killed || node.generation != id.generation) return nullptr;
    return &node;
}

const TweenNode* TweenRunner::Resolve(TweenId id) const {
    return const_cast<TweenRunner*>(this)->Resolve(id);
}

bool TweenRunner::IsPlaying(TweenId id) const {
    const TweenNode* node = Resolve(id);
    if (node == nullptr) return false;
    while (node->parent != kNoTween) {
        if (node->paused) return false;
        node = _nodes[node->parent].get();
    }
    return !node->paused;
}

int TweenRunner::ActiveCount() const {
    return _liveTweens + _liveSequences;
}

bool TweenRunner::IsAnyPlaying() const {
    return std::any_of(_roots.begin(), _roots.end(), [this](std::uint32_t index) {
        const TweenNode& node = *_nodes[index];
        return node.inUse && !node.killed && node.parent == kNoTween && !node.paused;
    });
}

std::optional<double> TweenRunner::NextWake() const {
    return IsAnyPlaying() ? std::optional<double>(Time::UnscaledNow()) : std::nullopt;
}

void TweenRunner::WarnAboutCount() {
    if (_liveTweens > kSoftTweenLimit && !_warnedTweens) {
        _warnedTweens = true;
        LogWarning("tweens: more than ", kSoftTweenLimit,
                   " alive at once; look for endless tweens that are never killed");
    }
    if (_liveSequences > kSoftSequenceLimit && !_warnedSequences) {
        _warnedSequences = true;
        LogWarning("tweens: more than ", kSoftSequenceLimit,
                   " sequences alive at once; look for sequences that are never killed");
    }
}

// Marks a record and everything nested in it, leaving the contents intact for callers up the
// stack. The early return keeps a repeated kill from lowering the live count or queuing the index
// twice.
void TweenRunner::MarkKilled(std::uint32_t index) {
    TweenNode& node = NodeAt(index);
    if (node.killed) return;
    node.killed = true;
    --(node.isSequence ? _liveSequences : _liveTweens);
    _toRelease.push_back(index);
    for (const SequenceEntry& entry : node.entries) {
        if (entry.child != kNoTween) MarkKilled(entry.child);
    }
}

void TweenRunner::Release(std::uint32_t index) {
    TweenNode& node = NodeAt(index);
    // Keep the entry list's storage: pooled records make steady play allocation-free.
    auto entries = std::move(node.entries);
    entries.clear();
    std::uint32_t generation = node.generation + 1;
    if (generation == 0) generation = 1;
    node = TweenNode{};
    node.generation = generation;
    node.entries = std::move(entries);
    _free.push_back(index);
}

// Exceptions end here, so a failing callback leaves its tween running. Those from a track or an
// ease pass through Advance to TickRoot or Complete.
void TweenRunner::Invoke(const std::function<void()>& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        LogError("tween callback failed: ", e.what());
    } catch (...) {
        LogError("tween callback failed with an unknown error");
    }
}

// Delay counts once, not per cycle: delay 0.5, duration 2 and 3 loops give 6.5 seconds. Loop
// counts below one play once, apart from kInfiniteLoops, which is tested first.
double TweenRunner::FullLength(const TweenNode& node) const {
    if (node.loops == kInfiniteLoops) return std::numeric_limits<double>::infinity();
    return static_cast<double>(node.delay) +
           static_cast<double>(node.duration) * std::max(1, node.loops);
}

// One lost binding on a live nested child is enough for TickRoot to kill the whole sequence.
// Children already killed are skipped.
bool TweenRunner::BindingLost(std::uint32_t index) const {
    const TweenNode& node = *_nodes[index];
    // An object whose destroy is requested is gone for the rest of its frame: its tweens with it.
    if (node.hasBinding) {
        const GameObject* bound = node.bound.Get();
        if (bound == nullptr || bound->IsDestroyRequested()) return true;
    }
    for (const SequenceEntry& entry : node.entries) {
        if (entry.child != kNoTween && !_nodes[entry.child]->killed && BindingLost(entry.child)) {
            return true;
        }
    }
    return false;
}

// --- the frame

void TweenRunner::Tick() {
    _ticking = true;
    _scratch.assign(_roots.begin(), _roots.end());
    for (const std::uint32_t index : _scratch)
        TickRoot(index);
    _ticking = false;
    // Release resets killed and parent, the two fields tested here, so the roots are filtered
    // first. Otherwise a freed index would stay in _roots and appear twice once reused.
    std::erase_if(_roots, [this](std::uint32_t index) {
        const TweenNode& node = NodeAt(index);
        return node.killed || node.parent != kNoTween;
    });
    for (const std::uint32_t index : _toRelease)
        Release(index);
    _toRelease.clear();
}

void TweenRunner::TickRoot(std::uint32_t index) {
    TweenNode& node = NodeAt(index);
    // An earlier root's callback may have killed this one or put it in a sequence since the
    // snapshot was taken.
    if (!node.inUse || node.killed || node.parent != kNoTween) return;
    if (BindingLost(index)) {
        MarkKilled(index);  // its object is gone: no callback may touch it
        return;
    }
    if (node.paused) return;
    const float delta = node.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const double full = FullLength(node);
    // A negative scale gives a step of zero, and the full length caps the move: from 1.9 a step of
    // 0.2 in a 2 second tween lands on 2.0.
    const double target =
        std::min(node.position + std::max(0.0, static_cast<double>(delta) * node.timeScale), full);
    // Without movement nothing is written and onUpdate stays quiet, but an unstarted tween goes on
    // so that it can start even on a zero step.
    if (node.started && target == node.position) return;
    try {
        Advance(index, target);
    } catch (const std::exception& e) {
        LogError("tween failed and was killed: ", e.what());
        MarkKilled(index);
    } catch (...) {
        LogError("tween failed with an unknown error and was killed");
        MarkKilled(index);
    }
    // Finished roots are retired here. Finished children stay with their sequence, because a loop
    // or a backward move may play them again.
    if (!node.killed && node.completed) MarkKilled(index);
}

void TweenRunner::StartUp(std::uint32_t index) {
    TweenNode& node = NodeAt(index);
    node.started = true;
    // Start values are read here, after the delay, and not at creation, so they reflect what
    // earlier tweens have written by then.
    if (node.track) node.track->Capture(node.relative);
    // A nested sequence may have gained entries after it was inserted, so the length is brought up
    // to date before playback.
    if (node.isSequence) RecomputeDuration(node);
    Invoke(node.onStart);
}

void TweenRunner::Advance(std::uint32_t index, double position) {
    TweenNode& node = NodeAt(index);
    const double previous = node.position;
    node.position = position;
    if (position < node.delay) {
        // A parent moving backward can carry a child back into its delay. The start values are
        // restored, and position is set again because Rewind zeroes it.
        if (node.started && previous >= node.delay) {
            Rewind(index);
            node.position = position;
        }
        return;
    }
    if (!node.started) {
        StartUp(index);
        if (node.killed) return;
    }

    const double local = position - node.delay;
    const double length = node.duration;
    const int lastCycle = node.loops == kInfiniteLoops ? std::numeric_limits<int>::max()
                                                       : std::max(1, node.loops) - 1;
    int cycle = lastCycle == std::numeric_limits<int>::max() ? 0 : lastCycle;
    double fraction = 1.0;
    if (length > 0.0) {
        const double cycles = std::floor(local / length);
        // With length 2 and 3 loops, local 5 gives cycle 2 at fraction 0.5. Local 6 would be cycle
        // 3, past the last, so the defaults hold: cycle 2 at fraction 1.
        if (cycles <= lastCycle) {
            cycle = static_cast<int>(cycles);
            fraction = local / length - cycles;
        }
    }
    if (node.completing && fraction == 0.0 && cycle > 0) {
        // An endless loop completes at the end of a cycle, not at the start of the next one.
        --cycle;
        fraction = 1.0;
    }
    const bool backward = node.loopType == LoopType::Yoyo && cycle % 2 == 1;
    // At the end the exact end values go in, whatever the ease gives there.
    const bool atEnd = node.completing || position >= FullLength(node);
    // Yoyo mirrors odd cycles before easing, so fraction 0.25 on the way back is eased as 0.75,
    // and a final backward cycle ends on 0.
    const float eased = atEnd ? (backward ? 0.0f : 1.0f)
                              : node.ease(static_cast<float>(backward ? 1.0 - fraction : fraction));

    if (node.isSequence) {
        if (cycle != node.cycle) {
            // Finish the cycle in progress, then begin the new one at its own start.
            const bool wasBackward = node.loopType == LoopType::Yoyo && node.cycle % 2 == 1;
            // A jump from inner 1.9 into the next cycle of a 2 second sequence would otherwise
            // skip a callback at 1.95 and leave children short of their ends.
            MoveChildren(index, node.innerPrevious, wasBackward ? 0.0 : length);
            if (node.killed) return;
            if (node.loopType == LoopType::Restart) {
                // Later entries are rewound first, so where several children write the same
                // property the earliest one's start value is what remains.
                for (auto it = node.entries.rbegin(); it != node.entries.rend(); ++it) {
                    if (it->child != kNoTween) Rewind(it->child);
                }
                // Starting below zero lets a callback at time 0 fire again, since MoveChildren
                // excludes its from value.
                node.innerPrevious = -1.0;
            } else {
                // The turning point was just visited, so starting exactly on it keeps a callback
                // there from firing twice.
                node.innerPrevious = backward ? length : 0.0;
            }
            node.cycle = cycle;
        }
        const double inner = static_cast<double>(eased) * length;
        MoveChildren(index, node.innerPrevious, inner);
        node.innerPrevious = inner;
    } else if (node.track) {
        node.track->Apply(eased);
    }
    if (node.killed) return;
    Invoke(node.onUpdate);
    if (node.killed) return;

    if (position >= FullLength(node)) {
        if (!node.completed) {
            node.completed = true;
            Invoke(node.onComplete);
        }
    } else {
        // Moving back below the end rearms onComplete for the next time the end is reached.
        node.completed = false;
    }
}

// Callbacks go by from and to, while children compare against their own position. Forward covers
// (from, to] and backward [to, from), so with steps 0.9 to 1.0 to 1.1 a callback at 1.0 fires
// once, in the first step. Backward moves visit the entries in reverse, undoing the latest first.
void TweenRunner::MoveChildren(std::uint32_t sequence, double from, double to) {
    TweenNode& node = NodeAt(sequence);
    // Entries don't change once a sequence has started, so indexing stays valid while
    // callbacks run.
    const std::size_t count = node.entries.size();
    if (to >= from) {
        for (std::size_t i = 0; i < count; ++i) {
            const SequenceEntry& entry = node.entries[i];
            if (entry.child == kNoTween) {
                if (from < entry.at && entry.at <= to) Invoke(entry.callback);
            } else if (to >= entry.at && !NodeAt(entry.child).killed) {
                const TweenNode& child = NodeAt(entry.child);
                const double length = FullLength(child);
                const double local = std::min(to - entry.at, length);
                // The last test is for a rewound zero-length child, whose local and position are
                // both 0 although it has yet to complete again.
                if (!child.started || local > child.position ||
                    (local == length && !child.completed)) {
                    Advance(entry.child, local);
                }
            }
            if (node.killed) return;
        }
    } else {
        for (std::size_t i = count; i-- > 0;) {
            const SequenceEntry& entry = node.entries[i];
            if (entry.child == kNoTween) {
                if (to <= entry.at && entry.at < from) Invoke(entry.callback);
            } else if (!NodeAt(entry.child).killed && NodeAt(entry.child).started) {
                const TweenNode& child = NodeAt(entry.child);
                const double local = std::clamp(to - entry.at, 0.0, FullLength(child));
                if (local < child.position) Advance(entry.child, local);
            }
            if (node.killed) return;
        }
    }
}

// started stays set, so a replay keeps the captured start values and does not fire onStart again.
void TweenRunner::Rewind(std::uint32_t index) {
    TweenNode& node = NodeAt(index);
    if (!node.started || node.killed) return;
    node.position = 0.0;
    node.completed = false;
    node.cycle = 0;
    if (node.isSequence) {
        for (auto it = node.entries.rbegin(); it != node.entries.rend(); ++it) {
            if (it->child != kNoTween) Rewind(it->child);
        }
        node.innerPrevious = -1.0;
    } else if (node.track) {
        node.track->Apply(0.0f);
    }
}

// --- control

void TweenRunner::Kill(TweenId id, bool complete) {
    TweenNode* node = Resolve(id);
    if (node == nullptr) return;
    if (complete && node->parent == kNoTween) {
        Complete(id);
        return;
    }
    MarkKilled(id.index);  // inside a sequence: the sequence skips it from now on
}

void TweenRunner::Complete(TweenId id) {
    TweenNode* node = Resolve(id);
    // Called again from its own callbacks while completing: the first call finishes the job.
    if (node == nullptr || node->completing) return;
    if (node->parent != kNoTween) {
        LogWarning(
            "tweens: Complete on a tween inside a sequence is ignored; complete the "
            "sequence instead");
        return;
    }
    if (node->completed || BindingLost(id.index)) {
        // Done already (called from its OnComplete), or its object is gone and no setter or
        // callback may touch it.
        MarkKilled(id.index);
        return;
    }
    node->completing = true;
    double end = FullLength(*node);
    // An endless tween has no finite end, so one is chosen: a restarting sequence with delay 1 and
    // duration 2 in cycle 1 ends at 1 + 2 * 2 = 5.
    if (node->loops == kInfiniteLoops) {
        end = node->delay + static_cast<double>(node->duration) * (node->cycle + 1);
        if (node->loopType == LoopType::Yoyo && node->cycle % 2 == 1) end += node->duration;
        end = std::max(end, node->position);
    }
    try {
        Advance(id.index, end);
    } catch (const std::exception& e) {
        LogError("tween failed while completing: ", e.what());
    } catch (...) {
        LogError("tween failed while completing with an unknown error");
    }
    // An endless loop never reaches its infinite full length, and a throw can cut Advance short;
    // in both cases onComplete is still due.
    if (!node->killed && !node->completed) {
        node->completed = true;
        Invoke(node->onComplete);
    }
    MarkKilled(id.index);
}

int TweenRunner::KillTweensOf(const GameObject& object, bool complete) {
    int killed = 0;
    // Completion callbacks may add roots during the loop, so it goes by index and reads the size
    // anew. Kills do not shift indices, as Tick alone removes entries.
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        const std::uint32_t index = _roots[i];
        const TweenNode& node = NodeAt(index);
        if (node.killed || node.parent != kNoTween || !node.hasBinding) continue;
        if (node.bound.Id() != object.Id()) continue;
        Kill(IdOf(index), complete);
        ++killed;
    }
    return killed;
}

void TweenRunner::KillAll(bool complete) {
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        const std::uint32_t index = _roots[i];
        if (NodeAt(index).parent == kNoTween) Kill(IdOf(index), complete);
    }
}

// --- sequences

TweenNode* TweenRunner::Sequence(TweenId id, const char* operation) {
    TweenNode* node = Resolve(id);
    if (node == nullptr || !node->isSequence) return nullptr;
    if (node->started) {
        LogWarning("tweens: ", operation, " on a sequence that has started is ignored");
        return nullptr;
    }
    return node;
}

// Besides checking, this changes an endless child to a single loop, as its infinite length would
// otherwise become the sequence's duration.
bool TweenRunner::Adoptable(TweenId child, TweenNode& sequence) {
    TweenNode* node = Resolve(child);
    if (node == nullptr) {
        LogWarning("tweens: a tween that is gone cannot join a sequence");
        return false;
    }
    if (node == &sequence || node->parent != kNoTween || node->started) {
        LogWarning("tweens: a tween joins a sequence only before it starts, and only one");
        return false;
    }
    if (node->loops == kInfiniteLoops) {
        LogWarning("tweens: an endless loop inside a sequence plays once");
        node->loops = 1;
    }
    return true;
}

// The duration can grow but not shrink here, because a trailing interval exists in duration alone,
// with no entry to show for it.
void TweenRunner::RecomputeDuration(TweenNode& sequence) {
    for (const SequenceEntry& entry : sequence.entries) {
        double end = entry.at;
        if (entry.child != kNoTween) end += FullLength(NodeAt(entry.child));
        sequence.duration = std::max(sequence.duration, static_cast<float>(end));
    }
}

void TweenRunner::Insert(TweenId sequence, double at, TweenId child) {
    TweenNode* node = Sequence(sequence, "Insert");
    if (node == nullptr || !Adoptable(child, *node)) return;
    at = std::max(0.0, at);
    NodeAt(child.index).parent = sequence.index;
    // upper_bound places the entry behind others of the same time, so ties play in the order they
    // were added and the list stays sorted.
    const auto position =
        std::upper_bound(node->entries.begin(), node->entries.end(), at,
                         [](double time, const SequenceEntry& entry) { return time < entry.at; });
    node->entries.insert(position, SequenceEntry{at, child.index, {}});
    node->lastInsertAt = at;
    RecomputeDuration(*node);
}

void TweenRunner::InsertCallback(TweenId sequence, double at, std::function<void()> callback) {
    TweenNode* node = Sequence(sequence, "InsertCallback");
    if (node == nullptr) return;
    at = std::max(0.0, at);
    const auto position =
        std::upper_bound(node->entries.begin(), node->entries.end(), at,
                         [](double time, const SequenceEntry& entry) { return time < entry.at; });
    // lastInsertAt is left alone, so a later Join lines up with the last tween and not with the
    // callback.
    node->entries.insert(position, SequenceEntry{at, kNoTween, std::move(callback)});
    RecomputeDuration(*node);
}

void TweenRunner::Append(TweenId sequence, TweenId child) {
    if (const TweenNode* node = Resolve(sequence)) Insert(sequence, node->duration, child);
}

void TweenRunner::Join(TweenId sequence, TweenId child) {
    if (const TweenNode* node = Resolve(sequence)) Insert(sequence, node->lastInsertAt, child);
}

void TweenRunner::Prepend(TweenId sequence, TweenId child) {
    TweenNode* node = Sequence(sequence, "Prepend");
    // The child is vetted before anything moves, so a refusal leaves the timeline as it was.
    if (node == nullptr || !Adoptable(child, *node)) return;
    PrependInterval(sequence, FullLength(NodeAt(child.index)));
    Insert(sequence, 0.0, child);
}

void TweenRunner::PrependInterval(TweenId sequence, double seconds) {
    TweenNode* node = Sequence(sequence, "PrependInterval");
    if (node == nullptr || seconds <= 0.0) return;
    for (SequenceEntry& entry : node->entries)
        entry.at += seconds;
    node->lastInsertAt += seconds;
    node->duration += static_cast<float>(seconds);
}

void TweenRunner::AppendInterval(TweenId sequence, double seconds) {
    TweenNode* node = Sequence(sequence, "AppendInterval");
    if (node == nullptr || seconds <= 0.0) return;
    node->duration += static_cast<float>(seconds);
}

}  // namespace engine
