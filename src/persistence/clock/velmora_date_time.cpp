#include "persistence/clock/velmora_date_time.h"

#include "persistence/player/life_status_helper.h"
#include "persistence/tables/simple_db_property_dao.h"

namespace persistence {

DoubleDate VelmoraDateTime::Now() {
    const DateTime device = DateTime::UtcNow();
    if (!_ready) return DoubleDate(device);
    return DoubleDate(device, _onlineTime + (device - _setTime));
}

bool VelmoraDateTime::SaveCurrentTimeAsLatest() {
    const DoubleDate now = Now();
    if (!now.IsOnlineDateSet()) return false;
    SimpleDbPropertyDao::Instance().UpdateOrCreateValueByKey(KeyLastTime, now.AsString());
    return true;
}

void VelmoraDateTime::ResetTime() {
    if (!SaveCurrentTimeAsLatest()) SimpleDbPropertyDao::Instance().RemoveKey(KeyLastTime);
}

void VelmoraDateTime::RecordTime() {
    const auto stored = SimpleDbPropertyDao::Instance().FindValueByKey(KeyLastTime);
    if (!stored) {
        SaveCurrentTimeAsLatest();
        return;
    }
    if (!DoubleDate::CompareWithDiff(DoubleDate(*stored), Now())) {
        if (_clockRolledBack) {
            _clockRolledBack();
        } else {
            LifeStatusHelper::Instance().PTC();
        }
    }
    SaveCurrentTimeAsLatest();
}

void VelmoraDateTime::GoOffline() {
    _setTime = DateTime::MinValue();
    _onlineTime = DateTime::MinValue();
    _ready = false;
}

void VelmoraDateTime::SetOnlineTime(DateTime online) {
    _setTime = DateTime::UtcNow();
    _onlineTime = online;
    _ready = true;
}

void VelmoraDateTime::SetClockRolledBackHook(std::function<void()> hook) {
    _clockRolledBack = std::move(hook);
}

void VelmoraDateTime::Reset() {
    GoOffline();
    _clockRolledBack = nullptr;
}

}  // namespace persistence
