/*
 * Builds every figure from one skeleton of named joints, coloured boxes hung on those joints and
 * clips that move them. A unit differs from the next only in its name, colours and gear, while the
 * player's character adds clips for moving and for each grip. Blocks and motions find their joint
 * by name, so renaming a joint means changing all three tables together. Sampling turns a share of
 * clip time into a weight and the weight into an offset from rest, and rest placement multiplies a
 * joint's placement by those of its parents.
 */
#include "looks/FigureLooks.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "looks/Look.h"

namespace looks {

namespace {

using glm::vec3;
using glm::vec4;

// Rim of every figure here, and the visor colour of the plain figure.
const vec4 kInk = rgb(0x1E2430);
const vec4 kMetal = rgb(0x3A3F47);
const vec4 kShieldPlate = rgb(0xC9CED6);
const vec4 kEnemyVisor = rgb(0xFFD23F);
const vec4 kAllyVisor = rgb(0x9BE8FF);
// The player stands out from both sides in a space suit of white and teal.
const vec4 kPlayerSuit{0.85f, 0.9f, 0.88f, 1.0f};
const vec4 kPlayerVisor = rgb(0x2BB3A3);
constexpr float kLegShade = 0.6f;

// Also places the weapon socket and the carried gun at the hand, so a new length moves them along.
constexpr float kArmLength = 0.7f;
// Has to equal the height of the Body joint, 0.95: the legs hang from there, so their soles end at
// 0.
constexpr float kLegLength = 0.95f;
// Leaves a gap of 0.015 beside the torso: the arm's inner face is at 0.31 - 0.065 = 0.245, the
// torso's side at 0.23.
constexpr float kArmThickness = 0.13f;
constexpr float kLegThickness = 0.17f;

// What a soldier carries, so the entries of one page tell apart.
enum class Gear { Plain, Pads, Gun, Shield, Antenna };

// Turns are zero except at the socket, whose pitch of 90 takes its +Z to the arm's -Y.
std::vector<Joint> skeleton() {
    return {
        {"Body", "", {0.0f, 0.95f, 0.0f}},
        {"Head", "Body", {0.0f, 0.62f, 0.0f}},
        {"LeftArm", "Body", {-0.31f, 0.56f, 0.0f}},
        {"RightArm", "Body", {0.31f, 0.56f, 0.0f}},
        {"LeftLeg", "Body", {-0.12f, 0.0f, 0.0f}},
        {"RightLeg", "Body", {0.12f, 0.0f, 0.0f}},
        // Held in the right hand, its forward running down the arm, out of
        // the hand: weapon models go under it.
        {"WeaponSocket", "RightArm", {0.0f, -kArmLength, 0.04f}, {90.0f, 0.0f, 0.0f}},
    };
}

// A humanoid of boxes: torso and arms in the suit's colour, legs a shade
// darker, a helmet with its visor ahead, and its gear.
std::vector<Block> body(vec4 suit, vec4 visor, Gear gear) {
    // Only the colour is darkened; alpha becomes 1 whatever the suit's is.
    const vec4 legs(vec3(suit) * kLegShade, 1.0f);
    // Centres count from the joint, so a limb's box lies half its length below its pivot and turns
    // about its upper end. The visor reaches 0.155 ahead, 0.015 past the helmet's face at 0.14;
    // flush or deeper, it would not stand out.
    std::vector<Block> blocks{
        {"Body", {0.0f, 0.3f, 0.0f}, {0.46f, 0.6f, 0.26f}, suit},
        {"Head", {0.0f, 0.14f, 0.0f}, {0.26f, 0.28f, 0.28f}, suit},
        {"Head", {0.0f, 0.15f, 0.145f}, {0.19f, 0.08f, 0.02f}, visor},
        {"LeftArm",
         {0.0f, -kArmLength * 0.5f, 0.0f},
         vec3(kArmThickness, kArmLength, kArmThickness),
         suit},
        {"RightArm",
         {0.0f, -kArmLength * 0.5f, 0.0f},
         vec3(kArmThickness, kArmLength, kArmThickness),
         suit},
        {"LeftLeg",
         {0.0f, -kLegLength * 0.5f, 0.0f},
         vec3(kLegThickness, kLegLength, kLegThickness),
         legs},
        {"RightLeg",
         {0.0f, -kLegLength * 0.5f, 0.0f},
         vec3(kLegThickness, kLegLength, kLegThickness),
         legs},
    };
    // The antenna figure wears the pads too. At 0.2 across they enclose the arm's 0.13.
    if (gear == Gear::Pads || gear == Gear::Antenna) {
        for (const char* arm : {"LeftArm", "RightArm"}) {
            blocks.push_back({arm, {0.0f, -0.03f, 0.0f}, {0.2f, 0.14f, 0.2f}, kMetal});
        }
    }
    if (gear == Gear::Antenna) {
        // Centred at 0.38 and 0.2 tall, it starts at 0.28, exactly the helmet's top.
        blocks.push_back({"Head", {0.07f, 0.38f, -0.05f}, {0.025f, 0.2f, 0.025f}, kMetal});
    }
    if (gear == Gear::Gun) {
        // Belongs to the arm, so it points ahead while the arm hangs and tilts up as the arm is
        // raised.
        blocks.push_back({"RightArm", {0.0f, -kArmLength, 0.12f}, {0.07f, 0.1f, 0.36f}, kMetal});
    }
    if (gear == Gear::Shield) {
        // Its back face is at 0.08, just clear of the arm's front at 0.065.
        blocks.push_back({"LeftArm", {0.0f, -0.4f, 0.1f}, {0.28f, 0.42f, 0.04f}, kShieldPlate});
    }
    return blocks;
}

// Both ends are equal, so the pose is the same at any weight. A zero rotation keeps the joint at
// rest.
Motion hold(std::string joint, vec3 rotation, vec3 position = vec3(0.0f)) {
    return {.joint = std::move(joint),
            .curve = Curve::Hold,
            .rotationFrom = rotation,
            .rotationTo = rotation,
            .positionFrom = position,
            .positionTo = position};
}

// Starts at `from` with phase 0 and at `to` with phase 0.5, which is how paired limbs move against
// each other. Whole cycles make the clip end in the pose it began with, so it can repeat without a
// jump.
Motion cycle(std::string joint, vec3 from, vec3 to, float phase = 0.0f) {
    return {.joint = std::move(joint),
            .curve = Curve::Cycle,
            .rotationFrom = from,
            .rotationTo = to,
            .phase = phase};
}

// The body bobbing (down by `dip`, `cycles` times a clip) and leaning.
Motion bob(float dip, float cycles, vec3 lean = vec3(0.0f)) {
    return {.joint = "Body",
            .curve = Curve::Cycle,
            .rotationFrom = lean,
            .rotationTo = lean,
            .positionTo = {0.0f, -dip, 0.0f},
            .cycles = cycles};
}

// Reaches `to` at half the clip and is back at `from` when it ends.
Motion swing(std::string joint, vec3 from, vec3 to) {
    return {
        .joint = std::move(joint), .curve = Curve::Swing, .rotationFrom = from, .rotationTo = to};
}

// Starts from the rest pose, as both `from` values stay zero, and remains at `to` once the clip is
// over.
Motion ramp(std::string joint, vec3 to, vec3 positionTo = vec3(0.0f)) {
    return {.joint = std::move(joint),
            .curve = Curve::Ramp,
            .rotationTo = to,
            .positionTo = positionTo};
}

// The clips every figure shares: standing, running, fighting, striking
// and falling dead.
std::vector<Clip> unitClips() {
    // A negative pitch brings a hanging limb forward and tips the upright body backwards. The
    // strike starts and ends in the fight's body pose and its arm's first pose, so the two join
    // up. In the death clip the hips sink from 0.95 to 0.13, half the torso's depth of 0.26, which
    // lays the back about on the ground.
    return {
        {"Figure.Idle",
         2.0f,
         {bob(0.015f, 1.0f), cycle("Head", {0, -4, 0}, {0, 4, 0}),
          cycle("LeftArm", {0, 0, -3}, {0, 0, -6}), cycle("RightArm", {0, 0, 3}, {0, 0, 6}),
          hold("LeftLeg", vec3(0.0f)), hold("RightLeg", vec3(0.0f))}},
        // Legs swing in turn, each arm against its leg.
        {"Figure.Run",
         0.6f,
         {bob(0.05f, 2.0f, {8, 0, 0}), cycle("LeftLeg", {-35, 0, 0}, {35, 0, 0}),
          cycle("RightLeg", {-35, 0, 0}, {35, 0, 0}, 0.5f),
          cycle("LeftArm", {30, 0, -5}, {-30, 0, -5}),
          cycle("RightArm", {30, 0, 5}, {-30, 0, 5}, 0.5f)}},
        {"Figure.Fight",
         0.8f,
         {hold("Body", {10, 15, 0}), hold("LeftLeg", {-20, 0, -5}), hold("RightLeg", {15, 0, 5}),
          hold("LeftArm", {-70, 25, 0}), cycle("RightArm", {-40, 0, 10}, {-130, 0, 10})}},
        {"Figure.Strike",
         0.4f,
         {swing("Body", {10, 15, 0}, {10, -20, 0}), swing("RightArm", {-40, 0, 10}, {-95, 0, 0})}},
        // Falls on its back: the body tips over backwards about the hips and
        // drops to the ground, arms flung out.
        {"Figure.Death",
         0.9f,
         {ramp("Body", {-85, 0, 0}, {0, -0.82f, 0}), ramp("Head", {-20, 0, 0}),
          ramp("LeftArm", {0, 0, -70}), ramp("RightArm", {0, 0, 70}), hold("LeftLeg", vec3(0.0f)),
          hold("RightLeg", vec3(0.0f))}},
    };
}

// Walking every way and jumping, beside what the units do.
std::vector<Clip> characterClips() {
    // The shared clips come first, then three moves, then four clips for each of the four grips: 5
    // + 3 + 16 = 24.
    std::vector<Clip> clips = unitClips();
    // The legs start at the opposite ends from the run: the left one begins behind, at 20, instead
    // of ahead, at -35.
    clips.push_back({"Figure.WalkBack",
                     0.9f,
                     {bob(0.03f, 2.0f, {-4, 0, 0}), cycle("LeftLeg", {20, 0, 0}, {-20, 0, 0}),
                      cycle("RightLeg", {20, 0, 0}, {-20, 0, 0}, 0.5f),
                      cycle("LeftArm", {-15, 0, -5}, {15, 0, -5}),
                      cycle("RightArm", {-15, 0, 5}, {15, 0, 5}, 0.5f)}});
    // Side steps: the legs open and close.
    clips.push_back(
        {"Figure.Strafe",
         0.8f,
         {bob(0.03f, 2.0f), cycle("LeftLeg", {0, 0, 0}, {0, 0, -20}),
          cycle("RightLeg", {0, 0, 0}, {0, 0, 20}), cycle("LeftArm", {0, 0, -5}, {0, 0, -15}),
          cycle("RightArm", {0, 0, 5}, {0, 0, 15})}});
    // A still pose, raised by 0.05; nothing moves during its half second.
    clips.push_back({"Figure.Jump",
                     0.5f,
                     {hold("Body", vec3(0.0f), {0, 0.05f, 0}), hold("LeftLeg", {-45, 0, 0}),
                      hold("RightLeg", {15, 0, 0}), hold("LeftArm", {-20, 0, -35}),
                      hold("RightArm", {-20, 0, 35})}});
    // For each grip: holding the weapon, putting it away, the kick of a
    // shot, and a reload with the left hand going down to the belt for a
    // magazine, which goes in at three fifths of the clip.
    for (const Grip& grip : kGrips) {
        // Made a string because a string_view cannot be joined to a literal with +.
        const std::string name(grip.name);
        clips.push_back({"Hold." + name,
                         1.0f,
                         {hold("RightArm", grip.rightArm), hold("LeftArm", grip.leftArm)}});
        // The arms are lowest at 0.3 s and back in the grip at 0.6 s, when the event fires.
        clips.push_back({"Holster." + name,
                         0.6f,
                         {swing("RightArm", grip.rightArm, {10, 0, 8}),
                          swing("LeftArm", grip.leftArm, {5, 0, -8})},
                         {{1.0f, "OnAnimationEndedHolster"}}});
        // The kick is added to the grip's own pitch, so it suits each weapon: the pistol's right
        // arm goes from -85 to -97 at 0.1 s and returns.
        clips.push_back({"Fire." + name,
                         0.2f,
                         {swing("RightArm", grip.rightArm, grip.rightArm + vec3(-12, 0, 0)),
                          swing("LeftArm", grip.leftArm, grip.leftArm + vec3(-8, 0, 0))}});
        // The magazine event falls at 0.6 * 1.6 = 0.96 s, shortly after the left hand is lowest at
        // 0.8 s. The end event comes at 1.6 s, with both arms in the grip again, so the hold clip
        // can follow smoothly.
        clips.push_back({"Reload." + name,
                         1.6f,
                         {swing("RightArm", grip.rightArm, grip.rightArm + vec3(25, 0, 0)),
                          swing("LeftArm", grip.leftArm, {-20, 10, -10})},
                         {{0.6f, "OnSetActiveMagazine"}, {1.0f, "OnAnimationEndedReload"}}});
    }
    return clips;
}

// One name ends both resource paths, so picture and model stay paired.
FigureLook unit(const char* name, vec4 suit, vec4 visor, Gear gear) {
    return {std::string("Sprites/Units/") + name,
            std::string("Models/Figures/") + name,
            skeleton(),
            body(suit, visor, gear),
            unitClips(),
            kInk};
}

// The share of the way from `from` to `to` at time t, between 0 and 1 for every curve.
float curveWeight(const Motion& motion, float t) {
    switch (motion.curve) {
        case Curve::Hold:
            return 0.0f;
        // Slow at both ends: t = 0.25 gives 0.0625 * 2.5 = 0.156, t = 0.5 gives 0.5. The clamp
        // holds the last pose for times past the end.
        case Curve::Ramp: {
            const float x = std::clamp(t, 0.0f, 1.0f);
            return x * x * (3.0f - 2.0f * x);
        }
        case Curve::Swing:
            return std::sin(glm::pi<float>() * std::clamp(t, 0.0f, 1.0f));
        // Not clamped, as the cosine repeats by itself. With one cycle and no phase, t = 0.25
        // gives 0.5 and t = 0.5 gives 1.
        case Curve::Cycle:
            return 0.5f -
                   0.5f * std::cos(glm::two_pi<float>() * (motion.cycles * t + motion.phase));
    }
    // Reached only by a value outside the enum, which then acts like Hold.
    return 0.0f;
}

}  // namespace

std::vector<FigureLook> figureLooks() {
    return {
        unit("EnemyTrooper", rgb(0xC8432F), kEnemyVisor, Gear::Plain),
        unit("EnemyBrute", rgb(0x8E1E1E), kEnemyVisor, Gear::Pads),
        unit("EnemyGunner", rgb(0xE8702F), kEnemyVisor, Gear::Gun),
        unit("AllyGuard", rgb(0x2F80ED), kAllyVisor, Gear::Shield),
        unit("AllyStriker", rgb(0x4FB8F2), kAllyVisor, Gear::Gun),
        unit("AllyMech", rgb(0x24378F), kAllyVisor, Gear::Antenna),
        {"", "Models/Figures/Character", skeleton(), body(kPlayerSuit, kPlayerVisor, Gear::Plain),
         characterClips(), kInk},
    };
}

FigureLook plainFigure(vec4 suit) {
    return {"", "", skeleton(), body(suit, kInk, Gear::Plain), characterClips(), kInk};
}

// The rightmost factor applies first. The pistol's {-85, -10, 0} therefore raises the right arm
// ahead and then turns it 10 degrees inwards; yaw applied first would leave a hanging arm's
// direction as it was, since it lies along the yaw axis.
glm::quat turnOf(vec3 degrees) {
    const vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, vec3(0, 1, 0)) * glm::angleAxis(radians.x, vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, vec3(0, 0, 1));
}

