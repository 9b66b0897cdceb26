#pragma once
#include <optional>

namespace persistence {

// A read that a write depends on. A failed read (storage locked or unusable) is not "no row":
// writing after one would add a second row or overwrite what is stored with a guess.
template <class T>
struct Lookup final {
    bool ok = false;  // the read ran
    std::optional<T> row;
};

}  // namespace persistence
