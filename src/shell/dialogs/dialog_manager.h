#pragma once
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/util/lazy_instance.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace shell {

class Dialog;

// Shows the dialogs one at a time. The current dialog is on screen; a stack (last in, first out)
// holds those pushed aside by a newer one and those queued to follow the current one. Its flag
// AreThereActiveDialogs is the gate board taps, the touch router and the back key read: true
// from the first show until the last dialog has left.
class DialogManager final {
public:
    static constexpr float kBackgroundFadeSeconds = 0.5f;

    [[nodiscard]] static DialogManager& Instance();
    // Forgets the manager and all it holds (dialog objects are left to their scene); the next
    // Instance starts fresh.
    static void ResetSelf();

    // Makes a copy of `dialogTemplate` and shows it: now, pushing the current one aside, or
    // after the current one closes when showAfterActiveIsClosed. runBeforePlayIn sees the new
    // dialog before its in-animation. None (after a log line) when the template builds no Dialog.
    engine::GameObject* ShowDialog(const engine::Prefab& dialogTemplate,
                                   bool showAfterActiveIsClosed = false,
                                   bool showLighterBackground = false, bool readFromPool = false,
                                   const std::function<void(Dialog&)>& runBeforePlayIn = {},
                                   bool showDarkBackground = true);
    // The library's generic message over the dark background, filled with texts already
    // localized and an optional picture.
    engine::GameObject* OnShowGenericMessageDialog(bool showAfterActiveIsClosed,
                                                   const std::string& title,
                                                   const std::string& content,
                                                   std::optional<engine::Sprite> sprite = {});
    // Only the current dialog closes; any other call does nothing.
    void CloseDialog(Dialog* dialog);
    void CloseCurrentDialog();
    // Animates the dialog out and destroys it; the next waiting dialog follows.
    void KillDialog(Dialog& dialog);
    // Destroys every dialog at once, without animation or OnDialogClosed (before a scene load).
    void ClearAll();
    // Destroys the waiting dialogs, keeping the current one.
    void ClearStackWithoutAnimation();
    void Reset();

    [[nodiscard]] Dialog* GetActiveDialog() const;
    [[nodiscard]] bool AreThereActiveDialogs() const { return _areThereActiveDialogs; }
    // Nothing sets it yet: it stays false.
    [[nodiscard]] bool InputsBlocked() const { return false; }
    // Dialogs waiting on the stack, dead ones not counted.
    [[nodiscard]] int WaitingCount() const;

private:
    friend class engine::LazyInstance<DialogManager>;
    DialogManager() = default;

    void Push(Dialog& dialog);
    // The live top of the stack, popped; dead entries are dropped on the way.
    [[nodiscard]] Dialog* PopLive();
    void MakeCurrent(Dialog* dialog);
    void PlayIn(Dialog& dialog);
    // A pushed-aside dialog has left: the dialog current now plays in unless it already has.
    void PlayInCurrentIfWaiting();
    void OnDialogOut(Dialog& dialog);

    std::vector<engine::Handle<Dialog>> _dialogs;
    engine::Handle<Dialog> _currentDialog;
    bool _currentPlayedIn = false;  // the manager started the current dialog's in-animation
    bool _areThereActiveDialogs = false;
};

}  // namespace shell
