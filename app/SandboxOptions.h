#pragma once

#include <filesystem>

#include "engine/runtime/Engine.h"

namespace app {

// --load-sandbox: reads the file for the play scene to open with; false,
// with the reason, when it is refused, and then nothing is kept.
bool openSandboxFile(engine::Engine& engine, const std::filesystem::path& path);

// --save-sandbox: writes the play scene's sandbox as it stands; false, with
// the reason, when the run is not in the play scene or the file cannot be
// written, and then the file is as it was.
bool saveSandboxFile(engine::Engine& engine, const std::filesystem::path& path);

}  // namespace app
