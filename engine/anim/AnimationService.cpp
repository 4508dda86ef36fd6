#include "engine/anim/AnimationService.h"

#include <cassert>

#include "engine/anim/Animator.h"

namespace engine {

AnimationService::~AnimationService() {
    for (Animator* animator : animators_) {
        if (animator) {
            animator->serviceSlot_ = -1;
        }
    }
}

void AnimationService::enlist(Animator& animator) {
    assert(animator.serviceSlot_ < 0);
    animator.serviceSlot_ = static_cast<int>(animators_.size());
    animators_.push_back(&animator);
}

void AnimationService::delist(Animator& animator) {
    if (animator.serviceSlot_ < 0) {
        return;
    }
    const auto slot = static_cast<size_t>(animator.serviceSlot_);
    animator.serviceSlot_ = -1;
    if (advancing_) {
        animators_[slot] = nullptr;
        ++holes_;
        return;
    }
    // The last one moves into the hole; when it is the one leaving, its
    // slot must stay cleared.
    if (slot + 1 < animators_.size()) {
        animators_[slot] = animators_.back();
        animators_[slot]->serviceSlot_ = static_cast<int>(slot);
    }
    animators_.pop_back();
}

void AnimationService::animate(float seconds) {
    advancing_ = true;
    // Animators enabled by an event wait for the next frame.
    const size_t count = animators_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Animator* animator = animators_[i]) {
            animator->advance(seconds);
        }
    }
    advancing_ = false;
    if (holes_ > 0) {
        std::erase(animators_, nullptr);
        for (size_t i = 0; i < animators_.size(); ++i) {
            animators_[i]->serviceSlot_ = static_cast<int>(i);
        }
        holes_ = 0;
    }
}

}  // namespace engine
