#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Identity of a live object or component: a slot and the generation the slot
// had when the target was made. A stale id (its target destroyed) resolves to
// none, because destroying bumps the slot's generation.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
};

// Base of everything a handle can refer to (scene objects and components).
// Registers itself for the whole of its life; main thread only.
class EngineObject {
public:
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    ObjectId id() const { return id_; }

    // The live target of `id`, or none once it has been destroyed.
    static EngineObject* resolve(ObjectId id);
    // How many objects and components are alive in the process, for soak
    // runs that watch for leaks.
    static size_t liveCount();

protected:
    EngineObject();
    ~EngineObject();

private:
    ObjectId id_;
};

}  // namespace engine
