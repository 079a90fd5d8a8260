// Where a tournament stands, worked out from the level list and the store alone, so each
// rule can be checked without a scene.
//
// The three games of a tournament are neighbours among the games that can be played: the
// built ones, in level order. "curTorVal" is the position of the first of them in that
// order, drawn from 0 to (playable games - 3). While games are still being built this
// skips the unbuilt numbers; once every game of the list is built, the playable order is
// the level list itself, position and level number are the same, and "curTorVal" is
// simply the first game's level number.
#pragma once

#include <vector>

#include "game/base/enums.hpp"

namespace fo {
class PrefStore;
class Random;
}  // namespace fo

namespace fo::game {

class LevelList;

namespace tournament {

// The level numbers a tournament draws from: every built game, in level order.
std::vector<int> playableLevels(const LevelList& levels);
// A tournament needs three games to play; with fewer it is not offered at all.
bool offered(const LevelList& levels);
// The largest start a draw may give (playable games - 3); -1 when not offered.
int maxStart(const LevelList& levels);
// A start drawn uniformly from 0..maxStart; -1 when not offered.
int drawStart(const LevelList& levels, Random& random);
// Whether a stored start can begin a tournament of these games: exactly the starts the
// draw can make, so one with fewer than three playable games after it is refused.
bool startFits(const LevelList& levels, int start);
// The store's running test (see pref_keys.hpp) with the games in hand: its fixed bound
// fits a list of all 31 built, but while fewer are built it lets through starts past the
// last three games; this one refuses them too.
bool running(const PrefStore& prefs, const LevelList& levels);
// The level number of tournament game `game` (0, 1, 2) from `start`; -1 for a game past
// the third, a negative one, or a start that does not fit the playable games.
int levelOf(const LevelList& levels, int start, int game);

// "gameNum" of 3 or more: all three games are played (a stray fourth count changes
// nothing: the tournament stays over).
bool finished(const PrefStore& prefs);

// The stars so far: "star_N" 1 is red's, any other non-zero value blue's.
struct Standing {
    int red = 0;
    int blue = 0;
    // Player1 (red) or Player2 (blue) while one has more stars; None on a tie.
    Player leader() const;
};
Standing standing(const PrefStore& prefs);

}  // namespace tournament
}  // namespace fo::game
