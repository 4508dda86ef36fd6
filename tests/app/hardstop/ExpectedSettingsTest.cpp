#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/hardstop/ExpectedSettings.h"

namespace hardstop {
namespace {

// Log lines as the game writes them, with their time stamps.
std::string lines(const std::vector<std::string>& texts) {
    std::string log;
    for (const std::string& text : texts) {
        log += "2026-12-23 18:55:01.123 " + text + "\n";
    }
    return log;
}

struct Case {
    const char* name;
    std::string log;
    StoredSettings stored;
    bool right;
};

// The oracle of the hard-stop test: a saved change must be there, a change
// only being written may be there or not, and nothing else may appear.
TEST(ExpectedSettingsTest, TellsWhatAKilledRunMayHaveLeft) {
    const std::string savedSound =
        lines({"settings: writing 'Sound' = 45", "settings: saved 'Sound' = 45"});
    const std::vector<Case> cases = {
        {"saved value there", savedSound, {{"Sound", 45}}, true},
        {"saved value lost", savedSound, {}, false},
        {"saved value changed", savedSound, {{"Sound", 46}}, false},
        {"written, not saved, there",
         savedSound + lines({"settings: writing 'Sound' = 7"}),
         {{"Sound", 7}},
         true},
        {"written, not saved, not there",
         savedSound + lines({"settings: writing 'Sound' = 7"}),
         {{"Sound", 45}},
         true},
        {"a key nobody wrote", savedSound, {{"Sound", 45}, {"View", 3}}, false},
        {"a string is not the same number",
         lines({"settings: saved 'lang' = \"45\""}),
         {{"lang", 45}},
         false},
        {"an escaped string",
         lines({"settings: saved 'it\\'s' = \"a \\\"b\\\"\\\\\\nc\""}),
         {{"it's", "a \"b\"\\\nc"}},
         true},
        {"saved deletion", savedSound + lines({"settings: saved 'Sound' deleted"}), {}, true},
        {"deletion of all being written",
         savedSound + lines({"settings: writing all deleted"}),
         {},
         true},
        {"deletion of all saved",
         savedSound + lines({"settings: saved all deleted"}),
         {{"Sound", 45}},
         false},
        // The kill cut the last line in the middle: its change was not saved.
        {"a cut last line",
         lines({"settings: writing 'Sound' = 45"}) +
             "2026-12-23 18:55:01.124 settings: saved 'Sound' = 4",
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectedSettings expected;
        expected.follow(c.log);
        EXPECT_EQ(expected.mismatches(c.stored).empty(), c.right)
            << ::testing::PrintToString(expected.mismatches(c.stored));
    }
}

// A later run starts from what the file held at the check.
TEST(ExpectedSettingsTest, ALaterRunStartsFromTheCheckedFile) {
    ExpectedSettings expected;
    expected.follow(lines({"settings: writing 'Sound' = 45"}));
    expected.settle({{"Sound", 45}});
    expected.follow(lines({"settings: writing 'View' = 3"}));
    EXPECT_TRUE(expected.mismatches({{"Sound", 45}}).empty());
    EXPECT_FALSE(expected.mismatches({}).empty());
}

// Two copies on one file: one's saved value may be overwritten by any value
// the other wrote, and by nothing else.
TEST(ExpectedSettingsTest, AnotherCopyMayOverwriteWithWhatItWrote) {
    ExpectedSettings first;
    first.follow(lines({"settings: saved 'Sound' = 45"}));
    ExpectedSettings second;
    second.follow(lines({"settings: saved 'Sound' = 10", "settings: saved 'Sound' = 20",
                         "settings: saved 'View' = 3"}));
    first.allowAlso(second);
    EXPECT_TRUE(first.mismatches({{"Sound", 10}, {"View", 3}}).empty());
    EXPECT_TRUE(first.mismatches({{"Sound", 45}}).empty());
    EXPECT_FALSE(first.mismatches({{"Sound", 30}}).empty());

    ExpectedSettings clearing;
    clearing.follow(lines({"settings: saved all deleted"}));
    ExpectedSettings other;
    other.follow(lines({"settings: saved 'Sound' = 45"}));
    other.allowAlso(clearing);
    EXPECT_TRUE(other.mismatches({}).empty());
}

}  // namespace
}  // namespace hardstop
