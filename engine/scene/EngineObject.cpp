/*
 * Gives every live object a slot in one process-wide table and turns ids back into pointers. For
 * example, the first object gets id {1, 1}; once it is destroyed the slot moves to generation 2,
 * the next object reuses it as {1, 2}, and {1, 1} resolves to null.
 */
#include "engine/scene/EngineObject.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {

struct Slot {
    EngineObject* target = nullptr;
    uint32_t generation = 1;
};

// Slot 0 stays empty so that a default ObjectId never resolves.
struct Registry {
    std::vector<Slot> slots{1};
    std::vector<uint32_t> freeSlots;
};

Registry& registry() {
    // Built on first use, so objects made during static initialisation find it ready.
    static Registry instance;
    return instance;
}

}  // namespace

EngineObject::EngineObject() {
    Registry& r = registry();
    uint32_t index;
    if (r.freeSlots.empty()) {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.emplace_back();
    } else {
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    }
    // Looked up only after the table has grown, since growth can move the slots.
    Slot& slot = r.slots[index];
    slot.target = this;
    id_ = {index, slot.generation};
}

EngineObject::~EngineObject() {
    Registry& r = registry();
    Slot& slot = r.slots[id_.index];
    assert(slot.target == this);
    slot.target = nullptr;
    ++slot.generation;
    r.freeSlots.push_back(id_.index);
}

EngineObject* EngineObject::resolve(ObjectId id) {
    const Registry& r = registry();
    if (id.index >= r.slots.size()) {
        return nullptr;
    }
    const Slot& slot = r.slots[id.index];
    return slot.generation == id.generation ? slot.target : nullptr;
}

size_t EngineObject::liveCount() {
    const Registry& r = registry();
    // Slot 0 is never used.
    return r.slots.size() - 1 - r.freeSlots.size();
}

}  // namespace engine
