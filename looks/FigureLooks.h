#pragma once

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

// One description of each figure of the game (the units and the player's
// character), from which its picker picture (seen from the front) and its
// skinned model with its clips are made. Lengths are metres in the game's
// axes: +X the figure's right, +Y up, +Z the way it faces, feet at the origin.
namespace looks {

// A pivot of the skeleton at rest, in its parent joint's axes (the figure's
// own for a joint without a parent); rotation as Euler angles in degrees.
struct Joint {
    std::string name;
    std::string parent;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
};

// A box the figure is drawn with, moving with its joint, in the joint's axes.
struct Block {
    std::string joint;
    glm::vec3 centre;
    glm::vec3 size;
    glm::vec4 colour;
};

// How a motion goes between its two ends over a clip's share of time t:
// Hold stays at `from`, Ramp eases from `from` to `to`, Swing goes out to
// `to` and back, Cycle swings between them `cycles` times.
enum class Curve { Hold, Ramp, Swing, Cycle };

// What one joint does in a clip, as offsets from its rest placement.
struct Motion {
    std::string joint;
    Curve curve = Curve::Hold;
    glm::vec3 rotationFrom{0.0f};
    glm::vec3 rotationTo{0.0f};
    glm::vec3 positionFrom{0.0f};
    glm::vec3 positionTo{0.0f};
    float cycles = 1.0f;
    // Share of a cycle the Cycle curve starts at, so limbs swing in turn.
    float phase = 0.0f;
};

// A call the game makes when a clip reaches `at`, a share of its length.
struct ClipEvent {
    float at;
    std::string operation;
};

// A clip under the name the figures' animator states ask for.
struct Clip {
    std::string name;
    float seconds;
    std::vector<Motion> motions;
    std::vector<ClipEvent> events{};
};

// A figure with its picture's resource path (empty when the picker has
// none) and its model's.
struct FigureLook {
    std::string sprite;
    std::string model;
    std::vector<Joint> joints;
    std::vector<Block> blocks;
    std::vector<Clip> clips;
    // The picture's dark rim around the figure.
    glm::vec4 rim;
};

// How the character holds a weapon: the turn of each arm from hanging down
// (a pitch of -90 points the arm straight ahead). Its name ends the names of
// its clips ("Hold.Rifle").
struct Grip {
    std::string_view name;
    glm::vec3 rightArm;
    glm::vec3 leftArm;
};

// The ways of holding the hand weapons.
inline constexpr std::array kGrips{
    Grip{"Pistol", {-85.0f, -10.0f, 0.0f}, {-80.0f, 25.0f, 0.0f}},
    Grip{"Rifle", {-70.0f, -15.0f, 0.0f}, {-85.0f, 35.0f, 0.0f}},
    Grip{"Rocket", {-110.0f, -20.0f, 0.0f}, {-80.0f, 30.0f, 0.0f}},
    Grip{"PlacementGun", {-75.0f, -15.0f, 0.0f}, {-75.0f, 15.0f, 0.0f}},
};

// The units' figures in the picker's order, enemies then allies, and last
// the player's character, with the clips of every way of holding a weapon.
std::vector<FigureLook> figureLooks();

// A figure without gear in a suit of colour `suit`, with the character's
// clips, which hold the units' too: the game builds it in place of a
// figure whose model cannot be read. It has no picture and no model.
FigureLook plainFigure(glm::vec4 suit);

// Turns of Euler angles in degrees as the game applies them: roll about
// +Z, then pitch about +X, then yaw about +Y.
glm::quat turnOf(glm::vec3 degrees);

// A motion's turn and shift from rest at share `t` of its clip.
struct Offset {
    glm::quat rotation;
    glm::vec3 position;
};
Offset sampleMotion(const Motion& motion, float t);

// Where joint `index` sits at rest in the figure's axes; its parents come
// before it in the list.
glm::mat4 restPlacement(const FigureLook& look, size_t index);

// The index of the joint named `name`, or -1.
int jointIndex(const FigureLook& look, const std::string& name);

}  // namespace looks
