#pragma once

namespace engine {

// Whether the run should end, and whether its window has the player's
// attention: game code asks through its world's services, the application's
// main loop reads the one and sets the other.
class RunState {
public:
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // False while the window is in the background (a phone's app left for
    // another), when the system may end the run without a word.
    void setFocused(bool focused) { focused_ = focused; }
    bool focused() const { return focused_; }

private:
    bool quitRequested_ = false;
    bool focused_ = true;
};

}  // namespace engine
