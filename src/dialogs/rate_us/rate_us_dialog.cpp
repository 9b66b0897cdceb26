/*
 * Shows a rating request and decides at which levels it may appear. Two stored properties carry
 * that decision between showings: KeyRateUs marks that the rate button was pressed and stops
 * further requests, and KeyRateLevel holds the level of the last recorded showing. The map's flow
 * gets both static functions through the rule registered at the end; a showing has to be reported,
 * or the same level would qualify again. The corner button closes without setting KeyRateUs, so a
 * later rate level can still ask.
 */
#include "dialogs/rate_us/rate_us_dialog.h"

#include "dialogs/map/store_page.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "map/animations/flow_dialogs.h"
#include "persistence/tables/simple_db_property_dao.h"
#include "shell/buttons/button_kinds.h"
#include "shell/dialogs/default_dialog.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_parts.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace dialogs {
namespace {

using namespace shell::dialog_parts;

constexpr std::string_view kTitleKey = "RateUs_Title";
constexpr std::string_view kMessageKey = "RateUs_Message";
constexpr std::string_view kRateKey = "RateUs_Rate";
constexpr std::string_view kStarSprite = "sprites/ui/rate_star.svg";
constexpr int kStars = 5;
constexpr float kStarStep = 1.3f;
constexpr engine::Vec3 kStarsPosition{0.0f, 0.65f};
constexpr engine::Vec3 kMessagePosition{0.0f, -0.7f};
constexpr engine::Vec3 kRatePosition{0.0f, -2.2f};

// Both the check and the record go through this test, so a level outside RateLevels neither shows
// the dialog nor changes the stored level.
bool IsRateLevel(int level) {
    return std::ranges::find(RateUsDialog::RateLevels, level) != RateUsDialog::RateLevels.end();
}

// The whole text as a decimal int, nothing before or after it.
std::optional<int> ParseLevel(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that doesn't fit, so the end check is what rejects
    // "12a". Empty text, a leading space or plus sign, and a number too large for int give an
    // error and also end as nullopt.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void BuildRateUsDialog(engine::GameObject& root) {
    auto& dialog = root.AddComponent<RateUsDialog>();
    AddCard(root, dialog);
    AddText(root, "Title", kTitlePosition, kTitleSize, engine::kFontBold, kTitleColor, Order::Text)
        .SetText(engine::Localization::Text(kTitleKey));
    engine::GameObject& stars = Child(root, "Stars", kStarsPosition);
    for (int i = 0; i < kStars; ++i) {
        // Centres the row on its parent: with five stars the middle index is 2, so x runs -2.6,
        // -1.3, 0, 1.3, 2.6.
        const float x = kStarStep * (static_cast<float>(i) - (kStars - 1) / 2.0f);
        // The middle one stands a little higher, so the row arcs.
        const float y = i == kStars / 2 ? 0.12f : (i == 0 || i == kStars - 1 ? -0.1f : 0.0f);
        AddSprite(Child(stars, fmt::format("Star{}", i), {x, y}, 0.85f), kStarSprite,
                  Order::Picture);
    }
    AddText(root, "Message", kMessagePosition, 0.36f, engine::kFontBold, kMessageColor, Order::Text)
        .SetText(engine::Localization::Text(kMessageKey));
    const engine::Handle<RateUsDialog> handle(dialog);
    AddLabelledButton(root, dialog, "RateButton", kGreenButtonSprite, kRatePosition,
                      engine::Localization::Text(kRateKey), [handle] {
                          if (RateUsDialog* owner = handle.Get()) owner->OnRateClick();
                      });
    AddCornerCloseButton(root, dialog, [handle] {
        if (RateUsDialog* owner = handle.Get()) owner->Close();
    });
}

}  // namespace

persistence::SimpleDbPropertyDao& RateUsDialog::Dao() {
    return persistence::SimpleDbPropertyDao::Instance();
}

bool RateUsDialog::ShouldDisplayRateUsForLevel(int level) {
    // Only the presence of KeyRateUs counts here; its value is not read.
    if (!IsRateLevel(level) || Dao().FindValueByKey(KeyRateUs)) return false;
    const std::optional<std::string> stored = Dao().FindValueByKey(KeyRateLevel);
    if (!stored) return true;
    const std::optional<int> storedLevel = ParseLevel(*stored);
    // The level must lie strictly above the stored one: with "30" stored, 30 is refused and a rate
    // level of 50 passes. A stored text that doesn't parse gives false, so the dialog stays away.
    return storedLevel && *storedLevel < level;
}

void RateUsDialog::RateUsDisplayedForLevel(int level) {
    if (IsRateLevel(level))
        (void)Dao().UpdateOrCreateValueByKey(KeyRateLevel, std::to_string(level));
}

// The key is written whatever OpenStorePage returns, so one press ends the requests even if no
// page opened.
void RateUsDialog::OnRateClick() {
    (void)OpenStorePage();
    (void)Dao().UpdateOrCreateValueByKey(KeyRateUs, "1");
    Close();
}

void RateUsDialog::OnDialogClosed() {
    // The base class handles the close first, and only then does the OnClose action run.
    SimpleDialog::OnDialogClosed();
    shell::RunCloseAction(*this, OnClose);
}

const engine::Prefab& RateUsDialogTemplate() {
    static const engine::Prefab kTemplate("RateUsDialog", BuildRateUsDialog);
    return kTemplate;
}

namespace {
// The initialiser runs for its side effect, the registration; nothing here reads the constant. It
// passes the template function, not a finished prefab.
[[maybe_unused]] const bool kRow = shell::DialogLibrary::Register(shell::DialogName::RateUsDialog,
                                                                  {.single = RateUsDialogTemplate});
// The map's flow asks the rule through the map's own seam.
[[maybe_unused]] const bool kRule = map::RateUsRule::Register(
    {.ShouldDisplayRateUsForLevel = RateUsDialog::ShouldDisplayRateUsForLevel,
     .RateUsDisplayedForLevel = RateUsDialog::RateUsDisplayedForLevel});
}  // namespace

}  // namespace dialogs
