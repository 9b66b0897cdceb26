/*
 * Tracks the player's lives, the clock that earns new ones and the end of unlimited play. Count
 * and dates are cached here, the count being stored through InventoryHelper and the dates as text
 * properties. CurrentLifeData is the central step: it turns the time since the last spent life
 * into lives and moves the clock forward, so callers that need an up-to-date count go through it.
 * When a time check fails, PTC replaces count and dates with cautious values and stores them.
 */
#include "persistence/player/life_status_helper.h"

#include "engine/util/lazy_instance.h"
#include "persistence/clock/velmora_date_time.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/tables/inventory_item_type.h"
#include "persistence/tables/number_text.h"
#include "persistence/tables/saturating.h"
#include "persistence/tables/simple_db_property_dao.h"
#include "persistence/upward/persistence_upward.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace persistence {
namespace {

// Whole seconds of a span, cut toward zero.
std::int64_t WholeSeconds(TimeSpan span) {
    return std::chrono::duration_cast<std::chrono::seconds>(span).count();
}
}  // namespace

LifeStatusHelper& LifeStatusHelper::Instance() {
    return engine::LazyInstance<LifeStatusHelper>::Get();
}

void LifeStatusHelper::ResetInstance() {
    engine::LazyInstance<LifeStatusHelper>::Reset();
    // The text is shared by the whole class and outlives the instance; clearing it makes the next
    // LeftText fetch the translation again.
    _leftText.clear();
}

LifeStatusHelper::LifeStatusHelper() : _dao(SimpleDbPropertyDao::Instance()) {
    (void)LeftText();
    ReInit();
}

const std::string& LifeStatusHelper::LeftText() {
    if (_leftText.empty()) {
        PlayerLocale* locale = PersistenceUpward::Get<PlayerLocale>();
        // The leading space lets the word be appended directly to a time, as in "2h left".
        _leftText = fmt::format(
            " {}", locale != nullptr ? locale->Localize("timeLeft") : std::string("left"));
    }
    return _leftText;
}

void LifeStatusHelper::ReInit() {
    _lastLifeSpentDate = DoubleDate();
    // -1 means not read yet: the next GetNumberOfLives takes the count from the inventory. The
    // spent date is likewise loaded later, by CurrentLifeData.
    _lifeCount = -1;
    const auto unlimited = _dao.FindValueByKey(kUnlimitedLifesKey);
    _unlimitedLifesDate = unlimited ? DoubleDate(*unlimited) : DoubleDate();
}

int LifeStatusHelper::GetNumberOfLives() {
    if (_lifeCount < 0)
        _lifeCount = ClampToInt(InventoryHelper::Instance().GetItemAmount(InventoryItemType::Life));
    return _lifeCount;
}

LifeData LifeStatusHelper::CurrentLifeData() {
    const int lives = GetNumberOfLives();
    const DoubleDate now = VelmoraDateTime::Now();
    if (_lastLifeSpentDate.IsNotSet()) {
        if (const auto stored = _dao.FindValueByKey(kLastLifeSpentKey)) {
            _lastLifeSpentDate = DoubleDate(*stored);
        }
    }
    if (!_lastLifeSpentDate.IsOfflineDateSet()) {  // first run
        _lastLifeSpentDate = now;
        SaveLastLifeSpentDate(true);
        return {0, _lifeCount};
    }
    if (!DoubleDate::CompareWithDiff(_lastLifeSpentDate, now)) {
        // PTC changes the cached count, so the result must come from _lifeCount and not from
        // `lives` read above.
        PTC();
        return {0, _lifeCount};
    }
    const std::int64_t elapsed = WholeSeconds(now - _lastLifeSpentDate);
    const std::int64_t period = _currentFillDuration;
    // Before a full period has passed nothing is written; only the seconds left are worked out.
    if (elapsed < period) return {ClampToInt(period - elapsed), _lifeCount};

    // With a period of 1000 seconds, 2300 elapsed and 2 lives: earned is 2, carried is 300, the
    // count becomes 4, the clock is set to 300 seconds ago and 700 seconds remain.
    const std::int64_t earned = elapsed / period;
    const std::int64_t carried = elapsed % period;
    _lifeCount = static_cast<int>(std::min<std::int64_t>(MaximumLifes, lives + earned));
    // The part of a period already run carries over to the next life.
    _lastLifeSpentDate = now;
    _lastLifeSpentDate.SubstractTime(std::chrono::seconds(carried));
    SaveLifeCount();
    SaveLastLifeSpentDate(true);
    return {ClampToInt(period - carried), _lifeCount};
}

