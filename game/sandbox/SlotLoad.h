#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "game/sandbox/SandboxFile.h"

namespace game {

// Whether anything is placed that a load would clear.
bool SandboxHoldsObjects(const engine::Component& user);

// Puts `file` (from `from`, for the log) in place of the play scene's
// sandbox as one step of the history. Clearing placed objects follows the
// erase button's rule: a free erase, else a rewarded video, and the load
// waits for the video's reward. `loaded` runs once the sandbox is in place.
void LoadSandbox(const engine::Component& user, const SandboxFile& file, const std::string& from,
                 std::function<void()> loaded = {});

}  // namespace game
