#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace app {

// Watches a long run's live object count and resident memory for growth
// without bound. The samples are split in quarters: the first is warm-up
// (pools, caches and the allocator filling up), the second is the run as it
// settled, the last is where it ended. The run grew when the last quarter's
// peak lies above the settled quarter's peak by more than the tolerance.
// Peaks, not averages: which scene is up when a sample falls (the menu has
// a tenth of the play scene's objects) swings single samples, but every
// quarter of a long monkey run visits the play scene, so its peak is the
// play scene at its fullest, and only a leak lifts that from one quarter to
// the next.
class GrowthCheck {
public:
    struct Sample {
        int64_t frame = 0;
        size_t objects = 0;
        size_t residentKiB = 0;
    };
    struct Verdict {
        bool grew = false;
        // One line: what grew by how much, or why the run passes.
        std::string message;
    };

    // Fewer samples than this give no verdict: a quarter of one sample is
    // a single moment, not a peak.
    static constexpr size_t kFewestSamples = 8;

    void add(const Sample& sample) { samples_.push_back(sample); }
    const std::vector<Sample>& samples() const { return samples_; }
    Verdict verdict() const;

private:
    std::vector<Sample> samples_;
};

}  // namespace app
