// Opens arbitrary bytes as the settings file: whatever the file holds, the
// store opens, takes writes, and finds them again after a reopen, because a
// damaged file is moved aside and replaced.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "fuzz/FuzzExpect.h"

namespace {

namespace fs = std::filesystem;

// One folder for the whole run, emptied before each input.
const fs::path& folder() {
    static const fs::path path = [] {
        std::string name = (fs::temp_directory_path() / "fuzz-settings-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) {
            std::perror("fuzz-settings-file: cannot make a temporary folder");
            std::abort();
        }
        return fs::path(name);
    }();
    return path;
}

void removeFolder() {
    std::error_code error;
    fs::remove_all(folder(), error);
}

void clear(const fs::path& path) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(path, error)) {
        fs::remove_all(entry.path(), error);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Nearly every input is a damaged file, and each says so in the log.
    engine::Log::setQuiet(true);
    // Made before the exit hook is registered, so the hook runs while the
    // folder's name still exists.
    folder();
    std::atexit(removeFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    clear(folder());
    const fs::path file = folder() / "settings.db";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        engine::KeyValueStore store(file);
        // Whatever the file held, reading must not fail; the values are arbitrary.
        (void)store.getInt("volume", -1);
        (void)store.getString("lang", "?");
        (void)store.hasKey("name");
        store.setInt("volume", 7);
        store.setString("lang", "en");
        store.deleteKey("name");
        fuzz::expect(store.getInt("volume") == 7, "a written integer reads back wrong");
        fuzz::expect(store.getString("lang") == "en", "a written string reads back wrong");
        fuzz::expect(!store.hasKey("name"), "a deleted key is still there");
    }
    engine::KeyValueStore reopened(file);
    fuzz::expect(reopened.getInt("volume") == 7, "an integer is lost after reopening");
    fuzz::expect(reopened.getString("lang") == "en", "a string is lost after reopening");
    fuzz::expect(!reopened.hasKey("name"), "a deleted key came back after reopening");
    return 0;
}
