#include "shell/dialogs/dialog_manager.h"

#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/time/time.h"
#include "engine/util/lazy_instance.h"
#include "engine/util/log.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/generic_message_dialog.h"
#include "shell/pools/object_pool.h"

#include <memory>

namespace shell {
namespace {

void ShowBackground(bool lighter) {
    if (DialogLibrary* library = DialogLibrary::Instance())
        library->ShowDialogBackground(lighter, DialogManager::kBackgroundFadeSeconds, 0.0f);
}

void HideBackground() {
    if (DialogLibrary* library = DialogLibrary::Instance()) library->HideDialogBackground();
}

void DestroyDialog(Dialog* dialog) {
    if (dialog != nullptr && !dialog->IsDestroyRequested()) engine::Destroy(dialog->gameObject());
}

}  // namespace

DialogManager& DialogManager::Instance() {
    return engine::LazyInstance<DialogManager>::Get();
}

void DialogManager::ResetSelf() {
    engine::LazyInstance<DialogManager>::Reset();
}

engine::GameObject* DialogManager::ShowDialog(const engine::Prefab& dialogTemplate,
                                              bool showAfterActiveIsClosed,
                                              bool showLighterBackground, bool readFromPool,
                                              const std::function<void(Dialog&)>& runBeforePlayIn,
                                              bool showDarkBackground) {
    if (showDarkBackground) ShowBackground(showLighterBackground);
    _areThereActiveDialogs = true;

    engine::GameObject& object =
        readFromPool ? ObjectPool::Instance().Spawn(dialogTemplate) : dialogTemplate.Instantiate();
    Dialog* dialog = object.GetComponent<Dialog>();
    if (dialog == nullptr) {
        engine::LogError("dialogs: template ", dialogTemplate.Name(),
                         " has no Dialog component; nothing is shown");
        engine::Destroy(object);
        if (!_currentDialog && WaitingCount() == 0) {
            _areThereActiveDialogs = false;
            HideBackground();
        }
        return nullptr;
    }
    dialog->DialogCreated();

    Dialog* current = _currentDialog.Get();
    if (current != nullptr && showAfterActiveIsClosed) {
        Push(*dialog);
        return &object;
    }
    engine::Sequence pushedAside;
    if (current != nullptr) {
        if (current->FrameCreated() == engine::Time::FrameCount()) {
            current->PlayDialogOutFast();
        } else {
            pushedAside = current->PlayDialogOutAnimation();
        }
        Push(*current);
    }
    MakeCurrent(dialog);
    if (runBeforePlayIn) runBeforePlayIn(*dialog);
    if (pushedAside.IsActive()) {
        pushedAside.OnComplete([] { Instance().PlayInCurrentIfWaiting(); });
    } else {
        PlayIn(*dialog);
    }
    return &object;
}

engine::GameObject* DialogManager::OnShowGenericMessageDialog(
    bool showAfterActiveIsClosed, const std::string& title, const std::string& content,
    std::optional<engine::Sprite> sprite) {
    const DialogLibrary* library = DialogLibrary::Instance();
    if (library == nullptr || library->GenericMessageDialog == nullptr) {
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
    engine::GameObject* object =
        ShowDialog(*library->GenericMessageDialog, showAfterActiveIsClosed, false, false, fill);
    if (object != nullptr && showAfterActiveIsClosed) {
        if (Dialog* dialog = object->GetComponent<Dialog>(); dialog != _currentDialog.Get())
            fill(*dialog);
    }
    return object;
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
    if (!_currentDialog && WaitingCount() == 0) {
        _areThereActiveDialogs = false;
        HideBackground();
    }
    dialog.OnDialogClosed();
    DestroyDialog(&dialog);

    if (_currentDialog || !_areThereActiveDialogs) return;
    Dialog* next = PopLive();
    if (next == nullptr) {
        _areThereActiveDialogs = false;
        HideBackground();
        return;
    }
    MakeCurrent(next);
    // Hidden first so the show fades to the dark dim whatever the dialog was shown with.
    HideBackground();
    ShowBackground(false);
    PlayIn(*next);
}

void DialogManager::ClearAll() {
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
        if (const Dialog* dialog = handle.Get(); dialog && !dialog->IsDestroyRequested()) ++count;
    }
    return count;
}

void DialogManager::Push(Dialog& dialog) {
    _dialogs.emplace_back(dialog);
}

Dialog* DialogManager::PopLive() {
    while (!_dialogs.empty()) {
        Dialog* top = _dialogs.back().Get();
        _dialogs.pop_back();
        if (top != nullptr && !top->IsDestroyRequested()) return top;
    }
    return nullptr;
}

void DialogManager::MakeCurrent(Dialog* dialog) {
    _currentDialog = dialog;
    _currentPlayedIn = false;
}

void DialogManager::PlayIn(Dialog& dialog) {
    _currentPlayedIn = true;
    dialog.PlayDialogInAnimation();
}

void DialogManager::PlayInCurrentIfWaiting() {
    Dialog* current = _currentDialog.Get();
    if (current == nullptr || _currentPlayedIn) return;
    PlayIn(*current);
}

}  // namespace shell
