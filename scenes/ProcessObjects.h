#pragma once

namespace engine {
class World;
}

namespace scenes {

// The object that carries RewardNode: the host sends "RewardSuccess" to it
// by this name.
inline constexpr const char* kRewardNodeObject = "RewardNode";

// The objects that live for the whole run, kept across scene loads: the
// settings store, the host bridge, the audio object, the reward node and
// the test panel. "Health" makes them at launch; a start in another scene
// makes them first. Made again while the first ones live, they are not
// duplicated.
void buildProcessObjects(engine::World& world);

}  // namespace scenes
