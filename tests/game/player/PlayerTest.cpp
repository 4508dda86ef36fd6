/*
 * Builds the scene that the player tests share, before each test body runs. Settings and data
 * objects come first, then the hub, the floor, the player's body with its model and weapons, and
 * last the Character that ties them together. The world owns the objects, and the fixture keeps
 * plain pointers to their components, which are valid only until a test destroys the object. One
 * animator rig is shared by the model and all weapons.
 */
#include "tests/game/player/PlayerTest.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/Constant.h"
#include "game/core/DataMgr.h"
#include "game/core/PoolMgr.h"
#include "game/services/SoundBank.h"

namespace testing_support {

namespace {

// Two states switched by one flag: setting "Holstered" enters the clip and clearing it returns to
// Idle, both without blending. "Aim" and the two axis values drive no transition and exist to be
// set and read.
std::shared_ptr<engine::AnimatorController> CharacterRig(float holsterSeconds) {
    auto rig = std::make_shared<engine::AnimatorController>("Character");
    rig->addFloat("Horizontal");
    rig->addFloat("Vertical");
    rig->addBool("Holstered");
    rig->addBool("Aim");
    const int base = rig->addLayer("Base");
    rig->addState(base, {.name = "Idle"});
    // The event time is a fraction of the clip: 0.95 of 0.25 s is about 0.24 s. Without looping,
    // the event comes once per entry even if the flag stays set.
    rig->addState(base, {.name = "Holster",
                         .length = holsterSeconds,
                         .loop = false,
                         .events = {{.time = 0.95f, .operation = "OnAnimationEndedHolster"}}});
    rig->addTransition(base, {.from = "Idle",
                              .to = "Holster",
                              .conditions = {{.parameter = "Holstered"}},
                              .duration = 0.0f});
    rig->addTransition(
        base,
        {.from = "Holster",
         .to = "Idle",
         .conditions = {{.parameter = "Holstered", .mode = engine::AnimatorConditionMode::False}},
         .duration = 0.0f});
    return rig;
}

}  // namespace

PlayerTest::PlayerTest() : rig(CharacterRig(kHolsterSeconds)) {
    // Stored before any component exists, so whatever reads it on waking already sees this value.
    engine().store().setInt("Guide", 0);
    world().createObject("DataMgr").addComponent<game::DataMgr>();
    world().createObject("Constant").addComponent<game::Constant>().isTest = false;

    auto& hub = world().createObject("GameCanvas");
    canvas = &hub.addComponent<game::GameCanvas>();
    // The order of creation fixes the indices: 0 is the character's set, 1 the ship's and 2 the
    // turret's.
    for (const char* name : {"CharacterControls", "ShipControls", "TurretControls"}) {
        canvas->controls.push_back(world().createObject(name, &hub.transform()));
    }
    for (const char* name : {"SettingPopup", "SandboxPopup", "DeathPopup"}) {
        canvas->popups.push_back(world().createObject(name, &hub.transform()));
    }
    canvas->health_Player =
        world().createObject("Health", &hub.transform()).addComponent<engine::Text>();
    canvas->amount = world().createObject("Amount", &hub.transform()).addComponent<engine::Text>();
    canvas->mainIcon = world().createObject("Icon", &hub.transform()).addComponent<engine::Image>();
    canvas->gravyBtn = world().createObject("GravyButton", &hub.transform());

    Floor({0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});

    auto& body = world().createObject("Player");
    body.setTag("Player");
    // Starts slightly above the floor so that the capsule does not begin in contact with it. The
    // drop takes about 0.1 s, well within the 0.3 s of settling.
    body.transform().setPosition({0.0f, 0.05f, 0.0f});
    controller = &body.addComponent<engine::CharacterController>(
        engine::Capsule{0.5f, 2.0f, engine::Vec3(0.0f, 1.0f, 0.0f)});
    footsteps = &body.addComponent<engine::SoundPlayer>();
    footsteps->setClip(game::SoundBank::Instance().click);
    footsteps->setLoop(true);
    // Added after the controller and the sound on the same object, which are not handed to it
    // here.
    movement = &body.addComponent<game::Character_Movement>();

    auto& model = world().createObject("Model", &body.transform());
    animator = &model.addComponent<engine::Animator>();
    animator->setController(rig);
    animation = &model.addComponent<game::Character_Animation>();

    auto weapon = [&](const std::string& name, int id) {
        auto& object = world().createObject(name, &body.transform());
        auto& made = object.addComponent<game::Weapon>();
        made.id = id;
        made.controller = rig;
        return &made;
    };
    gravy = weapon("GravyGun", 0);
    gravy->type = game::WEAPON_TYPE::GRAVY;
    // Slot i gets the id 100 + i, so slot 3 has 103, and no slot shares the id 0 of the gravy gun.
    for (int slot = 0; slot < 10; ++slot) {
        slots.push_back(weapon("Weapon" + std::to_string(slot), 100 + slot));
    }

    character = &body.addComponent<game::Character>();
    character->animation = animation;
    character->movement = movement;
    character->gravyWeapon = gravy;
    // Keeps the order, so index i means the same weapon in the fixture and in the character.
    for (game::Weapon* slot : slots) {
        character->weapons.push_back(slot);
    }
    character->deathObj = engine::Template("Remains", {});
}

engine::GameObject& PlayerTest::Floor(const engine::Vec3& centre, const engine::Vec3& size) {
    auto& floor = world().createObject("Floor");
    // The box reaches half its size to each side of the centre, so a centre at y = -0.5 with a
    // height of 1 puts the top at 0.
    floor.transform().setPosition(centre);
    floor.addComponent<engine::BoxCollider>().setSize(size);
    return floor;
}

}  // namespace testing_support
