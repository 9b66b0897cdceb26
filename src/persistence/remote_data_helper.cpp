/*
 * Loads the stored level bound once in the constructor and serves it from memory until
 * ResetInstance drops the instance.
 */
#include "persistence/remote_data_helper.h"

#include "persistence/lazy_instance.h"
#include "persistence/number_text.h"
#include "persistence/simple_db_property_dao.h"

namespace persistence {

RemoteDataHelper& RemoteDataHelper::Instance() {
    return LazyInstance<RemoteDataHelper>::Get();
}

void RemoteDataHelper::ResetInstance() {
    LazyInstance<RemoteDataHelper>::Reset();
}

RemoteDataHelper::RemoteDataHelper() {
    const auto stored = SimpleDbPropertyDao::Instance().FindValueByKey(kServerMaxLevelKey);
    // Falls back to 0 when there is no row or its text is not a 32-bit number.
    _maxLevel = stored ? ParseInt32(*stored).value_or(0) : 0;
}

}  // namespace persistence
