/*
 * Adds the play components to a gameplay scene, fills the board's scene slots and prepares the
 * components for each level built. Awake creates the components and slots once, then subscribes to
 * the builder; SetUpFor runs for each new level, and straight away if one already exists.
 * OnDestroy empties the four slots again.
 */
#include "board/scene/board_play_setup.h"

#include "board/builder/level_builder.h"
#include "board/core/booster_tap_listener.h"
#include "board/core/cell.h"
#include "board/core/fall_manager.h"
#include "board/core/hint_manager.h"
#include "board/core/shuffle_manager.h"
#include "board/core/tap_listener.h"
#include "board/scene/scene_slots.h"
#include "engine/core/engine.h"

namespace board {

BoardPlaySetup::BoardPlaySetup(LevelBuilder& builder, std::unique_ptr<BoardEffects> effects)
    : _builder(builder), _effects(std::move(effects)) {}

// Defined here because destroying the unique_ptr needs the complete BoardEffects type, which the
// header only declares.
BoardPlaySetup::~BoardPlaySetup() = default;

void BoardPlaySetup::Awake() {
    engine::GameObject& object = gameObject();
    object.AddComponent<FallManager>();
    object.AddComponent<TapListener>();
    object.AddComponent<HintManager>();
    object.AddComponent<ShuffleManager>();
    // The booster listener waits on its own object, off until a booster is armed.
    engine::GameObject& boosters = engine::CreateGameObject("BoosterTapListener", &object);
    _boosters = boosters.AddComponent<BoosterTapListener>();
    boosters.SetActive(false);
    LevelBuilder* builder = _builder.Get();
    BoardUpward::Install<BoardSounds>(std::make_unique<AudioManagerSounds>());
    BoardUpward::Install<BoardScore>(std::make_unique<ScoreManagerScore>());
    BoardUpward::Install(std::move(_effects));
    // Only the makers and the level set-up need the builder; sounds, score and effects are in
    // place even without one.
    if (builder == nullptr) return;
    BoardUpward::Install<BoardMakers>(std::make_unique<BuilderMakers>(*builder));

    // The callback stays in the builder's list and may outlive this component; the handle then
    // gives null where a captured this would dangle.
    const engine::Handle<BoardPlaySetup> self(*this);
    builder->LevelBuilt.push_back([self](LevelBuilder& built) {
        BoardPlaySetup* setup = self.Get();
        if (setup != nullptr && built.CurrentLevel() != nullptr)
            setup->SetUpFor(*built.CurrentLevel());
    });
    // The builder may have made its level before this component existed.
    if (builder->CurrentLevel() != nullptr) SetUpFor(*builder->CurrentLevel());
}

void BoardPlaySetup::OnDestroy() {
    BoardUpward::Install<BoardSounds>(nullptr);
    BoardUpward::Install<BoardScore>(nullptr);
    BoardUpward::Install<BoardEffects>(nullptr);
    BoardUpward::Install<BoardMakers>(nullptr);
}

void BoardPlaySetup::SetUpFor(Level& level) {
    engine::GameObject& object = gameObject();
    if (auto* taps = object.GetComponent<TapListener>()) taps->ResetCount(level.CurrentGrid);
    if (auto* boosters = _boosters.Get()) {
        boosters->ResetCount(level.CurrentGrid);
        // A booster still armed when the level is rebuilt is disarmed, so the new board starts
        // with the ordinary tap listener.
        boosters->gameObject().SetActive(false);
    }
    if (auto* hints = object.GetComponent<HintManager>()) hints->SceneReloadedSetups(level);
    if (auto* falls = object.GetComponent<FallManager>()) falls->SceneReloadedSetups(level);
    // A level built again in place starts with the strip under the board switched on, whatever
    // the last one's end left it.
    BoardUpward::SetBottomPanelEnabled(true);
}

}  // namespace board
