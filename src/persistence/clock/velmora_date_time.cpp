/*
 * Extends the last supplied online time by the device time elapsed since SetOnlineTime, and stores
 * the result as text through the property table. GoOffline ends this until SetOnlineTime is called
 * again.
 */
#include "persistence/clock/velmora_date_time.h"

#include "persistence/tables/simple_db_property_dao.h"

namespace persistence {

DoubleDate VelmoraDateTime::Now() {
    const DateTime device = DateTime::UtcNow();
    if (!_ready) return DoubleDate(device);
    // Online 12:00:00 set when the device showed 11:58:00 reads 12:01:00 once the device shows
    // 11:59:00.
    return DoubleDate(device, _onlineTime + (device - _setTime));
}

bool VelmoraDateTime::SaveCurrentTimeAsLatest() {
    const DoubleDate now = Now();
    if (!now.IsOnlineDateSet()) return false;
    SimpleDbPropertyDao::Instance().UpdateOrCreateValueByKey(KeyLastTime, now.AsString());
    return true;
}

void VelmoraDateTime::ResetTime() {
    // With no online time the old record goes, leaving RecordTime nothing to compare with.
    if (!SaveCurrentTimeAsLatest()) SimpleDbPropertyDao::Instance().RemoveKey(KeyLastTime);
}

bool VelmoraDateTime::RecordTime() {
    const auto stored = SimpleDbPropertyDao::Instance().FindValueByKey(KeyLastTime);
    const bool wentBack =
        stored.has_value() && !DoubleDate::CompareWithDiff(DoubleDate(*stored), Now());
    // Must follow the comparison, since it overwrites the stored value.
    SaveCurrentTimeAsLatest();
    return wentBack;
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

void VelmoraDateTime::Reset() {
    GoOffline();
}

}  // namespace persistence
