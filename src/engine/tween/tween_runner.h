#pragma once
#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_track.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

namespace detail {

inline constexpr std::uint32_t kNoTween = 0xFFFFFFFFu;

// One place on a sequence's timeline: a nested tween or a callback.
struct SequenceEntry {
    double at = 0.0;
    std::uint32_t child = kNoTween;  // kNoTween for a callback
    std::function<void()> callback;
};

// The runner's record of one tween or sequence. Positions are seconds along the tween's own
// timeline, delay included.
struct TweenNode {
    std::uint32_t generation = 1;
    bool inUse = false;
    bool killed = false;
    bool isSequence = false;
    std::uint32_t parent = kNoTween;  // the sequence that drives it, or none for a root

    float duration = 0.0f;  // one cycle; a sequence's grows as entries are added
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultTweenEase;
    float timeScale = 1.0f;
    bool unscaled = false;
    bool relative = false;
    bool paused = false;
    bool hasBinding = false;
    Handle<GameObject> bound;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    std::unique_ptr<TweenTrack> track;   // tweens only
    std::vector<SequenceEntry> entries;  // sequences only, kept sorted by time
    double lastInsertAt = 0.0;           // where Join places the next entry

    double position = 0.0;
    bool started = false;
    bool completed = false;
    bool completing = false;  // inside Complete: jumps to the end of the cycle in progress
    int cycle = 0;
    double innerPrevious = -1.0;  // a sequence's last inner position; -1 = cycle not begun
};

}  // namespace detail

// Owns and advances every tween and sequence of one engine, once a frame in the tween phase.
// Tweens made while it ticks take their first step on the next frame. Storage is pooled, so a
// steady state of tweens allocates nothing per frame.
class TweenRunner final : public Service {
public:
    // A soft cap: beyond it the runner warns once (a leak of endless tweens is the usual cause).
    // Live counts are kept as records come and go, so making a tween stays O(1).
    static constexpr int kSoftTweenLimit = 500;
    static constexpr int kSoftSequenceLimit = 100;

    explicit TweenRunner(Engine& engine);
    ~TweenRunner() override;

    // The current engine's runner (made on first use); Find gives none without one.
    [[nodiscard]] static TweenRunner& Current();
    [[nodiscard]] static TweenRunner* Find();

    [[nodiscard]] TweenId CreateTween(std::unique_ptr<TweenTrack> track, float duration);
    [[nodiscard]] TweenId CreateSequence();

    // Kills every root tween bound to the object; returns how many.
    int KillTweensOf(const GameObject& object, bool complete = false);
    void KillAll(bool complete = false);
    [[nodiscard]] int ActiveCount() const;
    // True while some tween or sequence would advance in the next frame (not paused).
    [[nodiscard]] bool IsAnyPlaying() const;
    // Now while a tween plays; a paused one waits on nothing.
    [[nodiscard]] std::optional<double> NextWake() const override;

    // For the tween layer: the live record of an id, or none.
    [[nodiscard]] detail::TweenNode* Resolve(TweenId id);
    [[nodiscard]] const detail::TweenNode* Resolve(TweenId id) const;
    // Alive, and neither it nor the sequence driving it is paused.
    [[nodiscard]] bool IsPlaying(TweenId id) const;
    void Kill(TweenId id, bool complete);
    void Complete(TweenId id);
    // Sequence building; refused with a warning once the sequence has started.
    void Insert(TweenId sequence, double at, TweenId child);
    void InsertCallback(TweenId sequence, double at, std::function<void()> callback);
    void Append(TweenId sequence, TweenId child);
    void Join(TweenId sequence, TweenId child);
    void Prepend(TweenId sequence, TweenId child);
    void PrependInterval(TweenId sequence, double seconds);
    void AppendInterval(TweenId sequence, double seconds);

private:
    TweenId Allocate(bool isSequence);
    detail::TweenNode& NodeAt(std::uint32_t index) { return *_nodes[index]; }
    TweenId IdOf(std::uint32_t index) const { return {index, _nodes[index]->generation}; }
    void Tick();
    void TickRoot(std::uint32_t index);
    // Moves a tween to a position on its own timeline, firing its callbacks on the way.
    void Advance(std::uint32_t index, double position);
    void MoveChildren(std::uint32_t sequence, double from, double to);
    // Back to the start values without callbacks (a sequence's restart loop).
    void Rewind(std::uint32_t index);
    void StartUp(std::uint32_t index);
    bool BindingLost(std::uint32_t index) const;
    [[nodiscard]] double FullLength(const detail::TweenNode& node) const;
    void RecomputeDuration(detail::TweenNode& sequence);
    detail::TweenNode* Sequence(TweenId id, const char* operation);
    bool Adoptable(TweenId child, detail::TweenNode& sequence);
    void MarkKilled(std::uint32_t index);
    void Release(std::uint32_t index);
    void Invoke(const std::function<void()>& callback);
    void WarnAboutCount();

    Engine& _engine;
    int _systemId = 0;
    std::vector<std::unique_ptr<detail::TweenNode>> _nodes;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _roots;  // creation order
    std::vector<std::uint32_t> _scratch;
    std::vector<std::uint32_t> _toRelease;
    int _liveTweens = 0;  // records neither killed nor released, by kind
    int _liveSequences = 0;
    bool _ticking = false;
    bool _warnedTweens = false;
    bool _warnedSequences = false;
};

}  // namespace engine
