#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/monkey/MonkeyRandom.h"

namespace {

std::vector<uint64_t> Draws(uint64_t seed, int count) {
    app::MonkeyRandom random(seed);
    std::vector<uint64_t> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(random.next());
    }
    return draws;
}

// The published SplitMix64 values for seed 0: a seed plays the same game on
// every compiler and standard library.
TEST(MonkeyRandomTest, ASeedGivesTheSameSequenceEverywhere) {
    EXPECT_EQ(Draws(0, 3), (std::vector<uint64_t>{0xe220a8397b1dcdafULL, 0x6e789e6aa1b965f4ULL,
                                                  0x06c45d188009454fULL}));
    EXPECT_EQ(Draws(42, 50), Draws(42, 50));
    EXPECT_NE(Draws(42, 50), Draws(43, 50));
}

TEST(MonkeyRandomTest, RangesHoldTheirEndsAndNothingOutside) {
    app::MonkeyRandom random(7);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const int32_t value = random.between(-2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 2);
        seen.insert(value);
        const float fraction = random.unit();
        ASSERT_GE(fraction, 0.0f);
        ASSERT_LT(fraction, 1.0f);
        ASSERT_LT(random.below(3), 3u);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{-2, -1, 0, 1, 2}));
    // Empty and reversed ranges give their low end, never a division by zero.
    EXPECT_EQ(random.below(0), 0u);
    EXPECT_EQ(random.between(5, 5), 5);
    EXPECT_EQ(random.between(5, 1), 5);
}

}  // namespace
