#include "scenes/game/FigureClips.h"

#include <set>
#include <string>

#include "engine/anim/AnimationPoseLibrary.h"
#include "engine/anim/AnimationService.h"
#include "engine/render/ModelFile.h"
#include "engine/scene/Services.h"
#include "engine/scene/World.h"
#include "looks/FigureLooks.h"

namespace scenes {

namespace {

// The clip names a world's animators already have from figure files.
struct ClipsFromFiles {
    // Kept with the world's services, so the names are shared by the figures of one world and a
    // new world starts with none.
    std::set<std::string> names;
};

// The path below the figure's root of the part at `joint`, through its
// parents ("Body/RightArm/WeaponSocket"); empty for a joint the figure
// lacks.
std::string jointPath(const looks::FigureLook& look, const std::string& joint) {
    const int index = looks::jointIndex(look, joint);
    if (index < 0) {
        return {};
    }
    const looks::Joint& found = look.joints[static_cast<size_t>(index)];
    // The recursion ends at a joint whose parent isn't in the figure: the empty path returned for
    // that parent makes the joint's own name the start of the path.
    const std::string above = jointPath(look, found.parent);
    return above.empty() ? found.name : above + "/" + found.name;
}

engine::PoseCurve poseCurveOf(looks::Curve curve) {
    switch (curve) {
        case looks::Curve::Hold:
            return engine::PoseCurve::Hold;
        case looks::Curve::Ramp:
            return engine::PoseCurve::Ramp;
        case looks::Curve::Swing:
            return engine::PoseCurve::Swing;
        case looks::Curve::Cycle:
            return engine::PoseCurve::Cycle;
    }
    return engine::PoseCurve::Hold;
}

// `clip` of the described figure `look` as a pose: each motion as a channel
// of the part at its joint's path, with the clip's events.
engine::AnimationPose poseOfLookClip(const looks::FigureLook& look, const looks::Clip& clip) {
    std::vector<engine::PoseChannel> channels;
    for (const looks::Motion& motion : clip.motions) {
        std::string path = jointPath(look, motion.joint);
        // A motion for a joint the figure lacks is dropped, and the rest of the clip still plays.
        if (path.empty()) {
            continue;
        }
        channels.push_back({.path = std::move(path),
                            .curve = poseCurveOf(motion.curve),
                            .rotationFrom = motion.rotationFrom,
                            .rotationTo = motion.rotationTo,
                            .positionFrom = motion.positionFrom,
                            .positionTo = motion.positionTo,
                            .cycles = motion.cycles,
                            .phase = motion.phase});
    }
    std::vector<engine::AnimationEvent> events;
    for (const looks::ClipEvent& event : clip.events) {
        events.push_back({.time = event.at, .operation = event.operation});
    }
    return engine::AnimationPose(clip.name, std::move(channels), std::move(events));
}

}  // namespace

void addStandInClips(engine::AnimationPoseLibrary& poses) {
    // The suit's colour plays no part in the clips.
    const looks::FigureLook figure = looks::plainFigure(glm::vec4(1.0f));
    for (const looks::Clip& clip : figure.clips) {
        if (!poses.find(clip.name)) {
            poses.add(poseOfLookClip(figure, clip));
        }
    }
}

engine::AnimationPose poseOfClip(const engine::Model& model, const engine::ModelClip& clip) {
    // Turns seconds into shares of the clip: in a clip of 2 seconds the factor is 0.5, so a key at
    // 1.5 seconds lands at 0.75. A clip without length puts all its keys and events at 0 instead
    // of dividing by zero.
    const float toShare = clip.seconds > 0.0f ? 1.0f / clip.seconds : 0.0f;
    std::vector<engine::PoseChannel> channels;
    for (const engine::ModelClip::Track& track : clip.tracks) {
        // The part's own rest is needed to make the keys relative, so a track whose path isn't in
        // the model is skipped.
        const engine::ModelPart* rest = model.findPath(track.path);
        if (!rest) {
            continue;
        }
        engine::PoseChannel channel{.path = track.path, .curve = engine::PoseCurve::Keys};
        // Multiplied from the left, this leaves the turn to apply after the rest. About one axis,
        // a rest of 30 degrees and a key of 50 give 20.
        const engine::Quat undoRest = glm::inverse(rest->rotation);
        // Times and keys are parallel lists, so the track must have a time for each rotation;
        // positions below have their own times and may differ in number.
        for (size_t key = 0; key < track.rotations.size(); ++key) {
            channel.rotationTimes.push_back(track.rotationTimes[key] * toShare);
            channel.rotationKeys.push_back(undoRest * track.rotations[key]);
        }
        for (size_t key = 0; key < track.positions.size(); ++key) {
            channel.positionTimes.push_back(track.positionTimes[key] * toShare);
            // A shift in the parent's axes: a rest height of 1.0 and a key at 1.25 give 0.25.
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
        // The insert fails for a name already taken, so the first file to bring a clip keeps it,
        // and later figures with the same clips cause no fresh binding.
        if (taken.insert(clip.name).second) {
            poses.add(poseOfClip(model, clip));
        }
    }
}

}  // namespace scenes
