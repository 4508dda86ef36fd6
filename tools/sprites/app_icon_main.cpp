// Draws the game's desktop icon into a hicolor icon theme under the folder
// given: a PNG picture at each size menus ask for, and the SVG file.
#include <fstream>
#include <iostream>
#include <system_error>

#include "tools/sprites/AppIcon.h"

// Returns 2 for a wrong argument count, 1 if at least one file failed and 0 otherwise; a failed
// file does not stop the others.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: app-icon-tool OUTPUT_FOLDER ICON_NAME\n";
        return 2;
    }
    const std::filesystem::path theme = std::filesystem::path(argv[1]) / "hicolor";
    const std::string name = argv[2];
    const std::vector<sprites::IconShape> icon = sprites::appIcon();
    int failures = 0;
    // Makes the folder if needed and returns its path. The error code keeps a failure from
    // throwing; it then shows when the file inside cannot be written.
    const auto folder = [&](const std::string& size) {
        const std::filesystem::path apps = theme / size / "apps";
        std::error_code error;
        std::filesystem::create_directories(apps, error);
        return apps;
    };
    // The shapes are painted afresh at each size, not scaled from one picture; 48 goes to
    // hicolor/48x48/apps.
    for (const int size : {48, 64, 128, 256}) {
        const std::string pixels = std::to_string(size);
        const std::filesystem::path file = folder(pixels + "x" + pixels) / (name + ".png");
        sprites::SpriteCanvas canvas(size);
        sprites::paint(canvas, icon);
        if (!canvas.writePng(file)) {
            std::cerr << "app-icon-tool: cannot write " << file.string() << "\n";
            ++failures;
        }
    }
    const std::filesystem::path svg = folder("scalable") / (name + ".svg");
    std::ofstream out(svg);
    out << sprites::svgOf(icon);
    // A failed open or write leaves the stream in a failed state, so this one test after flushing
    // covers both.
    if (!out.flush()) {
        std::cerr << "app-icon-tool: cannot write " << svg.string() << "\n";
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
