#pragma once

#include <functional>

#include "engine/scene/EngineSystem.h"

namespace engine {

// Shows each drawn frame one engine frame late, so that a software
// rasteriser's threads draw it while the main thread runs the next frame's
// simulation. Placed just before the renderer (which hands its draws to the
// driver at the end of its turn), its render hook shows the frame drawn in
// the tick before, right before the renderer draws over it. A frame thus
// appears when the next one has been simulated: one frame more from input
// to picture. The picture of the frame last drawn stays in the back buffer
// until then, so it may be read back (a screenshot) after the tick as
// before.
class FramePresenter : public EngineSystem {
public:
    // Shows the back buffer (a window's swap).
    using Show = std::function<void()>;

    explicit FramePresenter(Show show) : show_(std::move(show)) {}

    // Shows the frame drawn in the tick before, if there is one; the
    // renderer draws the next right after.
    void render() override;
    // Shows the frame drawn last, if it is still waiting: at the end of a
    // run, or before the renderer leaves the engine.
    void showPending();

private:
    Show show_;
    bool pending_ = false;
};

}  // namespace engine
