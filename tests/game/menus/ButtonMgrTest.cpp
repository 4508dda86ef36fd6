/*
 * Checks which menu buttons show for a channel, what the age badge displays, and what the
 * language, log-off and click operations do. A test first adds the Constant bridge with its
 * channel, reward flag and age, then adds buttons, then calls Step(), in which the buttons read
 * the bridge and show or hide themselves. The `buttons` map ties each kind to its component, and
 * Shown() turns it into a set to compare with the expected one. The map holds plain pointers, so
 * it has to be cleared whenever the engine is restarted.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/image/SpriteLibrary.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/menus/ButtonMgr.h"
#include "game/services/LocalizationManager.h"
#include "tests/support/EngineTest.h"

namespace {

using BTN = game::ButtonMgr::BTN;

// Kept by hand: a kind that is not listed here is not covered by the channel and test-mode checks.
constexpr BTN kEveryButton[] = {BTN::REWARD, BTN::MOREGAME, BTN::YINSI, BTN::KEFU,
                                BTN::EXIT,   BTN::AGE,      BTN::LANG,  BTN::LOGOFF};

// One ButtonMgr of each kind beside a bridge that answers off Android.
class ButtonMgrTest : public testing_support::EngineTest {
protected:
    // The badge test loads real sprites, so the resource roots are set to their defaults. The
    // destructor empties the sprite library, which is shared by the whole process, so that no
    // loaded sprite reaches the next test.
    ButtonMgrTest() { engine::Resources::setRoots(engine::Resources::defaultRoots()); }
    ~ButtonMgrTest() override { engine::SpriteLibrary::clear(); }

    // Returns the bridge so that a test can still change it before Step(), as the test-mode case
    // does with isTest.
    game::Constant& AddBridge(const std::string& channel, bool reward = true, int age = 8) {
        auto& bridge = world().createObject("Constant").addComponent<game::Constant>();
        bridge.isTest = false;
        bridge.sChannel = channel;
        bridge.bReward = reward;
        bridge.nAge = age;
        return bridge;
    }

    // Gives the object its engine Button, and for AGE the two children that are looked up by name,
    // before adding the ButtonMgr. The kind is set before the next Step(), since the button acts
    // on it when it starts. Adding the same kind twice leaves only the later one in the map.
    game::ButtonMgr& AddButton(BTN name) {
        engine::GameObject& object = world().createObject("Button" + std::to_string(int(name)));
        object.addComponent<engine::Button>();
        if (name == BTN::AGE) {
            world().createObject("img", &object.transform()).addComponent<engine::Image>();
            world().createObject("Text", &object.transform()).addComponent<engine::Text>();
        }
        auto& button = object.addComponent<game::ButtonMgr>();
        button.name = name;
        buttons[name] = &button;
        return button;
    }

    std::set<BTN> Shown() {
        std::set<BTN> shown;
        for (const auto& [name, button] : buttons) {
            if (button->gameObject().activeSelf()) {
                shown.insert(name);
            }
        }
        return shown;
    }

    // Needs an AGE button in the map; at() throws when there is none.
    engine::GameObject& BadgeChild(const char* name) {
        return buttons.at(BTN::AGE)->transform().find(name)->gameObject();
    }

    // The fallback text tells an absent key from one stored as an empty string.
    std::string Stored(std::string_view key) { return engine().store().getString(key, "<none>"); }

    std::map<BTN, game::ButtonMgr*> buttons;
};

TEST_F(ButtonMgrTest, EachChannelShowsItsButtons) {
    struct Case {
        const char* channel;
        bool reward;
        std::set<BTN> shown;
    };
    // The two xiaomi rows differ only in the reward flag and so tie REWARD to it; the other rows
    // keep it off. The hw and hwiaa rows differ in one button: LANG for the first, LOGOFF for the
    // second.
    const Case cases[] = {
        {"xiaomi", true, {BTN::REWARD, BTN::YINSI, BTN::EXIT, BTN::AGE}},
        {"xiaomi", false, {BTN::YINSI, BTN::EXIT, BTN::AGE}},
        {"none", false, {BTN::EXIT, BTN::AGE}},
        {"overseas", false, {BTN::EXIT}},
        {"oppo", false, {BTN::MOREGAME, BTN::YINSI, BTN::KEFU, BTN::EXIT, BTN::AGE}},
        {"vivo", false, {BTN::YINSI, BTN::KEFU, BTN::EXIT, BTN::AGE}},
        {"hwedu", false, {BTN::YINSI, BTN::KEFU, BTN::EXIT}},
        {"hw", false, {BTN::YINSI, BTN::EXIT, BTN::AGE, BTN::LANG}},
        {"hwiaa", false, {BTN::YINSI, BTN::EXIT, BTN::AGE, BTN::LOGOFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + (c.reward ? " with rewards" : ""));
        RestartEngine();
        // The old pointers belong to the world before the restart; Shown() would follow them if
        // they stayed.
        buttons.clear();
        AddBridge(c.channel, c.reward);
        for (BTN name : kEveryButton) {
            AddButton(name);
        }
        Step();
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(ButtonMgrTest, TestModeShowsExitAndTheBadgeText) {
    // Outside test mode this channel with rewards shows REWARD, YINSI, EXIT and AGE, so the
    // shorter set below comes from isTest alone.
    AddBridge("xiaomi").isTest = true;
    for (BTN name : kEveryButton) {
        AddButton(name);
    }
    Step();
    EXPECT_EQ(Shown(), (std::set<BTN>{BTN::EXIT, BTN::AGE}));
    // Test mode swaps the badge's image for its text; the next test checks the reverse.
    EXPECT_FALSE(BadgeChild("img").activeSelf());
    EXPECT_TRUE(BadgeChild("Text").activeSelf());
}

TEST_F(ButtonMgrTest, TheBadgeShowsTheSpriteOfTheAgeOrKeepsItsOwnWhenThereIsNone) {
    struct Case {
        int age;
        const char* sprite;  // the override's name, or none
    };
    for (const Case& c :
         {Case{8, "My/Textrues/8"}, Case{16, "My/Textrues/16"}, Case{13, nullptr}}) {
        SCOPED_TRACE(c.age);
        RestartEngine();
        buttons.clear();
        AddBridge("xiaomi", true, c.age);
        AddButton(BTN::AGE);
        auto* image = BadgeChild("img").getComponent<engine::Image>();
        // An unnamed sprite is put in place first, so that the null found for age 13 proves the
        // start cleared the override rather than left it alone.
        image->setOverrideSprite(std::make_shared<engine::Sprite>());
        Step();
        EXPECT_TRUE(BadgeChild("img").activeSelf());
        EXPECT_FALSE(BadgeChild("Text").activeSelf());
        if (c.sprite) {
            ASSERT_NE(image->overrideSprite(), nullptr);
            // The sprite's name is its resource path, ending in the age: 16 gives
            // "My/Textrues/16".
            EXPECT_EQ(image->overrideSprite()->name, c.sprite);
        } else {
            EXPECT_EQ(image->overrideSprite(), nullptr);
            EXPECT_TRUE(log.contains("sprite \"My/Textrues/13\" is missing"));
        }
    }
}

TEST_F(ButtonMgrTest, ChangeLangTurnsChineseIntoEnglishAndAnythingElseIntoChinese) {
    AddBridge("hw");
    game::ButtonMgr& button = AddButton(BTN::LANG);
    game::LocalizationManager::ResetInstance(world());
    Step();
    struct Case {
        const char* stored;  // none: the key is absent
        const char* next;
    };
    // "zh" is the one value that leads to English. Empty, unknown and absent values all fall to
    // Chinese, so a press from any of them ends in a known language.
    for (const Case& c : {Case{"zh", "en"}, Case{"en", "zh"}, Case{"", "zh"}, Case{"fr", "zh"},
                          Case{nullptr, "zh"}}) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        c.stored ? engine().store().setString("lang", c.stored)
                 : engine().store().deleteKey("lang");
        button.changeLang();
        EXPECT_EQ(Stored("lang"), c.next);
        // The press must change both the stored key and the live manager, or the language on
        // screen and the one used after a restart would differ.
        EXPECT_EQ(game::LocalizationManager::GetInstance(world().services()).language, c.next);
    }
}

TEST_F(ButtonMgrTest, LogOffClearsTheStoreSetsChineseAndReloadsTheScene) {
    int builds = 0;
    // The builder makes its own Constant and LocalizationManager, because a reload starts the
    // scene anew and the checks after it still read the language.
    scenes().registerScene({"Menu", nullptr, [&](engine::World& world, engine::ScenePreparation*) {
                                ++builds;
                                game::LocalizationManager::ResetInstance(world);
                                world.createObject("Constant").addComponent<game::Constant>();
                            }});
    scenes().loadScene("Menu");
    // Added from outside the builder, so the reload does not bring this button back; the checks
    // after the press read the store and the manager, not the button.
    game::ButtonMgr& button = AddButton(BTN::LOGOFF);
    Step();
    engine().store().setString("lang", "en");
    engine().store().setInt("Guide", 0);
    engine().store().setString("Scene", "Game");

    // Pressed in a frame, as a click is.
    button.callLater([&button] { button.LOGOFF(); }, 0.0f);
    Step();
    EXPECT_FALSE(engine().store().hasKey("Guide"));
    EXPECT_FALSE(engine().store().hasKey("Scene"));
    // The language is there although the store was cleared, so the clearing has to come before the
    // write; the other way round would lose "zh".
    EXPECT_EQ(Stored("lang"), "zh");
    EXPECT_EQ(game::LocalizationManager::GetInstance(world().services()).language, "zh");
    // One build for loadScene() above and one for the reload.
    EXPECT_EQ(builds, 2);
}

TEST_F(ButtonMgrTest, TheButtonsOwnClickRunsItsOperation) {
    AddBridge("oppo");
    AddButton(BTN::EXIT);
    AddButton(BTN::MOREGAME);
    AddButton(BTN::KEFU);
    Step();
    log.clear();
    for (BTN name : {BTN::EXIT, BTN::MOREGAME, BTN::KEFU}) {
        // Raises the engine button's own signal instead of calling the operation, so the wiring
        // made during the start is tested as well.
        buttons.at(name)->btn->onClick.raise();
    }
    // Three clicks but two lines: KEFU sends nothing to the host here, and the other two arrive in
    // the order of the clicks.
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"exit", "moreGame"}));
}

}  // namespace
