#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace engine {

class World;

// A message from the host to a named scene object: its components'
// operation `operation` runs with `text`.
struct HostMessage {
    std::string objectName;
    std::string operation;
    std::string text;
};

// Messages from the host, posted from any thread and delivered on the main
// thread at the start of a frame.
class HostMessageQueue {
public:
    void post(HostMessage message);
    // Delivers every queued message to the first active object of its name;
    // a message nobody takes is logged and dropped.
    void deliver(World& world);
    size_t pendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<HostMessage> queue_;
};

}  // namespace engine
