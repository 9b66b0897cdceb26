/*
 * Runs the dialogs one at a time over a shared dim. A show locks the scrollers, raises the active
 * flag and copies the template, then either queues the new dialog or makes it current, pushing the
 * old one aside. A close runs from CloseDialog through KillDialog to OnDialogOut, which destroys
 * the dialog and brings back the top of the stack. Between those steps _currentDialog can be empty
 * while the active flag stays true. Dialogs are held by handles, since they can die while they
 * wait or animate.
 */
#include "shell/dialogs/dialog_manager.h"

#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/time/time.h"
#include "engine/util/lazy_instance.h"
#include "engine/util/log.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/generic_message_dialog.h"
#include "shell/pools/object_pool.h"
#include "shell/scrolls/vertical_scroll_controller.h"

#include <memory>

namespace shell {
namespace {

std::function<void()>& OnShow() {
    static std::function<void()> onShow;
    return onShow;
}

void ShowBackground(bool lighter) {
    if (DialogLibrary* library = DialogLibrary::Instance())
        library->ShowDialogBackground(lighter, DialogManager::kBackgroundFadeSeconds, 0.0f);
}

void HideBackground() {
    if (DialogLibrary* library = DialogLibrary::Instance()) library->HideDialogBackground();
}

// Every dialog has left: the scrollers move again.
void AllClosed(bool& areThereActiveDialogs) {
    areThereActiveDialogs = false;
    VerticalScrollController::UnlockAllScrolls();
    HideBackground();
}

void DestroyDialog(Dialog* dialog) {
    if (dialog != nullptr && !dialog->IsDestroyRequested()) engine::Destroy(dialog->gameObject());
}

}  // namespace

DialogManager::DialogManager() {
    // Through Instance, not this one: ResetSelf replaces the manager and the router keeps asking.
    SpriteButtonListener::SetDialogLayer(
        {.areThereActiveDialogs = [] { return Instance().AreThereActiveDialogs(); },
         .onBackKey = [] { Instance().OnBackKey(); }});
}

void DialogManager::OnBackKey() {
    // While the last dialog animates out the flag is still true but nothing is current, so the
    // press is used up and closes nothing.
    if (AreThereActiveDialogs() && !InputsBlocked()) {
        CloseCurrentDialog();
        return;
    }
    if (!DialogLibrary::IsFilled(DialogName::QuitDialog)) {
        engine::LogWarning("back key: no quit dialog to show");
        return;
    }
    (void)ShowDialog(DialogName::QuitDialog);
}

DialogManager& DialogManager::Instance() {
    return engine::LazyInstance<DialogManager>::Get();
}

void DialogManager::ResetSelf() {
    engine::LazyInstance<DialogManager>::Reset();
}

void DialogManager::SetOnDialogShow(std::function<void()> onShow) {
    OnShow() = std::move(onShow);
}

Dialog* DialogManager::Show(const engine::Prefab& dialogTemplate, const ShowOptions& options) {
    VerticalScrollController::LockAllScrolls();
    VerticalScrollController::InvalidateScrolls();
    // Works on a copy, so a hook that replaces itself through SetOnDialogShow does not destroy the
    // function being run.
    if (const std::function<void()> onShow = OnShow()) onShow();
    if (options.showDarkBackground) ShowBackground(options.showLighterBackground);
    _areThereActiveDialogs = true;

    engine::GameObject& object = options.readFromPool ? ObjectPool::Instance().Spawn(dialogTemplate)
                                                      : dialogTemplate.Instantiate();
    Dialog* dialog = object.GetComponent<Dialog>();
    if (dialog == nullptr) {
        engine::LogError("dialogs: template ", dialogTemplate.Name(),
                         " has no Dialog component; nothing is shown");
        engine::Destroy(object);
        // The locks, dim and flag were set before the template was checked, so they are undone
        // here, unless another dialog is current or waiting.
        if (!_currentDialog && WaitingCount() == 0) AllClosed(_areThereActiveDialogs);
        return nullptr;
    }
    dialog->DialogCreated();

    Dialog* current = _currentDialog.Get();
    // With nothing current, showAfterActiveIsClosed has no effect and the dialog shows at once.
    // Otherwise it waits, already created but without its in-animation.
    if (current != nullptr && options.showAfterActiveIsClosed) {
        Push(*dialog);
        return dialog;
    }
    engine::Sequence pushedAside;
    if (current != nullptr) {
        // A dialog created in this very frame has had no time to be seen, so it leaves without
        // animation and the new one need not wait for it.
        if (current->FrameCreated() == engine::Time::FrameCount()) {
            current->PlayDialogOutFast();
        } else {
            pushedAside = current->PlayDialogOutAnimation();
        }
        Push(*current);
    }
    MakeCurrent(dialog);
    if (options.runBeforePlayIn) options.runBeforePlayIn(*dialog);
    if (pushedAside.IsActive()) {
        // Asks for whatever is current when the old dialog has gone, not for the dialog shown
        // here, which may have been closed or replaced by then.
        pushedAside.OnComplete([] { Instance().PlayInCurrentIfWaiting(); });
    } else {
        PlayIn(*dialog);
    }
    return dialog;
}

Dialog* DialogManager::Show(DialogName name, const ShowOptions& options, std::size_t index) {
    const DialogLibrary* library = DialogLibrary::Instance();
    const engine::Prefab* dialogTemplate = library != nullptr
                                               ? library->Template(name, index)
                                               : DialogLibrary::RegisteredTemplate(name, index);
    if (dialogTemplate != nullptr) return Show(*dialogTemplate, options);
    const DialogMessage* message =
        library != nullptr ? library->Message(name) : DialogLibrary::RegisteredMessage(name);
    if (message != nullptr) {
        return OnShowGenericMessageDialog(options.showAfterActiveIsClosed,
                                          engine::Localization::Text(message->titleKey),
                                          engine::Localization::Text(message->messageKey));
    }
    engine::LogError("dialogs: no template for ", NameOf(name), " (", index, "); nothing is shown");
    return nullptr;
}

void DialogManager::LogWrongType(const Dialog& dialog) {
    engine::LogError("dialogs: ", dialog.gameObject().Name(),
                     " is not the kind of dialog its caller fills");
}

GenericMessageDialog* DialogManager::OnShowGenericMessageDialog(
    bool showAfterActiveIsClosed, const std::string& title, const std::string& content,
    std::optional<engine::Sprite> sprite) {
    const DialogLibrary* library = DialogLibrary::Instance();
    const engine::Prefab* messageTemplate =
        library != nullptr ? library->Template(DialogName::GenericMessageDialog) : nullptr;
    if (messageTemplate == nullptr) {
        engine::LogError("dialogs: no generic message template; \"", title, "\" is not shown");
        return nullptr;
    }
    const auto fill = [&](Dialog& dialog) {
        auto* message = dynamic_cast<shell::GenericMessageDialog*>(&dialog);
        if (message == nullptr) return;
        if (engine::TextLabel* label = message->Title.Get()) label->SetText(title);
        if (engine::TextLabel* label = message->Message.Get()) label->SetText(content);
        if (engine::SpriteRenderer* picture = message->MSpriteRenderer.Get(); picture && sprite)
            picture->SetSprite(*sprite);
    };
    // A queued message is filled now: it waits with its texts.
    auto* message = ShowDialog<GenericMessageDialog>(
        *messageTemplate,
        {.showAfterActiveIsClosed = showAfterActiveIsClosed, .runBeforePlayIn = fill});
    // A message that became current was already filled by runBeforePlayIn; one left on the stack
    // still needs its texts.
    if (message != nullptr && showAfterActiveIsClosed && message != _currentDialog.Get())
        fill(*message);
    return message;
}

void DialogManager::CloseDialog(Dialog* dialog) {
    if (dialog == nullptr || dialog->IsDestroyRequested()) return;
    if (dialog != _currentDialog.Get()) return;
    KillDialog(*dialog);
}

void DialogManager::CloseCurrentDialog() {
    if (Dialog* current = _currentDialog.Get()) CloseDialog(current);
}

void DialogManager::KillDialog(Dialog& dialog) {
    engine::Sequence out = dialog.PlayDialogOutAnimation();
    // Nothing is current from here on, so a second close during the animation is ignored, and a
    // dialog shown meanwhile becomes current and plays in without waiting.
    MakeCurrent(nullptr);
    if (!out.IsActive()) {
        OnDialogOut(dialog);
        return;
    }
    out.OnComplete([handle = engine::Handle<Dialog>(dialog)] {
        if (Dialog* gone = handle.Get()) Instance().OnDialogOut(*gone);
    });
}

void DialogManager::OnDialogOut(Dialog& dialog) {
    // A dialog shown while this one left keeps its dim and its buttons: only when nothing is
    // current and nothing waits is everything put back.
    if (!_currentDialog && WaitingCount() == 0) AllClosed(_areThereActiveDialogs);
    // The cleanup above comes before OnDialogClosed, so a dialog shown by the close action sets
    // the flag, dim and locks afresh instead of losing them. If the count is 3 here and that
    // action calls ClearAll, it is 4 below and the method stops.
    const int clears = _clears;
    // The close action may destroy the dialog itself; DestroyDialog then finds it gone or already
    // on its way out and does nothing.
    const engine::Handle<Dialog> closing(dialog);
    dialog.OnDialogClosed();
    DestroyDialog(closing.Get());
    // The close action may have cleared everything (a change of scene): all is done then.
    if (_clears != clears) return;

    // Returns when the close action showed a new dialog, or when AllClosed above already ended the
    // round. Otherwise a waiting dialog follows.
    if (_currentDialog || !_areThereActiveDialogs) return;
    Dialog* next = PopLive();
    if (next == nullptr) {
        AllClosed(_areThereActiveDialogs);
        return;
    }
    MakeCurrent(next);
    // Hidden first so the show fades to the dark dim whatever the dialog was shown with.
    HideBackground();
    // The library ignores a show while the dim counts as active, so without the hide a lighter dim
    // would stay at 0.2 alpha; now the fade runs from the present tint to 0.8.
    ShowBackground(false);
    PlayIn(*next);
}

void DialogManager::ClearAll() {
    ++_clears;
    while (Dialog* waiting = PopLive())
        DestroyDialog(waiting);
    HideBackground();
    DestroyDialog(_currentDialog.Get());
    Reset();
}

void DialogManager::ClearStackWithoutAnimation() {
    while (Dialog* waiting = PopLive())
        DestroyDialog(waiting);
    HideBackground();
    if (!_currentDialog) _areThereActiveDialogs = false;
}

// Forgets the dialogs without destroying them, which is why ClearAll destroys them first.
void DialogManager::Reset() {
    MakeCurrent(nullptr);
    _dialogs.clear();
    _areThereActiveDialogs = false;
}

Dialog* DialogManager::GetActiveDialog() const {
    return _currentDialog.Get();
}

int DialogManager::WaitingCount() const {
    int count = 0;
    for (const auto& handle : _dialogs) {
        // Destruction can be requested before it is carried out, so a dialog the handle still
        // finds may no longer count.
        if (const Dialog* dialog = handle.Get(); dialog && !dialog->IsDestroyRequested()) ++count;
    }
    return count;
}

void DialogManager::Push(Dialog& dialog) {
    _dialogs.emplace_back(dialog);
}

Dialog* DialogManager::PopLive() {
    // Newest first: with A current and B then C queued, closing A brings C, and closing C brings
    // B.
    while (!_dialogs.empty()) {
        Dialog* top = _dialogs.back().Get();
        _dialogs.pop_back();
        if (top != nullptr && !top->IsDestroyRequested()) return top;
    }
    return nullptr;
}

void DialogManager::MakeCurrent(Dialog* dialog) {
    _currentDialog = dialog;
    // The played-in mark belongs to the current dialog, so a change of dialog resets it.
    _currentPlayedIn = false;
}

void DialogManager::PlayIn(Dialog& dialog) {
    _currentPlayedIn = true;
    dialog.PlayDialogInAnimation();
}

void DialogManager::PlayInCurrentIfWaiting() {
    Dialog* current = _currentDialog.Get();
    // Two dialogs may be leaving at once: B replaces A, then C replaces B some frames later. The
    // end of A's animation plays C in, and the end of B's finds the mark set and does not start C
    // again.
    if (current == nullptr || _currentPlayedIn) return;
    PlayIn(*current);
}

}  // namespace shell
