// What a won match writes to the store, the tournament star included. Kept apart from
// the Level component so the bookkeeping can be checked on a bare store.
#pragma once

#include <string_view>

#include "game/base/enums.hpp"

namespace fo {
class PrefStore;
}

namespace fo::game {

struct WinRecord {
    bool blue = false;         // the side credited: any winner but Player1 is blue
    bool starWritten = false;  // a tournament star was stored
    int starIndex = -1;        // which "star_N", when written
};

// Adds the win to "AllTimesRed"/"AllTimesBlue" and levelKey + "_Red"/"_Blue" (saturating),
// and, while a tournament runs and "gameNum" is 0..2, stores "star_" + gameNum (1 red,
// 2 blue) and advances "gameNum". A "gameNum" of 3 or more (or below 0) writes no star, so
// the next tournament game can never index past the three stars.
WinRecord recordWin(PrefStore& prefs, std::string_view levelKey, Player winner);

}  // namespace fo::game
