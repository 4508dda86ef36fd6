/*
 * Opens the window loop, starts the play scene and turns simple calls into SDL events. An event is
 * only queued when pushed; it takes effect once Run lets the loop go through frames.
 */
#include "tests/app/PlayWindowTest.h"

#include <atomic>

#include "engine/store/KeyValueStore.h"
#include "game/player/Character.h"
#include "scenes/GameScenes.h"
#include "tests/support/VirtualDisplay.h"

namespace testing_support {

void PlayWindowTest::SetUp() {
    ASSERT_TRUE(VirtualDisplay::shared().running()) << VirtualDisplay::shared().error();
    options.windowSize = kWindow;
    loop = app::WindowLoop::open(engine(), options, false);
    ASSERT_TRUE(loop);
    engine().store().setInt("Guide", 0);
    scenes::registerScenes(scenes());
    scenes::startGame(scenes(), world(), scenes().buildIndexOf("Game"));
    Run(10);
    // After ten frames the player's character must exist, as tests use it without checking.
    ASSERT_TRUE(game::Character::Instance.in(world().services()));
}

void PlayWindowTest::Run(long frames) {
    options.frames = frames;
    // Never set, so the run is ended by its frame count.
    const std::atomic<bool> stop{false};
    EXPECT_TRUE(loop->run(stop));
}

void PlayWindowTest::Push(SDL_Event event) {
    // SDL returns 1 only for an event really queued; 0 means it was filtered out.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PlayWindowTest::Key(Uint32 type, SDL_Scancode key) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = key;
    Push(event);
}

void PlayWindowTest::Mouse(Uint32 type, engine::Vec2 at) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = static_cast<Sint32>(at.x);
    // SDL counts y from the top: 60 from below becomes 180 - 60 = 120.
    event.button.y = static_cast<Sint32>(static_cast<float>(kWindow.y) - at.y);
    Push(event);
}

void PlayWindowTest::Finger(Uint32 type, engine::Vec2 at) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = 7;
    // Touch positions are fractions of the window, so y = 45 becomes 1 - 45 / 180 = 0.75.
    event.tfinger.x = at.x / static_cast<float>(kWindow.x);
    event.tfinger.y = 1.0f - at.y / static_cast<float>(kWindow.y);
    Push(event);
}

void PlayWindowTest::Focus(bool gained) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    Push(event);
}

}  // namespace testing_support
