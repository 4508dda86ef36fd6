// Writes the game's models as binary glTF files under the folder given, by
// their resource paths, from the same descriptions as their pictures. The
// build runs it, so the game ships no binary models.
#include <filesystem>
#include <iostream>
#include <system_error>
#include <vector>

#include "looks/FigureLooks.h"
#include "looks/GearLooks.h"
#include "looks/ShipLooks.h"
#include "tools/models/FigureGlbWriter.h"
#include "tools/models/GlbWriter.h"

namespace {

// Writes each description with `write` to its model's file under `root`;
// the number that could not be written, each said on the error stream.
template <class Description, class Writer>
int writeEach(const std::filesystem::path& root, const std::vector<Description>& descriptions,
              Writer write) {
    int failures = 0;
    for (const Description& description : descriptions) {
        const std::filesystem::path file = root / (description.model + ".glb");
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        const std::string problem =
            error ? "cannot make " + file.parent_path().string() : write(description, file);
        if (!problem.empty()) {
            std::cerr << "model-tool: " << description.model << ": " << problem << "\n";
            ++failures;
        }
    }
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: model-tool OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    int failures = 0;
    failures += writeEach(root, looks::shipLooks(), models::writeGlb);
    failures += writeEach(root, looks::gearLooks(), models::writeGlb);
    failures += writeEach(root, looks::figureLooks(), models::writeFigureGlb);
    return failures == 0 ? 0 : 1;
}
