/*
 * Builds a small play scene for vehicle tests and drives it through the same inputs a player has:
 * the character's position and fingers on the screen. The constructor makes the hub, the character
 * and the touch controls and wires them together; PlaceShip and PlaceTurret then add vehicles
 * whose trigger volumes notice the character. Each helper that changes the scene ends by running
 * frames, so a test can check the outcome as soon as the call returns. The screen canvas has to
 * exist before any control is put on it, and references are filled in before the first frame runs.
 */
#include "tests/game/vehicles/VehicleTest.h"

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataMgr.h"
#include "game/core/PoolMgr.h"
#include "game/vehicles/BeamWeapon.h"

namespace testing_support {

namespace {

// The position is relative to the parent, so the default puts the child exactly at the parent's
// place.
engine::GameObject& Child(engine::World& world, engine::GameObject& parent, const std::string& name,
                          engine::Vec3 localPosition = engine::Vec3(0.0f)) {
    engine::GameObject& child = world.createObject(name, &parent.transform());
    child.transform().setLocalPosition(localPosition);
    return child;
}

// Control finds this object by the name "Canvas", so the name must stay the same in both.
engine::RectTransform& Screen(engine::World& world) {
    engine::RectTransform& rect = engine::RectTransform::create(world, "Canvas");
    rect.gameObject().addComponent<engine::Canvas>();
    return rect;
}

// A touchable control with its lower-left corner at `lowerLeft`.
engine::GameObject& Control(engine::World& world, const char* name, engine::Vec2 lowerLeft,
                            engine::Vec2 size) {
    // The lookup result is used unchecked: Screen must have run in this world first.
    engine::RectTransform& screen = *world.find("Canvas")->getComponent<engine::RectTransform>();
    engine::RectTransform& rect = engine::RectTransform::create(world, name, &screen);
    // With anchors and pivot all at zero, the anchored position is the offset of the control's
    // lower-left corner from the screen's, and the size delta is its full size. The move stick at
    // (100, 100) with size 200 thus covers 100 to 300 on both axes.
    rect.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.setPivot({0.0f, 0.0f});
    rect.setAnchoredPosition(lowerLeft);
    rect.setSizeDelta(size);
    rect.gameObject().addComponent<engine::Image>();
    return rect.gameObject();
}

// Both centres are worked out by hand from the rectangles given in the constructor, 100 + 200 / 2
// = 200 here, and must be changed together with them.
constexpr engine::Vec2 kMoveStickCentre{200.0f, 200.0f};
// The pad is large, so that a finger dragged for a second stays on it.
constexpr engine::Vec2 kLookPadCentre{1500.0f, 1100.0f};

}  // namespace

// Members are initialised in the order the header declares them, so moveStick comes before
// lookPad. The comma expression in moveStick's initialiser uses this to create the screen canvas
// before either control looks for it.
VehicleTest::VehicleTest()
    : canvas(world().createObject("GameCanvas").addComponent<game::GameCanvas>()),
      character(world().createObject("Character").addComponent<game::Character>()),
      enterBtn(world().createObject("EnterBtn")),
      bsActive(world().createObject("BsActive")),
      nitroMeter(world().createObject("Nitro").addComponent<engine::Slider>()),
      shipHealth(world().createObject("ShipHealth").addComponent<engine::Text>()),
      crosshair(world().createObject("Crosshair").addComponent<game::CrosshairTool>()),
      moveStick(
          (Screen(world()), Control(world(), "ShipMovement", {100.0f, 100.0f}, {200.0f, 200.0f}))
              .addComponent<engine::Joystick>()),
      lookPad(Control(world(), "LookPad", {500.0f, 100.0f}, {2000.0f, 2000.0f})
                  .addComponent<game::LookJoystick>()) {
    world().createObject("DataMgr").addComponent<game::DataMgr>();
    // ControlShown uses the enum value as an index into this list, so the order of the names must
    // follow GAME_CONTROLS. The same holds for the popups below and GAME_POPUPS.
    for (const char* name : {"CharacterControls", "ShipControls", "TurretControls"}) {
        canvas.controls.push_back(Child(world(), canvas.gameObject(), name));
    }
    for (const char* name : {"SettingPopup", "SandboxPopup", "DeathPopup"}) {
        canvas.popups.push_back(Child(world(), canvas.gameObject(), name));
        canvas.popups.back()->setActive(false);
    }
    // As the hub starts: the character's controls, no popup.
    canvas.controls[1]->setActive(false);
    canvas.controls[2]->setActive(false);
    canvas.enterBtn = enterBtn;
    canvas.bsActive = bsActive;
    canvas.nitro = nitroMeter;
    canvas.health_Ship = shipHealth;
    canvas.crosshair = crosshair;
    canvas.shipMovement = moveStick;
    canvas.shipLooked = lookPad;
    canvas.turretLooked = lookPad;
    enterBtn.setActive(false);
    // The hub becomes the shared instance only once its references are filled in.
    game::GameCanvas::Instance.take(canvas);

    engine::GameObject& player = character.gameObject();
    player.setTag("Player");
    player.addComponent<engine::BoxCollider>(engine::Vec3(1.0f));
    player.addComponent<engine::Rigidbody>().setKinematic(true);
    // Far from the origin, so that a vehicle placed near it does not have the character in its
    // volume before the test walks there.
    player.transform().setPosition({100.0f, 0.0f, 100.0f});
    // The builder captures this fixture and counts on it, so the template must not be used after
    // the fixture is gone.
    deathObj = engine::Template("DeathObj", [this](engine::GameObject&) { ++deathObjectsMade; });
    character.deathObj = deathObj;
    game::Character::Instance.take(character);
    Step();
}

game::Ship& VehicleTest::PlaceShip(const std::string& name, engine::Vec3 position) {
    engine::GameObject& unit = world().createObject(name);
    unit.transform().setPosition(position);
    engine::GameObject& body = Child(world(), unit, name + "Body");
    game::Ship& ship = body.addComponent<game::Ship>();
    // The volume below reaches 2 units from the centre, so an exit point at 1.5 lies half a unit
    // inside its edge.
    ship.exitPoint = Child(world(), body, "ExitPoint", {1.5f, 0.0f, 0.0f}).transform();
    ship.active = Child(world(), body, "Active");
    ship.exhausts = Child(world(), body, "Exhausts");
    engine::GameObject& volume = Child(world(), body, "Trigger");
    volume.addComponent<engine::BoxCollider>(engine::Vec3(4.0f)).setTrigger(true);
    game::TriggerTool& trigger = volume.addComponent<game::TriggerTool>();
    trigger.type = game::TRIGGER_TYPE::SHIP;
    // Leads from the volume back to the object that carries the Ship, which is the body and not
    // the unit's root.
    trigger.parent = body;
    Step();
    return ship;
}

game::Turret& VehicleTest::PlaceTurret(const std::string& name, engine::Vec3 position) {
    engine::GameObject& root = world().createObject(name);
    root.transform().setPosition(position);
    game::Turret& turret = root.addComponent<game::Turret>();
    // The pivots are nested: turning the yaw carries the pitch pivot, and both carry the gun with
    // its muzzle. Unturned, the muzzle sits 1 above and 1 ahead of the root.
    engine::GameObject& yaw = Child(world(), root, "Horizontal", {0.0f, 1.0f, 0.0f});
    engine::GameObject& pitch = Child(world(), yaw, "Vertical");
    engine::GameObject& gun = Child(world(), pitch, "Beam");
    game::BeamWeapon& beam = gun.addComponent<game::BeamWeapon>();
    beam.unit = Child(world(), gun, "Muzzle", {0.0f, 0.0f, 1.0f}).transform();
    turret.horizontal = yaw.transform();
    turret.vertical = pitch.transform();
    turret.weapon = beam;
    turret.exitPoint = Child(world(), root, "ExitPoint", {0.0f, 0.0f, -1.5f}).transform();
    turret.active = Child(world(), root, "Active");
    turret.disabled = Child(world(), root, "Disabled");
    engine::GameObject& volume = Child(world(), root, "Trigger");
    volume.addComponent<engine::BoxCollider>(engine::Vec3(4.0f)).setTrigger(true);
    game::TriggerTool& trigger = volume.addComponent<game::TriggerTool>();
    trigger.type = game::TRIGGER_TYPE::TURRET;
    // Here the root itself carries the Turret, unlike a ship, whose component sits on a child.
    trigger.parent = root;
    Step();
    return turret;
}

// Searches down from the object carrying the vehicle component, which is where both Place methods
// hang the volume. The result is dereferenced unchecked, so the vehicle must have a trigger.
game::TriggerTool& VehicleTest::TriggerOf(engine::Component& vehicle) {
    return *vehicle.gameObject().getComponentInChildren<game::TriggerTool>(true);
}

void VehicleTest::WalkTo(engine::Vec3 position) {
    character.transform().setPosition(position);
    Step(2);
}

// The stick is 200 pixels wide, so a full deflection is 100 pixels from its centre: (1, 0) puts
// the finger at (300, 200). No Up event is sent, so the finger stays down in the frames that
// follow.
void VehicleTest::HoldMoveStick(engine::Vec2 direction) {
    engine().input().feedPointer(
        {1, engine::PointerInput::Phase::Down, kMoveStickCentre + direction * 100.0f});
    Step();
}

// Uses pointer 2, so it can run while pointer 1 holds the move stick. The pad leaves 1000 pixels
// on each side of its centre: 60 frames of 10 pixels end at x = 2100, still on it.
void VehicleTest::DragLookPad(engine::Vec2 pixelsPerFrame, int frames) {
    engine::Input& input = engine().input();
    engine::Vec2 finger = kLookPadCentre;
    input.feedPointer({2, engine::PointerInput::Phase::Down, finger});
    Step();
    for (int frame = 0; frame < frames; ++frame) {
        finger += pixelsPerFrame;
        input.feedPointer({2, engine::PointerInput::Phase::Move, finger});
        // One frame for each move, so that the pad sees separate steps and not a single jump.
        Step();
    }
    input.feedPointer({2, engine::PointerInput::Phase::Up, finger});
    Step();
}

bool VehicleTest::ControlShown(game::GAME_CONTROLS control) const {
    return canvas.controls[static_cast<size_t>(control)]->activeSelf();
}

bool VehicleTest::PopupShown(game::GAME_POPUPS popup) const {
    return canvas.popups[static_cast<size_t>(popup)]->activeSelf();
}

}  // namespace testing_support
