#pragma once
#include "board/core/effect_holds.h"
#include "board/core/special_item.h"
#include "engine/core/object.h"
#include "engine/tween/tween_sequence.h"
#include "engine/util/math.h"

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
namespace board {
class Cell;
}

namespace items {

// The rocket a group of five or six leaves: when set off, two heads fly from its cell to both
// ends of its row, one cell every ExplodeTime seconds, hitting each cell they reach. Its line
// takes no falling item until both heads are out; then it raises one score for itself and its
// victims and goes back to its pool a second later. The vertical rocket is the same on columns.
class HorizontalRocketItem : public board::SpecialItem {
public:
    static constexpr float ExplodeTime = 0.07f;
    static constexpr float Offset = 0.8f;
    static constexpr float kScreenMargin = 2.0f;
    static constexpr int kScore = 250;
    static constexpr float kDieSeconds = 1.0f;

    void OnBeforeRemove() override;
    void AfterPoolInit() override;
    void OnDisable() override;
    [[nodiscard]] board::ItemType GetItemType() const override { return board::ItemType::Rocket; }
    [[nodiscard]] int GetScore() const override { return kScore; }
    [[nodiscard]] bool ShouldBlockFalls() const override { return _rejectFallsInside; }
    // The rocket guards its whole line instead of its own cell.
    [[nodiscard]] bool ShouldRejectFallInside() const override { return false; }
    engine::Routine ExplodeCells() override;
    [[nodiscard]] virtual bool IsHorizantal() const { return true; }

    // Taps on rockets made by combos and the win sequence never pause gravity.
    void AllowBlockFalls() override { _rejectFallsInside = false; }
    void SwitchToUseMode(bool head1Active, bool head2Active, bool playExplosionParticle,
                         bool playParticle1, bool playParticle2);
    engine::Routine Die();

    // --- set by the template
    void SetParts(engine::GameObject& explodeAnimation, engine::GameObject& head1,
                  engine::GameObject& head2);
    void SetLooks(std::span<const std::string_view> looks);

    [[nodiscard]] int ScoreGained() const { return _scoreGained; }
    [[nodiscard]] float StartDuration() const { return _startDuration; }
    // Seconds from the start to the end callback.
    [[nodiscard]] float ExitTime() const { return _exitTime; }
    [[nodiscard]] bool WaitLastRocketExit() const { return _waitLastRocketExit; }

    // The end of the flight: one score, the line reopens, the rocket goes (the horizontal
    // rocket's row, the vertical rocket's column).
    void AcceptFallsInCurrentRow();
    void AcceptFallsInCurrentColoumn();

    // The heads' trails, set by the template with the heads.
    engine::Handle<engine::ParticleSystem> Head1TrailParticle;
    engine::Handle<engine::ParticleSystem> Head2TrailParticle;

private:
    // Adds one step of a head to the timeline; `direction` is -1 or +1.
    void StepRocket(engine::GameObject& head, int step, int direction, engine::Sequence& timeline);
    // The head's run from the end of its first step, through the line, to the screen's edge.
    void AddExit(engine::GameObject& head, int direction, engine::Sequence& timeline);
    [[nodiscard]] std::function<void()> ExplodeLater(int along);
    void AcceptFallsInLine();
    [[nodiscard]] board::Cell* LineCell(int along) const;
    [[nodiscard]] float StartCoordinate(const engine::GameObject& head) const;

    engine::Handle<board::Cell> _startCell;  // where it went off; its grid is the board
    int _length = 0;                         // cells in the line (the board's width, or height)
    int _scoreGained = kScore;
    // Exit coordinates of the heads, in the rocket's own space: the horizontal rocket's heads
    // leave left and right, the vertical rocket's down and up.
    float ScreenDown = 0.0f;
    float ScreenLeft = 0.0f;
    float ScreenRight = 0.0f;
    float ScreenUp = 0.0f;
    float _startDuration = 0.0f;
    int _sx = 0;
    int _sy = 0;
    engine::Handle<engine::GameObject> _explodeAnimation;
    engine::Handle<engine::GameObject> _head1;
    engine::Handle<engine::GameObject> _head2;
    bool _waitLastRocketExit = true;
    bool _rejectFallsInside = true;
    bool _isPositionsUpdated = false;
    float _exitTime = 0.0f;
    engine::Vec3 Head1Position;
    engine::Vec3 Head2Position;
    std::vector<std::string_view> _bombSprites;
    engine::Sequence _timeline;
    board::EffectHolds _lineHolds;
    bool _flying = false;
};

}  // namespace items
