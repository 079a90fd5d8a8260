/*
 * Turns a start position and game number into a level, and stored stars into a leader, without
 * writing to the store. The draw and the fit test share maxStart, so they agree on the valid
 * range.
 */
#include "game/tournament/tournament_rules.hpp"

#include <algorithm>  // random.hpp uses std::shuffle without including it

#include "engine/core/random.hpp"
#include "engine/store/pref_store.hpp"
#include "game/base/level_list.hpp"
#include "game/base/pref_keys.hpp"

namespace fo::game::tournament {

std::vector<int> playableLevels(const LevelList& levels) {
    std::vector<int> out;
    for (int i = 0; i < levels.size(); ++i)
        if (levels.built(i)) out.push_back(i);
    return out;
}

bool offered(const LevelList& levels) { return maxStart(levels) >= 0; }

int maxStart(const LevelList& levels) {
    int n = static_cast<int>(playableLevels(levels).size());
    // Five playable games give 2, whose tournament uses positions 2, 3 and 4.
    return n >= keys::kTournamentGames ? n - keys::kTournamentGames : -1;
}

int drawStart(const LevelList& levels, Random& random) {
    int top = maxStart(levels);
    if (top < 0) return -1;
    return random.range(0, top + 1);  // the upper bound is exclusive
}

// The lower bound matters when maxStart is -1: a start of -1 would otherwise pass.
bool startFits(const LevelList& levels, int start) { return start >= 0 && start <= maxStart(levels); }

bool running(const PrefStore& prefs, const LevelList& levels) {
    return tournamentRunning(prefs) && startFits(levels, prefs.getInt(keys::kCurTorVal, keys::kNoTournament));
}

int levelOf(const LevelList& levels, int start, int game) {
    if (game < 0 || game >= keys::kTournamentGames) return -1;
    if (!startFits(levels, start)) return -1;
    // Both checks above keep the index in range: the largest start plus 2 is the last playable
    // position.
    return playableLevels(levels)[size_t(start + game)];
}

bool finished(const PrefStore& prefs) { return prefs.getInt(keys::kGameNum, 0) >= keys::kTournamentGames; }

Player Standing::leader() const {
    if (red > blue) return Player::Player1;
    if (blue > red) return Player::Player2;
    return Player::None;
}

Standing standing(const PrefStore& prefs) {
    Standing s;
    for (int n = 0; n < keys::kTournamentGames; ++n) {
        // A zero counts for nobody, so stars 1, 0 and 2 make a tie.
        int v = prefs.getInt(keys::star(n), 0);
        if (v == 1) ++s.red;
        else if (v != 0) ++s.blue;
    }
    return s;
}

}  // namespace fo::game::tournament
