/*
 * Checks the toast shown by MessageMgr frame by frame: full size for the requested seconds, then a
 * shrink of one step per frame, then hidden. The fixture builds a canvas, panel and label and
 * wires them to the manager by hand. Tests call Show, step a known number of frames at 60 per
 * second and read the panel's scale and active flag.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageMgr.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vec3;
using game::MessageMgr;

// The toast panel of the play scene: hidden until the first Show.
class MessageMgrTest : public testing_support::EngineTest {
protected:
    // The manager sits on the canvas, above the panel it hides, so switching the panel off does
    // not switch the manager off with it.
    MessageMgrTest() {
        engine::RectTransform& canvas = engine::RectTransform::create(world(), "Canvas");
        engine::RectTransform& panel = engine::RectTransform::create(world(), "Content", &canvas);
        engine::RectTransform& label = engine::RectTransform::create(world(), "Message", &panel);
        manager = &canvas.gameObject().addComponent<MessageMgr>();
        manager->content = &panel.gameObject();
        manager->message = &label.gameObject().addComponent<engine::Text>();
        content = &panel.gameObject();
        content->setActive(false);
    }

    float Scale() const { return content->transform().localScale().x; }
    bool Shown() const { return content->activeSelf(); }
    // Frames of 1/60 s until the panel hides; -1 if it is still shown after
    // `limit` frames.
    int FramesUntilHidden(int limit = 1000) {
        // Counting starts at 1, so the result includes the frame in which the panel hides.
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (!Shown()) {
                return frame;
            }
        }
        return -1;
    }

    MessageMgr* manager = nullptr;
    engine::GameObject* content = nullptr;
};

TEST_F(MessageMgrTest, ShowsForItsSecondsThenShrinksInNineStepsAndHides) {
    EXPECT_EQ(MessageMgr::Instance.in(world().services()), manager);
    EXPECT_FALSE(Shown()) << "the component does not hide or show anything by itself";

    manager->Show("已清除所有单位", 2.0f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(manager->message->text(), "已清除所有单位");
    EXPECT_EQ(manager->content->transform().localScale(), Vec3(1.0f));

    // Full size for two seconds (120 frames), one frame per shrink step.
    Step(119);
    EXPECT_EQ(Scale(), 1.0f);
    std::vector<float> steps;
    // The scale is about 1 - 0.1n after the nth shrink frame. Rounding leaves the ninth slightly
    // below 0.1, still shown, and the next frame hides the panel instead of shrinking it further.
    for (int frame = 0; frame < 9 && Shown(); ++frame) {
        Step();
        steps.push_back(Scale());
    }
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_NEAR(steps.front(), 0.9f, 1e-5f);
    EXPECT_NEAR(steps.back(), 0.1f, 1e-5f);
    EXPECT_LT(steps.back(), 0.1f);
    Step();
    EXPECT_FALSE(Shown());
    EXPECT_LT(manager->scale.x, 0.1f);
}

TEST_F(MessageMgrTest, ASecondShowReplacesTheTextAndStartsAfresh) {
    manager->Show("请选择空旷区域放置", 2.0f);
    Step(90);
    manager->Show("信息内容提示测试", 2.0f);
    EXPECT_EQ(manager->message->text(), "信息内容提示测试");
    // Had the first toast's clock run on, its remaining 30 frames would have ended long before
    // this and the shrink would have begun.
    Step(119);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Scale(), 1.0f) << "the full two seconds start again";
    // Nine shrink steps and one frame to hide.
    EXPECT_EQ(FramesUntilHidden(), 10);
}

TEST_F(MessageMgrTest, AShowDuringTheShrinkRestoresFullSize) {
    manager->Show("first", 0.5f);
    // Half a second is 30 frames and the 30th already shrinks, so four more leave the panel at
    // about half size.
    Step(30 + 4);
    ASSERT_LT(Scale(), 1.0f);
    ASSERT_TRUE(Shown());
    manager->Show("second", 1.0f);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(manager->scale, Vec3(1.0f));
    Step(59);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(FramesUntilHidden(), 10);
}

TEST_F(MessageMgrTest, AZeroDurationShrinksAtOnce) {
    manager->Show("now", 0.0f);
    Step();
    EXPECT_TRUE(Shown());
    EXPECT_NEAR(Scale(), 0.9f, 1e-5f) << "no frame at full size";
    // One shrink step was taken above, so eight more and the hiding frame remain.
    EXPECT_EQ(FramesUntilHidden(), 9);
}

TEST_F(MessageMgrTest, AToastRunsOutWhileTheGamesTimeStands) {
    engine::Time::setTimeScale(0.0f);
    manager->Show("探索更多的区域，尽情打造属于你的沙盒世界吧", 5.0f);
    // Five seconds are 300 frames, so this stops one frame short of the shrink. It gets there with
    // a time scale of 0, so the toast does not count in game time.
    Step(299);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(FramesUntilHidden(), 10);
    EXPECT_EQ(engine::Time::time(), 0.0);
}

TEST_F(MessageMgrTest, WithoutAPanelShowShowsNothingAndTheFaultIsLoggedOnce) {
    game::MessageMgr& bare = world().createObject("BareToasts").addComponent<game::MessageMgr>();
    bare.Show("lost", 2.0f);
    Step(200);
    bare.Show("lost again", 2.0f);
    // Still one line after two calls to Show and 200 frames between them.
    EXPECT_EQ(log.count("MessageMgr on \"BareToasts\": the field content is not set"), 1u);
}

}  // namespace
