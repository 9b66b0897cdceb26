/*
 * Runs a reward wheel whose outcome is drawn before it moves. A click leads to StartSpin, either
 * at once or from the rewarded video's callback; it picks the segment and works out the angle that
 * brings it under the pointer. Update then advances the motion once a frame, and on the stopping
 * frame starts a routine that waits, grants the reward and closes the dialog. The message and a
 * possible interstitial follow from OnDialogClosed. The segment index ties together the odds, the
 * pictures, the angle and the reward, so their tables must keep the same order.
 */
#include "dialogs/turntable/turntable_dialog.h"

#include "ads/ads_control.h"
#include "board/panel/image_library_tables.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "map/map_art.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/life_status_helper.h"
#include "shell/audio/audio_manager.h"
#include "shell/buttons/button_kinds.h"
#include "shell/dialogs/default_dialog.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/dialog_parts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace dialogs {
namespace {

using namespace shell::dialog_parts;
using persistence::InventoryItemType;

constexpr std::string_view kTitleKey = "Turntable_Title";
constexpr std::string_view kSpinKey = "Turntable_Spin";
constexpr std::string_view kWheelSprite = "sprites/ui/wheel.svg";
constexpr std::string_view kPointerSprite = "sprites/ui/wheel_pointer.svg";

struct Segment {
    InventoryItemType type;
    std::string_view sprite;
    float pictureScale;
};
// Segment i sits 45 degrees further clockwise than segment i - 1, so turning the wheel 45 i
// degrees anticlockwise brings it under the pointer.
constexpr std::array<Segment, kTurntableSegments> kSegments{{
    {InventoryItemType::Dice, board::InventoryArtPathOf(InventoryItemType::Dice), 0.6f},
    {InventoryItemType::Life, map::art::kHeart, 1.0f},
    {InventoryItemType::Hammer, board::InventoryArtPathOf(InventoryItemType::Hammer), 0.6f},
    {InventoryItemType::Rocket, board::InventoryArtPathOf(InventoryItemType::Rocket), 0.65f},
    {InventoryItemType::Bomb, board::InventoryArtPathOf(InventoryItemType::Bomb), 0.65f},
    {InventoryItemType::Coins, kCoinSprite, 1.1f},
    {InventoryItemType::BoxingGlove, board::InventoryArtPathOf(InventoryItemType::BoxingGlove),
     0.6f},
    {InventoryItemType::DiscoBall, board::InventoryArtPathOf(InventoryItemType::DiscoBall), 0.65f},
}};
// Must stay the position of the Coins row in kSegments, since GrantReward compares the drawn index
// with it to decide whether to roll an amount.
constexpr int kCoinSegment = 5;
// Both ends can be won: GrantReward passes kMaxCoins + 1 as the upper bound of the roll.
constexpr int kMinCoins = 20;
constexpr int kMaxCoins = 49;
constexpr int kMinRounds = 2;
constexpr int kMaxRounds = 6;
constexpr float kSegmentDegrees = 45.0f;

constexpr engine::Vec3 kWheelPosition{0.0f, 0.05f};
constexpr float kWheelScale = 0.95f;
constexpr float kPictureRadius = 1.85f;
constexpr float kPictureGrowth = 1.35f;
constexpr engine::Vec3 kPointerPosition{0.0f, 2.72f};
constexpr engine::Vec3 kSpinPosition{0.0f, -3.35f};

// Builds the prefab's object tree. The pictures are children of the wheel and turn with it, while
// the pointer hangs from the root and stays still.
void BuildTurntableDialog(engine::GameObject& root) {
    auto& dialog = root.AddComponent<TurntableDialog>();
    AddTallCardWithTitle(root, dialog, kTitleKey);
    engine::GameObject& wheel = Child(root, "Wheel", kWheelPosition, kWheelScale);
    AddSprite(wheel, kWheelSprite, Order::Picture);
    for (int segment = 0; segment < kTurntableSegments; ++segment) {
        const float radians =
            kSegmentDegrees * static_cast<float>(segment) * std::numbers::pi_v<float> / 180.0f;
        const Segment& art = kSegments[static_cast<std::size_t>(segment)];
        // Sine for x and cosine for y put segment 0 at the top and go round clockwise: segment 2,
        // at 90 degrees, lands at (1.85, 0).
        engine::GameObject& picture =
            Child(wheel, fmt::format("Segment{}", segment),
                  {kPictureRadius * std::sin(radians), kPictureRadius * std::cos(radians)},
                  art.pictureScale * kPictureGrowth);
        // Turns each picture by its own angle so that its top points away from the hub; it then
        // stands upright when its segment reaches the pointer.
        picture.transform().SetLocalRotation(-kSegmentDegrees * static_cast<float>(segment));
        AddSprite(picture, art.sprite, Order::Text);
    }
    dialog.turnInfo = wheel;
    AddSprite(Child(root, "Pointer", kPointerPosition), kPointerSprite, Order::Button);

    // The button callbacks hold a handle rather than a pointer, so a click that comes after the
    // dialog has gone does nothing.
    const engine::Handle<TurntableDialog> handle(dialog);
    AddLabelledButton(root, dialog, "SpinButton", kVideoButtonSprite, kSpinPosition,
                      engine::Localization::Text(kSpinKey), [handle] {
                          if (TurntableDialog* owner = handle.Get()) owner->SpinClicked();
                      });
    AddCornerCloseButton(
        root, dialog,
        [handle] {
            if (TurntableDialog* owner = handle.Get()) owner->Close();
        },
        kTallClosePosition);
}

[[nodiscard]] int HighestWon() {
    return persistence::LevelHelper::Instance().GetHighestLevelUserWon();
}

}  // namespace

