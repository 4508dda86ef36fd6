#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "app/CommandLine.h"
#include "app/WindowLoop.h"
#include "engine/core/Math.h"
#include "tests/support/SceneTest.h"

namespace testing_support {

// The play scene in the game's window loop on a virtual display, with keys,
// the mouse, fingers and the window's focus fed as SDL events: each event
// pushed before a frame arrives in that frame, as the platform delivers it.
class PlayWindowTest : public SceneTest {
protected:
    static constexpr glm::ivec2 kWindow{320, 180};

    void SetUp() override;
    void Run(long frames);

    static void Push(SDL_Event event);
    static void Key(Uint32 type, SDL_Scancode key);
    // The left mouse button going down or up at `at`; this and Finger take
    // pixels from the lower left, as the interface counts them.
    static void Mouse(Uint32 type, engine::Vec2 at);
    // One finger of the touch screen.
    static void Finger(Uint32 type, engine::Vec2 at);
    static void Focus(bool gained);

    app::Options options;
    std::unique_ptr<app::WindowLoop> loop;
};

}  // namespace testing_support
