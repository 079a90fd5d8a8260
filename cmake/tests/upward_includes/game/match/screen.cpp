// The match framework reaching up into the front end.
#include "game/front/button.hpp"
#include "game/base/enums.hpp"
