#include "engine/render/FramePresenter.h"

namespace engine {

void FramePresenter::render() {
    showPending();
    // The renderer, next in the engine's list, draws the frame this one
    // shows in the next tick.
    pending_ = true;
}

void FramePresenter::showPending() {
    if (pending_) {
        pending_ = false;
        show_();
    }
}

}  // namespace engine
