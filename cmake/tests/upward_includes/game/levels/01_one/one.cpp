// One mini-game reaching into another.
#include "game/levels/02_two/two.hpp"
#include "game/levels/01_one/one.hpp"
