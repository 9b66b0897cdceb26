#pragma once
#include <memory>

namespace persistence {

// The storage behind a lazily made singleton: made on first Get, dropped by Reset (tests, or a
// change of data folder).
template <class T>
class LazyInstance final {
public:
    static T& Get() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<T>();
        return *slot;
    }
    static void Reset() { Slot().reset(); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};

}  // namespace persistence
