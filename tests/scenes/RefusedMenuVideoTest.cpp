#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "scenes/GameScenes.h"
#include "tests/support/PhoneHost.h"
#include "tests/support/SceneTest.h"

namespace {

using testing_support::PhoneHost;
using testing_support::VideoAnswer;

constexpr const char* kReward = "Canvas/MainView/ChannelButtons/REWARD";
constexpr const char* kToast = "ToastCanvas/Content";

// The menu on a phone, whose channel offers rewarded videos.
class RefusedMenuVideoTest : public testing_support::SceneTest {
protected:
    void SetUp() override {
        // The raw pointer is taken before the move gives the host to the engine, so the test can
        // still change its answer and read its counter.
        auto host = std::make_unique<PhoneHost>();
        phone = host.get();
        engine().setHost(std::move(host));
        scenes::registerScenes(scenes());
        scenes::startGame(scenes(), world(), scenes().buildIndexOf("Main"));
        Step(2);
        ASSERT_EQ(scenes().activeSceneName(), "Main");
        ASSERT_FALSE(game::Constant::instance.in(world().services())->isTest);
    }

    std::string ToastText() {
        if (!Shows(kToast)) {
            return "";
        }
        return Object(std::string(kToast) + "/Message")->getComponent<engine::Text>()->text();
    }

    PhoneHost* phone = nullptr;
};

// The menu's reward button: refused, the player is told and nothing is
// granted; the next video watched grants once.
TEST_F(RefusedMenuVideoTest, ARefusedVideoIsToldAndTheNextOneGrants) {
    ASSERT_TRUE(Shows(kReward));
    Click(kReward);
    EXPECT_EQ(phone->videosAsked, 1);
    EXPECT_EQ(ToastText(), "视频暂时无法播放，请稍后再试");
    EXPECT_FALSE(log.contains("激励回调成功"));

    phone->answer = VideoAnswer::Grant;
    Click(kReward);
    Step();
    EXPECT_EQ(phone->videosAsked, 2);
    // The count covers the whole test, so one line here also shows that the refused video did not
    // grant late.
    EXPECT_EQ(log.count("激励回调成功"), 1u);
}

}  // namespace
