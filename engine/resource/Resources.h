#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Packaged resources, found by a path without extension ("My/lang" is
// My/lang.txt, "My/Textrues/8" is My/Textrues/8.png) under the asset roots.
class Resources {
public:
    // The packaged assets: share/space-sandbox/assets beside the folder of
    // the executable or game library that holds this code. That is bin/'s
    // (or lib/'s) neighbour in an installed tree, wherever it was moved; the
    // build tree lays its executables (app/, tests/, bench/), the game
    // library (lib/) and a copy of the assets out the same way. Logs when
    // that folder is missing.
    static std::vector<std::filesystem::path> defaultRoots();

    // Replaces the roots (tests point them at their own folders).
    static void setRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& roots();

    // The file of `resourcePath` with `extension` (".png") under the first
    // root that has it. A path that leaves its root ("..", absolute) is none.
    static std::optional<std::filesystem::path> find(std::string_view resourcePath,
                                                     std::string_view extension);

    // The whole text of the resource "<resourcePath>.txt", bytes as stored;
    // none with a log line when it is missing or unreadable.
    static std::optional<std::string> loadText(std::string_view resourcePath);
};

}  // namespace engine
