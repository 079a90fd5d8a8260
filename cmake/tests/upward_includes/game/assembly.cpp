// The assembly reaching a mini-game directly.
#include "game/levels/01_one/one.hpp"
#include "game/match/screen.hpp"
