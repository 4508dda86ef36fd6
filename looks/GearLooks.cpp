/*
 * Describes the hand weapons, the turret and the pickups as parts made of slabs, each a flat
 * outline given thickness between a left and a right value. Small helpers build the slabs, one
 * function puts together each weapon, and the lists at the end collect the finished looks. For the
 * weapons, x runs towards the muzzle and y runs downwards, so a scope has a smaller y than its
 * barrel. A detail shows on a surface only if it reaches beyond the slab it sits on, so many slabs
 * start at the value where another ends.
 */
#include "looks/GearLooks.h"

#include <iterator>

namespace looks {

namespace {

using glm::vec2;

const glm::vec4 kInk = rgb(0x1E2430);

// A block of a part: a rounded box from `left` to `right` across the model.
Slab block(vec2 centre, vec2 half, float left, float right, int colour, float rounding = 0.01f) {
    return {roundedBox(centre, half, rounding), left, right, rgb(colour)};
}

Slab shape(std::vector<vec2> outline, float left, float right, int colour) {
    return {std::move(outline), left, right, rgb(colour)};
}

// Works on its own copy, so it can wrap a slab built in place by any of the helpers.
Slab lamp(Slab slab) {
    slab.glows = true;
    return slab;
}

// `name` ends both the picture's and the model's path.
Look weapon(std::string name, std::vector<Slab> body, std::vector<Slab> magazine = {}) {
    std::vector<Part> parts{{"Body", std::move(body)}};
    // A weapon without magazine slabs gets no Magazine part at all, rather than an empty one; the
    // placement gun is such a case.
    if (!magazine.empty()) {
        parts.push_back({"Magazine", std::move(magazine)});
    }
    return Look{"Sprites/Weapons/" + name, "Models/Weapons/" + name, std::move(parts), kInk,
                View::Side};
}

Look placementGun() {
    // The larger disc starts at x = 0.65, inside the body that ends at 0.7, which joins the two.
    // The smaller one begins at 0.35, the larger one's right face, so it shows on that side only.
    return weapon("Placement",
                  {block({0.45f, 0.46f}, {0.25f, 0.09f}, -0.4f, 0.4f, 0x39424E, 0.05f),
                   shape({{0.3f, 0.54f}, {0.4f, 0.54f}, {0.36f, 0.76f}, {0.27f, 0.74f}}, -0.3f,
                         0.3f, 0x39424E),
                   block({0.44f, 0.36f}, {0.2f, 0.03f}, -0.2f, 0.2f, 0x8A96A8, 0.02f),
                   lamp({disc({0.78f, 0.46f}, 0.13f), -0.35f, 0.35f, rgb(0x5BD1FF)}),
                   lamp({disc({0.78f, 0.46f}, 0.075f), 0.35f, 0.45f, rgb(0x9BE8FF)})});
}

Look pistol() {
    // The slide ends at y = 0.45 and the frame starts at 0.43, an overlap that leaves no gap. The
    // magazine is just its foot, at 0.69 to 0.73, showing below the grip.
    return weapon("Pistol",
                  {block({0.52f, 0.4f}, {0.2f, 0.05f}, -0.45f, 0.45f, 0xA9B4C2, 0.015f),
                   block({0.52f, 0.46f}, {0.19f, 0.03f}, -0.4f, 0.4f, 0x3A3F47),
                   shape({{0.36f, 0.46f}, {0.47f, 0.46f}, {0.43f, 0.7f}, {0.31f, 0.68f}}, -0.5f,
                         0.5f, 0x3A3F47)},
                  {block({0.37f, 0.71f}, {0.065f, 0.02f}, -0.45f, 0.45f, 0x1A1D22)});
}

Look rifle() {
    // The handguard is 0.5 to each side against the body's 0.4, so it shows although it overlaps
    // the body along x. The magazine's top edge at 0.5 meets the body's underside, 0.44 + 0.06.
    return weapon("Rifle",
                  {block({0.5f, 0.44f}, {0.24f, 0.06f}, -0.4f, 0.4f, 0x2B2F36, 0.015f),
                   block({0.84f, 0.43f}, {0.11f, 0.018f}, -0.15f, 0.15f, 0x2B2F36, 0.0f),
                   shape({{0.27f, 0.4f}, {0.27f, 0.5f}, {0.1f, 0.58f}, {0.08f, 0.46f}}, -0.3f, 0.3f,
                         0x2B2F36),
                   block({0.6f, 0.43f}, {0.12f, 0.04f}, -0.5f, 0.5f, 0x6B7A5A),
                   block({0.48f, 0.36f}, {0.07f, 0.02f}, -0.2f, 0.2f, 0x1A1D22),
                   shape({{0.36f, 0.5f}, {0.42f, 0.5f}, {0.38f, 0.63f}, {0.32f, 0.62f}}, -0.3f,
                         0.3f, 0x2B2F36)},
                  {shape({{0.53f, 0.5f}, {0.6f, 0.5f}, {0.62f, 0.68f}, {0.55f, 0.68f}}, -0.3f, 0.3f,
                         0x1A1D22)});
}

// A short gun with a thick barrel, a pump under it and shells on its side.
Look shotgun() {
    // The shells stand on the barrel's right face, from 0.35 to 0.5. They are the Magazine part,
    // so they appear and vanish together. Their step of 0.04 against a width of 0.024 keeps them
    // apart.
    return weapon("Shotgun",
                  {block({0.56f, 0.44f}, {0.27f, 0.05f}, -0.35f, 0.35f, 0x2B2F36, 0.02f),
                   shape({{0.3f, 0.42f}, {0.3f, 0.52f}, {0.08f, 0.62f}, {0.06f, 0.5f}}, -0.3f, 0.3f,
                         0x6B4A2B),
                   block({0.6f, 0.53f}, {0.12f, 0.035f}, -0.45f, 0.45f, 0x6B4A2B, 0.02f)},
                  {block({0.38f, 0.44f}, {0.012f, 0.03f}, 0.35f, 0.5f, 0xC8432F),
                   block({0.42f, 0.44f}, {0.012f, 0.03f}, 0.35f, 0.5f, 0xC8432F),
                   block({0.46f, 0.44f}, {0.012f, 0.03f}, 0.35f, 0.5f, 0xC8432F)});
}

// A long rifle with a scope on top.
Look sniper() {
    // The scope's mount runs from y = 0.435 to 0.475 and so reaches into both the scope, which
    // ends at 0.44, and the barrel, which starts at 0.465. The lens lies on the scope's right face
    // at 0.25.
    return weapon("Sniper",
                  {block({0.5f, 0.5f}, {0.3f, 0.035f}, -0.35f, 0.35f, 0x2B3440),
                   block({0.9f, 0.5f}, {0.08f, 0.012f}, -0.12f, 0.12f, 0x2B3440, 0.0f),
                   shape({{0.22f, 0.47f}, {0.22f, 0.56f}, {0.04f, 0.62f}, {0.03f, 0.52f}}, -0.3f,
                         0.3f, 0x2B3440),
                   block({0.5f, 0.41f}, {0.12f, 0.03f}, -0.25f, 0.25f, 0x11151A, 0.02f),
                   block({0.5f, 0.455f}, {0.015f, 0.02f}, -0.1f, 0.1f, 0x11151A, 0.0f),
                   lamp({disc({0.62f, 0.41f}, 0.018f), 0.25f, 0.3f, rgb(0x5BD1FF)})},
                  {block({0.42f, 0.57f}, {0.04f, 0.04f}, -0.25f, 0.25f, 0x1A1D22)});
}

// A gun with a round drum, which is its magazine.
Look revolver() {
    std::vector<Slab> drum{{disc({0.44f, 0.45f}, 0.09f), -0.45f, 0.45f, rgb(0x9AA4B0)}};
    // The points of a six-sided outline serve as the chambers' centres. At 0.055 from the middle
    // with a radius of 0.02 they reach 0.075, inside the drum's 0.09.
    for (const vec2& chamber : disc({0.44f, 0.45f}, 0.055f, 6)) {
        // Starts at the drum's right face, 0.45, so the chambers show on that side.
        drum.push_back({disc(chamber, 0.02f, 8), 0.45f, 0.5f, rgb(0x3A3F47)});
    }
    return weapon("Revolver",
                  {block({0.62f, 0.42f}, {0.2f, 0.035f}, -0.25f, 0.25f, 0x9AA4B0, 0.015f),
                   shape({{0.36f, 0.47f}, {0.46f, 0.5f}, {0.36f, 0.74f}, {0.26f, 0.7f}}, -0.4f,
                         0.4f, 0x8A6A3A)},
                  std::move(drum));
}

// A tube on the shoulder; its rocket's warhead waits at the mouth.
Look rocketLauncher() {
    // The warhead begins at x = 0.82, exactly where the tube ends (0.48 + 0.34), and is narrower
    // than the tube's mouth: 0.4 to 0.52 within 0.38 to 0.54.
    return weapon("Rocket",
                  {block({0.48f, 0.46f}, {0.34f, 0.08f}, -0.5f, 0.5f, 0x4A5A32, 0.03f),
                   block({0.44f, 0.6f}, {0.03f, 0.08f}, -0.2f, 0.2f, 0x2B2F36),
                   block({0.3f, 0.58f}, {0.03f, 0.06f}, -0.2f, 0.2f, 0x2B2F36),
                   block({0.36f, 0.36f}, {0.05f, 0.02f}, -0.15f, 0.15f, 0x2B2F36)},
                  {shape({{0.82f, 0.4f}, {0.96f, 0.46f}, {0.82f, 0.52f}}, -0.3f, 0.3f, 0xD8452B)});
}

// A glass barrel with a plunger behind and a needle ahead; the green dose
// inside is the magazine.
Look syringeGun() {
    // The dose reaches 0.48 on the right, 0.03 past the glass at 0.45. Kept within the glass on
    // both sides, as it is on the left at -0.4, it would be enclosed completely.
    return weapon("Syringe",
                  {block({0.2f, 0.5f}, {0.06f, 0.02f}, -0.1f, 0.1f, 0xB8C2CC),
                   block({0.13f, 0.5f}, {0.015f, 0.09f}, -0.3f, 0.3f, 0xB8C2CC),
                   block({0.48f, 0.5f}, {0.22f, 0.09f}, -0.45f, 0.45f, 0xDDEEFF, 0.03f),
                   block({0.72f, 0.5f}, {0.03f, 0.05f}, -0.2f, 0.2f, 0x8A96A8),
                   block({0.83f, 0.5f}, {0.09f, 0.006f}, -0.05f, 0.05f, 0x8A96A8, 0.0f)},
                  {block({0.55f, 0.5f}, {0.14f, 0.065f}, -0.4f, 0.48f, 0x52D86A, 0.02f)});
}

// A toy gun with a water tank on top, which is its magazine.
Look waterGun() {
    // The tank's lowest point, y = 0.42, dips 0.02 into the body, whose top is at 0.4. Its lighter
    // disc sits on the right face only.
    return weapon("Water",
                  {block({0.5f, 0.48f}, {0.28f, 0.08f}, -0.4f, 0.4f, 0x2F80ED, 0.06f),
                   block({0.84f, 0.48f}, {0.08f, 0.035f}, -0.2f, 0.2f, 0x2F80ED, 0.02f),
                   shape({{0.32f, 0.54f}, {0.44f, 0.54f}, {0.4f, 0.78f}, {0.28f, 0.76f}}, -0.35f,
                         0.35f, 0x2F80ED)},
                  {{disc({0.56f, 0.3f}, 0.12f), -0.35f, 0.35f, rgb(0xFFB020)},
                   {disc({0.56f, 0.3f}, 0.085f), 0.35f, 0.4f, rgb(0x8FD3FF)}});
}

// A fuel tank behind a short gun whose pilot flame burns at the nozzle;
// the tank is the magazine.
Look flamethrower() {
    // The flame starts at x = 0.75, where the nozzle ends. Its bright core reaches 0.15 on the
    // right, past the flame's 0.1, and so shows there; on the left it stays inside.
    return weapon(
        "Flamethrower",
        {block({0.52f, 0.52f}, {0.16f, 0.05f}, -0.3f, 0.3f, 0x3A3F47, 0.02f),
         block({0.7f, 0.52f}, {0.05f, 0.035f}, -0.2f, 0.2f, 0x3A3F47),
         lamp(shape({{0.75f, 0.47f}, {0.94f, 0.52f}, {0.75f, 0.57f}}, -0.1f, 0.1f, 0xFF8A1F)),
         lamp({disc({0.79f, 0.52f}, 0.03f), -0.05f, 0.15f, rgb(0xFFE066)})},
        {block({0.28f, 0.5f}, {0.1f, 0.2f}, -0.5f, 0.5f, 0xB5402A, 0.08f)});
}

}  // namespace

std::vector<Look> weaponLooks() {
    return {placementGun(), pistol(),         rifle(),      shotgun(),  sniper(),
            revolver(),     rocketLauncher(), syringeGun(), waterGun(), flamethrower()};
}

// Stacks its parts from base to barrels, with the left and right values now running from bottom to
// top and the barrels pointing towards smaller y.
Look turretLook() {
    const glm::vec4 dark = rgb(0x4A515C);
    const glm::vec4 metal = rgb(0xA9B4C2);
    const glm::vec4 barrel = rgb(0x6B7787);
    // The wide foot ends at -0.38, where the column begins.
    Part base{"Base",
              {{disc({0.5f, 0.5f}, 0.3f, 16), -0.5f, -0.38f, dark},
               {disc({0.5f, 0.5f}, 0.2f, 16), -0.38f, -0.1f, metal}}};
    // The pivot is the column's centre at its top, -0.1, so the head turns in place on the base.
    Part head{"Head",
              {{roundedBox({0.5f, 0.52f}, {0.22f, 0.2f}, 0.08f), -0.1f, 0.12f, metal},
               {roundedBox({0.5f, 0.86f}, {0.16f, 0.08f}, 0.03f), -0.08f, 0.1f, dark},
               {disc({0.5f, 0.64f}, 0.05f), 0.12f, 0.2f, rgb(0x5BD1FF), true}},
              Pivot{{0.5f, 0.5f}, -0.1f}};
    // The pivot's 0.06 is the middle of the mount's thickness, from -0.04 to 0.16. The barrels lie
    // evenly about x = 0.5, and their tips are slightly wider and thicker than the barrels, so
    // they cap them.
    Part barrels{
        "Barrels",
        {{roundedBox({0.5f, 0.42f}, {0.12f, 0.07f}, 0.03f), -0.04f, 0.16f, dark},
         {roundedBox({0.45f, 0.23f}, {0.035f, 0.15f}, 0.0f), 0.01f, 0.11f, barrel},
         {roundedBox({0.55f, 0.23f}, {0.035f, 0.15f}, 0.0f), 0.01f, 0.11f, barrel},
         {roundedBox({0.45f, 0.07f}, {0.04f, 0.01f}, 0.0f), 0.0f, 0.12f, rgb(0xFF4D40), true},
         {roundedBox({0.55f, 0.07f}, {0.04f, 0.01f}, 0.0f), 0.0f, 0.12f, rgb(0xFF4D40), true}},
        Pivot{{0.5f, 0.45f}, 0.06f}};
    return Look{"", "Models/Turrets/Beam", {base, head, barrels}, kInk};
}

std::vector<Look> pickupLooks() {
    const glm::vec4 brace = rgb(0x8B5A2B);
    // The braces lie on the box's face at 0.35. The side ones span y from 0.24 to 0.76, fitting
    // exactly between the top and bottom ones, and the diagonal ends at 0.45, below the frame's
    // 0.5.
    Part crate{
        "Crate",
        {{roundedBox({0.5f, 0.5f}, {0.4f, 0.3f}, 0.02f), -0.5f, 0.35f, rgb(0xC98B4B)},
         {roundedBox({0.5f, 0.22f}, {0.4f, 0.02f}, 0.0f), 0.35f, 0.5f, brace},
         {roundedBox({0.5f, 0.78f}, {0.4f, 0.02f}, 0.0f), 0.35f, 0.5f, brace},
         {roundedBox({0.12f, 0.5f}, {0.02f, 0.26f}, 0.0f), 0.35f, 0.5f, brace},
         {roundedBox({0.88f, 0.5f}, {0.02f, 0.26f}, 0.0f), 0.35f, 0.5f, brace},
         {{{0.14f, 0.24f}, {0.2f, 0.24f}, {0.86f, 0.76f}, {0.8f, 0.76f}}, 0.35f, 0.45f, brace}}};
    // The band is 0.005 larger all round than the can, because faces at the same depth would
    // flicker against each other.
    Part can{"Can",
             {{roundedBox({0.5f, 0.5f}, {0.28f, 0.4f}, 0.06f), -0.5f, 0.3f, rgb(0x2FA8C8)},
              {roundedBox({0.5f, 0.5f}, {0.285f, 0.405f}, 0.06f), -0.15f, 0.0f, rgb(0xFFD23F)},
              {roundedBox({0.5f, 0.28f}, {0.16f, 0.04f}, 0.02f), 0.3f, 0.5f, rgb(0x2B2F36)},
              {disc({0.68f, 0.8f}, 0.06f), 0.3f, 0.45f, rgb(0x2B2F36)}}};
    return {Look{"", "Models/Pickups/WeaponCrate", {crate}, kInk},
            Look{"", "Models/Pickups/FuelCan", {can}, kInk}};
}

// Gives the ten weapons, then the turret, then the two pickups: thirteen looks.
std::vector<Look> gearLooks() {
    std::vector<Look> all = weaponLooks();
    all.push_back(turretLook());
    std::vector<Look> pickups = pickupLooks();
    // Moves the looks rather than copying their outlines; `pickups` must not be read afterwards.
    all.insert(all.end(), std::make_move_iterator(pickups.begin()),
               std::make_move_iterator(pickups.end()));
    return all;
}

}  // namespace looks
