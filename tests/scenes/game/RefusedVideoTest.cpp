#include <gtest/gtest.h>

#include <memory>

#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/core/DataMgr.h"
#include "game/core/GameState.h"
#include "game/core/MessageMgr.h"
#include "game/player/Character.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/weapons/Weapon.h"
#include "tests/scenes/game/PlaySceneTest.h"
#include "tests/support/PhoneHost.h"

namespace {

using testing_support::PhoneHost;
using testing_support::VideoAnswer;

class RefusedVideoTest : public testing_support::PlaySceneTest {
protected:
    static constexpr const char* kNoVideo = "视频暂时无法播放，请稍后再试";

    void SetUp() override {
        auto host = std::make_unique<PhoneHost>();
        phone = host.get();
        engine().setHost(std::move(host));
        OpenPlayScene();
        Simulate(0.5f);
    }

    // The toast on screen now, or "" when none shows.
    std::string Toast() {
        game::MessageMgr* toasts = game::MessageMgr::Instance.in(world().services());
        if (!toasts || !toasts->content || !toasts->content->activeInHierarchy()) {
            return "";
        }
        return toasts->message->text();
    }

    // Lets a toast run out, so the next one is seen afresh.
    void ToastGone() {
        Simulate(3.0f);
        EXPECT_EQ(Toast(), "");
    }

    // Places a paper target ahead and waits for the gun to be ready again.
    void PlacePaper() {
        Pick("Paper", 0);
        Fire(0.1f);
        Simulate(0.5f);
    }

    PhoneHost* phone = nullptr;
};

// The free erase is used up; then a refused video erases nothing and says
// so, a video skipped says nothing (the phone never tells), and the next
// video watched erases once.
TEST_F(RefusedVideoTest, EraseWaitsForAWatchedVideoWhateverCameBefore) {
    PlacePaper();
    Click(Control("Erase"));
    ASSERT_EQ(game::DataMgr::EraseCount(world().services()), 0);
    PlacePaper();
    ASSERT_EQ(Sandbox().allItems.size(), 1u);

    Click(Control("Erase"));
    EXPECT_EQ(phone->videosAsked, 1);
    EXPECT_EQ(Sandbox().allItems.size(), 1u);
    EXPECT_EQ(Toast(), kNoVideo);
    EXPECT_TRUE(log.contains("openVideo: the host played no video; nothing is granted"));
    ToastGone();

    phone->answer = VideoAnswer::Skip;
    Click(Control("Erase"));
    Simulate(1.0f);
    EXPECT_EQ(phone->videosAsked, 2);
    EXPECT_EQ(Sandbox().allItems.size(), 1u);
    EXPECT_EQ(Toast(), "");
    EXPECT_FALSE(log.contains("激励清除"));

    phone->answer = VideoAnswer::Grant;
    Click(Control("Erase"));
    Step();
    EXPECT_EQ(phone->videosAsked, 3);
    EXPECT_EQ(log.count("激励清除"), 1u) << "only the latest request is granted";
    EXPECT_TRUE(Sandbox().allItems.empty());
}

// A locked picker entry stays locked, and unpicked, until a video is watched.
TEST_F(RefusedVideoTest, ALockedEntryStaysLockedUntilAVideoIsWatched) {
    const std::string gunner = std::string(kPicker) + "/EnemiesPage/SelectItem (2)";
    game::GameState::of(world().services()).ItemType = game::ITEM_TYPE::PAPER;
    game::GameState::of(world().services()).ItemIndex = 0;
    Pick("Enemies", 2);
    EXPECT_EQ(phone->videosAsked, 1);
    EXPECT_FALSE(engine().store().hasKey("ENEMIES_2"));
    EXPECT_EQ(game::GameState::of(world().services()).ItemIndex, 0);
    EXPECT_EQ(Toast(), kNoVideo);
    ToastGone();

    phone->answer = VideoAnswer::Grant;
    Pick("Enemies", 2);
    EXPECT_EQ(phone->videosAsked, 2);
    EXPECT_EQ(engine().store().getInt("ENEMIES_2", 0), 1);
    EXPECT_EQ(game::GameState::of(world().services()).ItemType, game::ITEM_TYPE::ENEMIES);
    EXPECT_EQ(game::GameState::of(world().services()).ItemIndex, 2);
    EXPECT_FALSE(Shows(gunner + "/Video"));
}

// The revolver behind a video: refused, it stays where it lies and the gun
// in hand is kept; walking away and back asks again.
TEST_F(RefusedVideoTest, ARewardPickupStaysUntilAVideoIsWatched) {
    const int heldBefore = game::Character::Instance.in(world().services())->CurrentWeapon()->id;
    // The revolver lies 2.5 m beyond the jetpack refill, 10 m to the right.
    Walk({300.0f, 300.0f}, 15.0f / 6.0f);
    Walk({0.0f, 300.0f}, 0.6f);
    Simulate(1.5f);
    EXPECT_EQ(phone->videosAsked, 1);
    EXPECT_TRUE(Shows("Pickup_Weapon5"));
    EXPECT_EQ(game::Character::Instance.in(world().services())->CurrentWeapon()->id, heldBefore);
    EXPECT_EQ(Toast(), kNoVideo);

    phone->answer = VideoAnswer::Grant;
    Walk({0.0f, -300.0f}, 1.0f);
    Walk({0.0f, 300.0f}, 1.0f);
    Simulate(1.5f);
    EXPECT_EQ(phone->videosAsked, 2);
    EXPECT_FALSE(Shows("Pickup_Weapon5"));
    EXPECT_EQ(game::Character::Instance.in(world().services())->CurrentWeapon()->id, 5);
}

}  // namespace
