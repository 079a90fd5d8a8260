#include "game/levels/20_mines_are_coming/tests/mines_fixture.hpp"
