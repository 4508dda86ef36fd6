/*
 * Gathers host messages under a mutex and hands them to scene objects in the order they were
 * posted. The lock covers the vector alone, not the running of an operation.
 */
#include "engine/host/HostMessageQueue.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

void HostMessageQueue::post(HostMessage message) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(message));
}

size_t HostMessageQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void HostMessageQueue::deliver(World& world) {
    std::vector<HostMessage> messages;
    {
        std::lock_guard lock(mutex_);
        // With the batch taken and the lock released, an operation may post again without
        // deadlocking; its message waits for the next deliver.
        messages.swap(queue_);
    }
    for (const HostMessage& message : messages) {
        GameObject* target = world.find(message.objectName);
        if (!target) {
            Log::warning("host message \"" + message.operation + "\": there is no active object \"" +
                         message.objectName + "\"");
        } else if (!target->sendMessage(message.operation, message.text)) {
            Log::warning("host message \"" + message.operation + "\": \"" + message.objectName +
                         "\" has no such operation");
        }
    }
}

}  // namespace engine
