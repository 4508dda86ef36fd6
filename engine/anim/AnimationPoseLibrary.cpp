/*
 * Keeps the poses in a flat list searched by name and hands them out as shared pointers, so a
 * replaced pose lives on for whoever still holds it.
 */
#include "engine/anim/AnimationPoseLibrary.h"

#include <algorithm>

namespace engine {

void AnimationPoseLibrary::add(AnimationPose pose) {
    auto shared = std::make_shared<const AnimationPose>(std::move(pose));
    const auto existing = std::find_if(poses_.begin(), poses_.end(),
                                       [&](const auto& p) { return p->name() == shared->name(); });
    if (existing != poses_.end()) {
        *existing = std::move(shared);
    } else {
        poses_.push_back(std::move(shared));
    }
    // Raised for a replacement too, which the size would not show.
    ++version_;
}

std::shared_ptr<const AnimationPose> AnimationPoseLibrary::find(std::string_view name) const {
    for (const auto& pose : poses_) {
        if (pose->name() == name) {
            return pose;
        }
    }
    return nullptr;
}

}  // namespace engine
