#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/core/ManagerInstance.h"
#include "game/sandbox/SandboxFile.h"

namespace game {

// Keeps the play scene's sandbox through any stop: writes it aside every
// 30 seconds while it changes and whenever the play scene is left (Home,
// death, quit, the window in the background). A run that ended without
// leaving the play scene (killed, crashed) leaves its sandbox behind, and
// the next play scene offers to bring it back once the tutorial is done.
// The file is written off the main thread, aside then renamed over.
class SandboxAutosave : public engine::Component {
public:
    static constexpr ManagerInstance<SandboxAutosave> Instance{};
    // Seconds between two saves of a sandbox that keeps changing.
    static constexpr float kInterval = 30.0f;

    // Asks whether to bring back the sandbox of a stopped run; hidden until then.
    engine::Handle<engine::GameObject> resumeOffer;

    // Captures the sandbox as it stands now and hands it to the writer,
    // which writes the latest it was handed; never waits for a write.
    void Save();
    // Brings back the sandbox of the stopped run as one step of the history,
    // clearing what is placed by the erase rules.
    void Resume();
    // Lets the stopped run's sandbox go; the next save writes over it.
    void Discard();
    // Tells of a change no placement or erase brings (a load).
    void Changed() { changed_ = true; }

    // The file the sandbox is kept in, and the mark of a run in the play
    // scene, gone once the scene is left.
    static std::filesystem::path FileIn(const std::filesystem::path& slotsFolder);
    static std::filesystem::path MarkIn(const std::filesystem::path& slotsFolder);

protected:
    // Registers, listens to the sandbox's changes and the player's death,
    // and takes up the sandbox a stopped run left.
    void awake() override;
    void update() override;
    // The scene is left: the last write is finished and the mark goes.
    void onDestroy() override;

private:
    // Counts as a change what the sandbox's news does not tell: objects
    // gone or come (a unit killed, a load), and a fight going on.
    void Watch();
    // Writes what it is handed until told to stop, then what is left.
    void WriteLoop();
    void FinishWriting();

    std::filesystem::path folder_;
    // The sandbox a stopped run left, until the player answers.
    std::optional<SandboxFile> stopped_;
    bool changed_ = false;
    bool focused_ = true;
    size_t objectsSeen_ = 0;
    float sinceSave_ = 0.0f;
    std::mutex mutex_;
    std::condition_variable wake_;
    // The latest sandbox handed over and not yet being written.
    std::optional<SandboxFile> toWrite_;
    bool stopping_ = false;
    std::thread writer_;
};

}  // namespace game
