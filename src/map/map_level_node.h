#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/util/math.h"
#include "shell/scrolls/vertical_scroll_entry.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {
class Animator;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace shell {
class BaseButton;
}

namespace map {

class LevelButton;
class LevelButtonAnimationController;
class MapManager;

enum class LevelNodeState : std::int32_t { Locked, Current, Won };

// What one level's button shows; the road's pooled list hands it to the node in view.
struct LevelNodeData {
    int levelNo = 0;
    LevelNodeState state = LevelNodeState::Locked;
    int stars = 0;
    bool lockedLook = false;  // the current level still shows locked until its unlock
    engine::Handle<MapManager> manager;
    engine::Handle<LevelButton> levelButton;
};

// One level's button on the road: a stone while locked, a bright button while it is the level to
// play, a button with its stars once won. The current level can arrive locked and open itself
// with the unlock animation (its clip's events light the sparkles and change the texts). Nodes
// are pooled rows of the road's list: only those in view live, each showing whichever level it
// was handed last.
class MapLevelNode final : public shell::VerticalScrollEntry<LevelNodeData> {
public:
    static constexpr std::string_view kUnlockState = "LevelButtonUnlockAnimation";
    static constexpr std::string_view kIdleState = "Idle";
    static constexpr int kMaxStars = 3;
    static constexpr float kNumberSize = 0.36f;
    static constexpr float kSmallNumberSize = 0.3f;  // three digits
    static constexpr int kSmallNumbersFrom = 100;
    static constexpr int kExtrasCycles = 2;

    // Shows the level (the row is already placed at its height); the same level handed again
    // keeps a running unlock.
    void SetContent(const LevelNodeData& data) override;
    // Back in the pool: its loops stop.
    void OnDisable() override;

    [[nodiscard]] int LevelNo() const { return _levelNo; }
    [[nodiscard]] LevelNodeState State() const { return _state; }
    [[nodiscard]] int Stars() const { return _stars; }
    // `lockedLook`: the current level still shows locked until PlayUnlock.
    void Show(LevelNodeState state, int stars, bool lockedLook = false);
    void PlayUnlock();
    void OnClick();
    // The current level's ring and pin move only while the node is seen (on screen, nothing
    // over it), and then for kExtrasCycles only, so a road scrolled away, covered or left
    // untouched lets the loop sleep. Coming into sight again, they start over.
    void SetInView(bool inView);
    [[nodiscard]] bool InView() const { return _inView; }

    // Set by whoever builds the node.
    engine::Handle<MapManager> Manager;
    engine::Handle<shell::BaseButton> Button;
    engine::Handle<engine::SpriteRenderer> Art;
    engine::Handle<engine::TextLabel> Number;
    engine::Handle<engine::Animator> CurrentAnimator;
    engine::Handle<LevelButtonAnimationController> Events;
    engine::Handle<engine::GameObject> Ring;
    engine::Handle<engine::GameObject> Marker;
    std::array<engine::Handle<engine::SpriteRenderer>, kMaxStars> StarSprites;

private:
    void ShowCurrentExtras(bool show);
    void RestExtras();
    void MoveExtras();
    [[nodiscard]] engine::Vec3 MarkerRest() const;

    int _levelNo = 0;
    LevelNodeState _state = LevelNodeState::Locked;
    int _stars = 0;
    bool _inView = true;
    bool _showsExtras = false;
    engine::Tween _ringPulse;
    engine::Tween _markerBob;
};

}  // namespace map
