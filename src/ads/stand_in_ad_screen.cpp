/*
 * Draws the full-screen ad, the consent question and the banner placements as objects of the
 * running engine. Each full-screen request gets its own panel, which survives scene loads and
 * holds the caller's callback until Finish or OnDestroy answers it. PlayAd and AskConsent first
 * call LateUpdate, which builds the content and backdrop they draw on. After that Update reads the
 * touch and the clock, while LateUpdate keeps the panel fitted to the camera. Panels also enter a
 * process-wide list, which AnyShowing looks through.
 */
#include "ads/stand_in_ad_screen.h"

#include "ads/stand_in_placement_view.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/fonts.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/time/time.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/util/int_extensions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace ads {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr std::string_view kBackdropSprite = shell::dialog_parts::kDimSprite;
constexpr std::string_view kCardSprite = "sprites/ui/ad_card.svg";
constexpr std::string_view kTimerSprite = "sprites/ui/ad_timer.svg";

constexpr float kBackdropAlpha = 0.93f;
constexpr float kConsentBackdropAlpha = 0.7f;
// The card art at scale 1, and how much of the view it may take.
constexpr Vec2 kCardSize{4.8f, 7.6f};
// The consent question is drawn as the game's own dialogs are.
namespace parts = shell::dialog_parts;
constexpr float kLabelSize = 0.46f;
constexpr float kCardWidthShare = 0.9f;
constexpr float kCardHeightShare = 0.76f;
constexpr float kConsentWidthShare = 0.94f;
constexpr float kCornerInset = 0.75f;
constexpr engine::Color kAdTagInk = engine::Color::FromHex(0x3B1E7A);

// Consecutive orders from kSortingOrder up: backdrop 3000, card 3001, text 3002, button 3003,
// button text 3004. A value inserted in the middle moves those after it.
enum class Order : int { Backdrop = StandInAdPanel::kSortingOrder, Card, Text, Button, ButtonText };
constexpr int Of(Order order) {
    return static_cast<int>(order);
}

std::string WithNumber(std::string_view key, int number) {
    return engine::FillNumberSlots(engine::Localization::Text(key), {number});
}

using parts::Child;

engine::TextLabel& Text(engine::GameObject& parent, std::string name, Vec3 position, float size,
                        engine::Color color, std::string_view key, bool bold = true,
                        Order order = Order::Text) {
    auto& label = parts::AddText(parent, std::move(name), position, size,
                                 bold ? engine::kFontBold : engine::kFontRegular, color, Of(order));
    if (!key.empty()) label.SetText(engine::Localization::Text(key));
    return label;
}

StandInAdPanel& NewPanel() {
    engine::GameObject& object = engine::CreateGameObject(std::string(StandInAdPanel::kObjectName));
    engine::DontDestroyOnLoad(object);
    return object.AddComponent<StandInAdPanel>();
}

[[nodiscard]] bool Inside(Vec2 point, Vec3 centre, Vec2 size) {
    return std::fabs(point.x - centre.x) <= size.x / 2.0f &&
           std::fabs(point.y - centre.y) <= size.y / 2.0f;
}

}  // namespace

void StandInAdScreen::PresentAd(AdFormat format, float seconds,
                                std::function<void(bool watchedToEnd)> ended) {
    NewPanel().PlayAd(format, seconds, std::move(ended));
}

void StandInAdScreen::PresentConsent(std::function<void(bool allowed)> answered) {
    NewPanel().AskConsent(std::move(answered));
}

void StandInAdScreen::ShowPlacement(std::string_view network, AdFormat format, bool visible) {
    // Keyed by service and format together: if both services show a banner and one hides it, the
    // other's entry remains and the banner stays up.
    const std::pair<std::string, AdFormat> key{std::string(network), format};
    if (visible) {
        _shown.insert(key);
    } else {
        _shown.erase(key);
    }
    // The set is updated before this return, so a change made with no engine running still counts
    // at the next call.
    if (engine::Engine::TryCurrent() == nullptr) return;
    const bool any =
        std::ranges::any_of(_shown, [format](const auto& shown) { return shown.second == format; });
    StandInPlacementView::Ensure().SetShown(format, any);
}

