#pragma once

namespace engine {

// Whether the run should end: game code asks through its world's services,
// the application's main loop reads it after each frame.
class RunState {
public:
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    bool quitRequested_ = false;
};

}  // namespace engine
