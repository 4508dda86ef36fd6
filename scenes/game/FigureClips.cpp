#include "scenes/game/FigureClips.h"

#include <set>
#include <string>

#include "engine/anim/AnimationPoseLibrary.h"
#include "engine/anim/AnimationService.h"
#include "engine/render/ModelFile.h"
#include "engine/scene/Services.h"
#include "engine/scene/World.h"

namespace scenes {

namespace {

// The clip names a world's animators already have from figure files.
struct ClipsFromFiles {
    std::set<std::string> names;
};

}  // namespace

engine::AnimationPose poseOfClip(const engine::Model& model, const engine::ModelClip& clip) {
    const float toShare = clip.seconds > 0.0f ? 1.0f / clip.seconds : 0.0f;
    std::vector<engine::PoseChannel> channels;
    for (const engine::ModelClip::Track& track : clip.tracks) {
        const engine::ModelPart* rest = model.findPath(track.path);
        if (!rest) {
            continue;
        }
        engine::PoseChannel channel{.path = track.path, .curve = engine::PoseCurve::Keys};
        const engine::Quat undoRest = glm::inverse(rest->rotation);
        for (size_t key = 0; key < track.rotations.size(); ++key) {
            channel.rotationTimes.push_back(track.rotationTimes[key] * toShare);
            channel.rotationKeys.push_back(undoRest * track.rotations[key]);
        }
        for (size_t key = 0; key < track.positions.size(); ++key) {
            channel.positionTimes.push_back(track.positionTimes[key] * toShare);
            channel.positionKeys.push_back(track.positions[key] - rest->position);
        }
        channels.push_back(std::move(channel));
    }
    std::vector<engine::AnimationEvent> events;
    for (const engine::ModelClip::Event& event : clip.events) {
        events.push_back({.time = event.time * toShare, .operation = event.operation});
    }
    return engine::AnimationPose(clip.name, std::move(channels), std::move(events));
}

void addFigureClips(engine::World& world, const engine::Model& model) {
    std::set<std::string>& taken = world.services().owned<ClipsFromFiles>().names;
    engine::AnimationPoseLibrary& poses = world.services().get<engine::AnimationService>().poses();
    for (const engine::ModelClip& clip : model.clips) {
        if (taken.insert(clip.name).second) {
            poses.add(poseOfClip(model, clip));
        }
    }
}

}  // namespace scenes
