/*
 * Maps ids to live objects through one process-wide slot table, so the id of a destroyed object
 * resolves to null instead of a dangling pointer. Construction takes a slot and destruction frees
 * it for reuse.
 */
#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so a zero id is never live
    std::vector<std::uint32_t> free;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

Object::Object() {
    Registry& registry = TheRegistry();
    std::uint32_t index;
    if (!registry.free.empty()) {
        index = registry.free.back();
        registry.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(registry.slots.size());
        registry.slots.push_back({});
    }
    Slot& slot = registry.slots[index];
    slot.object = this;
    // The first object in slot 1 gets {1, 1}; once it dies, the next one there gets {1, 2}, so the
    // old id no longer matches.
    ++slot.generation;
    _id = {index, slot.generation};
}

Object::~Object() {
    Registry& registry = TheRegistry();
    registry.slots[_id.index].object = nullptr;
    registry.free.push_back(_id.index);
}

Object* detail::LookUp(ObjectId id) {
    if (id.generation == 0) return nullptr;
    const Registry& registry = TheRegistry();
    if (id.index >= registry.slots.size()) return nullptr;
    const Slot& slot = registry.slots[id.index];
    // A freed slot keeps its generation until it is reused, so even a matching id can yield null
    // here.
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
