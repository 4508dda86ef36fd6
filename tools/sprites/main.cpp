// Draws the game's sprites as PNG files under the folder given, by their
// resource paths. The build runs it, so the game ships no binary art.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "tools/sprites/GameSprites.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: sprite-tool OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    int failures = 0;
    for (const sprites::SpriteDefinition& sprite : sprites::gameSprites()) {
        const std::filesystem::path file = root / (sprite.resourcePath + ".png");
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        sprites::SpriteCanvas canvas(sprite.size);
        sprite.draw(canvas);
        if (error || !canvas.writePng(file)) {
            std::cerr << "sprite-tool: cannot write " << file.string() << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
