#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/anim/AnimationPoseLibrary.h"
#include "engine/core/Math.h"
#include "engine/scene/EngineSystem.h"

namespace engine {

class Animator;

// Advances every enabled Animator once a frame, in the animate phase, with
// the frame's game time (so a time scale of 0 holds every pose), and keeps
// the library of poses their states name. Figures far from the view, or out
// of sight behind it, take their pose every other frame, each on its own
// turn; their states, fades and events run every frame all the same.
class AnimationService : public EngineSystem {
public:
    // Where the scene is seen from: the eye and the way it looks.
    struct View {
        Vec3 eye;
        Vec3 forward;
    };

    AnimationService() = default;
    ~AnimationService() override;
    AnimationService(const AnimationService&) = delete;
    AnimationService& operator=(const AnimationService&) = delete;

    AnimationPoseLibrary& poses() { return poses_; }
    const AnimationPoseLibrary& poses() const { return poses_; }
    size_t animatorCount() const { return animators_.size() - holes_; }

    // The view of the coming frames; without one every figure is posed
    // every frame.
    void setView(std::optional<View> view) { view_ = view; }

    void animate(float seconds) override;

private:
    friend class Animator;
    void enlist(Animator& animator);
    void delist(Animator& animator);
    // Whether the animator in `slot` takes its pose this frame.
    bool posesNow(const Animator& animator, size_t slot) const;

    AnimationPoseLibrary poses_;
    // Animators switched off during a frame leave a hole, closed after it.
    std::vector<Animator*> animators_;
    size_t holes_ = 0;
    bool advancing_ = false;
    std::optional<View> view_;
    uint64_t frame_ = 0;
};

}  // namespace engine
