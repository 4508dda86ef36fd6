#pragma once

#include "engine/host/Host.h"

namespace engine {

// The host when no JVM is attached: not Android, and there is no activity,
// so every call fails.
class DesktopHost final : public Host {
public:
    bool isAndroid() const override { return false; }
    std::unique_ptr<HostActivity> currentActivity() override { return nullptr; }
};

}  // namespace engine
