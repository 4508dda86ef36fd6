#pragma once

#include <cstdint>

#include "engine/core/Signal.h"
#include "engine/scene/EngineObject.h"

namespace engine {

// The signal target of a scene object or component: its handlers are
// skipped once it is destroyed, and removed again by naming it.
inline SignalTarget signalTarget(const EngineObject& target) {
    const ObjectId id = target.id();
    return {(uint64_t{id.generation} << 32) | id.index, [](uint64_t key) {
                return EngineObject::resolve({static_cast<uint32_t>(key),
                                              static_cast<uint32_t>(key >> 32)}) != nullptr;
            }};
}

}  // namespace engine
