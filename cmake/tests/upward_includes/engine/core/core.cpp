// The engine reaching into the game.
#include "game/base/enums.hpp"
