/*
 * Feeds hand-built SDL events to an SdlInput and checks what the engine's Input then reports as
 * keys, axes, text, pointers and rumble. The fixture's helpers each fill in one event and pass it
 * on with a fixed window and drawable size, so expected positions can be worked out by hand.
 * SdlInput writes into the engine's own Input, so a test feeds events, steps a frame where the
 * reading needs one, and reads back. The gamepad tests go through SDL's real event queue with
 * virtual joysticks, because pads come and go by SDL's device events.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/SdlInput.h"
#include "tests/support/EngineTest.h"

namespace testing_support {
namespace {

using engine::Input;
using engine::Key;
using engine::PointerInput;
using engine::Vec2;
using Phase = PointerInput::Phase;

// A window of 200x100 points drawn at twice the density: 400x200 pixels.
constexpr glm::ivec2 kWindow{200, 100};
constexpr glm::ivec2 kDrawable{400, 200};

class SdlInputTest : public EngineTest {
protected:
    Input& input() { return engine().input(); }
    // Both sizes go with each event: SDL gives the mouse in window points and fingers as
    // fractions, while the expected positions are in pixels.
    void Feed(const SDL_Event& event) { sdl.handle(event, kWindow, kDrawable); }

    // Key(...) in a test calls this method, while Key::W still names the engine's type, because a
    // name before :: is looked up without regard to functions.
    void Key(SDL_EventType type, SDL_Scancode scancode, bool repeat = false) {
        SDL_Event event{};
        event.key.type = type;
        event.key.keysym.scancode = scancode;
        event.key.repeat = repeat ? 1 : 0;
        Feed(event);
    }
    // `button` is ignored for motion. A motion event is sent without its held-button state, so
    // whether it becomes a Move depends on the button events fed before it.
    void Mouse(SDL_EventType type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        // Motion and button events keep these fields in different members.
        const auto place = [&](auto& mouse) {
            mouse.type = type;
            mouse.which = which;
            mouse.x = x;
            mouse.y = y;
        };
        if (type == SDL_MOUSEMOTION) {
            place(event.motion);
        } else {
            place(event.button);
            event.button.button = button;
        }
        Feed(event);
    }
    // Positions are fractions of the window measured from the upper left. The default device is an
    // ordinary touch device, not SDL_MOUSE_TOUCHID.
    void Finger(SDL_EventType type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.touchId = device;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Feed(event);
    }
    // A comparable copy of the fields under test, so that a whole sequence can be checked in order
    // with one EXPECT_EQ.
    struct Seen {
        int32_t id;
        Phase phase;
        Vec2 position;
        bool operator==(const Seen&) const = default;
    };
    // The tests that call this never step a frame, so the list holds the entire sequence they fed,
    // in order.
    std::vector<Seen> Pointers() {
        std::vector<Seen> seen;
        for (const PointerInput& p : engine().input().pointerInputs()) {
            seen.push_back({p.pointerId, p.phase, p.position});
        }
        return seen;
    }

    // Bound to the Input of the base fixture's engine; as a member it is destroyed before that
    // base.
    engine::SdlInput sdl{engine().input()};
};

TEST_F(SdlInputTest, KeysArriveByPositionAndRepeatsAreIgnored) {
    Key(SDL_KEYDOWN, SDL_SCANCODE_W);
    Key(SDL_KEYDOWN, SDL_SCANCODE_W, true);
    // SDL numbers the digit scancodes 1 to 9 and then 0, so 0 needs checking apart from the
    // others.
    Key(SDL_KEYDOWN, SDL_SCANCODE_0);
    Key(SDL_KEYDOWN, SDL_SCANCODE_F12);
    Key(SDL_KEYDOWN, SDL_SCANCODE_KP_9);  // not a key the game reads
    Step();
    EXPECT_TRUE(input().isKeyDown(Key::W));
    EXPECT_TRUE(input().isKeyDown(Key::Digit0));
    EXPECT_TRUE(input().isKeyDown(Key::F12));
    EXPECT_GT(input().axis("Vertical"), 0.0f);
    // No Step follows: the release must show as soon as the event is handled.
    Key(SDL_KEYUP, SDL_SCANCODE_W);
    EXPECT_FALSE(input().isKeyDown(Key::W));
}

// Committed text and the IME's composition arrive as they are, in UTF-8;
// a commit ends the composition.
TEST_F(SdlInputTest, TextAndTheCompositionArriveInUtf8) {
    input().startTextInput();
    SDL_Event editing{};
    editing.edit.type = SDL_TEXTEDITING;
    SDL_strlcpy(editing.edit.text, "bing", sizeof editing.edit.text);
    Feed(editing);
    EXPECT_EQ(input().composition(), "bing");
    SDL_Event committed{};
    committed.text.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array of bytes; this one character takes three of them
    // in UTF-8, plus the terminator.
    SDL_strlcpy(committed.text.text, "兵", sizeof committed.text.text);
    Feed(committed);
    // As the engine's frame reads it.
    input().beginFrame(0.0f);
    EXPECT_EQ(input().typedText(), "兵");
    EXPECT_EQ(input().composition(), "");
    input().stopTextInput();
}

// Checks the ends of the letter and digit runs, where a mapping by offset would slip, and that the
// left and right Control keys stay apart.
TEST_F(SdlInputTest, ScancodesMapOntoTheirKeys) {
    EXPECT_EQ(engine::keyFromScancode(SDL_SCANCODE_A), Key::A);
    EXPECT_EQ(engine::keyFromScancode(SDL_SCANCODE_Z), Key::Z);
    EXPECT_EQ(engine::keyFromScancode(SDL_SCANCODE_1), Key::Digit1);
    EXPECT_EQ(engine::keyFromScancode(SDL_SCANCODE_9), Key::Digit9);
    EXPECT_EQ(engine::keyFromScancode(SDL_SCANCODE_F1), Key::F1);
    EXPECT_EQ(engine::keyFromScancode(SDL_SCANCODE_DELETE), Key::Delete);
    EXPECT_EQ(engine::keyFromScancode(SDL_SCANCODE_LCTRL), Key::LeftControl);
    EXPECT_EQ(engine::keyFromScancode(SDL_SCANCODE_RCTRL), Key::RightControl);
}

// Points to pixels, origin from the upper left to the lower left.
TEST_F(SdlInputTest, MouseIsPointerMinusOneInPixelsFromTheLowerLeft) {
    Mouse(SDL_MOUSEMOTION, 5, 5);  // no button held: not a pointer
    Mouse(SDL_MOUSEBUTTONDOWN, 0, 99);
    Mouse(SDL_MOUSEMOTION, 100, 50);
    Mouse(SDL_MOUSEBUTTONUP, 199, 0);
    // A point is taken at its centre, then scaled by 2 and flipped: (0, 99) becomes x = 0.5 * 2 =
    // 1 and y = 200 - 99.5 * 2 = 1, and (100, 50) becomes (201, 99).
    EXPECT_EQ(Pointers(), (std::vector<Seen>{{-1, Phase::Down, {1, 1}},
                                             {-1, Phase::Move, {201, 99}},
                                             {-1, Phase::Up, {399, 199}}}));
}

// The right button is pointer -2, held and dragged beside the left one; the
// middle button is no pointer.
TEST_F(SdlInputTest, TheRightButtonIsAPointerOfItsOwn) {
    Mouse(SDL_MOUSEBUTTONDOWN, 0, 99, 0, SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONDOWN, 0, 99, 0, SDL_BUTTON_MIDDLE);
    // Just the right button counts as held here, so this motion yields one Move, for pointer -2.
    Mouse(SDL_MOUSEMOTION, 100, 50);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    Mouse(SDL_MOUSEBUTTONUP, 100, 50, 0, SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEMOTION, 199, 0);
    // The left button is still down. Its Up carries no position of its own and takes the last one
    // seen, (399, 199).
    sdl.releaseAll();
    EXPECT_EQ(Pointers(), (std::vector<Seen>{{-2, Phase::Down, {1, 1}},
                                             {-2, Phase::Move, {201, 99}},
                                             {-1, Phase::Down, {201, 99}},
                                             {-2, Phase::Up, {201, 99}},
                                             {-1, Phase::Move, {399, 199}},
                                             {-1, Phase::Up, {399, 199}}}));
}

TEST_F(SdlInputTest, FingersGetTheirOwnIdsAtOnce) {
    Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.0f);
    Finger(SDL_FINGERDOWN, 2002, 0.5f, 1.0f);
    Finger(SDL_FINGERMOTION, 1001, 0.75f, 0.5f);
    // The id is free again as soon as the finger lifts, even within one frame, so id 0 can go
    // Down, Up and Down in one list.
    Finger(SDL_FINGERUP, 1001, 0.75f, 0.5f);
    Finger(SDL_FINGERDOWN, 3003, 0.0f, 0.5f);  // takes the freed id 0
    Finger(SDL_FINGERUP, 2002, 0.5f, 1.0f);
    // Fractions scale straight to the 400x200 drawable without the mouse's half-point shift:
    // (0.25, 0.0) becomes (100, 200) and (0.5, 1.0) becomes (200, 0).
    EXPECT_EQ(Pointers(), (std::vector<Seen>{{0, Phase::Down, {100, 200}},
                                             {1, Phase::Down, {200, 0}},
                                             {0, Phase::Move, {300, 100}},
                                             {0, Phase::Up, {300, 100}},
                                             {0, Phase::Down, {0, 100}},
                                             {1, Phase::Up, {200, 0}}}));
}

// SDL makes mouse events from touches and touches from the mouse; each
// reaches the game only once, as what it really was.
TEST_F(SdlInputTest, SynthesizedEventsDoNotDoubleUp) {
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    // The mouse copy of the touch above, at the same spot: (0.5, 0.5) of 200x100 points. SDL marks
    // it by its mouse id, and it must be dropped.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_TOUCH_MOUSEID);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    // The reverse case: (0.05, 0.1) is point (10, 10), the click above sent again as a touch.
    Finger(SDL_FINGERDOWN, 2, 0.05f, 0.1f, SDL_MOUSE_TOUCHID);
    const auto seen = Pointers();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].id, 0);
    EXPECT_EQ(seen[1].id, -1);
}

TEST_F(SdlInputTest, LosingFocusLetsGoOfEverything) {
    Key(SDL_KEYDOWN, SDL_SCANCODE_D);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    // The matching releases may never arrive once focus is gone, so without this call the key,
    // button and finger would stay held.
    sdl.releaseAll();
    EXPECT_FALSE(input().isKeyDown(Key::D));
    const auto seen = Pointers();
    ASSERT_EQ(seen.size(), 4u);
    // The first two entries are the Downs. The Ups follow with the mouse before the finger, each
    // at its last position: (10, 10) is pixel (21, 179).
    EXPECT_EQ(seen[2], (Seen{-1, Phase::Up, {21, 179}}));
    EXPECT_EQ(seen[3], (Seen{0, Phase::Up, {200, 100}}));
}

// A virtual pad stands in for a real one: plugged in, pushed, pulled out.
TEST_F(SdlInputTest, GamePadLeftStickDrivesTheAxesAndHotPlugs) {
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    const int device = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    // The update makes SDL read the virtual pad's state and queue its changes; the loop then hands
    // everything queued to SdlInput.
    auto pump = [this] {
        SDL_GameControllerUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            Feed(event);
        }
    };
    pump();
    ASSERT_EQ(sdl.openControllers(), 1u);

    // SDL finds a joystick by instance id only while it is open, so this relies on SdlInput having
    // opened the pad during the pump above.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    // SDL's stick Y grows downwards, so pushing away is negative and has to be turned round to
    // give +1 on "Vertical".
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32767);
    pump();
    Step();
    EXPECT_FLOAT_EQ(input().axis("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(input().axis("Vertical"), 1.0f) << "pushed away is up";

    SDL_JoystickDetachVirtual(device);
    pump();
    EXPECT_EQ(sdl.openControllers(), 0u);
    // Read without a Step in between: the removal itself must clear the axis, or the pad's last
    // push would go on steering.
    EXPECT_FLOAT_EQ(input().axis("Horizontal"), 0.0f);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// A virtual pad with motors: a rumble asked of Input reaches it through the
// motor SdlInput installs; without SdlInput the request only counts.
TEST_F(SdlInputTest, RumbleReachesAPadWithMotors) {
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    // Written to by the driver callback through `userdata`, so it has to outlive the virtual
    // device, which is detached before the test ends.
    struct Motors {
        int calls = 0;
        Uint16 low = 0;
    } motors;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.userdata = &motors;
    // SDL takes a plain C function pointer, so the lambda captures nothing and reaches the
    // counters through `userdata`. Returning 0 reports success.
    desc.Rumble = [](void* userdata, Uint16 low, Uint16) {
        auto* seen = static_cast<Motors*>(userdata);
        ++seen->calls;
        seen->low = low;
        return 0;
    };
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Feed(event);
    }
    ASSERT_EQ(sdl.openControllers(), 1u);

    input().rumble(0.5f, 0.2f);
    EXPECT_EQ(motors.calls, 1);
    // Half of the 16-bit range is 32767.5, so the tolerance of 1 accepts rounding either way.
    EXPECT_NEAR(motors.low, 0x7FFF, 1);
    EXPECT_EQ(input().rumbleRequests(), 1u);

    SDL_JoystickDetachVirtual(device);
    while (SDL_PollEvent(&event)) {
        Feed(event);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

TEST(InputRumbleTest, WithoutAMotorARumbleOnlyCounts) {
    engine::Input input;
    input.rumble(1.0f, 0.3f);
    // Values out of the ordinary range still count as a request.
    input.rumble(2.0f, -1.0f);
    EXPECT_EQ(input.rumbleRequests(), 2u);
}

}  // namespace
}  // namespace testing_support