// --- the panel

void StandInAdPanel::PlayAd(AdFormat format, float seconds, std::function<void(bool)> ended) {
    _answer = std::move(ended);
    _rewarded = format == AdFormat::Rewarded;
    // A negative length is taken as zero; the first Update then ends the ad as watched, unless a
    // close tap comes first.
    _secondsLeft = std::max(seconds, 0.0f);
    _endsAt = engine::Time::UnscaledNow() + _secondsLeft;
    // Set before the routine starts, because its loop runs while this is true.
    _counting = true;
    StartRoutine(WakeEachSecond());
    LateUpdate();  // the backdrop and its collider exist before anything else is drawn

    engine::GameObject& content = *_content.Get();
    const engine::Rect view = engine::MainCamera().WorldBounds();
    // The card keeps its own size unless the view is too small, then shrinks to the tighter limit.
    // A view 5 wide and 12 high gives 5 * 0.9 / 4.8 = 0.94 and 12 * 0.76 / 7.6 = 1.2, so the scale
    // is 0.94.
    const float scale = std::min({1.0f, view.width * kCardWidthShare / kCardSize.x,
                                  view.height * kCardHeightShare / kCardSize.y});
    engine::GameObject& card = Child(content, "Card", {0.0f, -0.25f, 0.0f});
    card.transform().SetLocalScale(scale);
    (void)parts::AddSprite(card, kCardSprite, Of(Order::Card));
    (void)Text(card, "Tag", {-1.86f, 3.39f}, 0.22f, kAdTagInk, "StandInAd_Tag");
    (void)Text(card, "Title", {0.0f, 2.6f}, 0.66f, engine::Color::White(), "StandInAd_Title");
    (void)Text(card, "Tagline", {0.0f, 2.0f}, 0.27f, engine::Color::White(), "StandInAd_Tagline",
               false);
    (void)Text(card, "Action", {0.0f, -2.52f}, 0.42f, engine::Color::White(), "StandInAd_Action");
    _caption = Text(content, "Caption", {0.0f, view.height / 2.0f - 0.75f}, 0.3f,
                    engine::Color::White(), "");

    engine::GameObject& timer = Child(
        content, "Timer", {-view.width / 2.0f + kCornerInset, view.height / 2.0f - kCornerInset});
    (void)parts::AddSprite(timer, kTimerSprite, Of(Order::Button));
    _countdown = parts::AddText(timer, "Seconds", {0.0f, 0.02f}, 0.42f, engine::kFontBold,
                                engine::Color::White(), Of(Order::ButtonText));
    // The button holds a handle rather than `this`, so a press that comes after the panel is gone
    // does nothing.
    const engine::Handle<StandInAdPanel> self(this);
    AddButton("Close", {view.width / 2.0f - kCornerInset, view.height / 2.0f - kCornerInset},
              parts::kCloseButtonSprite, parts::kCloseSize, [self] {
                  if (StandInAdPanel* panel = self.Get()) panel->Finish(false);
              });
    ShowCountdown();
}

