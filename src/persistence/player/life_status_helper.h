#pragma once
#include "persistence/clock/double_date.h"

#include <string>
#include <string_view>

namespace persistence {

class SimpleDbPropertyDao;

struct LifeData final {
    int TimeLeft = 0;  // seconds until the next life
    int LivesCount = 0;
};

// The player's lives: at most 5, one regained every 30 minutes. The count is the inventory row
// of Life; "life_dt" holds the moment the next life is counted from, "life_u" the end of
// unlimited lives. Nothing runs in the background: CurrentLifeData brings the count up to date
// whenever it is asked, and checks the device clock on the way.
class LifeStatusHelper final {
public:
    static constexpr int MaximumLifes = 5;
    static constexpr int DefaultNumberOfSecondsForRefill = 1800;
    static constexpr std::string_view kLastLifeSpentKey = "life_dt";
    static constexpr std::string_view kUnlimitedLifesKey = "life_u";
    static constexpr std::string_view kBeforeFocusKey = "life_bf";

    static LifeStatusHelper& Instance();
    static void ResetInstance();

    LifeStatusHelper();

    void ReInit();
    // The cached count without regeneration.
    [[nodiscard]] int GetNumberOfLives();
    // Regenerates and answers; every caller that shows or tests lives uses this.
    LifeData CurrentLifeData();
    // Spends a life for a level start; false with no life left or when the spend cannot be stored.
    bool UseLife();
    // Gives the life of a won level back (never above 5); the regeneration time is kept.
    // Both answer whether the new count was stored; when not, nothing changes.
    bool IncreaseLife();
    // The life of a won level, given back at once in the count but stored with the level's result
    // (StoreLifeOfWonLevel inside the result's transaction), so that either both are kept or
    // neither is. Stored at quit when no result came.
    void GiveBackLifeOfWonLevel();
    // Stores a life given back by GiveBackLifeOfWonLevel; true when none is left unstored.
    bool StoreLifeOfWonLevel();
    bool Refill();
    void AddUnlimitedLife(int hours);
    [[nodiscard]] bool HasInfinitiveLifes();
    [[nodiscard]] int GetInfinitiveLifesTime();
    [[nodiscard]] std::string GetFormattedInfinitiveLifesTime();

    // "00:00" for 0; "HH:MM:SS" with hours forced or from an hour, otherwise "MM:SS".
    [[nodiscard]] static std::string FormatSeconds(int seconds, bool forceShowHours);
    // "0s", "1d 3h", "2h 5min", "5min 3s", "45s"; the day and hour forms can end with " left".
    [[nodiscard]] static std::string FormatTimeLeftString(int seconds, bool withLeftText);

    // The pause backup "life_bf": count;life_dt;life_u.
    void SaveBeforeFocus();
    // The clock-rollback response: lives back to the pause backup (never more than now),
    // unlimited lives cancelled, the 30-minute period restarted.
    void PTC();
    void ReadBeforeFocus();
    void SaveLastLifeSpentDate(bool check);
    bool SaveLifeCount();

    [[nodiscard]] int LifeCountWithoutCalculation() const { return _lifeCount; }
    void SetDuration(int seconds) { _currentFillDuration = seconds; }
    [[nodiscard]] std::string GetSyncTime();
    void UpdateLifeAndTimeFromBackend(int lives, std::string_view lifeTimeText);

    [[nodiscard]] int CurrentFillDuration() const { return _currentFillDuration; }

private:
    void SaveUnlimitedLifesDate();
    // Read once, on the first use of the class.
    [[nodiscard]] static const std::string& LeftText();

    static inline std::string _leftText;  // " " + the localized "timeLeft"

    SimpleDbPropertyDao& _dao;
    int _lifeCount = -1;  // -1: not loaded yet
    bool _wonLifeUnstored = false;
    DoubleDate _lastLifeSpentDate;
    DoubleDate _unlimitedLifesDate;
    int _currentFillDuration = DefaultNumberOfSecondsForRefill;
};

}  // namespace persistence
