#pragma once
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/util/lazy_instance.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace shell {

class Dialog;
class GenericMessageDialog;
enum class DialogName : std::uint8_t;

// How DialogManager::ShowDialog shows a dialog.
struct ShowOptions {
    // Wait on the stack until the current dialog has closed, instead of pushing it aside.
    bool showAfterActiveIsClosed = false;
    // The lighter dim instead of the dark one (with showDarkBackground).
    bool showLighterBackground = false;
    // Take the copy from the object pool (it is destroyed on close all the same).
    bool readFromPool = false;
    // Sees the new dialog once it is current, before its in-animation; not run for a dialog
    // that waits.
    std::function<void(Dialog&)> runBeforePlayIn;
    bool showDarkBackground = true;
};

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
    // Run by every show, after the scrollers are locked: what must not go on behind a dialog
    // (the board's hint shine) stops there. Empty: nothing more.
    static void SetOnDialogShow(std::function<void()> onShow);

    // Makes a copy of `dialogTemplate` and shows it (see ShowOptions) and hands back its dialog
    // as a T; none (after a log line) when the template builds no T.
    template <typename T = Dialog>
    T* ShowDialog(const engine::Prefab& dialogTemplate, const ShowOptions& options = {}) {
        return As<T>(Show(dialogTemplate, options));
    }
    // The same for the library's template of `name` (the `index`-th of an array row); a message
    // row shows the generic message with its texts. None, after a log line, when no dialog
    // fills the row.
    template <typename T = Dialog>
    T* ShowDialog(DialogName name, const ShowOptions& options = {}, std::size_t index = 0) {
        return As<T>(Show(name, options, index));
    }
    // The library's generic message over the dark background, filled with texts already
    // localized and an optional picture.
    GenericMessageDialog* OnShowGenericMessageDialog(bool showAfterActiveIsClosed,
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
    // The back key, once nothing else has it: closes the current dialog, or with none up shows
    // the quit dialog.
    void OnBackKey();
    // Dialogs waiting on the stack, dead ones not counted.
    [[nodiscard]] int WaitingCount() const;

private:
    friend class engine::LazyInstance<DialogManager>;
    // Tells the touch router about the dialogs.
    DialogManager();

    Dialog* Show(const engine::Prefab& dialogTemplate, const ShowOptions& options);
    Dialog* Show(DialogName name, const ShowOptions& options, std::size_t index);
    template <typename T>
    static T* As(Dialog* dialog) {
        if constexpr (std::is_same_v<T, Dialog>) {
            return dialog;
        } else {
            T* typed = dynamic_cast<T*>(dialog);
            if (dialog != nullptr && typed == nullptr) LogWrongType(*dialog);
            return typed;
        }
    }
    static void LogWrongType(const Dialog& dialog);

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
    // Counts ClearAll calls, so a close that cleared everything (its action changed scene)
    // touches nothing afterwards.
    int _clears = 0;
    bool _areThereActiveDialogs = false;
};

}  // namespace shell