// Walks the running sum of the odds, which here is 4, 8, 14, 18, 22, 92, 96, 100. A draw of 21
// gives segment 4, 22 to 91 give segment 5 (the coins) and 92 gives segment 6; 100 passes every
// bound and gives -1.
int TurntableSegmentOfDraw(int draw) {
    if (draw < 0) return -1;
    int upTo = 0;
    for (int segment = 0; segment < kTurntableSegments; ++segment) {
        upTo += kTurntableOdds[static_cast<std::size_t>(segment)];
        if (draw < upTo) return segment;
    }
    return -1;
}

bool TurntableSpin::Step() {
    if (!turnBool) return false;
    if (add) {
        // From rest the speed goes 4, 8, 12, 16, 20, so the top is reached on the fifth step,
        // which also ends this phase for good.
        _turnSpeed = std::min(_turnSpeed + kSpeedUp, kTopSpeed);
        if (_turnSpeed >= kTopSpeed) {
            add = false;
            decrement = true;
        }
    }
    // Slowing needs both the top speed reached and the last 720 degrees begun. For the shortest
    // spin, with end at 720, the second condition holds from the start, so the speed drops to 19.1
    // on the very step that reached 20. The floor of kCrawl keeps the wheel moving until it gets
    // to end.
    if (decrement && _end >= end - kSlowingRounds)
        _turnSpeed = std::max(_turnSpeed - kSlowDown, kCrawl);
    _end += _turnSpeed;
    if (_end < end) return false;
    // The last step usually overshoots, so the angle is set back to the exact stop: with end at
    // 945, a step from 942 to 947 is corrected to 945. Clearing turnBool makes later calls return
    // false, so the stop is reported once.
    _end = end;
    turnBool = false;
    return true;
}

void TurntableDialog::DialogCreated() {
    SimpleDialog::DialogCreated();
    // A default TurntableSpin is already turning towards an end of 0; Update would stop it on the
    // first frame and send a reward nobody spun for.
    _spin = TurntableSpin{.turnBool = false};
}

void TurntableDialog::SpinClicked() {
    if (_claimReward) return;
    ads::AdsControl* control = ads::AdsControl::Instance();
    // The free spin needs all four conditions; a rewarded video that is ready always takes
    // precedence over it. The flag set here makes OnDialogClosed show the interstitial instead.
    if (control != nullptr && HighestWon() >= kFreeSpinFromLevel && control->isSkipAdsEnable() &&
        !control->GetRewardedAdsReady()) {
        _isSkipVideoClaim = true;
        shell::AudioManager::Play(shell::AudioTag::Turntable, shell::PlayMode::Frame);
        StartSpin();
        return;
    }
    if (control == nullptr) {
        (void)shell::DialogManager::Instance().OnShowGenericMessageDialog(
            false, std::string(ads::AdsControl::kNoVideoTitle),
            std::string(ads::AdsControl::kNoVideoMessage));
        return;
    }
    // The video's answer may come after the dialog is gone, so the callback looks it up again
    // through the handle before it starts the spin.
    const engine::Handle<TurntableDialog> self(*this);
    control->ShowRewardedAds({},
                             [self] {
                                 if (TurntableDialog* dialog = self.Get()) {
                                     shell::AudioManager::Play(shell::AudioTag::Turntable,
                                                               shell::PlayMode::Frame);
                                     dialog->StartSpin();
                                 }
                             },
                             {.requester = engine::Handle<engine::Object>(*this)});
}

