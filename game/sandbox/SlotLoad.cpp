/*
 * Swaps the play scene's sandbox for a loaded one, at once or after a video. The swap is packed
 * into one closure that opens the file, tells the autosave and then calls the caller back, so both
 * routes do the same work.
 */
#include "game/sandbox/SlotLoad.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/core/Constant.h"
#include "game/core/DataMgr.h"
#include "game/sandbox/SandboxAutosave.h"
#include "game/sandbox/SandboxHistory.h"
#include "game/sandbox/SandboxKeeper.h"

namespace game {

// False without a keeper, so LoadSandbox then goes straight to the swap, which logs the lack.
bool SandboxHoldsObjects(const engine::Component& user) {
    const SandboxKeeper* keeper = SandboxKeeper::Instance.in(user);
    return keeper && !keeper->Capture().objects.empty();
}

void LoadSandbox(const engine::Component& user, const SandboxFile& file, const std::string& from,
                 std::function<void()> loaded) {
    const engine::Services& services = user.services();
    // Holds its own copies of the file and its name, and looks the keeper up when it runs, since a
    // video may end long after this call has returned.
    auto put = [&services, file, from, loaded = std::move(loaded)] {
        SandboxKeeper* keeper = SandboxKeeper::Instance.in(services);
        if (!keeper) {
            engine::Log::warning("no sandbox to load " + from + " into");
            return;
        }
        if (SandboxHistory* history = SandboxHistory::Instance.in(services)) {
            history->Replace([&](SandboxMgr&) { keeper->Open(file, from); });
        } else {
            keeper->Open(file, from);
        }
        if (SandboxAutosave* autosave = SandboxAutosave::Instance.in(services)) {
            autosave->Changed();
        }
        if (loaded) {
            loaded();
        }
    };
    if (!SandboxHoldsObjects(user) || DataMgr::EraseCount(services) > 0) {
        put();
        return;
    }
    Constant* bridge = Constant::instance.in(user);
    if (!bridge) {
        engine::Log::warning("no free erase left and no video to clear the sandbox for " + from);
        // The sandbox stays as it was and `loaded` is not called.
        return;
    }
    bridge->openVideo(std::move(put));
}

}  // namespace game
