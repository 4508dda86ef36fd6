// Writes the game's models as binary glTF files under the folder given, by
// their resource paths, from the same descriptions as their pictures. The
// build runs it, so the game ships no binary models.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <system_error>
#include <vector>

#include "tools/looks/GearLooks.h"
#include "tools/looks/ShipLooks.h"
#include "tools/models/GlbWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: model-tool OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    int failures = 0;
    std::vector<looks::Look> all = looks::shipLooks();
    std::ranges::move(looks::gearLooks(), std::back_inserter(all));
    for (const looks::Look& look : all) {
        const std::filesystem::path file = root / (look.model + ".glb");
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        const std::string problem =
            error ? "cannot make " + file.parent_path().string() : models::writeGlb(look, file);
        if (!problem.empty()) {
            std::cerr << "model-tool: " << look.model << ": " << problem << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
