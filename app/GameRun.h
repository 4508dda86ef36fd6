#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "engine/host/Host.h"

namespace app {

// Runs the game from its first scene to the end of the run and gives the
// exit status. `host` stands in for the desktop one (an Android activity's).
int runGame(const Options& options, std::unique_ptr<engine::Host> host = nullptr);

// Ends a running game after its current frame; safe in a signal handler.
void requestStop();

}  // namespace app
