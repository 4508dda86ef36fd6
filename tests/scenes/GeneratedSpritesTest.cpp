/*
 * Loads a fixed list of sprites from the default resource roots and checks the size and alpha of
 * each, so a missing, blank or completely filled picture fails under its own path.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/image/SpriteLibrary.h"
#include "engine/resource/Resources.h"

namespace {

using engine::Resources;
using engine::SpriteLibrary;
using engine::SpriteRef;
using engine::Vec2;

// The sprites the build draws for the game are found by their resource paths.
TEST(GeneratedSpritesTest, BuildDrawsTheGamesSprites) {
    Resources::setRoots(Resources::defaultRoots());
    // The library is shared by the whole process; emptying it makes the loads below use the roots
    // just set.
    SpriteLibrary::clear();
    const std::pair<const char*, float> expected[] = {
        {"My/Textrues/8", 256.0f},         {"My/Textrues/12", 256.0f},
        {"My/Textrues/16", 256.0f},        {"Sprites/Buttons/Fire", 256.0f},
        {"Sprites/Weapons/Rifle", 256.0f}, {"Sprites/Hand", 256.0f},
        {"Sprites/Crosshair", 128.0f},     {"Sprites/Joystick/Handle", 128.0f},
        {"Sprites/Maps/Map1", 256.0f},
    };
    for (const auto& [path, size] : expected) {
        const SpriteRef sprite = SpriteLibrary::load(path);
        ASSERT_NE(sprite, nullptr) << path;
        EXPECT_EQ(sprite->size, Vec2(size, size)) << path;
        // Transparent in the corner, drawn somewhere.
        const std::vector<uint8_t>& pixels = sprite->bitmap->pixels;
        EXPECT_EQ(pixels[3], 0) << path;
        size_t opaque = 0;
        for (size_t i = 3; i < pixels.size(); i += 4) {
            opaque += pixels[i] == 255 ? 1 : 0;
        }
        // Alpha is every fourth byte. A 256 by 256 bitmap has 65536 pixels, a twentieth of which
        // is 3276, so at least 3277 must be fully opaque.
        EXPECT_GT(opaque, pixels.size() / 4 / 20) << path;
    }
    SpriteLibrary::clear();
}

}  // namespace
