#pragma once
#include "engine/core/object.h"
#include "persistence/tables/inventory_item_type.h"
#include "shell/dialogs/simple_dialog.h"

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace engine {
class Prefab;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace dialogs {

// One step of the seven-day cycle: what it grants and how its message shows it.
struct DailyLoginReward {
    std::span<const std::pair<persistence::InventoryItemType, int>> items;
    std::string_view text;
    std::string_view sprite;
};
inline constexpr int kDailyLoginSteps = 7;
// Step 1 to 7.
[[nodiscard]] const DailyLoginReward& DailyLoginRewardOf(int step);

// What the dialog finds when it opens, from the stored day and count and today's day of the
// month.
struct DailyLoginOpening {
    bool enableClaimReward = false;
    int claimIndex = 0;  // the steps claimed in this cycle, before today's claim
    int checks = 0;      // the check marks on show
};
// A claim is allowed on a day of the month other than the stored one; only then does a
// finished cycle start again. A stored count outside 0..7 counts as 0.
[[nodiscard]] DailyLoginOpening OpenDailyLogin(int storedDay, int storedIndex, int today);

// The seven-step login reward, one step per calendar day. The claim happens as the dialog
// closes, whichever way it closes.
class DailyLoginDialog final : public shell::SimpleDialog {
public:
    static constexpr std::string_view kDayKey = "DailyClaimDayKey";
    static constexpr std::string_view kIndexKey = "DailyClaimIndex";
    static constexpr std::string_view kClaimedTitle = "Congratulations";

    void DialogCreated() override;
    void OnDialogClosed() override;

    std::array<engine::Handle<engine::SpriteRenderer>, kDailyLoginSteps - 1> checkSpriteRenderers;
    engine::Handle<engine::TextLabel> ButtonLabel;

    [[nodiscard]] bool EnableClaimReward() const { return _enableClaimReward; }
    [[nodiscard]] int ClaimIndex() const { return _claimIndex; }

private:
    bool _enableClaimReward = false;
    int _today = 0;
    int _claimIndex = 0;
};

// Today's day of the month on the device's local calendar, from the game's clock.
[[nodiscard]] int LocalDayOfMonth();

[[nodiscard]] const engine::Prefab& DailyLoginDialogTemplate();

}  // namespace dialogs
