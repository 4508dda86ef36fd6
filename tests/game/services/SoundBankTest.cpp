/*
 * Measures the clips of the sound bank and holds them to limits on length, peak and level at both
 * ends. The first test walks the entries of the shared instance. The second synthesises another
 * bank and compares it with the shared one, entry by entry and sample by sample.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/services/SoundBank.h"

namespace {

using game::SoundBank;

// The loudest step from one sample to the next inside the clip.
float largestStep(const std::vector<float>& samples) {
    float largest = 0.0f;
    // Counting from 1 leaves no pair to compare in an empty or one-sample clip, so the result is
    // then 0.
    for (size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}

TEST(SoundBankTest, EveryClipIsShortCleanAndWellUnderFullScale) {
    for (const SoundBank::Entry& entry : SoundBank::Instance().entries()) {
        ASSERT_NE(entry.clip, nullptr);
        const std::string& name = entry.clip->name();
        const std::vector<float>& samples = entry.clip->samples();
        ASSERT_GT(samples.size(), 100u) << name;
        EXPECT_LE(entry.clip->length(), 10.0f) << name;

        float peak = 0.0f;
        for (float sample : samples) {
            ASSERT_TRUE(std::isfinite(sample)) << name;
            peak = std::max(peak, std::abs(sample));
        }
        EXPECT_GT(peak, 0.2f) << name;
        EXPECT_LE(peak, 0.8f) << name;

        // Starting and ending near silence, nothing clicks when it starts,
        // and a loop's end leads into its start like any other step.
        EXPECT_LT(std::abs(samples.front()), 0.02f) << name;
        EXPECT_LT(std::abs(samples.back()), 0.02f) << name;
        if (entry.loops) {
            // Playing a loop again steps from the last sample to the first, so that step may be no
            // larger than the largest one inside the clip.
            EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep(samples)) << name;
        } else {
            EXPECT_LT(std::abs(samples.front()), 1e-4f) << name;
            EXPECT_LT(std::abs(samples.back()), 1e-3f) << name;
        }
    }
}

TEST(SoundBankTest, SynthesisIsTheSameEveryTime) {
    const SoundBank again = SoundBank::Synthesise();
    const auto first = SoundBank::Instance().entries();
    const auto second = again.entries();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // The samples are compared for exact equality, without a tolerance, and by position, so
        // the order of entries must also stay the same.
        EXPECT_EQ(first[i].clip->samples(), second[i].clip->samples()) << first[i].clip->name();
        EXPECT_EQ(first[i].loops, second[i].loops);
    }
}

}  // namespace
