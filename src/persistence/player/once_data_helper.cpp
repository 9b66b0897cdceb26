/*
 * Keeps one-time flags and small counters as integers in one table, and permanent flags as the
 * text "1" in the simple property table. Callers reach both through a single lazily made instance,
 * which holds references to the two table singletons and so has to be dropped before they are.
 */
#include "persistence/player/once_data_helper.h"

#include "engine/util/lazy_instance.h"
#include "persistence/tables/cache_operation_once_db_manager.h"
#include "persistence/tables/saturating.h"
#include "persistence/tables/simple_db_property_dao.h"

namespace persistence {

OnceDataHelper& OnceDataHelper::Instance() {
    return engine::LazyInstance<OnceDataHelper>::Get();
}

void OnceDataHelper::ResetInstance() {
    engine::LazyInstance<OnceDataHelper>::Reset();
}

OnceDataHelper::OnceDataHelper()
    : _dao(CacheOperationOnceDBManager::Instance()),
      _permanentDAO(SimpleDbPropertyDao::Instance()) {}

bool OnceDataHelper::IsCompleted(std::string_view key) {
    return _dao.FindValueByKey(key) == 1;
}

bool OnceDataHelper::CompleteKey(std::string_view key) {
    return _dao.UpdateOrCreateValueByKey(key, 1);
}

// Reads the value as a counter: after three IncreaseKey calls on a new key it holds 3, so a
// threshold of 3 passes, while the form without a threshold is false because it wants exactly 1.
bool OnceDataHelper::IsCompleted(std::string_view key, int threshold) {
    return _dao.FindValueByKey(key) >= threshold;
}

bool OnceDataHelper::IncreaseKey(std::string_view key) {
    const auto stored = _dao.FindByKey(key);
    if (!stored.ok) return false;  // a count that could not be read must not restart at 1
    return _dao.UpdateOrCreateValueByKey(key, SaturatingAdd(stored.row ? stored.row->Value : 0, 1));
}

bool OnceDataHelper::IsPermanentCompleted(std::string_view key) {
    return _permanentDAO.FindValueByKey(key) == "1";
}

bool OnceDataHelper::PermanentCompleteKey(std::string_view key) {
    return _permanentDAO.UpdateOrCreateValueByKey(key, "1");
}

void OnceDataHelper::Remove(std::string_view key) {
    _dao.DeleteByKey(key);
}

void OnceDataHelper::RemoveAllStartingWith(std::string_view prefix) {
    _dao.RemoveAllStartingWith(prefix);
}

// Permanent flags live in the other table and stay as they are.
void OnceDataHelper::Reset() {
    _dao.RemoveAll();
}

}  // namespace persistence
