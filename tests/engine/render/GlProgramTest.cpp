#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/render/detail/GlProgram.h"
#include "tests/engine/render/RenderTest.h"

namespace testing_support {
namespace {

// A tint uniform that only the TINTED variant declares and uses, and a
// position input that needs the 3.30 version line to compile at all.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec2 aPosition;
void main() { gl_Position = vec4(aPosition, 0.0, 1.0); }
)";
constexpr std::string_view kFragment = R"(
#ifdef TINTED
uniform vec4 uTint;
#endif
out vec4 fragColor;
void main() {
#ifdef TINTED
    fragColor = uTint;
#else
    fragColor = vec4(1.0);
#endif
}
)";

using GlProgramTest = RenderTest;

TEST_F(GlProgramTest, PiecesCompileInOrderAndFillTheUniformSlots) {
    for (const bool tinted : {true, false}) {
        SCOPED_TRACE(tinted ? "tinted" : "plain");
        engine::GlProgram program;
        GLint tint = 99;
        const std::string_view defines = tinted ? "#define TINTED\n" : "";
        ASSERT_TRUE(program.build("tint", {kVertex}, {defines, kFragment}, {{"uTint", &tint}}));
        EXPECT_NE(program.id(), 0u);
        if (tinted) {
            EXPECT_GE(tint, 0);
        } else {
            EXPECT_EQ(tint, -1) << "a uniform the variant lacks reads as none";
        }
    }
}

TEST_F(GlProgramTest, ABrokenSourceIsLoggedByNameAndKeepsTheProgramThatWorked) {
    engine::GlProgram program;
    ASSERT_TRUE(program.build("tint", {kVertex}, {kFragment}));
    const GLuint working = program.id();

    EXPECT_FALSE(program.build("tint", {kVertex}, {"void main() { nonsense; }"}));
    // The compiler's own words follow, and they differ between drivers.
    const auto lines = log.texts();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("the tint fragment shader does not compile: ");
    }));
    EXPECT_EQ(program.id(), working);
}

}  // namespace
}  // namespace testing_support