// Slerp takes the shorter way round, so the two ends of a motion should stay less than 180 degrees
// apart. The shift is blended in a straight line: halfway through the death clip the body is down
// by 0.41.
Offset sampleMotion(const Motion& motion, float t) {
    const float w = curveWeight(motion, t);
    return {glm::slerp(turnOf(motion.rotationFrom), turnOf(motion.rotationTo), w),
            glm::mix(motion.positionFrom, motion.positionTo, w)};
}

// Climbs from parent to parent, so the chain must not loop, and `index` must be within the list.
// The socket lands at (0.31, 0.95 + 0.56 - 0.7, 0.04) = (0.31, 0.81, 0.04).
glm::mat4 restPlacement(const FigureLook& look, size_t index) {
    const Joint& joint = look.joints[index];
    const glm::mat4 own =
        glm::translate(glm::mat4(1.0f), joint.position) * glm::mat4_cast(turnOf(joint.rotation));
    // An empty parent name matches no joint and gives -1, which marks the root. A misspelt one
    // does the same, placing the joint as if it had no parent.
    const int parent = jointIndex(look, joint.parent);
    return parent < 0 ? own : restPlacement(look, static_cast<size_t>(parent)) * own;
}

// Compares names exactly and returns the first match, so a second joint of the same name is never
// found.
int jointIndex(const FigureLook& look, const std::string& name) {
    for (size_t i = 0; i < look.joints.size(); ++i) {
        if (look.joints[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace looks
