/*
 * Builds the loading overlay and runs its fades. CreateLoadingScreen makes a persistent root with
 * a hidden group under it, and the displayer on the root switches that group on and off. Both
 * fades go through DoFade, which puts a fresh sequence in _seq; the caller then attaches the
 * completion step, so DoFade has to come before OnComplete. _seq holds the current fade, and
 * starting another kills it together with its pending completion. Callbacks and the fade-in
 * routine reach the overlay through handles, because it may be destroyed while they wait.
 */
#include "shell/scenes/loading_screen_displayer.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/localization/localization.h"
#include "engine/render/camera_2d.h"
#include "engine/render/fonts.h"
#include "engine/render/render_service.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween_makers.h"
#include "shell/camera/loading_screen_resizer.h"

#include <utility>

namespace shell {
namespace {

constexpr std::string_view kBackdropSprite = "sprites/loading/backdrop.svg";
constexpr std::string_view kPanelSprite = "sprites/loading/panel.svg";
// Above the panel's three cubes, in the panel's units.
constexpr engine::Vec3 kLabelPosition{0, -0.42f, 0};
constexpr float kLabelHeightUnits = 0.46f;
constexpr int kLabelFontPixels = 64;
// A little past the screen's edges, so no seam shows while the camera settles.
constexpr float kBackdropOverscan = 1.05f;
// The three parts share one sorting layer, so these orders alone put the panel over the backdrop
// and the label over both.
constexpr int kBackdropOrder = 0;
constexpr int kPanelOrder = 1;
constexpr int kLabelOrder = 2;

engine::Color White(float alpha) {
    return {1, 1, 1, alpha};
}

// Stretches the backdrop over what the main camera shows now.
void CoverScreen(engine::GameObject& group, engine::GameObject& backdrop) {
    const engine::Camera2D& camera = engine::MainCamera();
    const engine::Rect view = camera.WorldBounds();
    const engine::Vec2 center = camera.Position();
    // The whole group moves to the camera's centre, so the backdrop needs only a zero local
    // position to be centred on the screen.
    group.transform().SetPosition({center.x, center.y, 0});
    const auto* sprite = backdrop.GetComponent<engine::SpriteRenderer>();
    const engine::Vec2 size = sprite != nullptr ? sprite->Size() : engine::Vec2{};
    // A missing or empty sprite would mean dividing by zero below; the backdrop then keeps its old
    // scale.
    if (size.x <= 0 || size.y <= 0) return;
    // Width and height are scaled separately, so the picture may be distorted. A view 10 wide over
    // a sprite 5 wide gives 10 * 1.05 / 5 = 2.1.
    backdrop.transform().SetLocalScale(engine::Vec3{view.width * kBackdropOverscan / size.x,
                                                    view.height * kBackdropOverscan / size.y, 1});
    backdrop.transform().SetLocalPosition({});
}

}  // namespace

void LoadingScreenDisplayer::Awake() {
    BecomeInstance();
}

void LoadingScreenDisplayer::OnDestroy() {
    LeaveInstance();
    // A fade cut off here never runs its completion, so its onComplete is dropped too.
    KillPrevious();
}

void LoadingScreenDisplayer::ShowLoading(LoadingType loadingType, std::function<void()> onComplete,
                                         std::string_view bottomLineKey) {
    StartRoutine(GetShowLoadingEnumerator(loadingType, std::move(onComplete), bottomLineKey));
}

// Not a coroutine itself: the flag is set and the old fade killed at the call, before the returned
// routine is run. Killing a fade-out here also stops it from hiding the group later.
engine::Routine LoadingScreenDisplayer::GetShowLoadingEnumerator(
    LoadingType /*loadingType*/, std::function<void()> onComplete,
    std::string_view /*bottomLineKey*/) {
    _isLoadingBeingDisl = true;
    KillPrevious();
    return FadeInProcess(*this, std::move(onComplete));
}

// Static with by-value parameters, so the coroutine's frame owns all it needs across the wait and
// holds no `this`.
engine::Routine LoadingScreenDisplayer::FadeInProcess(engine::Handle<LoadingScreenDisplayer> self,
                                                      std::function<void()> onComplete) {
    LoadingScreenDisplayer* overlay = self.Get();
    if (overlay == nullptr) co_return;
    overlay->SetGroupActive(true);
    overlay->DoFade(0, 1, overlay->InstantFade);
    // The wait uses its own copy, since the completion below empties _seq and another fade may
    // replace it.
    const engine::Sequence fade = overlay->_seq;
    overlay->_seq.OnComplete([self, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        // The handle is looked up again after onComplete, which may have destroyed the overlay.
        if (LoadingScreenDisplayer* shown = self.Get()) shown->_seq = {};
    });
    co_await fade;
}

void LoadingScreenDisplayer::StartFadeOut(std::function<void()> onComplete, bool /*hideImages*/) {
    DoFade(1, 0, InstantFade);
    const engine::Handle<LoadingScreenDisplayer> self(*this);
    _seq.OnComplete([self, onComplete = std::move(onComplete)] {
        if (LoadingScreenDisplayer* overlay = self.Get()) {
            // The flag and the group are settled before onComplete runs, so the callback already
            // finds the overlay down.
            overlay->_isLoadingBeingDisl = false;
            overlay->SetGroupActive(false);
            // Unreferenced assets would be released here: the engine keeps only what sprites
            // in use hold.
        }
        if (onComplete) onComplete();
        if (LoadingScreenDisplayer* overlay = self.Get()) overlay->_seq = {};
    });
}

// Leaves _seq valid on each path. With no label, or a disabled one, the sequence is empty but
// still completes, so the callers' completion steps run and the overlay is still hidden after a
// fade-out.
void LoadingScreenDisplayer::DoFade(float start, float end, bool instant) {
    KillPrevious();
    _seq = engine::MakeSequence();
    _seq.BindTo(engine::Handle<engine::GameObject>(gameObject()));
    engine::TextLabel* label = LoadingText();
    if (instant) {
        // The empty sequence still completes, on the tween runner's next step.
        if (label != nullptr) label->SetColor(White(end));
        return;
    }
    if (label == nullptr) return;
    // The tween is given only its end value and reads the colour through the getter, so the start
    // alpha has to be in place first: 0 for a fade-in, 1 for a fade-out.
    label->SetColor(White(start));
    if (!label->Enabled()) return;
    const engine::Handle<engine::TextLabel> text(*label);
    _seq.Join(engine::AlphaTween(
                  [text] {
                      const engine::TextLabel* shown = text.Get();
                      return shown != nullptr ? shown->GetColor() : White(0);
                  },
                  [text](engine::Color color) {
                      if (engine::TextLabel* shown = text.Get()) shown->SetColor(color);
                  },
                  end, FadeDuration)
                  .BindTo(engine::Handle<engine::GameObject>(label->gameObject())));
}

void LoadingScreenDisplayer::KillPrevious() {
    // False means the sequence stops without completing, so its callback does not fire.
    if (_seq.IsPlaying()) _seq.Kill(false);
    _seq = {};
}

engine::TextLabel* LoadingScreenDisplayer::LoadingText() const {
    const LoadingScreenResizer* group = RenderGroup.Get();
    return group != nullptr ? group->LoadingText.Get() : nullptr;
}

// The backdrop is fitted on each showing, as the camera may have moved or changed size while the
// group was hidden. Hiding needs no fitting.
void LoadingScreenDisplayer::SetGroupActive(bool active) {
    LoadingScreenResizer* group = RenderGroup.Get();
    if (group == nullptr) return;
    engine::GameObject& object = group->gameObject();
    object.SetActive(active);
    if (!active) return;
    if (engine::GameObject* backdrop = object.FindChild("Backdrop")) {
        CoverScreen(object, *backdrop);
    }
}

LoadingScreenDisplayer& CreateLoadingScreen() {
    const int layer =
        engine::SortingLayers::Instance().Register(LoadingScreenDisplayer::kSortingLayer);
    engine::GameObject& root =
        engine::CreateGameObject(std::string(LoadingScreenDisplayer::kObjectName));
    engine::DontDestroyOnLoad(root);

    engine::GameObject& group = engine::CreateGameObject("LoadingScreenGroup", &root);
    // Switched off before its parts are added, so nothing shows until the first fade-in.
    group.SetActive(false);
    engine::GameObject& backdrop = engine::CreateGameObject("Backdrop", &group);
    auto& backdropSprite =
        backdrop.AddComponent<engine::SpriteRenderer>(engine::LoadSprite(kBackdropSprite));
    backdropSprite.SetSortingLayerId(layer);
    backdropSprite.SetSortingOrder(kBackdropOrder);

    engine::GameObject& panel = engine::CreateGameObject("Panel", &group);
    auto& panelSprite =
        panel.AddComponent<engine::SpriteRenderer>(engine::LoadSprite(kPanelSprite));
    panelSprite.SetSortingLayerId(layer);
    panelSprite.SetSortingOrder(kPanelOrder);

    engine::GameObject& text = engine::CreateGameObject("LoadingText", &panel);
    text.transform().SetLocalPosition(kLabelPosition);
    auto& label =
        text.AddComponent<engine::TextLabel>(engine::Localization::Text(kLoadingLabelKey));
    label.SetFont(engine::kFontBold, kLabelFontPixels);
    label.SetCharacterSize(kLabelHeightUnits);
    // Starts transparent, matching the alpha a fade-in begins from.
    label.SetColor(White(0));
    label.SetSortingLayerId(layer);
    label.SetSortingOrder(kLabelOrder);

    CameraSizerFields fields;
    fields.CenterPanel = panel;
    // The displayer keeps no label of its own: LoadingText() gets it through this component.
    auto& resizer = group.AddComponent<LoadingScreenResizer>(fields, label);
    const engine::Handle<engine::GameObject> groupHandle(group);
    const engine::Handle<engine::GameObject> backdropHandle(backdrop);
    // Fits the backdrop again when the orientation changes while the overlay is up. Handles are
    // captured because the listener may be called after either object is gone.
    resizer.m_OnOrientationChanged.Add([groupHandle, backdropHandle] {
        engine::GameObject* shownGroup = groupHandle.Get();
        engine::GameObject* shownBackdrop = backdropHandle.Get();
        if (shownGroup != nullptr && shownBackdrop != nullptr)
            CoverScreen(*shownGroup, *shownBackdrop);
    });

    // Sits on the root, not on the group, so it stays active to run routines while the group is
    // hidden.
    auto& displayer = root.AddComponent<LoadingScreenDisplayer>();
    displayer.RenderGroup = resizer;
    return displayer;
}

}  // namespace shell
