#pragma once

namespace map {

// What the info message of a chest that cannot be opened yet, which lives above the map, takes
// from the chest display that showed it: the level that opens the level chest, or the stars the
// star chest needs.
class ChestInfo {
public:
    virtual void SetPlimChestLevel(int level) = 0;
    virtual void SetStarChestTargetCount(int count) = 0;

protected:
    ~ChestInfo() = default;
};

}  // namespace map
