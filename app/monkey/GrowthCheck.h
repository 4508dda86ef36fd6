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
// floor lies above the settled quarter's floor by more than the tolerance.
// Floors, not peaks or averages: what a player builds up (placed units,
// their pooled copies, a bigger fight) lifts the peaks and goes with the
// next reload, while a leak lifts every sample, the lowest too. Objects are
// compared scene by scene, as the menu has a tenth of the play scene's.
class GrowthCheck {
public:
    struct Sample {
        int64_t frame = 0;
        // The scene on show when it was taken.
        std::string scene;
        size_t objects = 0;
        size_t residentKiB = 0;
    };
    struct Verdict {
        bool grew = false;
        // One line: what grew by how much, or why the run passes.
        std::string message;
    };

    // Fewer samples than this give no verdict: a quarter of one sample is
    // a single moment, not a floor.
    static constexpr size_t kFewestSamples = 8;

    void add(Sample sample) { samples_.push_back(std::move(sample)); }
    const std::vector<Sample>& samples() const { return samples_; }
    Verdict verdict() const;

private:
    std::vector<Sample> samples_;
};

}  // namespace app
