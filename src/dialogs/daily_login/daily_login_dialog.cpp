/*
 * Builds the daily login card and works out, from the stored day and step count, whether a reward
 * can be claimed. The prefab builder makes the tiles and buttons; DialogCreated then reads the
 * preferences, sets the check marks and picks the button caption. Both buttons merely close the
 * dialog. The grant is made in the close handler, which records the day and step, adds the items
 * and shows a message.
 */
#include "dialogs/daily_login/daily_login_dialog.h"

#include "board/panel/image_library_tables.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/storage/preferences.h"
#include "engine/time/wall_clock.h"
#include "persistence/player/inventory_helper.h"
#include "shell/buttons/button_kinds.h"
#include "shell/dialogs/default_dialog.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/dialog_parts.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <string>

namespace dialogs {
namespace {

using namespace shell::dialog_parts;
using persistence::InventoryItemType;

constexpr std::string_view kTitleKey = "DailyLogin_Title";
constexpr std::string_view kDayKey = "DailyLogin_Day";
constexpr std::string_view kClaimKey = "DailyLogin_Claim";
constexpr std::string_view kComeBackKey = "DailyLogin_ComeBack";
constexpr std::string_view kTileSprite = "sprites/ui/daily_tile.svg";
constexpr std::string_view kHammerSprite = board::InventoryArtPathOf(InventoryItemType::Hammer);
constexpr std::string_view kRocketSprite = board::InventoryArtPathOf(InventoryItemType::Rocket);
constexpr std::string_view kAnvilSprite = board::InventoryArtPathOf(InventoryItemType::Anvil);
constexpr std::string_view kGloveSprite = board::InventoryArtPathOf(InventoryItemType::BoxingGlove);

using Item = std::pair<InventoryItemType, int>;
constexpr Item kCoins100[] = {{InventoryItemType::Coins, 100}};
constexpr Item kHammer[] = {{InventoryItemType::Hammer, 1}};
constexpr Item kRocket[] = {{InventoryItemType::Rocket, 1}};
constexpr Item kCoins200[] = {{InventoryItemType::Coins, 200}};
constexpr Item kAnvil[] = {{InventoryItemType::Anvil, 1}};
constexpr Item kGlove[] = {{InventoryItemType::BoxingGlove, 1}};
constexpr Item kWeek[] = {{InventoryItemType::Coins, 100},
                          {InventoryItemType::Hammer, 1},
                          {InventoryItemType::Rocket, 1},
                          {InventoryItemType::Anvil, 1},
                          {InventoryItemType::BoxingGlove, 1}};

// Entry i belongs to step i + 1. The spans point into the arrays above, which therefore need
// static storage.
const std::array<DailyLoginReward, kDailyLoginSteps> kRewards{{
    {kCoins100, "x100", kCoinSprite},
    {kHammer, "x1", kHammerSprite},
    {kRocket, "x1", kRocketSprite},
    {kCoins200, "x200", kCoinSprite},
    {kAnvil, "x1", kAnvilSprite},
    {kGlove, "x1", kGloveSprite},
    {kWeek, "x1", kGloveSprite},
}};

constexpr float kTileStep = 1.8f;
constexpr float kTopRowY = 1.75f;
constexpr float kBottomRowY = -0.45f;
constexpr int kTopRowTiles = 4;
constexpr engine::Vec3 kButtonPosition{0.0f, -2.95f};

[[nodiscard]] engine::Vec3 TilePosition(int index) {
    const bool top = index < kTopRowTiles;
    const int column = top ? index : index - kTopRowTiles;
    const int count = top ? kTopRowTiles : kDailyLoginSteps - kTopRowTiles;
    // Centres each row on x = 0: four tiles stand at -2.7, -0.9, 0.9 and 2.7, three at -1.8, 0 and
    // 1.8. The cast comes before the division, so that 3 / 2 gives 1.5 and not 1.
    const float x = kTileStep * (static_cast<float>(column) - static_cast<float>(count - 1) / 2);
    return {x, top ? kTopRowY : kBottomRowY};
}

void AddTile(engine::GameObject& root, DailyLoginDialog& dialog, int index) {
    const int step = index + 1;
    const DailyLoginReward& reward = DailyLoginRewardOf(step);
    engine::GameObject& tile = Child(root, fmt::format("Day{}", step), TilePosition(index));
    AddSprite(tile, kTileSprite, Order::Picture);
    const std::string day = engine::FillNumberSlots(engine::Localization::Text(kDayKey), {step});
    AddText(tile, "DayText", {0.0f, 0.76f}, 0.26f, engine::kFontBold, kTitleColor, Order::Text)
        .SetText(day);
    const float scale = reward.sprite == kCoinSprite ? 1.2f : 0.65f;
    AddSprite(Child(tile, "Picture", {0.0f, 0.05f}, scale), reward.sprite, Order::Text);
    AddText(tile, "AmountText", {0.0f, -0.62f}, 0.3f, engine::kFontBold, kMessageColor, Order::Text)
        .SetText(std::string(reward.text));
    // The last tile has no mark, as checkSpriteRenderers has one slot fewer than there are steps.
    if (index < kDailyLoginSteps - 1) {
        engine::SpriteRenderer& check =
            AddSprite(Child(tile, "Check", {0.48f, -0.5f}, 0.9f), kCheckSprite, Order::Button);
        check.gameObject().SetActive(false);
        dialog.checkSpriteRenderers[static_cast<std::size_t>(index)] = check;
    }
}

void BuildDailyLoginDialog(engine::GameObject& root) {
    auto& dialog = root.AddComponent<DailyLoginDialog>();
    AddTallCardWithTitle(root, dialog, kTitleKey);
    for (int index = 0; index < kDailyLoginSteps; ++index)
        AddTile(root, dialog, index);
    // The button callbacks hold a handle and not a reference, so a click that comes after the
    // dialog is gone does nothing.
    const engine::Handle<DailyLoginDialog> handle(dialog);
    const auto close = [handle] {
        if (DailyLoginDialog* owner = handle.Get()) owner->Close();
    };
    shell::EventBasedSpriteButton& button =
        AddLabelledButton(root, dialog, "ClaimButton", kGreenButtonSprite, kButtonPosition,
                          engine::Localization::Text(kClaimKey), close);
    // Kept so that DialogCreated can change the caption; the dereference relies on
    // AddLabelledButton having put a label under the button.
    dialog.ButtonLabel = *button.gameObject().GetComponentInChildren<engine::TextLabel>();
    AddCornerCloseButton(root, dialog, close, kTallClosePosition);
}

}  // namespace

const DailyLoginReward& DailyLoginRewardOf(int step) {
    // Steps out of range are pulled to the nearest end: 0 reads step 1 and 9 reads step 7.
    return kRewards[static_cast<std::size_t>(std::clamp(step, 1, kDailyLoginSteps) - 1)];
}

// Stored day 14 with count 7, opened on the 14th, gives no claim, index 7 and 6 checks; opened on
// the 15th it gives a claim, index 0 and no checks. While a claim is open the index is thus at
// most 6, so OnDialogClosed can add 1 and stay within the steps.
DailyLoginOpening OpenDailyLogin(int storedDay, int storedIndex, int today) {
    DailyLoginOpening opening;
    opening.claimIndex = storedIndex >= 0 && storedIndex <= kDailyLoginSteps ? storedIndex : 0;
    opening.enableClaimReward = storedDay != today;
    // The cycle starts again only with a claim, so a finished week keeps its marks until then.
    if (opening.enableClaimReward && opening.claimIndex == kDailyLoginSteps) opening.claimIndex = 0;
    opening.checks = std::min(opening.claimIndex, kDailyLoginSteps - 1);
    return opening;
}

int LocalDayOfMonth() {
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::Clock().Now());
    std::tm local{};
    // tm_mday runs from 1 to 31, so 0 cannot be taken for a real day.
    if (localtime_r(&now, &local) == nullptr) return 0;
    return local.tm_mday;
}

