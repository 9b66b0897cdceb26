#pragma once
#include <functional>

namespace map {

// What a chest dialog, which lives above the map, lets the chest display that opened it hear:
// `onChestClaimed` right after the rewards are granted, then `onComplete` (the level chest only).
class ChestCallbacks {
public:
    virtual void SetChestCallbacks(std::function<void()> onChestClaimed,
                                   std::function<void()> onComplete) = 0;

protected:
    ~ChestCallbacks() = default;
};

}  // namespace map