bool LifeStatusHelper::UseLife() {
    // During unlimited play a level starts without touching the count or the clock.
    if (VelmoraDateTime::Now().SmallerThan(_unlimitedLifesDate)) return true;
    const int lives = CurrentLifeData().LivesCount;
    if (lives <= 0) return false;
    // Below the maximum the clock is already running toward the next life; restarting it there
    // would throw away the time waited so far.
    if (lives == MaximumLifes) {
        // The first life spent is counted from this moment.
        _lastLifeSpentDate = VelmoraDateTime::Now();
        SaveLastLifeSpentDate(true);
    }
    // A life that cannot be stored as spent is not spent: the count stays as stored.
    _lifeCount = lives - 1;
    if (SaveLifeCount()) return true;
    _lifeCount = lives;
    return false;
}

bool LifeStatusHelper::IncreaseLife() {
    const int lives = GetNumberOfLives();
    // Capped at the maximum, and the refill clock is left alone.
    _lifeCount = std::min(MaximumLifes, lives + 1);
    if (SaveLifeCount()) return true;
    _lifeCount = lives;
    return false;
}

void LifeStatusHelper::GiveBackLifeOfWonLevel() {
    _lifeCount = std::min(MaximumLifes, GetNumberOfLives() + 1);
    // The life exists only in memory until a save; the flag tells StoreLifeOfWonLevel that one is
    // still owed.
    _wonLifeUnstored = true;
}

bool LifeStatusHelper::StoreLifeOfWonLevel() {
    if (!_wonLifeUnstored) return true;
    // On failure the flag stays set, so the call can be repeated without adding a second life.
    if (!SaveLifeCount()) return false;
    _wonLifeUnstored = false;
    return true;
}

bool LifeStatusHelper::Refill() {
    if (PlayerAudio* audio = PersistenceUpward::Get<PlayerAudio>()) audio->PlayLifeFillSound();
    VelmoraDateTime::ResetTime();
    // May still be -1. Restoring that after a failed save makes the next reader fetch the stored
    // count.
    const int lives = _lifeCount;
    _lifeCount = MaximumLifes;
    // Lives that cannot be stored are not given: the count and its clock stay as stored.
    if (!SaveLifeCount()) {
        _lifeCount = lives;
        return false;
    }
    _lastLifeSpentDate = VelmoraDateTime::Now();
    SaveLastLifeSpentDate(true);
    return true;
}

void LifeStatusHelper::AddUnlimitedLife(int hours) {
    if (hours <= 0) return;
    const auto stored = _dao.FindValueByKey(kUnlimitedLifesKey);
    DoubleDate end = stored ? DoubleDate(*stored) : DoubleDate();
    const DoubleDate now = VelmoraDateTime::Now();
    // Time still running is extended, expired time starts from now: with 1 hour left, adding 2
    // gives 3 hours; with none left, 2.
    if (end.SmallerThan(now)) end = now;
    // Must run before _unlimitedLifesDate is set: Refill saves the spent date with the time check
    // on, and a failed check clears the unlimited date. The new end waits in the local `end` until
    // then.
    Refill();
    end.AddTime(std::chrono::hours(hours));
    _unlimitedLifesDate = end;
    SaveUnlimitedLifesDate();
}

bool LifeStatusHelper::HasInfinitiveLifes() {
    return VelmoraDateTime::Now().SmallerThan(_unlimitedLifesDate);
}

int LifeStatusHelper::GetInfinitiveLifesTime() {
    const std::int64_t seconds = WholeSeconds(_unlimitedLifesDate - VelmoraDateTime::Now());
    // An end already past gives a negative span, shown as 0.
    return ClampToInt(std::max<std::int64_t>(0, seconds));
}

std::string LifeStatusHelper::GetFormattedInfinitiveLifesTime() {
    return FormatSeconds(GetInfinitiveLifesTime(), true);
}

