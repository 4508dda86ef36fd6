#include <csignal>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const app::ParseResult parsed = app::parseCommandLine(arguments);
    if (!parsed.options) {
        std::cerr << "space-sandbox: " << parsed.error << "\n\n" << app::usageText();
        return 2;
    }
    const app::Options& options = *parsed.options;
    if (options.help) {
        std::cout << app::usageText();
        return 0;
    }
    if (options.logFile && !engine::Log::openFile(*options.logFile)) {
        return 1;
    }

    std::signal(SIGINT, [](int) { app::requestStop(); });
    std::signal(SIGTERM, [](int) { app::requestStop(); });

    // SDL is left running to the end of the process on purpose: the GL
    // driver stays loaded (see GlWindow), and exiting frees the rest.
    return app::runGame(options);
}