// Leaves _counting false, so no clock ends the question: it waits for a button or for the object
// to be destroyed.
void StandInAdPanel::AskConsent(std::function<void(bool)> answered) {
    _answer = std::move(answered);
    LateUpdate();
    engine::GameObject& content = *_content.Get();
    const engine::Rect view = engine::MainCamera().WorldBounds();
    engine::GameObject& card = Child(content, "Consent", {});
    card.transform().SetLocalScale(
        std::min(1.0f, view.width * kConsentWidthShare / parts::kPanelWidth));
    (void)parts::AddSprite(card, parts::kPanelSprite, Of(Order::Card));
    (void)Text(card, "Title", parts::kTitlePosition, parts::kTitleSize, parts::kTitleColor,
               "StandInConsent_Title");
    (void)Text(card, "Message", {0.0f, 0.2f}, 0.33f, parts::kMessageColor, "StandInConsent_Message",
               false);
    const engine::Handle<StandInAdPanel> self(this);
    // The buttons hang from the content, not from the card, so the card's scale has to be applied
    // by hand to their positions, tap sizes and art. At 0.8 the Allow button sits at x 1.4 instead
    // of 1.75.
    const float scale = card.transform().LocalScale().x;
    auto answer = [self](bool allowed) {
        return [self, allowed] {
            if (StandInAdPanel* panel = self.Get()) panel->Finish(allowed);
        };
    };
    engine::GameObject& decline =
        AddButton("Decline", {-1.75f * scale, -1.95f * scale}, parts::kRedButtonSprite,
                  parts::kButtonSize * scale, answer(false));
    engine::GameObject& allow =
        AddButton("Allow", {1.75f * scale, -1.95f * scale}, parts::kGreenButtonSprite,
                  parts::kButtonSize * scale, answer(true));
    decline.transform().SetLocalScale(scale);
    allow.transform().SetLocalScale(scale);
    (void)Text(decline, "Label", parts::kButtonLabelPosition, kLabelSize, engine::Color::White(),
               "StandInConsent_Decline", true, Order::ButtonText);
    (void)Text(allow, "Label", parts::kButtonLabelPosition, kLabelSize, engine::Color::White(),
               "StandInConsent_Allow", true, Order::ButtonText);
    // LateUpdate coloured the backdrop for an ad when it built it; the question uses a lighter
    // dim, which later LateUpdate calls leave alone.
    if (engine::SpriteRenderer* backdrop = _backdrop.Get())
        backdrop->SetColor({0.0f, 0.0f, 0.0f, kConsentBackdropAlpha});
}

// Enters the button in the list Tap searches. `size` is the tap area in world units and does not
// follow the object's scale, so a caller that scales the button passes a scaled size.
engine::GameObject& StandInAdPanel::AddButton(std::string name, Vec3 position,
                                              std::string_view sprite, Vec2 size,
                                              std::function<void()> pressed) {
    engine::GameObject& object = Child(*_content.Get(), std::move(name), position);
    (void)parts::AddSprite(object, sprite, Of(Order::Button));
    _buttons.push_back({.object = object, .size = size, .pressed = std::move(pressed)});
    return object;
}

void StandInAdPanel::Tap(Vec2 world) {
    for (const Button& button : _buttons) {
        const engine::GameObject* object = button.object.Get();
        if (object == nullptr || !Inside(world, object->transform().Position(), button.size))
            continue;
        // The press may end the panel: the list must not be read after it.
        const std::function<void()> pressed = button.pressed;
        pressed();
        return;
    }
}

void StandInAdPanel::Update() {
    // Touches count while an answer is still owed, on the release of the first touch.
    if (_answer && engine::Input::TouchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Ended)
            Tap(engine::MainCamera().ScreenToWorld(touch.position));
    }
    // A close tap handled above has already cleared both, so the same frame can't also report the
    // ad as watched to its end. The consent question stops here too, as it has no countdown.
    if (!_counting || !_answer) return;
    // The ad runs on the wall clock, whatever the game's time scale.
    _secondsLeft = static_cast<float>(std::max(0.0, _endsAt - engine::Time::UnscaledNow()));
    if (_secondsLeft <= 0.0f) {
        _secondsLeft = 0.0f;
        Finish(true);
        return;
    }
    ShowCountdown();
}

// Sleeps to the next whole second of the time left. With 4.3 seconds left it waits 4.3 - 5 + 1 =
// 0.3, and with exactly 4 left a full second. The text itself is changed by Update, through
// ShowCountdown.
engine::Routine StandInAdPanel::WakeEachSecond() {
    while (_counting) {
        const double left = _endsAt - engine::Time::UnscaledNow();
        co_await engine::WaitSecondsRealtime{
            static_cast<float>(std::max(0.0, left - std::ceil(left) + 1.0))};
    }
}

