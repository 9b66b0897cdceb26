#pragma once
#include "persistence/tables/inventory_item_type.h"

#include <cstdint>
#include <functional>

namespace engine {
class Component;
}

namespace shell {
class Dialog;
enum class DialogName : std::uint8_t;
}  // namespace shell

namespace map {

// What the booster-unlocked dialog, which lives above the map, takes from the map's flow.
class BoosterUnlockContent {
public:
    virtual void SetBooster(persistence::InventoryItemType booster) = 0;

protected:
    ~BoosterUnlockContent() = default;
};

// The rate-us prompt's rule, which its dialog above the map fills while the program starts.
// Until it does, the prompt is never due.
struct RateUsRule {
    std::function<bool(int levelNo)> ShouldDisplayRateUsForLevel;
    std::function<void(int levelNo)> RateUsDisplayedForLevel;

    static bool Register(RateUsRule rule);
    [[nodiscard]] static bool IsDue(int levelNo);
    static void RecordShown(int levelNo);
};

enum class FlowDialogTiming : std::uint8_t { AtOnce, AfterCurrent };

// Shows the library's dialog `name` over the dark background and runs `onClosed` once it has
// gone, on a routine of `host` (nothing runs if the host dies first). `prepare` sees the dialog
// before it shows. False, after a log line, when no dialog fills the row: then nothing runs.
bool ShowFlowDialog(engine::Component& host, shell::DialogName name, FlowDialogTiming timing,
                    const std::function<void(shell::Dialog&)>& prepare,
                    std::function<void()> onClosed);

// A flow step's dialog: the map's taps on while it shows and off again once it has gone, then
// report(true). With none to show, taps off and report(false).
void ShowStepDialog(engine::Component& host, shell::DialogName name, FlowDialogTiming timing,
                    std::function<void(bool showed)> report,
                    const std::function<void(shell::Dialog&)>& prepare = {});

// Runs `then` after `seconds` of scaled time on a routine of `host`, unless the host dies first.
void RunAfter(engine::Component& host, float seconds, std::function<void()> then);

}  // namespace map
