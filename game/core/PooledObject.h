#pragma once

#include "engine/scene/Component.h"

namespace game {

// Put on every object the pool takes back: tells whether it is waiting in
// a queue, so that a second return of a waiting object is refused.
class PooledObject : public engine::Component {
public:
    bool waiting = false;
};

}  // namespace game
