#include "scenes/game/CharacterRig.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/core/Tags.h"
#include "game/player/CameraTool.h"
#include "game/player/Camera_Rotation.h"
#include "game/player/Character.h"
#include "game/player/Character_Animation.h"
#include "game/player/Character_Movement.h"
#include "game/services/SoundBank.h"
#include "game/weapons/GravyTool.h"
#include "game/weapons/Weapon.h"
#include "scenes/game/AimRing.h"
#include "scenes/game/Figures.h"
#include "scenes/game/Layers.h"
#include "scenes/game/PlacementMarker.h"
#include "scenes/game/Sky.h"
#include "scenes/game/Templates.h"
#include "scenes/game/Weapons.h"
#include "scenes/game/interface/PlayInterface.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Vec3;

// The player stands out from both sides in a space suit of white and teal
// (the stand-in's colour when the character's model cannot be read).
constexpr engine::Color kPlayerColour{0.85f, 0.9f, 0.88f, 1.0f};
constexpr float kEyeHeight = 1.6f;
// The aiming rays start at chest height a little ahead and point down so
// that the middle one meets level ground about three and a half metres
// ahead of the character.
constexpr float kRayHeight = 1.4f;
constexpr float kRayPitch = 22.0f;
constexpr float kRaySpread = 0.45f;

GameObject& rayNode(engine::World& world, const char* name, engine::Transform& parent, float x) {
    GameObject& node = world.createObject(name, &parent);
    node.transform().setLocalPosition({x, kRayHeight, 0.6f});
    node.transform().setLocalRotation(engine::quatFromEuler({kRayPitch, 0.0f, 0.0f}));
    return node;
}

void aiming(engine::World& world, GameObject& player, game::GravyTool& tool) {
    tool.ray_U = rayNode(world, "ray_U", player.transform(), 0.0f);
    tool.ray_L = rayNode(world, "ray_L", player.transform(), -kRaySpread);
    tool.ray_R = rayNode(world, "ray_R", player.transform(), kRaySpread);
}

// The camera follows a point over the character's right shoulder, so the
// figure stands left of the crosshair and the view past it stays open down
// to the placement gun's spot on the ground.
constexpr Vec3 kShoulder{0.95f, 0.25f, 0.0f};
constexpr float kCameraUp = 0.8f;
constexpr float kCameraAway = 4.5f;
// The camera is turned in and down a little, so the crosshair meets the
// line the shots fly along, at the hand's height, some 20 metres ahead.
constexpr float kAimMeets = 20.0f;
constexpr float kHandHeight = 1.35f;

// The view: yaw on the character, pitch on its pivot, and the camera behind
// and above the shoulder, following it smoothly.
void viewRig(engine::World& world, GameObject& player) {
    GameObject& pivot = world.createObject("root", &player.transform());
    pivot.transform().setLocalPosition({0.0f, kEyeHeight, 0.0f});
    player.addComponent<game::Camera_Rotation>().root = pivot.transform();
    GameObject& shoulder = world.createObject("Shoulder", &pivot.transform());
    shoulder.transform().setLocalPosition(kShoulder);

    GameObject& camera = world.createObject("Main Camera", &pivot.transform());
    camera.transform().setLocalPosition(kShoulder + Vec3(0.0f, kCameraUp, -kCameraAway));
    const float reach = kAimMeets + kCameraAway;
    const float above = kEyeHeight + kShoulder.y + kCameraUp - kHandHeight;
    camera.transform().setLocalEulerAngles({glm::degrees(std::atan(above / reach)),
                                            -glm::degrees(std::atan(kShoulder.x / reach)), 0.0f});
    camera.setTag("MainCamera");
    auto& lens = camera.addComponent<engine::Camera>();
    lens.farClip = 3000.0f;
    lens.clearColor = kSpaceSky;
    auto& follow = camera.addComponent<game::CameraTool>();
    follow.target = shoulder.transform();
    follow.distanceUp = kCameraUp;
    follow.distanceAway = kCameraAway;
    follow.smooth = 12.0f;
    aimRing(camera);
}

}  // namespace

void buildCharacter(engine::World& world, const PlayInterface& controls, Vec3 spawn,
                    engine::AnimationPoseLibrary& poses) {
    GameObject& player = world.createObject("Player");
    player.setTag(std::string(game::Tag::Player));
    player.setLayer(kCharacterLayer);
    player.transform().setPosition(spawn);
    player.addComponent<engine::CharacterController>(kCharacterCapsule);
    auto& footsteps = player.addComponent<engine::SoundPlayer>();
    footsteps.setClip(game::SoundBank::Instance().footsteps);
    footsteps.setLoop(true);
    auto& movement = player.addComponent<game::Character_Movement>();
    movement.joy = controls.moveJoystick;

    viewRig(world, player);

    GameObject& model =
        buildFigure(world, "Model", kCharacterModel, kPlayerColour, &player.transform());
    auto& animation = model.addComponent<game::Character_Animation>();
    const WeaponSet weapons =
        buildWeapons(world, *model.transform().find(figure_part::kWeaponSocket), poses);

    // The placement gun is in hand when the scene begins.
    if (game::Weapon* gravy = weapons.gravy.get()) {
        gravy->gameObject().setActive(true);
        model.getComponent<engine::Animator>()->setController(gravy->controller);
    }

    auto& tool = player.addComponent<game::GravyTool>();
    aiming(world, player, tool);
    placementMarker(player, tool, weapons.gravy.get());

    auto& character = player.addComponent<game::Character>();
    character.animation = animation;
    character.movement = movement;
    character.gravyTool = tool;
    character.weapons = weapons.slots;
    character.gravyWeapon = weapons.gravy;
    character.deathObj = shotTemplates().death;
}

}  // namespace scenes
