#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

// The test panel: hidden until F9 shows it (F9 again hides it); its buttons
// give the character a weapon, show a test toast, teleport the character
// to the four places of the world, reload the play scene and clear the
// stored data. Its object survives scene loads, so the panel is there in
// every scene after the first.
class CheatTool : public engine::Component {
public:
    // A place the panel teleports the character to, and the toast it shows there.
    struct Destination {
        engine::Vec3 position{0.0f};
        std::string toast;
    };

    // The panel F9 shows and hides.
    engine::Handle<engine::GameObject> panel;
    // The places by button index, as the world's set-up gives them.
    std::vector<Destination> places;

    // Ids up to 6 arm the character's main weapon, higher ones its other weapon.
    void Weapon_Cheat(int32_t id);
    void Message_Cheat();
    // Moves the character to the place of that index (0 to 3: the spawn
    // point, the space carrier, the planet interior, the space starship);
    // any other index moves nothing.
    void Position_Cheat(int32_t index);
    // Stores "Game" under "Scene" and opens the loader.
    void Reload();
    // Deletes every stored key.
    void ClearData();

protected:
    void awake() override;
    void update() override;

private:
    engine::Input* input = nullptr;
};

}  // namespace game