void TurntableDialog::StartSpin() {
    if (_claimReward) return;
    // Set before anything is drawn and not cleared afterwards, so a second click or a late video
    // callback cannot draw again.
    _claimReward = true;
    // Two to six whole rounds; they change only how long the wheel turns, not where it stops.
    cycleNum = engine::Random().Range(kMinRounds, kMaxRounds + 1);
    num0 = engine::Random().Range(0, 100);
    index = TurntableSegmentOfDraw(num0);
    // A draw of 50 gives index 5, and with three rounds end is 225 + 1080 = 1305 degrees. The
    // fields left out take their defaults, among them turnBool = true, which is what lets Update
    // begin turning.
    _spin = TurntableSpin{.end = kSegmentDegrees * static_cast<float>(index) +
                                 360.0f * static_cast<float>(cycleNum)};
    _spin._turnSpeed = 0.0f;
}

void TurntableDialog::Update() {
    if (!_spin.turnBool) return;
    const bool stopped = _spin.Step();
    // Only the drawn angle is reduced: 1305 shows as 225, which is 5 times 45 and puts segment 5
    // under the pointer. _end itself keeps the full sum, because Step compares it with end.
    if (engine::GameObject* wheel = turnInfo.Get())
        wheel->transform().SetLocalRotation(std::fmod(_spin._end, 360.0f));
    if (stopped) (void)StartRoutine(SendReward());
}

engine::Routine TurntableDialog::SendReward() {
    co_await engine::WaitSeconds{kRewardDelaySeconds};
    // Must come before Close: OnDialogClosed shows the message only if the grant has already been
    // noted.
    GrantReward();
    Close();
}

void TurntableDialog::GrantReward() {
    // Rejects the -1 of a draw without a segment, so nothing is granted and no message follows.
    if (index < 0 || index >= kTurntableSegments) return;
    engine::LogInfo("turntable: reward of segment ", index);
    const Segment& segment = kSegments[static_cast<std::size_t>(index)];
    int amount = 1;
    if (index == kCoinSegment) amount = engine::Random().Range(kMinCoins, kMaxCoins + 1);
    // A life goes through the lives, which keep their own count and its ceiling.
    if (segment.type == InventoryItemType::Life)
        (void)persistence::LifeStatusHelper::Instance().IncreaseLife();
    else
        (void)persistence::InventoryHelper::Instance().AddItemAmount(segment.type, amount);
    _rewardGranted = true;
    _rewardAmount = amount;
}

// Relies on the index check in GrantReward; it is reached only after a reward was granted.
void TurntableDialog::ShowRewardMessage() const {
    const Segment& segment = kSegments[static_cast<std::size_t>(index)];
    (void)shell::DialogManager::Instance().OnShowGenericMessageDialog(
        false, std::string(kClaimedTitle), fmt::format("x{}", _rewardAmount),
        engine::LoadSprite(segment.sprite));
}

void TurntableDialog::OnDialogClosed() {
    // The message follows the wheel: shown over it, it would bring back a wheel already spun.
    if (std::exchange(_rewardGranted, false))
        shell::RunCloseAction(*this, [this] { ShowRewardMessage(); });
    // Only a spin that skipped the video leads to an interstitial. The flag dates from the click,
    // so closing the dialog before the wheel stops still counts.
    if (!_isSkipVideoClaim || HighestWon() <= kInterstitialAboveLevel) return;
    if (ads::AdsControl* control = ads::AdsControl::Instance()) control->ShowSkipableAds();
}

const engine::Prefab& TurntableDialogTemplate() {
    static const engine::Prefab kTemplate("TurntableDialog", BuildTurntableDialog);
    return kTemplate;
}

namespace {
// Registration is the side effect of initialising this constant, whose value is not read. The
// template function is passed, not called, so the prefab is not built at this point.
[[maybe_unused]] const bool kRow = shell::DialogLibrary::Register(
    shell::DialogName::TurntableDialog, {.single = TurntableDialogTemplate});
}  // namespace

}  // namespace dialogs
