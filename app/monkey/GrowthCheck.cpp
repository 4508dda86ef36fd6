#include "app/monkey/GrowthCheck.h"

#include <algorithm>
#include <limits>
#include <map>
#include <span>

namespace app {
namespace {

// Tolerances above the settled floor, from long runs of the sanitizer build
// (four of six seeds of 166,666 frames, one of twelve seeds of 83,333). The
// play scene opened with 1,951 live objects all 158 times in the last of
// them (the menu 362, the launch 168), so objects get the slack of a
// scene's set-up growing between builds, not of play; before, with every
// sample counted, a seed that stayed 60,000 frames in one play scene and
// placed 83 units ended 1,037 objects above its settled floor. Resident
// memory settled at 400 to 500 MiB and its floor ended at most 87 MiB
// higher: the sanitizers' quarantine (256 MiB) fills as memory is freed,
// so more slowly in a run that seldom erases. A leak of 3 KiB a frame, or
// of a few hundred objects that outlive their scenes, fails a long run.
constexpr double kObjectsRatio = 1.10;
constexpr size_t kObjectsSlack = 500;
constexpr double kMemoryRatio = 1.10;
constexpr size_t kMemorySlackKiB = 128 * 1024;

using Samples = std::span<const GrowthCheck::Sample>;

// The lowest live object count each scene opened with in `samples`.
std::map<std::string, size_t> objectFloors(Samples samples) {
    std::map<std::string, size_t> floors;
    for (const GrowthCheck::Sample& sample : samples) {
        if (!sample.opening) {
            continue;
        }
        const auto [at, added] = floors.try_emplace(sample.scene, sample.objects);
        at->second = std::min(at->second, sample.objects);
    }
    return floors;
}

size_t memoryFloor(Samples samples) {
    size_t floor = std::numeric_limits<size_t>::max();
    for (const GrowthCheck::Sample& sample : samples) {
        floor = std::min(floor, sample.residentKiB);
    }
    return floor;
}

size_t allowed(size_t settled, double ratio, size_t slack) {
    return static_cast<size_t>(static_cast<double>(settled) * ratio) + slack;
}

}  // namespace

GrowthCheck::Verdict GrowthCheck::verdict() const {
    const int64_t length = samples_.empty() ? 0 : samples_.back().frame;
    if (length < kShortestRun) {
        return {false, "growth not judged: a run of " + std::to_string(length) + " frames, " +
                           std::to_string(kShortestRun) + " needed"};
    }
    const size_t count = samples_.size();
    const size_t quarter = count / 4;
    const Samples all(samples_);
    const Samples settled = all.subspan(quarter, quarter);
    const Samples last = all.subspan(count - quarter);

    std::string grew;
    std::string floors;
    const auto lastFloors = objectFloors(last);
    for (const auto& [scene, settledFloor] : objectFloors(settled)) {
        const auto end = lastFloors.find(scene);
        if (end == lastFloors.end()) {
            continue;
        }
        const size_t limit = allowed(settledFloor, kObjectsRatio, kObjectsSlack);
        const std::string change = std::to_string(settledFloor) + " to " +
                                   std::to_string(end->second) + " live objects in " + scene;
        if (end->second > limit) {
            grew += (grew.empty() ? "" : "; ") + change + " (at most " + std::to_string(limit) +
                    " allowed)";
        }
        floors += (floors.empty() ? "" : ", ") + change;
    }
    const size_t settledMemory = memoryFloor(settled);
    const size_t lastMemory = memoryFloor(last);
    const size_t memoryLimit = allowed(settledMemory, kMemoryRatio, kMemorySlackKiB);
    const std::string memory =
        std::to_string(settledMemory) + " to " + std::to_string(lastMemory) + " KiB resident";
    if (lastMemory > memoryLimit) {
        grew += (grew.empty() ? "" : "; ") + memory + " (at most " + std::to_string(memoryLimit) +
                " KiB allowed)";
    }
    if (!grew.empty()) {
        return {true, "grew without bound: floors from " + grew};
    }
    return {false, "no growth: floors from " + (floors.empty() ? "" : floors + ", ") + memory};
}

}  // namespace app
