#include <gtest/gtest.h>

#include <string>

#include "engine/image/SpriteLibrary.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Image.h"
#include "scenes/game/Catalogue.h"
#include "tests/scenes/game/interface/PlayInterfaceFixture.h"

namespace {

using namespace play_interface_test;

// Every hand weapon and every picker entry has a picture drawn by the build.
TEST(PlayIconsTest, EveryWeaponAndUnitOfTheContentTablesHasItsIcon) {
    engine::Resources::setRoots(engine::Resources::defaultRoots());
    engine::SpriteLibrary::clear();
    for (const scenes::WeaponEntry& weapon : scenes::weapons()) {
        EXPECT_NE(engine::SpriteLibrary::load(weapon.icon), nullptr) << weapon.icon;
    }
    for (int kind = 0; kind <= static_cast<int>(game::ITEM_TYPE::OTHERS); ++kind) {
        for (const scenes::UnitEntry& unit : scenes::units(static_cast<game::ITEM_TYPE>(kind))) {
            EXPECT_NE(engine::SpriteLibrary::load(unit.icon), nullptr) << unit.icon;
        }
    }
    engine::SpriteLibrary::clear();
}

class PlayScreenIconsTest : public PlayScreenTest {};

// Every picture on the play screen is a drawn sprite, none a blank square.
TEST_F(PlayScreenIconsTest, EveryPictureOnThePlayScreenIsDrawn) {
    engine::Resources::setRoots(engine::Resources::defaultRoots());
    Build(false);
    size_t pictures = 0;
    for (engine::GameObject* object : AllObjects()) {
        auto* image = object->getComponent<engine::Image>();
        // Plain faces and backdrops are coloured panels without a sprite; a
        // preserved aspect marks a picture.
        if (!image || !image->preserveAspect()) {
            continue;
        }
        ++pictures;
        EXPECT_NE(image->sprite(), nullptr) << object->name();
    }
    EXPECT_GT(pictures, 40u);
}

}  // namespace
