/*
 * Turns resource paths into files under an ordered list of root folders. The list starts as the
 * assets folder located from the loaded module's own path, and setRoots() can replace it. find()
 * refuses paths that would leave a root and then tries the roots in turn; loadText() builds on it
 * to read a whole file.
 */
#include "engine/resource/Resources.h"

#include <dlfcn.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::vector<std::filesystem::path>& currentRoots() {
    // Filled on the first call, whichever function makes it, so even a first setRoots() runs
    // defaultRoots() and any logging it does.
    static std::vector<std::filesystem::path> roots = Resources::defaultRoots();
    return roots;
}

// A resource path names a file inside its root and nothing else.
bool staysInsideRoot(const std::filesystem::path& relative) {
    // Joining an absolute path to a root with operator/ would discard the root.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) {
        return false;
    }
    for (const auto& part : relative) {
        // Compares whole components: "a..b" passes, while "a/../b" is refused although it would
        // end inside the root.
        if (part == "..") {
            return false;
        }
    }
    return true;
}

// The file that holds this code: the executable, or the game library that an
// Android app (or the Java test host) loaded into its own process, where
// /proc/self/exe would name the JVM.
std::filesystem::path loadedModule() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&Resources::defaultRoots), &info) == 0 ||
        info.dli_fname == nullptr) {
        return {};
    }
    // Resolves symbolic links, so the assets are sought beside the real file. On failure the path
    // comes back empty, which defaultRoots() checks for.
    std::error_code error;
    return std::filesystem::canonical(info.dli_fname, error);
}

}  // namespace

std::vector<std::filesystem::path> Resources::defaultRoots() {
    const std::filesystem::path module = loadedModule();
    if (module.empty()) {
        Log::error("cannot tell where the game's code was loaded from, so there are no packaged assets");
        return {};
    }
    // For /opt/game/bin/app this is /opt/game/share/space-sandbox/assets.
    const std::filesystem::path root =
        module.parent_path().parent_path() / "share" / "space-sandbox" / "assets";
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        Log::error("no packaged assets in " + root.string());
    }
    // A missing folder is still returned as a root; lookups there simply find nothing.
    return {root};
}

void Resources::setRoots(std::vector<std::filesystem::path> roots) {
    currentRoots() = std::move(roots);
}

const std::vector<std::filesystem::path>& Resources::roots() {
    return currentRoots();
}

std::optional<std::filesystem::path> Resources::find(std::string_view resourcePath,
                                                     std::string_view extension) {
    const std::filesystem::path relative =
        std::filesystem::path(std::string(resourcePath) + std::string(extension));
    // The bare path is tested too, because an empty one plus ".txt" would make a non-empty file
    // name.
    if (resourcePath.empty() || !staysInsideRoot(relative)) {
        Log::error("resource \"" + std::string(resourcePath) +
                   "\" is not a path inside the assets");
        return std::nullopt;
    }
    for (const auto& root : currentRoots()) {
        std::error_code error;
        const auto candidate = root / relative;
        // The error code overload keeps a failed check from throwing; such a root counts as not
        // having the file.
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::loadText(std::string_view resourcePath) {
    const auto file = find(resourcePath, ".txt");
    if (!file) {
        Log::error("text resource \"" + std::string(resourcePath) + "\" is missing");
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in.is_open()) {
        Log::error("text resource \"" + std::string(resourcePath) + "\" could not be read");
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file sets only the stream's fail bit, so the result is an empty string and not
    // none.
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
