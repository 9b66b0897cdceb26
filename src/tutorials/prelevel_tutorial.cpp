/*
 * Puts a note with a panel, mascot, text and bobbing arrow on the pre-level dialog when the dialog
 * says one is due. ShowPrelevelTutorialIfDue builds the parts and then calls Init, which pops them
 * in and opens the note to taps at the end. A tap then closes the note by destroying its object.
 * The callbacks hold the note by handle, because it may be destroyed before they run.
 */
#include "tutorials/prelevel_tutorial.h"

#include "dialogs/prelevel/prelevel_dialog.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/localization/localization.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/fonts.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween_makers.h"
#include "shell/buttons/button_kinds.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/dialogs/dialog_parts.h"
#include "tutorials/tutorial_art.h"

namespace tutorials {
namespace {

using engine::Vec3;
using namespace shell::dialog_parts;

// Over the dialog's own parts (its orders end at ButtonText).
constexpr int kNoteOrder = static_cast<int>(Order::ButtonText) + 100;
// Beside the booster toggles, which stand at y -1.3 of the pre-level card.
constexpr Vec3 kNotePosition{0.0f, 0.95f};
constexpr Vec3 kArrowPosition{0.0f, -1.55f};
constexpr float kArrowDown = 270.0f;
constexpr float kArrowScale = 0.7f;
constexpr float kTextSize = 0.42f;
constexpr Vec3 kTextPosition{0.35f, 0.1f};
constexpr Vec3 kMascotPosition{-2.75f, 0.72f};
constexpr float kMascotScale = 0.8f;
constexpr engine::Color kTextColor = engine::Color::FromHex(0x2A3557);
constexpr engine::Vec2 kTapArea{6.2f, 2.2f};

}  // namespace

void PrelevelTutorial::Init(dialogs::PrelevelDialog& /*dialog*/) {
    engine::GameObject* content = Content.Get();
    if (content == nullptr) return;
    content->transform().SetLocalScale(kStartScale);
    const engine::Handle<PrelevelTutorial> self(*this);
    (void)engine::ScaleTween(*content, kShownScale, kPopInSeconds)
        .SetEase(engine::AutoEaseType::BackOut)
        .BindTo(*content)
        .OnComplete([self] {
            // Taps count only from the end of the pop-in. If the note was destroyed meanwhile, the
            // handle gives null and nothing happens.
            if (PrelevelTutorial* note = self.Get()) note->_isInteractable = true;
        });
}

void PrelevelTutorial::Close() {
    engine::Destroy(gameObject());
}

PrelevelTutorial* ShowPrelevelTutorialIfDue(dialogs::PrelevelDialog& dialog) {
    // The dialog is kept for the next level: a note left on it from an earlier one goes.
    if (engine::GameObject* old = dialog.gameObject().FindChild("PrelevelTutorial"))
        engine::Destroy(*old);
    // The old note has been removed by now, so it goes even when no new one is due.
    if (!dialog.ShouldDisplayTutorial()) return nullptr;
    engine::GameObject& root = engine::CreateGameObject("PrelevelTutorial", &dialog.gameObject());
    auto& note = root.AddComponent<PrelevelTutorial>();
    engine::GameObject& content = Child(root, "Content", kNotePosition);
    // Init returns at once without Content, so this must be set before it is called below.
    note.Content = content;

    note.FadeImages.emplace_back(AddSprite(content, kPanelSprite, kNoteOrder));
    engine::GameObject& mascot = Child(content, "Mascot", kMascotPosition, kMascotScale);
    note.FadeImages.emplace_back(AddSprite(mascot, kMascotSprite, kNoteOrder + 1));
    engine::TextLabel& text = AddText(content, "Text", kTextPosition, kTextSize, engine::kFontBold,
                                      kTextColor, kNoteOrder + 1);
    text.SetText(engine::Localization::Text(PrelevelTutorial::kTextKey));
    // The arrow bobs from y -1.55 to -1.25 and back, half a second each way, in the content's
    // space.
    engine::GameObject& arrow = Child(content, "Arrow", kArrowPosition, kArrowScale);
    arrow.transform().SetLocalRotation(kArrowDown);
    note.FadeImages.emplace_back(AddSprite(arrow, kArrowSprite, kNoteOrder + 1));
    (void)engine::LocalMoveYTween(arrow, 0.3f, 0.5f)
        .SetRelative()
        .SetEase(engine::AutoEaseType::SineInOut)
        .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo)
        .BindTo(arrow);

    // The note answers while the dialog is up; a tap on it closes it.
    content.AddComponent<engine::BoxCollider2D>().SetSize(kTapArea);
    content.SetTag(std::string(shell::SpriteButtonListener::kDialogSpriteButtonTag));
    const engine::Handle<PrelevelTutorial> handle(note);
    content.AddComponent<shell::EventBasedButton>().m_OnClick = [handle] {
        // A tap that arrives after the note is gone finds null, and one during the pop-in is
        // ignored.
        PrelevelTutorial* live = handle.Get();
        if (live != nullptr && live->IsInteractable()) live->Close();
    };
    // Init comes last, so the parts already hang under the content when it is shrunk to its
    // starting scale and grow with it.
    note.Init(dialog);
    return &note;
}

}  // namespace tutorials
