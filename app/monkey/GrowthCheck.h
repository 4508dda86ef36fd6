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
// Floors, not peaks or averages: a leak lifts every sample, the lowest too.
// Objects are compared scene by scene (the menu has a tenth of the play
// scene's) and only as a scene opens: what a player builds up (placed
// units, their pooled copies, a bigger fight) belongs to the scene and goes
// with it, however long a run stays, while objects that outlive their scene
// lift the count the next one opens with.
class GrowthCheck {
public:
    struct Sample {
        int64_t frame = 0;
        // The scene on show when it was taken.
        std::string scene;
        size_t objects = 0;
        size_t residentKiB = 0;
        // Taken on the first frame of its scene, before any play.
        bool opening = false;
    };
    struct Verdict {
        bool grew = false;
        // One line: what grew by how much, or why the run passes.
        std::string message;
    };

    // A shorter run gives no verdict: its quarters would each hold about one
    // of the monkey's samples taken every 2,000 frames, a single moment and
    // not a floor (samples taken as scenes open do not make it longer).
    static constexpr int64_t kShortestRun = 16'000;

    void add(Sample sample) { samples_.push_back(std::move(sample)); }
    const std::vector<Sample>& samples() const { return samples_; }
    Verdict verdict() const;

private:
    std::vector<Sample> samples_;
};

}  // namespace app
