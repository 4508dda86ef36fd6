// Writes the seed corpus of fuzz-sandbox-file into FOLDER: bodies of
// sandboxes the game writes (the fuzzer also reads each input as a body),
// and whole files, a good one and a cut one.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/sandbox/SandboxFile.h"

namespace {

void Write(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    // Binary mode keeps line breaks as they are.
    std::ofstream(path, std::ios::binary) << bytes;
}

game::SandboxFile Sample() {
    game::SandboxFile file;
    // Holds both multi-byte characters and a space.
    file.name = "基地 one";
    file.savedAt = 1798761600;
    file.sandbox.fighting = true;
    file.sandbox.character = {.place = 1,
                              .position = {250.0f, 143.0f, 475.0f},
                              .yaw = -90.5f,
                              .pitch = 12.25f,
                              .hand = 1,
                              .mainWeapon = 3,
                              .otherWeapon = 9,
                              .fuel = 4.5f};
    const game::ITEM_TYPE kinds[] = {game::ITEM_TYPE::PAPER, game::ITEM_TYPE::ENEMIES,
                                     game::ITEM_TYPE::ALLIES, game::ITEM_TYPE::SHIPS,
                                     game::ITEM_TYPE::CONSTRUCTION};
    int n = 0;
    for (const game::ITEM_TYPE kind : kinds) {
        // Values vary with n so that the objects differ. The fifth, with n = 4, has index 1,
        // position (6, 0, -8), health 70 and is burning. The rotation has unit length.
        file.sandbox.objects.push_back({.type = kind,
                                        .index = n % 3,
                                        .position = {1.5f * n, 0.0f, -2.0f * n},
                                        .rotation = {0.7071068f, 0.0f, 0.7071068f, 0.0f},
                                        .side = kind,
                                        .health = 100.0f - 7.5f * n,
                                        .burning = n % 2 == 0});
        ++n;
    }
    return file;
}

// Drops the first line, the header. Without a line break, npos + 1 wraps to 0 and the whole text
// comes back.
std::string BodyOf(const std::string& file) {
    return file.substr(file.find('\n') + 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz-sandbox-seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::string full = game::EncodeSandbox(Sample());
    const std::string empty = game::EncodeSandbox({});
    Write(folder / "full.sandbox", full);
    Write(folder / "empty.sandbox", empty);
    // Cut by byte count, so the text may stop in the middle of a line.
    Write(folder / "cut.sandbox", full.substr(0, full.size() / 2));
    // Bodies are stored without a header because the fuzzer seals each input itself, which lets
    // changed lines get past the checksum.
    Write(folder / "full-body.txt", BodyOf(full));
    Write(folder / "empty-body.txt", BodyOf(empty));
    std::string unknown = BodyOf(full);
    // An object of a kind the sample does not use. It is added to the body rather than the full
    // file, whose header was made for the body without this line.
    unknown +=
        "object VEHICLES 0 position 0 0 0 rotation 1 0 0 0 hull 0 0 0 1 0 0 0 side "
        "VEHICLES health 1 burning 0\n";
    Write(folder / "unknown-kind-body.txt", unknown);
    return 0;
}
