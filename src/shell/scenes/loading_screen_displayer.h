#pragma once
#include "engine/core/component.h"
#include "engine/core/live_instance.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween_sequence.h"
#include "shell/scenes/scenes.h"

#include <functional>
#include <string_view>

namespace engine {
class TextLabel;
}

namespace shell {

class LoadingScreenResizer;

// The loading overlay: a full-screen group (backdrop, panel, "loading" label) that hides the
// screen while scenes change, kept across scene loads for the whole run. Only the label fades;
// the group's sprites appear and vanish at once with the group. One per run (Instance).
class LoadingScreenDisplayer final : public engine::Component,
                                     public engine::LiveInstance<LoadingScreenDisplayer> {
public:
    static constexpr float FadeDuration = 0.5f;
    static constexpr std::string_view kObjectName = "LoadingScreen";
    // On top of every other layer, dialogs included.
    static constexpr std::string_view kSortingLayer = "LoadingScreen";

    // The label jumps to its end alpha instead of fading (the run's first overlay).
    bool InstantFade = false;
    // The overlay's group; shown while the overlay is up.
    engine::Handle<LoadingScreenResizer> RenderGroup;

    // Marks the overlay displayed, kills a running fade and starts the fade-in, which runs
    // `onComplete` when the label is fully up. The type and key change nothing.
    void ShowLoading(LoadingType loadingType, std::function<void()> onComplete = {},
                     std::string_view bottomLineKey = {});
    // The same, but the caller runs the returned fade-in (to its end) instead.
    [[nodiscard]] engine::Routine GetShowLoadingEnumerator(LoadingType loadingType,
                                                           std::function<void()> onComplete = {},
                                                           std::string_view bottomLineKey = {});
    // Fades the label out; at the end the overlay is hidden and no longer counts as displayed,
    // then `onComplete` runs. A fade-in started meanwhile cancels all of that.
    void StartFadeOut(std::function<void()> onComplete = {}, bool hideImages = false);
    // Up or going up: the board reads no touch meanwhile.
    [[nodiscard]] bool IsLoadingBeingDiplayed() const { return _isLoadingBeingDisl; }

    // Replaces the running fade with a label fade from `start` to `end` alpha (or a jump to
    // `end`); the new sequence is in _seq, completing on the tween runner's next step at the
    // earliest.
    void DoFade(float start, float end, bool instant);
    // Kills a playing fade without completing it.
    void KillPrevious();

    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] engine::TextLabel* LoadingText() const;
    void SetGroupActive(bool active);
    // The fade-in; reaches the overlay through a handle, since it may run inside another
    // component's routine.
    static engine::Routine FadeInProcess(engine::Handle<LoadingScreenDisplayer> self,
                                         std::function<void()> onComplete);

    engine::Sequence _seq;
    bool _isLoadingBeingDisl = false;
};

// The string-table key of the text the overlay shows.
inline constexpr std::string_view kLoadingLabelKey = "LoadingScreen_Loading";

// Makes the run's overlay (hidden) on a persistent object.
LoadingScreenDisplayer& CreateLoadingScreen();

}  // namespace shell
