/*
 * Moves a sandbox between plain data and the live scene, working through the SandboxMgr of the
 * same scene. A file waiting in SandboxToOpen is taken by update() and put in place by Open().
 */
#include "game/sandbox/SandboxKeeper.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/core/RequiredReferences.h"
#include "game/sandbox/SandboxMgr.h"

namespace game {

void SandboxKeeper::awake() {
    RequireReferences(
        *this, "SandboxKeeper",
        {InScene("SandboxMgr", [this] { return SandboxMgr::Instance.in(*this) != nullptr; })});
    Instance.take(*this);
}

// Placing has to wait until SandboxMgr::start() has run, because that clears the manager's lists.
void SandboxKeeper::update() {
    SandboxToOpen& given = SandboxToOpen::of(services());
    if (given.file) {
        // Emptied as it is read, so the next frame finds no file and does not load it again.
        const SandboxFile file = *std::exchange(given.file, std::nullopt);
        Open(file, given.from, given.skipped);
    }
}

SandboxSnapshot SandboxKeeper::Capture() const {
    const SandboxMgr* manager = SandboxMgr::Instance.in(*this);
    return manager ? CaptureSandbox(*manager, places, &parts_) : SandboxSnapshot{};
}

void SandboxKeeper::Open(const SandboxFile& file, const std::string& from, int32_t skipped) {
    SandboxMgr* manager = SandboxMgr::Instance.in(*this);
    if (!manager) {
        return;
    }
    const int32_t unknown = RestoreSandbox(*manager, file.sandbox);
    // With 10 objects read, 2 of them not placed and 3 skipped by the reader, the line tells of 8
    // objects and 5 left out.
    const size_t placed = file.sandbox.objects.size() - static_cast<size_t>(unknown);
    std::string line = "sandbox loaded from " + from + ": " + std::to_string(placed) + " objects";
    if (skipped + unknown > 0) {
        line += "; " + std::to_string(skipped + unknown) +
                " of kinds this game does not know were left out";
        engine::Log::warning(line);
    } else {
        engine::Log::info(line);
    }
}

}  // namespace game
