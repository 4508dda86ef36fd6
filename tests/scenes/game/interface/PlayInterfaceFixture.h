/*
 * Builds the play screen by itself in a test world and gives tests short ways to list its objects,
 * choose the active control set and work the keys. Build comes first, since it fills ui_, whose
 * handles ShowOnly and the tests go through. The helpers that change activity or input run a frame
 * before they return, so a test can look at the result at once.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/core/Constant.h"
#include "game/core/DataMgr.h"
#include "game/core/GameState.h"
#include "game/services/LocalizationManager.h"
#include "scenes/game/interface/PlayInterface.h"
#include "tests/support/SceneTest.h"

namespace play_interface_test {

using engine::Key;

inline constexpr std::string_view kCharacter = "GameCanvas/CharacterControls";
inline constexpr std::string_view kShip = "GameCanvas/ShipControls";
inline constexpr std::string_view kPicker = "GameCanvas/SandboxPopup/Window";

inline std::string Path(std::string_view set, std::string_view control) {
    return std::string(set) + "/" + std::string(control);
}

// Every object of a tree, active or not.
inline void Collect(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
    // A parent goes in ahead of its children, depth first.
    out.push_back(&object);
    for (engine::Transform* child : object.transform().children()) {
        Collect(child->gameObject(), out);
    }
}

// The play screen alone, built as a scene build makes it, in Chinese, with
// the bridge and the settings store it reports to; `tutorial` is the stored
// tutorial flag it starts with.
class PlayScreenTest : public testing_support::SceneTest {
protected:
    void Build(bool tutorial) {
        world().createObject("Constant").addComponent<game::Constant>();
        world().createObject("DataMgr").addComponent<game::DataMgr>();
        game::DataMgr::Guide(world().services(), tutorial);
        game::LocalizationManager::ResetInstance(world());
        {
            // The hold covers the build alone: the block ends it before the first frame runs.
            engine::World::ActivationHold hold(world());
            ui_ = scenes::buildPlayInterface(world());
        }
        Step();
    }

    game::GameState& Tutorial() { return game::GameState::of(world().services()); }

    std::vector<engine::GameObject*> AllObjects() {
        std::vector<engine::GameObject*> all;
        for (engine::GameObject* root : world().roots()) {
            Collect(*root, all);
        }
        return all;
    }

    // Goes through all three sets, so the one shown before is hidden too; a handle to none of them
    // hides all three.
    void ShowOnly(const engine::Handle<engine::GameObject>& set) {
        for (const auto& each : {ui_.characterControls, ui_.shipControls, ui_.turretControls}) {
            each->setActive(each == set);
        }
        Step();
    }

    void PressKey(Key key) {
        engine().input().pressKey(key);
        Step();
    }
    void ReleaseKey(Key key) {
        engine().input().releaseKey(key);
        Step();
    }
    // Takes two frames, one with the key down and one with it up.
    void TypeKey(Key key) {
        PressKey(key);
        ReleaseKey(key);
    }

    scenes::PlayInterface ui_;
};

}  // namespace play_interface_test
