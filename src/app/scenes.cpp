/*
 * Ties each scene name to the function that builds its objects, so nothing of a scene is made at
 * registration; a level number given in the options is stored before that and also makes the
 * gameplay scene the first one.
 */
#include "app/scenes.h"

#include "app/level_flow.h"
#include "app/level_hud.h"
#include "app/start_screen.h"
#include "board/play/game_play_scene.h"
#include "board/builder/level_builder.h"
#include "board/level/level_hooks.h"
#include "engine/core/engine.h"
#include "items/combos/combo_hints.h"
#include "items/effects/effects_gameplay_hooks.h"
#include "items/effects/particle_pool.h"
#include "items/specials/special_prefabs.h"

namespace app {

void RegisterScenes(engine::Engine& engine, const Options& options, GameplaySceneExtras extras) {
    if (options.level) board::LevelBuilder::SetCurrentLevelNo(*options.level);
    items::RegisterSpecialItemKinds();
    engine.RegisterScene(std::string(kStartScene), [] { BuildStartScreen(); });
    // The closure owns the extras for as long as it is kept. They are const inside it, so the
    // fallback goes into a copied factory and each load starts from the same extras.
    engine.RegisterScene(std::string(board::kGamePlayScene), [extras = std::move(extras)] {
        board::GameplayHooksFactory makeHooks = extras.makeHooks;
        if (!makeHooks) {
            makeHooks = [](board::LevelBuilder& builder) {
                return std::make_unique<items::EffectsGameplayHooks>(builder);
            };
        }
        engine::GameObject& topPanel = board::BuildGamePlayScene(makeHooks);
        items::CreateParticlePool();
        items::CreateComboHints();
        ConnectLevelFlow(extras.levelEnded);
        ConnectLevelHud(topPanel);
    });
}

std::string_view FirstScene(const Options& options) {
    return options.level ? board::kGamePlayScene : kStartScene;
}

}  // namespace app
