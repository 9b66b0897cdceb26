#pragma once
#include <string_view>

namespace persistence {

// A level bound meant to come from a server ("ServerMaxLevel"); 0 unless a database holds it.
class RemoteDataHelper final {
public:
    static constexpr std::string_view kServerMaxLevelKey = "ServerMaxLevel";

    static RemoteDataHelper& Instance();
    static void ResetInstance();

    RemoteDataHelper();

    [[nodiscard]] int MaxLevel() const { return _maxLevel; }

private:
    int _maxLevel = 0;
};

}  // namespace persistence
