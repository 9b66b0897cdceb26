#pragma once
#include <memory>
#include <utility>

namespace engine {

// The storage of a program-wide singleton, a plain class made on first use: Get makes it, Reset
// drops it (tests, or a change of data folder) and the next Get makes a fresh one. A class with
// a private constructor befriends LazyInstance<T>.
template <class T>
class LazyInstance final {
public:
    static T& Get() {
        auto& slot = Slot();
        if (!slot) slot.reset(new T());
        return *slot;
    }
    // For an instance that is not made by T's default constructor: `make` returns the
    // std::unique_ptr<T> to keep when none is kept yet.
    template <class Make>
    static T& Get(Make&& make) {
        auto& slot = Slot();
        if (!slot) slot = std::forward<Make>(make)();
        return *slot;
    }
    // Puts `instance` in place of the kept one (an injected service).
    static void Set(std::unique_ptr<T> instance) { Slot() = std::move(instance); }
    static void Reset() { Slot().reset(); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};

}  // namespace engine