void StandInAdPanel::ShowCountdown() {
    // Rounded up, so 4.2 seconds left reads 5, and 0 appears when no time remains. The labels are
    // rewritten when this number changes, not every frame.
    const int seconds = static_cast<int>(std::ceil(_secondsLeft));
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    if (engine::TextLabel* countdown = _countdown.Get())
        countdown->SetText(shell::IntExtensions::FormatInt(seconds));
    if (engine::TextLabel* caption = _caption.Get())
        caption->SetText(
            WithNumber(_rewarded ? "StandInAd_RewardIn" : "StandInAd_EndsIn", seconds));
}

void StandInAdPanel::LateUpdate() {
    if (!_content) {
        engine::GameObject& content = Child(gameObject(), "Content", {});
        _content = content;
        engine::GameObject& backdrop = Child(gameObject(), "Backdrop", {});
        auto& sprite = parts::AddSprite(backdrop, kBackdropSprite, Of(Order::Backdrop));
        sprite.SetColor({0.0f, 0.0f, 0.0f, kBackdropAlpha});
        _backdrop = sprite;
        backdrop.SetTag(std::string(kOverlayTag));
        backdrop.AddComponent<engine::BoxCollider2D>();
    }
    // The backdrop covers the whole view and the panel follows the camera.
    const engine::Rect view = engine::MainCamera().WorldBounds();
    transform().SetPosition({view.x + view.width / 2.0f, view.y + view.height / 2.0f, 0.0f});
    engine::SpriteRenderer* backdrop = _backdrop.Get();
    if (backdrop == nullptr) return;
    const Vec2 size = backdrop->Size();
    // A sprite with no size is left unscaled, which avoids a division by zero. The factor 1.02
    // makes the backdrop overhang the view a little: a sprite 2 wide in a view 10 wide is scaled
    // by 5.1 and covers 10.2.
    if (size.x > 0.0f && size.y > 0.0f) {
        backdrop->transform().SetLocalScale(
            {view.width / size.x * 1.02f, view.height / size.y * 1.02f, 1.0f});
    }
    // The collider's size is in the backdrop's local units, so the view is divided by the scale:
    // 10 / 5.1 = 1.96. The floor of 0.001 keeps a zero scale from dividing by zero.
    if (auto* collider = backdrop->gameObject().GetComponent<engine::BoxCollider2D>())
        collider->SetSize({view.width / std::max(backdrop->transform().LocalScale().x, 0.001f),
                           view.height / std::max(backdrop->transform().LocalScale().y, 0.001f)});
}

namespace {

std::vector<engine::Handle<StandInAdPanel>>& Panels() {
    static std::vector<engine::Handle<StandInAdPanel>> panels;
    return panels;
}

}  // namespace

bool StandInAdPanel::AnyShowing() {
    std::vector<engine::Handle<StandInAdPanel>>& panels = Panels();
    // Dropping the empty handles first lets the test below dereference the rest unchecked. A panel
    // that has finished but is not yet destroyed no longer counts as showing.
    std::erase_if(panels, [](const engine::Handle<StandInAdPanel>& panel) { return !panel; });
    return std::any_of(
        panels.begin(), panels.end(),
        [](const engine::Handle<StandInAdPanel>& panel) { return !panel->IsDestroyRequested(); });
}

void StandInAdPanel::Awake() {
    Panels().emplace_back(*this);
}

void StandInAdPanel::Finish(bool result) {
    // Taking the callback out first keeps the answer single: a second Finish or the later
    // OnDestroy finds it empty. Destruction is requested before the callback runs, so AnyShowing
    // has already stopped counting this panel if the callback asks.
    std::function<void(bool)> answer = std::exchange(_answer, nullptr);
    _counting = false;
    if (!IsDestroyRequested()) engine::Destroy(gameObject());
    if (answer) answer(result);
    shell::SpriteButtonListener::ScreenFreed();
}

void StandInAdPanel::OnDestroy() {
    // Gone without an answer (the run ends): it still answers, as closed early.
    std::function<void(bool)> answer = std::exchange(_answer, nullptr);
    if (answer) answer(false);
}

}  // namespace ads
