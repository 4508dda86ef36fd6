#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "tests/engine/ui/UiTest.h"

namespace testing_support {
namespace {

using engine::Key;
using engine::Vec2;

class TextFieldTest : public UiTest {
protected:
    TextFieldTest()
        : field(ImagePanel("Field", {100, 100}, {400, 60})
                    .gameObject()
                    .addComponent<engine::TextField>()),
          shown(Panel("Value", {0, 0}, {400, 60}, field.getComponent<engine::RectTransform>())
                    .gameObject()
                    .addComponent<engine::Text>()) {
        ImagePanel("Elsewhere", {100, 400}, {100, 100});
        field.label = shown;
        field.onChanged.add([this] { ++changes; });
        Step();
    }

    void ClickAt(Vec2 position) {
        Down(position);
        Up(position);
    }
    void Focus() { ClickAt({300, 130}); }
    void Type(const std::string& text) {
        engine().input().feedText(text);
        Step();
    }
    void TypeKey(Key key) {
        engine().input().pressKey(key);
        Step();
        engine().input().releaseKey(key);
    }

    engine::TextField& field;
    engine::Text& shown;
    int changes = 0;
};

// Only a focused field takes text; Backspace takes whole characters, Chinese
// ones too; the value stops at its length; the label shows the IME's
// composition and a caret while focused.
TEST_F(TextFieldTest, AFocusedFieldTakesTextAndBackspaceTakesWholeCharacters) {
    Type("lost");
    EXPECT_EQ(field.value(), "");
    Focus();
    ASSERT_TRUE(field.focused());
    EXPECT_TRUE(engine().input().textInputActive());
    Type("a兵");
    EXPECT_EQ(field.value(), "a兵");
    EXPECT_EQ(changes, 1);
    engine().input().feedComposition("bing");
    Step();
    EXPECT_EQ(shown.text(), "a兵bing|");
    EXPECT_EQ(changes, 1) << "a composition is not yet a change";
    engine().input().feedComposition("");
    TypeKey(Key::Backspace);
    EXPECT_EQ(field.value(), "a");
    TypeKey(Key::Backspace);
    TypeKey(Key::Backspace);
    EXPECT_EQ(field.value(), "");
    EXPECT_EQ(changes, 3) << "Backspace on an empty field changes nothing";

    field.maxLength = 3;
    Type("ab\ncd");
    EXPECT_EQ(field.value(), "abc") << "control characters are no text; the length holds";
}

// The focus goes on a press elsewhere, on Return or Escape, and when the
// field is hidden; each time the text input stops.
TEST_F(TextFieldTest, TheFocusGoesOnAPressElsewhereOnReturnOnEscapeAndOnHiding) {
    const auto stopsBy = [this](const char* how, auto let) {
        Focus();
        ASSERT_TRUE(field.focused()) << how;
        let();
        EXPECT_FALSE(field.focused()) << how;
        EXPECT_FALSE(engine().input().textInputActive()) << how;
    };
    stopsBy("press elsewhere", [this] { Down({150, 450}); });
    Up({150, 450});
    stopsBy("Return", [this] { TypeKey(Key::Return); });
    stopsBy("Escape", [this] { TypeKey(Key::Escape); });
    stopsBy("hiding", [this] {
        field.gameObject().setActive(false);
        Step();
    });
}

}  // namespace
}  // namespace testing_support
