#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/image/Sprite.h"

namespace engine {

// Sprites loaded by resource path ("My/Textrues/8" is My/Textrues/8.png in the
// assets), each decoded once per process.
class SpriteLibrary {
public:
    // The whole PNG as one sprite; none with a log line when it is missing or
    // cannot be decoded, and none without one when asked again before the
    // next releaseUnused (then it is looked for again).
    static SpriteRef load(std::string_view resourcePath);
    // A PNG file of the player's own (a saved picture), read afresh each
    // time and kept by nobody but the caller; none with a log line when it
    // cannot be read.
    static SpriteRef fromFile(const std::filesystem::path& file);
    // The resource paths of the sprites in the resource folder `folder` and
    // below it, under every root, sorted and each once, for loading ahead.
    static std::vector<std::string> namesIn(std::string_view folder);

    // Frees the sprites nobody holds any more (only this library does) and
    // gives how many; a later load decodes them afresh. A scene change calls
    // it once the old scene is gone.
    static size_t releaseUnused();

    // Forgets every loaded sprite (tests that change the asset roots).
    static void clear();

private:
    static std::unordered_map<std::string, SpriteRef>& cache();
};

}  // namespace engine
