#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/image/Bitmap.h"
#include "game/sandbox/SandboxItem.h"
#include "game/sandbox/SandboxMgr.h"
#include "tests/scenes/game/PlayPictures.h"
#include "tests/support/Pictures.h"

// What a fight shows the player from across the plaza: the shots, the
// wounded target's bar and the mark under the target in the crosshair.

namespace {

using testing_support::Rgb;
using testing_support::Share;

class FightFeedbackPicturesTest : public testing_support::PlayPictures {
protected:
    // Places a paper target ahead, then walks away from it and turns back
    // to face it from `metres` off, the main gun in hand.
    engine::Vec3 FaceATargetFrom(float metres) {
        Pick("Paper", 0);
        Fire(0.1f);
        Simulate(0.3f);
        const engine::Vec3 target = Target().transform().position();
        Turn(300.0f);
        for (int i = 0; i < 40 && glm::length(PlayerPosition() - target) < metres; ++i) {
            Walk({0.0f, 300.0f}, 0.1f);
        }
        Simulate(0.5f);
        Turn(-300.0f);
        Click(Control("MainGun"));
        Simulate(1.0f);
        return target;
    }

    game::SandboxItem& Target() {
        const auto& placed = Sandbox().enemyItems;
        EXPECT_EQ(placed.size(), 1u);
        return *placed.front().get();
    }

    static double Glowing(const engine::Bitmap& picture) {
        return Share(picture, [](const Rgb& c) { return c.r > 230 && c.g > 190; });
    }
    // The aim mark's red, apart from the floor's orange lines and the
    // target's dark bull's-eye.
    static double MarkRed(const engine::Bitmap& picture) {
        return Share(picture, [](const Rgb& c) { return c.r > 200 && c.g < 90 && c.b < 80; });
    }
    // The placement spot's glowing green, apart from the pick-ups' cyan.
    static double SpotGreen(const engine::Bitmap& picture) {
        return Share(picture,
                     [](const Rgb& c) { return c.g > 200 && c.g > c.r + 80 && c.g > c.b + 15; });
    }
    // Flames: glowing yellow and orange, in the band of the picture above
    // the floor's orange lines.
    static double Flames(const engine::Bitmap& picture) {
        const testing_support::Region band{0, picture.height / 4, picture.width,
                                           picture.height * 2 / 3};
        return Share(picture, band,
                     [](const Rgb& c) { return c.r > 240 && c.g > 170 && c.b < 200; });
    }
};

TEST_F(FightFeedbackPicturesTest, AShotAt20MetresFlashesFliesAndLandsOnAWoundedTarget) {
    const engine::Vec3 target = FaceATargetFrom(20.0f);
    EXPECT_GT(glm::length(PlayerPosition() - target), 18.0f);
    const engine::Bitmap aimed = Picture("aimed-target");
    EXPECT_GT(MarkRed(aimed), 0.0001);

    // The shot lands a fifth of a second later, in a white-hot blink.
    const float health = Target().currHealth;
    Fire(0.05f);
    for (int i = 0; i < 30 && Target().currHealth >= health; ++i) {
        Simulate(1.0f / 60.0f);
    }
    EXPECT_LT(Target().currHealth, health);
    const engine::Bitmap shot = Picture("shot-at-20m");
    EXPECT_GT(Glowing(shot), Glowing(aimed) + 0.0003);

    Simulate(0.5f);
    const engine::Bitmap hurt = Picture("hurt-target");
    // The bar's green fill over the target.
    // The bar's green fill just over the crosshair, where the target stands.
    const auto barGreen = [](const engine::Bitmap& picture) {
        const testing_support::Region overTarget{picture.width / 2 - 80, picture.height / 2 - 80,
                                                 picture.width / 2 + 80, picture.height / 2};
        return Share(picture, overTarget,
                     [](const Rgb& c) { return c.g > 120 && c.g > c.r + 40 && c.g > c.b + 40; });
    };
    EXPECT_GT(barGreen(hurt), barGreen(aimed) + 0.002);
}

// The figure stands aside of the crosshair, so the spot the placement gun
// would fill is on screen before the shot, and a burning target's flames
// rise well above it.
TEST_F(FightFeedbackPicturesTest, ThePlacementSpotShowsAndABurningTargetBlazes) {
    const engine::Bitmap spot = Picture("placement-spot");
    EXPECT_GT(SpotGreen(spot), 0.0005);

    Pick("Paper", 0);
    Fire(0.1f);
    Pick("Others", 1);
    Simulate(1.5f);
    const engine::Bitmap before = Picture("before-burning");
    Fire(0.5f);
    ASSERT_TRUE(Target().flaming);
    Simulate(1.5f);
    const engine::Bitmap burning = Picture("burning-target");
    EXPECT_GT(Flames(burning), Flames(before) + 0.004);
}

}  // namespace
