/*
 * Checks how a language table becomes keyed Chinese and English texts, how the current language is
 * picked and stored, and how labels and images on screen follow it. A test writes My/lang.txt
 * under a temporary resource root, resets the manager so that the file is read afresh, then adds a
 * bridge object whose channel decides the first language when the store holds none. Lookups go
 * through the manager of the world's services, and the language code is kept in the store under
 * "lang". The interface tests build on the same set-up and step a frame before they read labels
 * and sprites.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/resource/Resources.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/services/LocalizationImage.h"
#include "game/services/LocalizationManager.h"
#include "game/services/LocalizationText.h"
#include "tests/support/EngineTest.h"

namespace {

using game::LocalizationManager;

// A language table on a fresh store, with a bridge that reports `channel`.
class LocalizationManagerTest : public testing_support::EngineTest {
protected:
    LocalizationManagerTest() {
        std::filesystem::create_directories(assets.path() / "My");
        engine::Resources::setRoots({assets.path()});
    }
    // The resource roots are static state shared by the whole test program. Without this reset,
    // later tests would look for resources in a temporary directory that belonged to this one.
    ~LocalizationManagerTest() override {
        engine::Resources::setRoots(engine::Resources::defaultRoots());
    }

    // Packages `text` as the table and reads it afresh.
    void WriteTable(const std::string& text) {
        // The unnamed stream is destroyed at the end of the statement, so the file is flushed and
        // closed before the reset. Binary mode keeps "\n" and "\r\n" exactly as the test wrote
        // them on every platform.
        std::ofstream(assets.path() / "My" / "lang.txt", std::ios::binary) << text;
        LocalizationManager::ResetInstance(world());
    }

    void AddBridge(const std::string& channel) {
        auto& bridge = world().createObject("Constant").addComponent<game::Constant>();
        bridge.isTest = false;
        bridge.sChannel = channel;
    }

    std::string Text(std::string_view key) {
        const std::string* text =
            LocalizationManager::GetInstance(world().services()).GetValue(key);
        return text ? *text : "<none>";
    }

    // Matches by the start of the line, so other log output does not count. The two prefixes cover
    // complaints about single table lines and about a missing text resource.
    bool TableComplained() const {
        for (const std::string& line : log.texts()) {
            if (line.starts_with("language table") || line.starts_with("text resource")) {
                return true;
            }
        }
        return false;
    }

    testing_support::TemporaryDirectory assets;
};

TEST_F(LocalizationManagerTest, FirstLanguageFollowsTheChannelWhenNoneIsStored) {
    struct Case {
        std::string channel;
        std::string language;
        std::string text;
    };
    // The three passes share one world and one store, so each must undo the one before it.
    // "overseas" starts in English; "xiaomi" and "none" both start in Chinese.
    for (const Case& c : {Case{"overseas", "en", "Play"}, Case{"xiaomi", "zh", "开始"},
                          Case{"none", "zh", "开始"}}) {
        SCOPED_TRACE(c.channel);
        WriteTable("play=开始=Play");
        // The previous pass left its language in the store, and a stored code beats the channel.
        // Without this, the "xiaomi" pass would read the "en" stored by "overseas".
        engine().store().deleteAll();
        LocalizationManager::ResetInstance(world());
        // Removes the bridge of the previous pass, so that the only channel in the world is the
        // one added next.
        world().destroyAll();
        AddBridge(c.channel);

        EXPECT_EQ(Text("play"), c.text);
        EXPECT_EQ(engine().store().getString("lang"), c.language);
    }
}

TEST_F(LocalizationManagerTest, StoredLanguageWinsOverTheChannel) {
    WriteTable("play=开始=Play");
    engine().store().setString("lang", "zh");
    AddBridge("overseas");
    EXPECT_EQ(Text("play"), "开始");
}

TEST_F(LocalizationManagerTest, AnyCodeButChineseReadsEnglish) {
    WriteTable("play=开始=Play");
    AddBridge("xiaomi");
    LocalizationManager& table = LocalizationManager::GetInstance(world().services());
    // "ZH" shows that the comparison is case-sensitive, and the empty code shows that it is no
    // special case: it reads English and is stored as it is.
    for (const std::string code : {"en", "fr", "", "ZH"}) {
        table.setLang(code);
        EXPECT_EQ(Text("play"), "Play") << code;
        EXPECT_EQ(engine().store().getString("lang"), code);
    }
}

TEST_F(LocalizationManagerTest, LinesAreSplitAtEveryEqualsSignAndKeptAsStored) {
    // The first line splits into "four", "甲", "A" and "never shown"; the fields after the key are
    // the Chinese and the English text, and a fourth is dropped. The second line ends in a
    // carriage return, which stays part of its last field because only the line feed ends a line.
    WriteTable("four=甲=A=never shown\ncr=乙=B\r\nlast=丙=C\n");
    AddBridge("xiaomi");
    LocalizationManager& table = LocalizationManager::GetInstance(world().services());
    EXPECT_EQ(Text("four"), "甲");
    table.setLang("en");
    EXPECT_EQ(Text("four"), "A");
    EXPECT_EQ(Text("cr"), "B\r");
    EXPECT_EQ(Text("last"), "C");
    EXPECT_EQ(Text("missing"), "<none>");
    // The final line feed closes the last line; it is not an empty line.
    EXPECT_FALSE(TableComplained());
}

TEST_F(LocalizationManagerTest, AByteOrderMarkDoesNotHideTheFirstKey) {
    // The mark is a literal of its own because a hex escape takes in as many hex digits as follow:
    // joined to "first", the last escape would swallow the "f".
    WriteTable(
        "\xEF\xBB\xBF"
        "first=甲=A\nsecond=乙=B");
    AddBridge("xiaomi");
    EXPECT_EQ(Text("first"), "甲");
    EXPECT_EQ(Text("second"), "乙");
    EXPECT_FALSE(TableComplained());
}

TEST_F(LocalizationManagerTest, BrokenLinesAreSkippedByLineNumberAndTheRestLoads) {
    WriteTable("a=甲=A\n\nshort=乙\na=丁=D\nb=戊=E");
    AddBridge("xiaomi");
    EXPECT_EQ(Text("a"), "甲");
    EXPECT_EQ(Text("b"), "戊");
    EXPECT_EQ(Text("short"), "<none>");
    EXPECT_TRUE(log.contains("language table line 2 is empty; skipped"));
    EXPECT_TRUE(log.contains("language table line 3 has fewer than three fields; skipped"));
    EXPECT_TRUE(log.contains("language table line 4 repeats the key \"a\"; the first one stays"));
}

TEST_F(LocalizationManagerTest, MissingTableGivesEmptyTextsAndALogLine) {
    // No table was written, so the root holds only an empty "My" directory.
    LocalizationManager::ResetInstance(world());
    AddBridge("xiaomi");
    EXPECT_EQ(Text("play"), "<none>");
    EXPECT_TRUE(log.contains("text resource \"My/lang\" is missing"));
}

TEST_F(LocalizationManagerTest, ShippedTableLoadsCleanly) {
    // Replaces the temporary root set by the fixture with the normal ones, so the table under test
    // is the real one.
    engine::Resources::setRoots(engine::Resources::defaultRoots());
    LocalizationManager::ResetInstance(world());
    AddBridge("xiaomi");
    EXPECT_EQ(Text("play"), "开始游戏");
    LocalizationManager::GetInstance(world().services()).setLang("en");
    EXPECT_EQ(Text("play"), "Play");
    EXPECT_FALSE(TableComplained());
}

// A menu with two labels and a flag image, in a table of two texts.
class LocalizedInterfaceTest : public LocalizationManagerTest {
protected:
    LocalizedInterfaceTest() {
        // Table and bridge come first, so the language can be settled before the first frame runs
        // the components created below.
        WriteTable("play=开始=Play\nexit=退出=Exit");
        AddBridge("xiaomi");
        play = &Label("Play", "play");
        missing = &Label("Missing", "no such key");

        engine::RectTransform& flag = engine::RectTransform::create(world(), "Flag");
        image = &flag.gameObject().addComponent<engine::Image>();
        // Starts from a sprite that is neither of the two language sprites, so a change to either
        // one is visible.
        image->setSprite(original);
        auto& localized = flag.gameObject().addComponent<game::LocalizationImage>();
        localized.zh = chinese;
        localized.en = english;
    }

    engine::Text& Label(const std::string& name, const std::string& key) {
        engine::RectTransform& rect = engine::RectTransform::create(world(), name);
        auto& label = rect.gameObject().addComponent<engine::Text>();
        // A text that no table holds; a label still showing it would mean that its component never
        // wrote to it.
        label.setText("set-up text");
        rect.gameObject().addComponent<game::LocalizationText>().key = key;
        return label;
    }

    static engine::SpriteRef Sprite(const std::string& name) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        return sprite;
    }

    const engine::SpriteRef original = Sprite("original");
    const engine::SpriteRef chinese = Sprite("zh");
    const engine::SpriteRef english = Sprite("en");
    engine::Text* play = nullptr;
    engine::Text* missing = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(LocalizedInterfaceTest, LabelsAndImagesFollowTheLanguageWithinOneFrame) {
    Step();
    EXPECT_EQ(play->text(), "开始");
    EXPECT_EQ(image->sprite(), chinese);

    LocalizationManager::GetInstance(world().services()).setLang("en");
    Step();
    EXPECT_EQ(play->text(), "Play");
    EXPECT_EQ(image->sprite(), english);
}

TEST_F(LocalizedInterfaceTest, AnUnknownCodeShowsEnglishAndLeavesImagesAlone) {
    // This frame puts the Chinese sprite in place. The check after "fr" can then tell an image
    // left alone from one switched to English, while the label does move to the English text.
    Step();
    LocalizationManager::GetInstance(world().services()).setLang("fr");
    Step();
    EXPECT_EQ(play->text(), "Play");
    EXPECT_EQ(image->sprite(), chinese);
}

TEST_F(LocalizedInterfaceTest, AKeyTheTableLacksEmptiesItsLabel) {
    Step();
    EXPECT_EQ(missing->text(), "");
}

}  // namespace
