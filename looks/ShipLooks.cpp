/*
 * Describes the ships as stacked flat blocks, from which picture and model are both made. Each
 * ship supplies its wing and body outlines and one nozzle position, and a shared builder adds
 * spine, canopy and engines at fixed places. An outline therefore has to leave room for those
 * along the middle, x = 0.5.
 */
#include "looks/ShipLooks.h"

namespace looks {

namespace {

const glm::vec4 kInk = rgb(0x1E2430);
const glm::vec4 kPlating = rgb(0xA9B4C2);
const glm::vec4 kSpine = rgb(0x6B7787);
const glm::vec4 kGlass = rgb(0x5BD1FF);
const glm::vec4 kFlame = rgb(0xFF8A1F);

// Thin wings, a raised body along the middle, a spine over it, the canopy
// ahead and two engines behind.
Look ship(std::string sprite, std::string model, std::vector<glm::vec2> wings,
          std::vector<glm::vec2> body, glm::vec2 nozzles) {
    // The wings stay the first block, because the picture's rim is drawn around that one. The
    // spine starts at 0.15, exactly where the body ends, so it rests on it.
    Part hull{"Hull",
              {{std::move(wings), -0.25f, -0.05f, kPlating},
               {std::move(body), -0.5f, 0.15f, kPlating},
               {roundedBox({0.5f, 0.62f}, {0.05f, 0.22f}, 0.04f), 0.15f, 0.3f, kSpine}}};
    // The canopy overlaps the spine between y 0.40 and 0.46, and its top of 0.5 against 0.3 makes
    // it cover the spine there.
    Part canopy{"Canopy",
                {{roundedBox({0.5f, 0.36f}, {0.045f, 0.1f}, 0.04f), 0.0f, 0.5f, kGlass, true}}};
    // One nozzle is given and the other mirrored about the middle: x 0.45 gives 0.55.
    Part engines{"Engines",
                 {{disc({nozzles.x, nozzles.y}, 0.03f), -0.3f, 0.0f, kFlame, true},
                  {disc({1.0f - nozzles.x, nozzles.y}, 0.03f), -0.3f, 0.0f, kFlame, true}}};
    return Look{std::move(sprite), std::move(model), {hull, canopy, engines}, kInk};
}

}  // namespace

std::vector<Look> shipLooks() {
    return {
        ship("Sprites/Units/ShipFighter", "Models/Ships/Fighter",
             {{0.5f, 0.06f},
              {0.62f, 0.42f},
              {0.92f, 0.7f},
              {0.9f, 0.8f},
              {0.6f, 0.72f},
              {0.56f, 0.9f},
              {0.44f, 0.9f},
              {0.4f, 0.72f},
              {0.1f, 0.8f},
              {0.08f, 0.7f},
              {0.38f, 0.42f}},
             {{0.5f, 0.08f}, {0.57f, 0.42f}, {0.56f, 0.9f}, {0.44f, 0.9f}, {0.43f, 0.42f}},
             {0.45f, 0.94f}),
        ship("Sprites/Units/ShipCarrier", "Models/Ships/Carrier",
             {{0.5f, 0.08f},
              {0.7f, 0.3f},
              {0.72f, 0.6f},
              {0.86f, 0.72f},
              {0.84f, 0.82f},
              {0.62f, 0.8f},
              {0.56f, 0.92f},
              {0.44f, 0.92f},
              {0.38f, 0.8f},
              {0.16f, 0.82f},
              {0.14f, 0.72f},
              {0.28f, 0.6f},
              {0.3f, 0.3f}},
             {{0.5f, 0.1f},
              {0.68f, 0.31f},
              {0.7f, 0.62f},
              {0.56f, 0.92f},
              {0.44f, 0.92f},
              {0.3f, 0.62f},
              {0.32f, 0.31f}},
             {0.45f, 0.94f}),
    };
}

}  // namespace looks
