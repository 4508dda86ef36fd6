/*
 * Builds the small play scene the sandbox tests run in, along with the unit templates they place.
 * The constructor wires up the toast panel, the canvas hub and the character before it makes the
 * manager. A test then places units through `Place()`, which sets the shared choice and calls the
 * manager, and reads the outcome with `Last()` and `Toast()`. The navigation mesh is built only on
 * request.
 */
#include "tests/game/sandbox/SandboxTest.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavInputGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactSensor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataMgr.h"
#include "game/core/GameState.h"
#include "game/core/MessageMgr.h"
#include "game/core/PoolMgr.h"
#include "game/hud/GameCanvas.h"
#include "game/player/Character.h"

namespace testing_support {

using engine::GameObject;
using engine::Vec3;

// Each state has a trigger of the same name and a transition without blending, so firing "Run"
// leads straight to "Run". "attack0" is declared as a trigger but leads to no state.
std::shared_ptr<const engine::AnimatorController> UnitController() {
    auto controller = std::make_shared<engine::AnimatorController>("Unit");
    const int layer = controller->addLayer("Base");
    controller->addTrigger("attack0");
    for (const char* state : {"Idle", "Run", "Fight", "Death"}) {
        controller->addTrigger(state);
        controller->addState(layer, engine::AnimatorState{.name = state});
        controller->addTransition(
            layer, {.to = state,
                    .conditions = {{state, engine::AnimatorConditionMode::Trigger, 0.0f}},
                    .duration = 0.0f});
    }
    return controller;
}

SandboxTest::SandboxTest() {
    world().createObject("DataMgr").addComponent<game::DataMgr>();

    engine::RectTransform& canvas = engine::RectTransform::create(world(), "Canvas");
    engine::RectTransform& panel = engine::RectTransform::create(world(), "Content", &canvas);
    engine::RectTransform& label = engine::RectTransform::create(world(), "Message", &panel);
    messages = &canvas.gameObject().addComponent<game::MessageMgr>();
    messages->content = &panel.gameObject();
    messages->message = &label.gameObject().addComponent<engine::Text>();
    toastPanel = &panel.gameObject();
    // Hidden at the start, so `Toast()` gives an empty string until a message is shown.
    toastPanel->setActive(false);

    auto& hub = world().createObject("GameCanvas").addComponent<game::GameCanvas>();
    game::GameCanvas::Instance.take(hub);
    enterBtn = &world().createObject("Enter_Btn");
    hub.enterBtn = enterBtn;

    GameObject& player = world().createObject("Character");
    player.setTag("Player");
    player.transform().setPosition({0.0f, 0.0f, -20.0f});
    player.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    player.addComponent<engine::BoxCollider>();
    // A kinematic body is not pulled down by gravity; this scene adds no ground collider that
    // would hold it up.
    player.addComponent<engine::Rigidbody>().setKinematic(true);
    character = &player.addComponent<game::Character>();
    game::Character::Instance.take(*character);

    GameObject& sandbox = world().createObject("SandboxMgr");
    video = &world().createObject("Video");
    manager = &sandbox.addComponent<game::SandboxMgr>();
    manager->video = video;
}

// The box is centred at -0.25 with a half height of 0.25, so its top lies at y = 0, and half sides
// of 30 make it 60 m wide. A failed assertion leaves only this function, and the calling test goes
// on without a mesh.
void SandboxTest::InstallFloor() {
    engine::NavInputGeometry geometry;
    geometry.addBox({0.0f, -0.25f, 0.0f}, {30.0f, 0.25f, 30.0f});
    auto mesh = engine::NavMesh::build(geometry);
    ASSERT_NE(mesh, nullptr);
    engine().navigation().setNavMesh(std::move(mesh));
}

engine::Template SandboxTest::UnitTemplate(const UnitSpec& spec) {
    // Holds a copy of `spec`, since the template may build units after the caller's own is gone.
    return engine::Template(spec.name, [spec](GameObject& root) {
        const bool enemySide =
            spec.type == game::ITEM_TYPE::PAPER || spec.type == game::ITEM_TYPE::ENEMIES;
        // Paper units and enemies share one tag; a kind on neither side gets an empty tag.
        root.setTag(enemySide ? "Enemy" : spec.type == game::ITEM_TYPE::ALLIES ? "Allies" : "");
        root.addComponent<engine::BoxCollider>();
        root.addComponent<engine::Rigidbody>().setKinematic(true);
        root.addComponent<engine::ContactSensor>(Vec3(2.0f));
        if (spec.animator) {
            root.addComponent<engine::Animator>().setController(UnitController());
        }
        if (spec.agent) {
            root.addComponent<engine::NavMeshAgent>().setStoppingDistance(1.2f);
        }
        auto& unit = root.addComponent<game::SandboxItem>();
        unit.type = spec.type;
        unit.attack = spec.attack;
        unit.movable = spec.movable;
        unit.health = spec.health;
        unit.damage = spec.damage;
        unit.interval = spec.interval;
    });
}

void SandboxTest::Place(game::ITEM_TYPE type, int32_t index, Vec3 position) {
    // `Create` is given only the position, so the kind and index must be in the state before the
    // call. They stay there afterwards.
    game::GameState::of(world().services()).ItemType = type;
    game::GameState::of(world().services()).ItemIndex = index;
    manager->Create(position);
}

game::SandboxItem& SandboxTest::Last() const {
    // Needs at least one placed unit, and the newest object must carry a `SandboxItem`: neither is
    // checked.
    return *manager->allItems.back()->getComponent<game::SandboxItem>();
}

std::string SandboxTest::Toast() const {
    // Looks at the panel first, so the text of a toast that has been hidden again is not reported.
    return toastPanel->activeSelf() ? messages->message->text() : std::string();
}

}  // namespace testing_support
