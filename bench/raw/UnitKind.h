// What the fight written on Bullet and Detour knows of a kind of melee unit,
// in metres, seconds and radians: its agent, its body, its reach and the
// rhythm of its blows. Read from a unit the game placed (GameUnitKind.h),
// so that both fights field the same soldiers.
#pragma once

namespace bench::raw {

// An upright box: a square footprint round the unit's feet, and the height
// it spans above them.
struct UprightBox {
    float half = 0.0f;
    float low = 0.0f;
    float high = 0.0f;
};

struct UnitKind {
    // The navigation agent.
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 3.5f;
    float acceleration = 8.0f;
    float turnSpeed = 0.0f;
    float stoppingDistance = 0.0f;
    // The solid body opponents reach and bullets meet, and the volume a
    // blow lands in.
    UprightBox body;
    UprightBox reach;
    // Seconds of attacking between two blows.
    float interval = 1.0f;
};

}  // namespace bench::raw
