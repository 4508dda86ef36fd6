#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Services.h"
#include "game/core/ManagerInstance.h"
#include "game/sandbox/SandboxFile.h"

namespace game {

// A sandbox read before the play scene opened (the command line's), which
// the next play scene takes; kept by the world across scene loads.
struct SandboxToOpen {
    std::optional<SandboxFile> file;
    // Where it came from, for the log line.
    std::string from;
    // Objects the reader left out as of unknown kinds.
    int32_t skipped = 0;

    static SandboxToOpen& of(const engine::Services& services) {
        return services.owned<SandboxToOpen>();
    }
};

// The play scene's sandbox as data: captures it and puts a loaded one in
// place. Sits beside the sandbox manager.
class SandboxKeeper : public engine::Component {
public:
    static constexpr ManagerInstance<SandboxKeeper> Instance{};

    // The spawn points of the world's places, in teleport order.
    std::vector<engine::Vec3> places;

    SandboxSnapshot Capture() const;
    // Puts `file` in place (clearing what is placed by the manager's erase)
    // and logs what came in from `from`, counting the objects left out of
    // it; `skipped` were left out by the reader already.
    void Open(const SandboxFile& file, const std::string& from, int32_t skipped = 0);

protected:
    void awake() override;
    // Puts the sandbox the run was started with in place, in the first
    // frame: once every part of the scene has started, the manager too.
    void update() override;

private:
    mutable CapturePartsCache parts_;
};

}  // namespace game
