#include "game/sandbox/SandboxAutosave.h"

#include <ctime>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/scene/SignalTarget.h"
#include "engine/time/Clock.h"
#include "game/core/DataMgr.h"
#include "game/core/GameNews.h"
#include "game/core/GameState.h"
#include "game/sandbox/SandboxHistory.h"
#include "game/sandbox/SandboxKeeper.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/sandbox/SandboxSlots.h"
#include "game/sandbox/SlotLoad.h"

namespace game {

namespace fs = std::filesystem;

fs::path SandboxAutosave::FileIn(const fs::path& slotsFolder) {
    // A folder of its own, so that the list of slots never shows it.
    return slotsFolder / "autosave" / "last.sandbox";
}

fs::path SandboxAutosave::MarkIn(const fs::path& slotsFolder) {
    return slotsFolder / "autosave" / "in-play";
}

void SandboxAutosave::awake() {
    Instance.take(*this);
    folder_ = SandboxSlots::Of(services()).folder();
    GameNews& news = GameNews::of(services());
    const engine::SignalTarget self = engine::signalTarget(*this);
    news.itemPlaced.add(
        {self, "Changed", [this](engine::GameObject&, ITEM_TYPE, int32_t) { Changed(); }});
    news.erasingAll.add({self, "Changed", [this] { Changed(); }});
    news.playerDied.add({self, "Save", [this] { Save(); }});

    std::error_code error;
    if (fs::exists(MarkIn(folder_), error) && fs::exists(FileIn(folder_), error)) {
        SandboxReading reading = ReadSandboxFile(FileIn(folder_));
        if (reading.file && !reading.file->sandbox.objects.empty()) {
            stopped_ = std::move(reading.file);
        } else if (!reading.file) {
            engine::Log::warning("the sandbox kept from the last run does not read: " +
                                 reading.error);
        }
    }
    fs::create_directories(MarkIn(folder_).parent_path(), error);
    std::ofstream(MarkIn(folder_)) << "the play scene is open\n";
}

void SandboxAutosave::update() {
    const engine::RunState& run = service<engine::RunState>();
    if (focused_ && !run.focused()) {
        // The system may end a run in the background without a word.
        Save();
    }
    focused_ = run.focused();

    Watch();
    sinceSave_ += service<engine::Clock>().unscaledDeltaTime();
    // The last frame of a run that quits (the window closed, Exit): what
    // stands now is kept, and leaving takes the mark away.
    if (run.quitRequested() || (changed_ && sinceSave_ >= kInterval)) {
        Save();
    }

    engine::GameObject* offer = resumeOffer.get();
    if (stopped_ && offer && !offer->activeSelf() && !DataMgr::Guide(services()) &&
        !GameState::of(services()).guiding) {
        offer->setActive(true);
    }
}

void SandboxAutosave::Watch() {
    const SandboxMgr* manager = SandboxMgr::Instance.in(*this);
    if (!manager) {
        return;
    }
    if (manager->fighting || manager->allItems.size() != objectsSeen_) {
        changed_ = true;
    }
    objectsSeen_ = manager->allItems.size();
}

void SandboxAutosave::Save() {
    sinceSave_ = 0.0f;
    // The stopped run's sandbox stays on disk until the player answers.
    const SandboxKeeper* keeper = SandboxKeeper::Instance.in(*this);
    if (stopped_ || !keeper) {
        return;
    }
    changed_ = false;
    SandboxFile file{keeper->Capture(), "", static_cast<int64_t>(std::time(nullptr))};
    {
        const std::lock_guard lock(mutex_);
        // A save not yet begun is overtaken by this newer one.
        toWrite_ = std::move(file);
    }
    if (!writer_.joinable()) {
        writer_ = std::thread([this] { WriteLoop(); });
    }
    wake_.notify_one();
}

void SandboxAutosave::WriteLoop() {
    const fs::path path = FileIn(folder_);
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return toWrite_ || stopping_; });
        if (!toWrite_) {
            return;
        }
        const SandboxFile file = *std::exchange(toWrite_, std::nullopt);
        lock.unlock();
        if (const std::string failure = WriteSandboxFile(path, file); !failure.empty()) {
            engine::Log::warning("the sandbox could not be kept: " + failure);
        }
        lock.lock();
    }
}

void SandboxAutosave::Resume() {
    if (engine::GameObject* offer = resumeOffer.get()) {
        offer->setActive(false);
    }
    if (!stopped_) {
        return;
    }
    const SandboxFile file = *std::exchange(stopped_, std::nullopt);
    LoadSandbox(*this, file, "the last run");
}

void SandboxAutosave::Discard() {
    if (engine::GameObject* offer = resumeOffer.get()) {
        offer->setActive(false);
    }
    stopped_.reset();
    Save();
}

void SandboxAutosave::FinishWriting() {
    if (!writer_.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

void SandboxAutosave::onDestroy() {
    // The scene's objects may be gone already, so nothing is captured here:
    // the ways out of the scene saved before leaving. A sandbox changed
    // since (the window closed) or a question unanswered keeps the mark, and
    // the next play scene offers what was kept.
    FinishWriting();
    if (!changed_ && !stopped_) {
        std::error_code error;
        fs::remove(MarkIn(folder_), error);
    }
}

}  // namespace game
