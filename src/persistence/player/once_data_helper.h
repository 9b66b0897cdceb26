#pragma once
#include <string_view>

namespace persistence {

class CacheOperationOnceDBManager;
class SimpleDbPropertyDao;

// One-time flags ("once_operations"): a tutorial shown, a booster unlock shown, the first map
// visit. A flag is done when its value is exactly 1.
class OnceDataHelper final {
public:
    static OnceDataHelper& Instance();
    static void ResetInstance();

    OnceDataHelper();

    [[nodiscard]] bool IsCompleted(std::string_view key);
    // These return true when the flag was stored.
    bool CompleteKey(std::string_view key);
    [[nodiscard]] bool IsCompleted(std::string_view key, int threshold);
    bool IncreaseKey(std::string_view key);
    // Flags kept in "simple_properties" as "1".
    [[nodiscard]] bool IsPermanentCompleted(std::string_view key);
    bool PermanentCompleteKey(std::string_view key);
    void Remove(std::string_view key);
    void RemoveAllStartingWith(std::string_view prefix);
    void Reset();

private:
    CacheOperationOnceDBManager& _dao;
    SimpleDbPropertyDao& _permanentDAO;
};

}  // namespace persistence
