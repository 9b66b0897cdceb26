/*
 * Maps layer names to fixed ids, and ids to a draw position that can move. A name's index in one
 * list is its id, and a parallel list holds the draw index for that id, always a permutation of 0
 * to count minus one. Registering a layer appends to both and shifts the positions at or above its
 * own, so ids already handed out stay valid.
 */
#include "engine/render/sorting_layers.h"

#include "engine/util/lazy_instance.h"
#include "engine/util/log.h"

#include <algorithm>

namespace engine {

SortingLayers& SortingLayers::Instance() {
    return LazyInstance<SortingLayers>::Get();
}

void SortingLayers::Reset() {
    LazyInstance<SortingLayers>::Reset();
}

SortingLayers::SortingLayers() {
    _names.emplace_back(kDefault);
    _names.emplace_back(kMechanics);
    _names.emplace_back(kUi);
    _drawIndexById = {0, 1, 2};
}

int SortingLayers::Register(std::string_view name, std::optional<std::string_view> below) {
    if (auto id = IdOf(name)) return *id;
    const int id = static_cast<int>(_names.size());
    int drawIndex = id;
    if (below) {
        if (auto above = IdOf(*below)) {
            drawIndex = DrawIndex(*above);
        } else {
            LogWarning("sorting layer \"", *below, "\" is not registered; \"", name,
                       "\" goes on top");
        }
    }
    // Opens a gap at drawIndex. With the three built-in layers, a new one below "UI" gets id 3 and
    // index 2 while UI moves from 2 to 3, giving {0, 1, 3, 2}; on top, nothing shifts.
    for (int& index : _drawIndexById) {
        if (index >= drawIndex) ++index;
    }
    _names.emplace_back(name);
    _drawIndexById.push_back(drawIndex);
    return id;
}

std::optional<int> SortingLayers::IdOf(std::string_view name) const {
    const auto found = std::find(_names.begin(), _names.end(), name);
    if (found == _names.end()) return std::nullopt;
    return static_cast<int>(found - _names.begin());
}

int SortingLayers::NameToId(std::string_view name) const {
    if (auto id = IdOf(name)) return *id;
    if (std::find(_reportedUnknown.begin(), _reportedUnknown.end(), name) ==
        _reportedUnknown.end()) {
        _reportedUnknown.emplace_back(name);
        LogWarning("sorting layer \"", name, "\" is not registered; drawing on \"", kDefault, "\"");
    }
    return kDefaultLayerId;
}

// The view points into _names, which Register can reallocate, so don't keep it across a
// registration.
std::optional<std::string_view> SortingLayers::NameOf(int id) const {
    if (id < 0 || id >= Count()) return std::nullopt;
    return _names[static_cast<std::size_t>(id)];
}

int SortingLayers::DrawIndex(int id) const {
    if (id < 0 || id >= Count()) id = kDefaultLayerId;
    return _drawIndexById[static_cast<std::size_t>(id)];
}

}  // namespace engine
