/*
 * Turns each glTF animation into a clip of position and rotation tracks and timed events. A
 * channel passes through checks on its node, property, sampler and keys, and its keys then join
 * the track of the node it moves, mirrored into the game's axes. Channels for one node share a
 * track, found by the node's path. Events come last, because their times are checked against the
 * length the channels gave the clip. The first thing that cannot be played throws a Refusal, so no
 * partial list comes back.
 */
#include "engine/render/ModelClips.h"

#include <algorithm>

#include "engine/render/GltfAccess.h"

namespace engine::gltf {

namespace {

// The reference points into clip.tracks and is good only until the next track is added, so take it
// afresh for each channel.
ModelClip::Track& trackFor(ModelClip& clip, const std::string& path) {
    for (ModelClip::Track& track : clip.tracks) {
        if (track.path == path) {
            return track;
        }
    }
    clip.tracks.push_back({.path = path});
    return clip.tracks.back();
}

// A sampler's key times: rising, none below zero.
std::vector<float> keyTimes(const tinygltf::Model& file, const tinygltf::AnimationSampler& sampler,
                            const std::string& clip) {
    std::vector<float> times =
        readFloats(file, sampler.input, TINYGLTF_TYPE_SCALAR, "key times of clip \"" + clip + "\"");
    // Once the list is sorted, checking the first time is enough to rule out negative ones. Equal
    // neighbours pass: 0, 0.5, 0.5, 1 is accepted.
    if (times.empty() || times.front() < 0.0f || !std::is_sorted(times.begin(), times.end())) {
        throw Refusal{"clip \"" + clip + "\" has key times that do not rise from zero on"};
    }
    return times;
}

// The calls of the animation's extras: "events", a list of {"time", "operation"}.
std::vector<ModelClip::Event> eventsOf(const tinygltf::Animation& animation, float seconds) {
    std::vector<ModelClip::Event> events;
    // Events are optional, so an animation without them gives an empty list. Once "events" is
    // there, a malformed entry refuses the file instead of being skipped.
    if (!animation.extras.IsObject() || !animation.extras.Has("events")) {
        return events;
    }
    const tinygltf::Value& list = animation.extras.Get("events");
    const std::string refused = "clip \"" + animation.name + "\" has an event without ";
    if (!list.IsArray()) {
        throw Refusal{refused + "a list to be in"};
    }
    for (size_t i = 0; i < list.ArrayLen(); ++i) {
        const tinygltf::Value& event = list.Get(static_cast<int>(i));
        if (!event.Has("time") || !event.Get("time").IsNumber() || !event.Has("operation") ||
            !event.Get("operation").IsString() ||
            event.Get("operation").Get<std::string>().empty()) {
            throw Refusal{refused + "a time and an operation"};
        }
        const auto time = static_cast<float>(event.Get("time").GetNumberAsDouble());
        // Both ends count as inside: in a clip of 2 seconds, events at 0 and at 2 are accepted and
        // one at 2.1 is refused.
        if (time < 0.0f || time > seconds) {
            throw Refusal{refused + "a time within the clip"};
        }
        events.push_back({time, event.Get("operation").Get<std::string>()});
    }
    return events;
}

ModelClip clipOf(const tinygltf::Model& file, const tinygltf::Animation& animation,
                 const std::vector<std::string>& paths) {
    ModelClip clip{.name = animation.name};
    if (clip.name.empty()) {
        throw Refusal{"a clip has no name"};
    }
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        // An empty path marks a node the scene walk did not name, so there is no part for the
        // track to move.
        if (channel.target_node < 0 || static_cast<size_t>(channel.target_node) >= paths.size() ||
            paths[static_cast<size_t>(channel.target_node)].empty()) {
            throw Refusal{"clip \"" + clip.name + "\" moves a node that is not in the scene"};
        }
        // Rotation and translation are the only properties taken; a channel for scale or morph
        // weights is refused below.
        const bool turns = channel.target_path == "rotation";
        if (!turns && channel.target_path != "translation") {
            throw Refusal{"clip \"" + clip.name + "\" animates " + channel.target_path +
                          ", which the game's clips do not"};
        }
        if (channel.sampler < 0 ||
            static_cast<size_t>(channel.sampler) >= animation.samplers.size()) {
            throw Refusal{"clip \"" + clip.name + "\" has a channel without its keys"};
        }
        const tinygltf::AnimationSampler& sampler =
            animation.samplers[static_cast<size_t>(channel.sampler)];
        if (sampler.interpolation != "LINEAR") {
            throw Refusal{"clip \"" + clip.name + "\" eases by " + sampler.interpolation +
                          " keys, not straight ones"};
        }
        std::vector<float> times = keyTimes(file, sampler, clip.name);
        const std::vector<float> values =
            readFloats(file, sampler.output, turns ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3,
                       "keys of clip \"" + clip.name + "\"");
        const size_t width = turns ? 4 : 3;
        // A rotation key is four floats and a translation key three, so 5 rotation keys need 20
        // values. The loop below indexes by this width and relies on the match.
        if (values.size() != times.size() * width) {
            throw Refusal{"clip \"" + clip.name + "\" has keys and key times that do not pair up"};
        }
        // The clip lasts as long as its longest channel: channels ending at 1.5 and 2 seconds give
        // 2. It must be read here, before `times` is moved away.
        clip.seconds = std::max(clip.seconds, times.back());
        ModelClip::Track& track = trackFor(clip, paths[static_cast<size_t>(channel.target_node)]);
        for (size_t key = 0; key < times.size(); ++key) {
            const float* v = values.data() + key * width;
            // Mirrored across X, as the reader mirrors the parts.
            if (turns) {
                // glTF stores a quaternion as x, y, z, w while this constructor takes w first. A
                // key of (0, 0.6, 0, 0.8) becomes w 0.8, y -0.6: the same angle, turned the other
                // way about Y.
                track.rotations.push_back(glm::normalize(Quat(v[3], v[0], -v[1], -v[2])));
            } else {
                track.positions.emplace_back(-v[0], v[1], v[2]);
            }
        }
        (turns ? track.rotationTimes : track.positionTimes) = std::move(times);
    }
    clip.events = eventsOf(animation, clip.seconds);
    return clip;
}

}  // namespace

// Clips keep the file's order. `paths` must already be filled in by the walk over the scene, or
// every channel would seem to move a node outside it.
std::vector<ModelClip> readClips(const tinygltf::Model& file,
                                 const std::vector<std::string>& paths) {
    std::vector<ModelClip> clips;
    for (const tinygltf::Animation& animation : file.animations) {
        clips.push_back(clipOf(file, animation, paths));
    }
    return clips;
}

}  // namespace engine::gltf
