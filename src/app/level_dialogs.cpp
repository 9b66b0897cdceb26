#include "app/level_dialogs.h"

#include "board/level/level_hooks.h"
#include "dialogs/ego/ego_dialog.h"
#include "dialogs/ego/ego_offer.h"
#include "dialogs/goals_banner/goals_banner_dialog.h"
#include "dialogs/lost/lost_dialog.h"
#include "dialogs/prelevel/prelevel_dialog.h"
#include "dialogs/quit/quit_dialog.h"
#include "engine/core/engine.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/dialogs/dialog_library.h"

namespace app {

void ConnectLevelDialogs() {
    shell::DialogLibrary* library = shell::DialogLibrary::Instance();
    if (library == nullptr) library = &shell::DialogLibrary::Create();
    library->QuitDialog = &dialogs::QuitDialogTemplate();
    library->LostDialog = &dialogs::LostDialogTemplate();
    library->PrelevelDialog = &dialogs::PrelevelDialogTemplate();
    library->GoalsBannerDialog = &dialogs::GoalsBannerTemplate();
    library->EgoDialogs.clear();
    for (int egoId = 1; egoId <= dialogs::ego_offer::kOfferCount; ++egoId)
        library->EgoDialogs.push_back(&dialogs::EgoDialogTemplate(egoId));

    board::LevelHooks& hooks = board::LevelHooks::Instance();
    hooks.ShowExtraMovesOffer = dialogs::ShowExtraMovesOffer;
    hooks.ShowLostDialog = dialogs::ShowLostDialog;
    hooks.ShowGoalsBanner = dialogs::ShowGoalsBanner;
    engine::CreateGameObject("SpriteButtonListener").AddComponent<shell::SpriteButtonListener>();
}

}  // namespace app
