#include "engine/anim/AnimationService.h"

#include <cassert>
#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"

namespace engine {
namespace {

// Within this distance of the eye (metres) a figure is posed every frame
// wherever it stands, so that a camera turning quickly or a shadow cast
// from behind shows nothing late; in front of the eye, up to the far one.
constexpr float kNearFigures = 10.0f;
constexpr float kFarFigures = 40.0f;
// An object this far behind the eye's plane is out of sight, however tall
// the figure on it.
constexpr float kBehindEye = 4.0f;

}  // namespace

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

bool AnimationService::posesNow(const Animator& animator, size_t slot) const {
    if (!view_) {
        return true;
    }
    const Vec3 offset = animator.transform().position() - view_->eye;
    const float distanceSquared = glm::dot(offset, offset);
    if (distanceSquared <= kNearFigures * kNearFigures) {
        return true;
    }
    const bool inSight = glm::dot(offset, view_->forward) >= -kBehindEye;
    if (inSight && distanceSquared <= kFarFigures * kFarFigures) {
        return true;
    }
    // Half of the others one frame, half the next.
    return (frame_ + slot) % 2 == 0;
}

void AnimationService::animate(float seconds) {
    advancing_ = true;
    ++frame_;
    // Animators enabled by an event wait for the next frame.
    const size_t count = animators_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Animator* animator = animators_[i]) {
            animator->advance(seconds, posesNow(*animator, i));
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
