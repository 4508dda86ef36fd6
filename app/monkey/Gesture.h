#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {
class Input;
}

namespace app {

// One thing a player's finger or key does over a few frames: a tap, a hold
// or a drag through the pointer feed, or a key held down through the key
// feed. Each frame it feeds what changed, exactly as the platform would.
class Gesture {
public:
    // Down and up at `point`, one frame apart.
    static Gesture tap(int32_t pointerId, engine::Vec2 point);
    // Down at `point`, up there after `frames` frames.
    static Gesture hold(int32_t pointerId, engine::Vec2 point, int frames);
    // Down at `from`, moved evenly to `to` over `frames` frames, up there.
    static Gesture drag(int32_t pointerId, engine::Vec2 from, engine::Vec2 to, int frames);
    // The key down, up after `frames` frames.
    static Gesture key(engine::Key key, int frames);

    // Feeds this frame's part; true once the last part (the up) is fed.
    bool feed(engine::Input& input);

    bool usesPointer() const { return kind_ != Kind::Key; }
    int32_t pointerId() const { return pointerId_; }
    // "tap", "hold 12", "drag 30 by (120, -40)", "key F9 for 3".
    std::string describe() const;

private:
    enum class Kind { Tap, Hold, Drag, Key };
    Gesture(Kind kind, int32_t pointerId, engine::Vec2 from, engine::Vec2 to, int frames)
        : kind_(kind), pointerId_(pointerId), from_(from), to_(to), frames_(frames < 1 ? 1 : frames) {}

    Kind kind_;
    int32_t pointerId_ = 0;
    engine::Key key_ = engine::Key::Count;
    engine::Vec2 from_;
    engine::Vec2 to_;
    int frames_;
    int elapsed_ = 0;
};

// The key's name as a desktop labels it: "A", "1", "Space", "F9".
std::string keyName(engine::Key key);

}  // namespace app
