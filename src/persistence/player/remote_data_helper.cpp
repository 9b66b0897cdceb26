/*
 * Reads the stored level bound once, when the instance is made, so a value written later is seen
 * only after ResetInstance.
 */
#include "persistence/player/remote_data_helper.h"

#include "engine/util/lazy_instance.h"
#include "persistence/tables/number_text.h"
#include "persistence/tables/simple_db_property_dao.h"

namespace persistence {

RemoteDataHelper& RemoteDataHelper::Instance() {
    return engine::LazyInstance<RemoteDataHelper>::Get();
}

void RemoteDataHelper::ResetInstance() {
    engine::LazyInstance<RemoteDataHelper>::Reset();
}

RemoteDataHelper::RemoteDataHelper() {
    const auto stored = SimpleDbPropertyDao::Instance().FindValueByKey(kServerMaxLevelKey);
    // A missing row and text that does not parse as a 32-bit number both give 0.
    _maxLevel = stored ? ParseInt32(*stored).value_or(0) : 0;
}

}  // namespace persistence
