/*
 * Moves a sandbox between a file and the services of the engine's world. Opening comes before the
 * scene starts, as it only leaves the content there for the play scene; saving comes after the
 * last frame, while that scene's keeper still exists. Both log why they fail and return false,
 * which runGame turns into exit status 1.
 */
#include "app/SandboxOptions.h"

#include <chrono>

#include "engine/core/Log.h"
#include "game/sandbox/SandboxKeeper.h"

namespace app {

bool openSandboxFile(engine::Engine& engine, const std::filesystem::path& path) {
    game::SandboxReading reading = game::ReadSandboxFile(path);
    if (!reading.file) {
        engine::Log::error("the sandbox file " + path.string() + " is refused: " + reading.error);
        return false;
    }
    // Touched only once the file is accepted, so a refused one changes nothing here.
    game::SandboxToOpen& given = game::SandboxToOpen::of(engine.world().services());
    given.file = std::move(reading.file);
    given.from = path.string();
    given.skipped = reading.skipped;
    return true;
}

bool saveSandboxFile(engine::Engine& engine, const std::filesystem::path& path) {
    const game::SandboxKeeper* keeper = game::SandboxKeeper::Instance.in(engine.world().services());
    if (!keeper) {
        engine::Log::error("the run ended in the scene " + engine.scenes().activeSceneName() +
                           ", not in the play scene, so no sandbox is written to " + path.string());
        return false;
    }
    game::SandboxFile file;
    file.sandbox = keeper->Capture();
    // Whole seconds of wall-clock time; a steady clock has no fixed epoch to compare between runs.
    file.savedAt = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    // An empty text means the write succeeded.
    if (const std::string failure = game::WriteSandboxFile(path, file); !failure.empty()) {
        engine::Log::error("the sandbox cannot be written to " + path.string() + ": " + failure);
        return false;
    }
    engine::Log::info("sandbox of " + std::to_string(file.sandbox.objects.size()) +
                      " objects written to " + path.string());
    return true;
}

}  // namespace app
