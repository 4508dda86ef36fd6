#include "app/monkey/GrowthCheck.h"

#include <algorithm>

namespace app {
namespace {

// Tolerances above the settled peak. Objects: a run may end with more units
// placed, bullets in flight and pooled copies made than its settled quarter
// happened to peak at; the pool's objects come back and are reused, so this
// stays within a few hundred (a full fight, placed units and their effects).
// A leak of one object per action passes this within a long run. Memory:
// the sanitizers' quarantine (256 MiB by default) and the allocator's caches
// fill in steps, and a run that is fine keeps within a quarter of its
// settled peak plus that step.
constexpr double kObjectsRatio = 1.25;
constexpr size_t kObjectsSlack = 400;
constexpr double kMemoryRatio = 1.25;
constexpr size_t kMemorySlackKiB = 64 * 1024;

struct Peaks {
    size_t objects = 0;
    size_t residentKiB = 0;
};

Peaks peaksOf(const std::vector<GrowthCheck::Sample>& samples, size_t begin, size_t end) {
    Peaks peaks;
    for (size_t i = begin; i < end; ++i) {
        peaks.objects = std::max(peaks.objects, samples[i].objects);
        peaks.residentKiB = std::max(peaks.residentKiB, samples[i].residentKiB);
    }
    return peaks;
}

size_t allowed(size_t settled, double ratio, size_t slack) {
    return static_cast<size_t>(static_cast<double>(settled) * ratio) + slack;
}

}  // namespace

GrowthCheck::Verdict GrowthCheck::verdict() const {
    const size_t count = samples_.size();
    if (count < kFewestSamples) {
        return {false, "growth not judged: " + std::to_string(count) + " samples, " +
                           std::to_string(kFewestSamples) + " needed"};
    }
    const size_t quarter = count / 4;
    const Peaks settled = peaksOf(samples_, quarter, 2 * quarter);
    const Peaks last = peaksOf(samples_, count - quarter, count);
    const size_t objectLimit = allowed(settled.objects, kObjectsRatio, kObjectsSlack);
    const size_t memoryLimit = allowed(settled.residentKiB, kMemoryRatio, kMemorySlackKiB);
    std::string grew;
    if (last.objects > objectLimit) {
        grew += "live objects grew from a peak of " + std::to_string(settled.objects) + " to " +
                std::to_string(last.objects) + " (at most " + std::to_string(objectLimit) +
                " allowed)";
    }
    if (last.residentKiB > memoryLimit) {
        grew += std::string(grew.empty() ? "" : "; ") + "resident memory grew from a peak of " +
                std::to_string(settled.residentKiB) + " KiB to " +
                std::to_string(last.residentKiB) + " KiB (at most " +
                std::to_string(memoryLimit) + " KiB allowed)";
    }
    if (!grew.empty()) {
        return {true, grew};
    }
    return {false, "no growth: live objects peaked at " + std::to_string(settled.objects) +
                       " then " + std::to_string(last.objects) + ", resident memory at " +
                       std::to_string(settled.residentKiB) + " KiB then " +
                       std::to_string(last.residentKiB) + " KiB"};
}

}  // namespace app
