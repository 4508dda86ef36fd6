#include "app/monkey/GrowthCheck.h"

#include <algorithm>

namespace app {
namespace {

// Tolerances above the settled peak, about three times the widest swing of
// runs that are fine. Twelve seeds of 166,666 frames each ended between 11%
// below and 7% (157 objects) above their settled peak of about 2,200 live
// objects: the last quarter may hold a bigger fight, more placed units or
// ships than the settled one happened to, and pooled objects come back to be
// reused. Their resident memory, about 500 MiB under the sanitizers, ended
// at most 35 MiB (7%) above it: the sanitizers' quarantine and the
// allocator's caches fill in steps. A leak of 2 KiB a frame, or of an object
// every hundred frames, fails a run of that length.
constexpr double kObjectsRatio = 1.10;
constexpr size_t kObjectsSlack = 200;
constexpr double kMemoryRatio = 1.10;
constexpr size_t kMemorySlackKiB = 48 * 1024;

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
                std::to_string(last.residentKiB) + " KiB (at most " + std::to_string(memoryLimit) +
                " KiB allowed)";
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
