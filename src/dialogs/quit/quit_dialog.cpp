/*
 * Builds and runs a yes/no dialog whose meaning depends on the scene it opens in. DialogCreated
 * picks the text and the hearts for that scene, and YesClicked reads the scene again to choose
 * between the lost dialog, leaving the game and loading the map. The map load is deferred:
 * YesClicked only sets loadMap, and OnDialogClosed acts on it once the dialog has closed. The No
 * button closes without setting the flag, so no scene is loaded that way.
 */
#include "dialogs/quit/quit_dialog.h"

#include "board/builder/level_builder.h"
#include "board/core/level.h"
#include "dialogs/lost/lost_dialog.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/storage/preferences.h"
#include "engine/util/log.h"
#include "persistence/player/player_state.h"
#include "shell/buttons/button_kinds.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/scenes/velmora_scene_manager.h"

#include <exception>
#include <string_view>

namespace dialogs {
namespace {

using namespace shell::dialog_parts;
using shell::Scenes;
using shell::VelmoraSceneManager;

constexpr std::string_view kTitleKey = "QuitDialog_Title";
constexpr std::string_view kLoseLifeKey = "Lose1Live";
constexpr std::string_view kQuitTextKey = "QuitText";
constexpr std::string_view kYesKey = "QuitDialog_Yes";
constexpr std::string_view kNoKey = "QuitDialog_No";
constexpr std::string_view kHeartSprite = "sprites/ui/broken_heart.svg";

constexpr engine::Vec3 kHeartPosition{0.0f, 0.75f};
constexpr engine::Vec3 kHeartShadowOffset{0.06f, -0.1f};
constexpr engine::Color kShadowColor{0.0f, 0.0f, 0.0f, 0.25f};
constexpr engine::Vec3 kInfoPosition{0.0f, -0.55f};
constexpr float kInfoSize = 0.36f;
constexpr engine::Vec3 kYesPosition{-1.75f, -1.95f};
constexpr engine::Vec3 kNoPosition{1.75f, -1.95f};

void BuildQuitDialog(engine::GameObject& root) {
    auto& dialog = root.AddComponent<QuitDialog>();
    AddCard(root, dialog);
    // The button callbacks capture this handle instead of a reference and check Get() first, so a
    // click that finds the dialog gone does nothing.
    const engine::Handle<QuitDialog> handle(dialog);
    AddText(root, "Title", kTitlePosition, kTitleSize, engine::kFontBold, kTitleColor, Order::Text)
        .SetText(engine::Localization::Text(kTitleKey));

    engine::GameObject& shadow = engine::CreateGameObject("BrokenHeartShadow", &root);
    // The shadow is the heart's own sprite tinted quarter-opaque black, centred at (0.06, 0.65)
    // against the heart's (0, 0.75).
    shadow.transform().SetLocalPosition(kHeartPosition + kHeartShadowOffset);
    dialog.BrokenHearthShadow = AddSprite(shadow, kHeartSprite, Order::Picture);
    dialog.BrokenHearthShadow->SetColor(kShadowColor);
    engine::GameObject& heart = engine::CreateGameObject("BrokenHeart", &root);
    heart.transform().SetLocalPosition(kHeartPosition);
    dialog.BrokenHearth = AddSprite(heart, kHeartSprite, Order::Text);

    // Stays without text here because the wording depends on the scene; DialogCreated fills it in.
    dialog.InfoText = AddText(root, "InfoText", kInfoPosition, kInfoSize, engine::kFontBold,
                              kMessageColor, Order::Text);

    AddLabelledButton(root, dialog, "YesButton", kRedButtonSprite, kYesPosition,
                      engine::Localization::Text(kYesKey), [handle] {
                          if (QuitDialog* owner = handle.Get()) owner->YesClicked();
                      });
    AddLabelledButton(root, dialog, "NoButton", kGreenButtonSprite, kNoPosition,
                      engine::Localization::Text(kNoKey), [handle] {
                          if (QuitDialog* owner = handle.Get()) owner->Close();
                      });
}

}  // namespace

void QuitDialog::DialogCreated() {
    SimpleDialog::DialogCreated();
    const bool inLevel = VelmoraSceneManager::CurrentScene() == Scenes::GamePlay;
    for (const auto* heart : {&BrokenHearth, &BrokenHearthShadow}) {
        if (engine::SpriteRenderer* renderer = heart->Get())
            renderer->gameObject().SetActive(inLevel);
    }
    if (engine::TextLabel* info = InfoText.Get()) {
        info->SetText(engine::Localization::Text(inLevel ? kLoseLifeKey : kQuitTextKey));
        // With the hearts hidden, the text moves up from y -0.55 to 0.424, into the room they
        // leave.
        if (!inLevel) info->transform().SetLocalPosition(kInfoPositionWithoutHeart);
    }
}

void QuitDialog::YesClicked() {
    board::Level* level = board::LevelBuilder::ActiveLevel();
    // Set before the scene is looked at, so an active level is marked cancelled whichever branch
    // follows.
    if (level != nullptr) level->Cancelled = true;
    const Scenes scene = VelmoraSceneManager::CurrentScene();
    // The lost dialog takes the level by reference, so both conditions are needed. GamePlay
    // without an active level falls through to the last branch and loads the map.
    if (scene == Scenes::GamePlay && level != nullptr) {
        ShowLostDialog(*level);
    } else if (scene == Scenes::Map || scene == Scenes::Start) {
        QuitThroughSavePath();
    } else {
        loadMap = true;
    }
    // Comes after the branches so that loadMap is already set when OnDialogClosed reads it.
    Close();
}

void QuitDialog::OnDialogClosed() {
    if (loadMap) VelmoraSceneManager::Load(VelmoraSceneManager::MapRoad());
}

void QuitThroughSavePath() {
    // A failed save must not keep the player in the game: the error is logged and the quit request
    // below still goes out. If the first call throws, the preferences are not saved either.
    try {
        persistence::SavePlayerStateForPause();
        engine::Preferences::Instance().Save();
    } catch (const std::exception& e) {
        engine::LogError("quit: saving the player failed: ", e.what(), "; quitting anyway");
    }
    if (engine::Engine* engine = engine::Engine::TryCurrent()) engine->RequestQuit();
}

const engine::Prefab& QuitDialogTemplate() {
    // Created on the first call and shared by later ones.
    static const engine::Prefab kTemplate("QuitDialog", BuildQuitDialog);
    return kTemplate;
}

namespace {
[[maybe_unused]] const bool kRow =
    shell::DialogLibrary::Register(shell::DialogName::QuitDialog, {.single = QuitDialogTemplate});
}  // namespace

}  // namespace dialogs
