#pragma once

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Pictures of the next drawn frame that game code asks for (a saved
// sandbox's thumbnail). The loop that draws the frames serves them: after
// drawing one it hands what was asked to a ScreenshotQueue, which reads the
// frame back and writes it off the frame's thread. A run that draws no
// frames serves none.
class FramePictures {
public:
    struct Request {
        std::filesystem::path path;
        std::function<void(bool written)> done;
    };

    // Asks for a picture of the next frame drawn, written to `path`; `done`
    // is told on the frame's thread whether it was written. False, and
    // nothing is kept, when no loop draws frames.
    bool ask(std::filesystem::path path, std::function<void(bool written)> done = {}) {
        if (!served_) {
            return false;
        }
        asked_.push_back({std::move(path), std::move(done)});
        return true;
    }

    // The drawing loop's: whether it serves the requests, and the requests
    // since it last took them.
    void setServed(bool served) { served_ = served; }
    std::vector<Request> take() { return std::exchange(asked_, {}); }

private:
    bool served_ = false;
    std::vector<Request> asked_;
};

}  // namespace engine
