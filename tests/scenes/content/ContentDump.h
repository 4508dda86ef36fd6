#pragma once

#include <string>

namespace testing_support {

// The play scene's catalogue and places as plain text, one line per entry
// and per piece, every number written in full: two loads that give the same
// text give the same game.
std::string dumpContent();

}  // namespace testing_support
