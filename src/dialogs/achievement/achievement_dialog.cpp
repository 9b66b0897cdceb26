/*
 * Builds the achievements dialog, fills its rows from the player's progress and pays out a claimed
 * track. A press on a claim button only stores the row's track and closes the dialog;
 * OnDialogClosed then passes that track to ClaimAchievement, so the messages and the ad come after
 * the dialog has closed. The builder creates the rows and leaves handles to their labels and
 * buttons in arrays indexed by row, and DialogCreated writes the current texts and button pictures
 * through them.
 */
#include "dialogs/achievement/achievement_dialog.h"

#include "ads/ads_control.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "map/map_art.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "shell/buttons/button_kinds.h"
#include "shell/dialogs/default_dialog.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/util/int_extensions.h"

#include <fmt/format.h>

#include <string>
#include <utility>

namespace dialogs {
namespace {

using namespace shell::dialog_parts;
using persistence::AchievementType;
using persistence::AchievementUtils;

constexpr std::string_view kTitleKey = "Achievement_Title";
constexpr std::string_view kClaimKey = "Achievement_Claim";
constexpr std::string_view kRowSprite = "sprites/ui/shop_row.svg";
constexpr std::string_view kDisabledButtonSprite = "sprites/ui/button_grey.svg";
constexpr std::string_view kTrophySprite = map::art::kIconTrophy;

// Row y is 2.3 - 1.05 * row, so the six rows run from 2.3 down to -2.95.
constexpr float kFirstRowY = 2.3f;
constexpr float kRowStep = 1.05f;
constexpr float kTrophyX = -2.85f;
constexpr float kDescribeX = -2.45f;
constexpr float kCoinX = 0.85f;
constexpr float kCoinsX = 1.12f;
constexpr float kButtonX = 2.45f;
constexpr float kButtonScale = 0.5f;
constexpr float kTextSize = 0.3f;

// The row index is used directly as the enum value, so rows 0 to 5 show the types numbered 0 to 5.
// Renumbering the enum would move tracks to other rows.
[[nodiscard]] AchievementType TypeOfRow(int row) {
    return static_cast<AchievementType>(row);
}

// "{0}" takes the progress and "{1}" the target.
[[nodiscard]] std::string Describe(AchievementType type) {
    // The order of the two numbers matters: the first fills "{0}" and the second "{1}".
    return engine::FillNumberSlots(std::string(AchievementUtils::GetDescribeFormat(type)),
                                   {AchievementUtils::GetCurAchieveFinish(type),
                                    AchievementUtils::GetCurrentAchieveTarget(type)});
}

// The parts are children of `line`, so their positions are relative to the row and moving the row
// moves them all. The texts get no wording here; DialogCreated supplies it.
void AddRow(engine::GameObject& root, AchievementDialog& dialog, int row) {
    engine::GameObject& line =
        Child(root, fmt::format("Row{}", row), {0.0f, kFirstRowY - kRowStep * row});
    AddSprite(line, kRowSprite, Order::Picture);
    AddSprite(Child(line, "Trophy", {kTrophyX, 0.0f}, 0.9f), kTrophySprite, Order::Text);
    engine::TextLabel& describe = AddText(line, "DescribeText", {kDescribeX, 0.02f}, kTextSize,
                                          engine::kFontBold, kMessageColor, Order::Text);
    describe.SetAlignment(engine::TextAlignment::Left);
    dialog.DescribeText[static_cast<std::size_t>(row)] = describe;
    AddSprite(Child(line, "Coin", {kCoinX, 0.0f}, 0.6f), kCoinSprite, Order::Text);
    engine::TextLabel& coins = AddText(line, "CoinsText", {kCoinsX, 0.02f}, kTextSize,
                                       engine::kFontBold, kMessageColor, Order::Text);
    coins.SetAlignment(engine::TextAlignment::Left);
    dialog.CoinsText[static_cast<std::size_t>(row)] = coins;

    // The click handler holds a handle, so a press that comes when the dialog is gone does
    // nothing.
    const engine::Handle<AchievementDialog> handle(dialog);
    shell::EventBasedSpriteButton& button =
        AddLabelledButton(line, dialog, "ClaimButton", kGreenButtonSprite, {kButtonX, 0.0f},
                          engine::Localization::Text(kClaimKey), [handle, row] {
                              if (AchievementDialog* owner = handle.Get()) owner->ClaimClicked(row);
                          });
    button.transform().SetLocalScale(kButtonScale);
    // Relies on AddLabelledButton putting a SpriteRenderer on the button's own object, since the
    // result is dereferenced directly.
    dialog.buttonSpriteRenderers[static_cast<std::size_t>(row)] =
        *button.gameObject().GetComponent<engine::SpriteRenderer>();
}

void BuildAchievementDialog(engine::GameObject& root) {
    auto& dialog = root.AddComponent<AchievementDialog>();
    AddTallCardWithTitle(root, dialog, kTitleKey);
    // DialogCreated loads one of these two names for each button, so both have to be set before it
    // runs.
    dialog._EnableClaimSprite = std::string(kGreenButtonSprite);
    dialog._DisableClaimSprite = std::string(kDisabledButtonSprite);
    for (int row = 0; row < AchievementDialog::kRows; ++row)
        AddRow(root, dialog, row);
    const engine::Handle<AchievementDialog> handle(dialog);
    // Closing from the corner leaves no track stored, so OnDialogClosed pays nothing.
    AddCornerCloseButton(
        root, dialog,
        [handle] {
            if (AchievementDialog* owner = handle.Get()) owner->Close();
        },
        kTallClosePosition);
}

}  // namespace

// Readiness is tested here, after the dialog has closed, and not when the button is pressed. A
// track that is not ready gets the tips message and keeps its coins and tier as they were.
AchievementClaim ClaimAchievement(AchievementType type) {
    shell::DialogManager& manager = shell::DialogManager::Instance();
    if (!AchievementUtils::isAchieveReadyClaim(type)) {
        (void)manager.OnShowGenericMessageDialog(false,
                                                 std::string(AchievementDialog::kNotReadyTitle),
                                                 std::string(AchievementDialog::kNotReadyMessage));
        return AchievementClaim::NotReady;
    }
    // The reward belongs to the tier being claimed, so it is read before the tier moves on.
    const int coins = AchievementUtils::GetAchieveRewardCoinSum(type);
    (void)persistence::InventoryHelper::Instance().AddItemAmount(
        persistence::InventoryItemType::Coins, coins);
    (void)manager.OnShowGenericMessageDialog(false, std::string(AchievementDialog::kClaimedTitle),
                                             fmt::format("X{}", coins),
                                             engine::LoadSprite(kCoinSprite));
    // Moves the track on only after the coins have been added and announced, both using the amount
    // read above.
    AchievementUtils::ClaimAchieveTarget(type);
    // Level 30 itself counts: a player whose highest win is 29 sees no ad here, one at 30 does.
    // Without an ads control the claim is still reported as granted.
    if (persistence::LevelHelper::Instance().GetHighestLevelUserWon() >=
        AchievementDialog::kInterstitialFromLevel) {
        if (ads::AdsControl* control = ads::AdsControl::Instance()) control->ShowSkipableAds();
    }
    return AchievementClaim::Granted;
}

void AchievementDialog::DialogCreated() {
    SimpleDialog::DialogCreated();
    // Clears the stored track so that this opening can take a claim of its own.
    _claim_type = AchievementType::Type_Undefine;
    for (int row = 0; row < kRows; ++row) {
        const auto at = static_cast<std::size_t>(row);
        const AchievementType type = TypeOfRow(row);
        if (engine::TextLabel* describe = DescribeText[at].Get()) describe->SetText(Describe(type));
        if (engine::TextLabel* coins = CoinsText[at].Get())
            coins->SetText(
                shell::IntExtensions::FormatInt(AchievementUtils::GetAchieveRewardCoinSum(type)));
        // Only the picture tells a ready track from an unready one. The grey button still takes
        // presses, and such a press ends in the NotReady message of ClaimAchievement.
        if (engine::SpriteRenderer* button = buttonSpriteRenderers[at].Get()) {
            const bool ready = AchievementUtils::isAchieveReadyClaim(type);
            button->SetSprite(engine::LoadSprite(ready ? _EnableClaimSprite : _DisableClaimSprite));
        }
    }
}

void AchievementDialog::ClaimClicked(int row) {
    // The first valid press wins: once a track is stored, further presses are ignored while the
    // dialog closes. The range test keeps TypeOfRow from making a type out of a row that does not
    // exist.
    if (_claim_type != AchievementType::Type_Undefine || row < 0 || row >= kRows) return;
    _claim_type = TypeOfRow(row);
    Close();
}

void AchievementDialog::OnDialogClosed() {
    // Taking the track and clearing the member in one step means a repeated close cannot pay the
    // same claim twice.
    const AchievementType type = std::exchange(_claim_type, AchievementType::Type_Undefine);
    if (type == AchievementType::Type_Undefine) return;
    // The action captures the track by value, because the member has already been cleared and the
    // action needs nothing else from the dialog.
    shell::RunCloseAction(*this, [type] { (void)ClaimAchievement(type); });
}

// The prefab is made on the first call, and later calls return the same one.
const engine::Prefab& AchievementDialogTemplate() {
    static const engine::Prefab kTemplate("AchievementDialog", BuildAchievementDialog);
    return kTemplate;
}

namespace {
// Nothing reads the constant; initialising it is what registers the dialog's template under its
// name.
[[maybe_unused]] const bool kRow = shell::DialogLibrary::Register(
    shell::DialogName::AchievementDialog, {.single = AchievementDialogTemplate});
}  // namespace

}  // namespace dialogs
