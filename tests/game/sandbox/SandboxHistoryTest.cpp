/*
 * Checks the limit on undo: with one placement more than the history holds, undoing everything
 * leaves the first object standing, and redoing everything brings the rest back.
 */
#include <gtest/gtest.h>

#include "game/sandbox/SandboxHistory.h"
#include "game/sandbox/SandboxMgr.h"
#include "tests/game/sandbox/SandboxTest.h"

namespace {

using game::ITEM_TYPE;

class SandboxHistoryTest : public testing_support::SandboxTest {
protected:
    SandboxHistoryTest() {
        manager->papers = {UnitTemplate({.name = "Paper",
                                         .type = ITEM_TYPE::PAPER,
                                         .attack = game::ATTACK_TYPE::NONE,
                                         .movable = false,
                                         .animator = false,
                                         .agent = false})};
        history = &manager->gameObject().addComponent<game::SandboxHistory>();
        Step();
    }

    game::SandboxHistory* history = nullptr;
};

TEST_F(SandboxHistoryTest, TheLatestHundredStepsAreKeptAndTheOldestBeyondForgotten) {
    // One more than the depth: with 100 steps kept, 101 papers are placed and the first placement
    // can no longer be undone.
    constexpr size_t kPlaced = game::SandboxHistory::kDepth + 1;
    for (size_t i = 0; i < kPlaced; ++i) {
        Place(ITEM_TYPE::PAPER, 0, {2.0f * static_cast<float>(i), 0.0f, 5.0f});
    }
    const engine::GameObject* first = manager->allItems.front().get();
    EXPECT_EQ(history->UndoSteps(), game::SandboxHistory::kDepth);
    // The last call of this loop finds nothing to undo and must change nothing; the redo loop
    // below likewise makes one call too many.
    for (size_t i = 0; i < kPlaced; ++i) {
        history->Undo();
    }
    ASSERT_EQ(manager->allItems.size(), 1u);
    EXPECT_EQ(manager->allItems.front().get(), first);
    for (size_t i = 0; i < kPlaced; ++i) {
        history->Redo();
    }
    EXPECT_EQ(manager->allItems.size(), kPlaced);
}

}  // namespace
