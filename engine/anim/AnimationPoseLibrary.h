#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPose.h"

namespace engine {

// The poses animator states can name, filled by the scene set-up. Adding a
// pose under a name that exists replaces it; animators pick up the change
// at their next frame.
class AnimationPoseLibrary {
public:
    void add(AnimationPose pose);
    // The pose by that name, or nullptr.
    std::shared_ptr<const AnimationPose> find(std::string_view name) const;
    size_t size() const { return poses_.size(); }
    // Changes whenever a pose is added or replaced.
    uint64_t version() const { return version_; }

private:
    std::vector<std::shared_ptr<const AnimationPose>> poses_;
    uint64_t version_ = 0;
};

}  // namespace engine