void DailyLoginDialog::DialogCreated() {
    SimpleDialog::DialogCreated();
    const engine::Preferences& preferences = engine::Preferences::Instance();
    // The day is read once and kept for the claim. A dialog opened on the 14th and closed after
    // midnight stores 14, so the 15th still has its own claim.
    _today = LocalDayOfMonth();
    // Inside the class kDayKey is the preference key; it hides the caption key of the same name in
    // the namespace.
    const DailyLoginOpening opening =
        OpenDailyLogin(preferences.GetInt(kDayKey), preferences.GetInt(kIndexKey), _today);
    _enableClaimReward = opening.enableClaimReward;
    _claimIndex = opening.claimIndex;
    for (int index = 0; index < kDailyLoginSteps - 1; ++index) {
        if (engine::SpriteRenderer* check =
                checkSpriteRenderers[static_cast<std::size_t>(index)].Get())
            check->gameObject().SetActive(index < opening.checks);
    }
    if (engine::TextLabel* label = ButtonLabel.Get())
        label->SetText(engine::Localization::Text(_enableClaimReward ? kClaimKey : kComeBackKey));
}

void DailyLoginDialog::OnDialogClosed() {
    // The exchange clears the flag as it is read, so a second call grants nothing, and a dialog
    // opened with no claim due ends here.
    if (!std::exchange(_enableClaimReward, false)) return;
    const int step = _claimIndex + 1;
    const int today = _today;
    shell::RunCloseAction(*this, [step, today] {
        engine::Preferences& preferences = engine::Preferences::Instance();
        // Day and step are set before the items are added, so if adding one throws, the claim is
        // already on record.
        preferences.SetInt(kDayKey, today);
        preferences.SetInt(kIndexKey, step);
        (void)preferences.Save();
        const DailyLoginReward& reward = DailyLoginRewardOf(step);
        for (const auto& [type, amount] : reward.items)
            (void)persistence::InventoryHelper::Instance().AddItemAmount(type, amount);
        (void)shell::DialogManager::Instance().OnShowGenericMessageDialog(
            false, std::string(kClaimedTitle), std::string(reward.text),
            engine::LoadSprite(reward.sprite));
    });
}

const engine::Prefab& DailyLoginDialogTemplate() {
    static const engine::Prefab kTemplate("DailyLoginDialog", BuildDailyLoginDialog);
    return kTemplate;
}

namespace {
// Initialised at start-up for the sake of the call. It hands over the function and not the prefab,
// which is a local static made when that function is first called.
[[maybe_unused]] const bool kRow = shell::DialogLibrary::Register(
    shell::DialogName::DailyLoginDialog, {.single = DailyLoginDialogTemplate});
}  // namespace

}  // namespace dialogs
