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
    // cannot be decoded (and asked again, it is looked for again).
    static SpriteRef load(std::string_view resourcePath);

    // Every sprite in the resource folder `folder` and below it, decoded and
    // named as load names them (the first root that has a path wins), but
    // kept nowhere. It touches no state, so a scene's background load can
    // decode what its build will draw; a broken file is left out, with a line.
    static std::vector<SpriteRef> decodeFolder(std::string_view folder);
    // Keeps `sprite`, decoded off the main thread, as its name's sprite
    // unless the library has one by that name already.
    static void keep(SpriteRef sprite);

    // Frees the sprites nobody holds any more (only this library does) and
    // gives how many; a later load decodes them afresh. A scene change calls
    // it once the old scene is gone.
    static size_t releaseUnused();

    // Forgets every loaded sprite (tests that change the asset roots).
    static void clear();

private:
    static std::unordered_map<std::string, SpriteRef>& cache();
    // Decodes the PNG `file` as the sprite `name`; none, with a line, when it
    // cannot be decoded. Safe on any thread.
    static SpriteRef decode(const std::string& name, const std::filesystem::path& file);
};

}  // namespace engine
