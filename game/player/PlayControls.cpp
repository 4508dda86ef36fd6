/*
 * Holds only the out-of-class declaration of the static Instance member.
 */
#include "game/player/PlayControls.h"

namespace game {

ManagerInstance<PlayControls> PlayControls::Instance;

}  // namespace game