std::string LifeStatusHelper::FormatSeconds(int seconds, bool forceShowHours) {
    // Zero has this short form even when hours are forced. Otherwise 3725 gives "01:02:05", and 65
    // gives "01:05", or "00:01:05" with hours forced.
    if (seconds == 0) return "00:00";
    if (forceShowHours || seconds >= 3600) {
        return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    }
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string LifeStatusHelper::FormatTimeLeftString(int seconds, bool withLeftText) {
    if (seconds == 0) return "0s";
    const std::string_view left = withLeftText ? std::string_view(LeftText()) : std::string_view();
    if (seconds >= 86'400) {
        const int hours = seconds % 86'400 / 3600;
        // Only the two largest units are shown, and a zero second unit is dropped: 90061 seconds
        // give "1d 1h", and exactly one day gives "1d".
        return fmt::format("{}d{}{}", seconds / 86'400,
                           hours > 0 ? fmt::format(" {}h", hours) : std::string(), left);
    }
    if (seconds >= 3600) {
        const int minutes = seconds % 3600 / 60;
        return fmt::format("{}h{}{}", seconds / 3600,
                           minutes > 0 ? fmt::format(" {}min", minutes) : std::string(), left);
    }
    if (seconds >= 60) return fmt::format("{}min {}s", seconds / 60, seconds % 60);
    return fmt::format("{}s", seconds);
}

void LifeStatusHelper::SaveBeforeFocus() {
    // Brings the count and the spent date up to date before both go into the backup text.
    const LifeData data = CurrentLifeData();
    _dao.UpdateOrCreateValueByKey(
        kBeforeFocusKey, fmt::format("{};{};{}", data.LivesCount, _lastLifeSpentDate.AsString(),
                                     _unlimitedLifesDate.AsString()));
}

void LifeStatusHelper::PTC() {
    // Has to come first, as it sets the three values that the next calls store.
    ReadBeforeFocus();
    SaveUnlimitedLifesDate();
    SaveLifeCount();
    // The check is off because SaveLastLifeSpentDate itself calls PTC when its check fails; with
    // it on, the two could call each other without end.
    SaveLastLifeSpentDate(false);
}

void LifeStatusHelper::ReadBeforeFocus() {
    const int current = GetNumberOfLives();
    // Stays empty when there is no backup or its count is not a number, and then counts as 0
    // lives. A backup of 3 against a current 5 gives 3.
    std::optional<int> backup;
    if (const auto stored = _dao.FindValueByKey(kBeforeFocusKey)) {
        // Only the count before the first ';' is used; the two dates behind it are not read back
        // here.
        backup = ParseInt32(std::string_view(*stored).substr(0, stored->find(';')));
    }
    // Moving the clock back must never pay lives: the backup only ever lowers the count.
    _lifeCount = std::min(backup.value_or(0), current);
    _lastLifeSpentDate = VelmoraDateTime::Now();
    // An unset date ends unlimited play, and PTC then stores it that way.
    _unlimitedLifesDate = DoubleDate();
}

void LifeStatusHelper::SaveLastLifeSpentDate(bool check) {
    _dao.UpdateOrCreateValueByKey(kLastLifeSpentKey, _lastLifeSpentDate.AsString());
    if (check && VelmoraDateTime::RecordTime()) PTC();
}

bool LifeStatusHelper::SaveLifeCount() {
    return InventoryHelper::Instance().SetItemAmount(InventoryItemType::Life, _lifeCount, true);
}

std::string LifeStatusHelper::GetSyncTime() {
    // Called for its effect: it moves the spent date past the periods already paid out, so the
    // text returned matches the current count.
    CurrentLifeData();
    return _lastLifeSpentDate.AsString();
}

void LifeStatusHelper::UpdateLifeAndTimeFromBackend(int lives, std::string_view lifeTimeText) {
    const DoubleDate reference(lifeTimeText);
    if (reference.IsOfflineDateSet()) {
        _lifeCount = lives;
        _lastLifeSpentDate = reference;
    } else {
        // Without a usable time the lives are set to the maximum, and the cached spent date is
        // kept.
        _lifeCount = MaximumLifes;
    }
    // Stored as synced, since the count came from the backend. CurrentLifeData has to follow,
    // adding the lives earned since the reference time; if it adds any, the row is marked unsynced
    // again.
    InventoryHelper::Instance().SetItemAmount(InventoryItemType::Life, _lifeCount, false);
    CurrentLifeData();
    SaveLastLifeSpentDate(true);
}

void LifeStatusHelper::SaveUnlimitedLifesDate() {
    _dao.UpdateOrCreateValueByKey(kUnlimitedLifesKey, _unlimitedLifesDate.AsString());
}

}  // namespace persistence
