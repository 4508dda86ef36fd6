#pragma once

#include <vector>

#include "engine/anim/AnimationPoseLibrary.h"
#include "engine/scene/EngineSystem.h"

namespace engine {

class Animator;

// Advances every enabled Animator once a frame, in the animate phase, with
// the frame's game time (so a time scale of 0 holds every pose), and keeps
// the library of poses their states name.
class AnimationService : public EngineSystem {
public:
    AnimationService() = default;
    ~AnimationService() override;
    AnimationService(const AnimationService&) = delete;
    AnimationService& operator=(const AnimationService&) = delete;

    AnimationPoseLibrary& poses() { return poses_; }
    const AnimationPoseLibrary& poses() const { return poses_; }
    size_t animatorCount() const { return animators_.size() - holes_; }

    void animate(float seconds) override;

private:
    friend class Animator;
    void enlist(Animator& animator);
    void delist(Animator& animator);

    AnimationPoseLibrary poses_;
    // Animators switched off during a frame leave a hole, closed after it.
    std::vector<Animator*> animators_;
    size_t holes_ = 0;
    bool advancing_ = false;
};

}  // namespace engine
