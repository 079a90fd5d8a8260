/*
 * Credits a win to one side's overall and per-level counters and, during a tournament, fills the
 * next star.
 */
#include "game/match/match_stats.hpp"

#include "engine/store/pref_store.hpp"
#include "game/base/pref_keys.hpp"

namespace fo::game {

WinRecord recordWin(PrefStore& prefs, std::string_view levelKey, Player winner) {
    WinRecord r;
    r.blue = isBlueSide(winner);
    addSaturating(prefs, r.blue ? keys::kAllTimesBlue : keys::kAllTimesRed);
    addSaturating(prefs, r.blue ? keys::levelBlue(levelKey) : keys::levelRed(levelKey));
    if (tournamentRunning(prefs)) {
        int n = prefs.getInt(keys::kGameNum, 0);
        if (n >= 0 && n < keys::kTournamentGames) {
            // With gameNum at 1, a blue win stores 2 under star(1) and gameNum becomes 2.
            prefs.setInt(keys::star(n), r.blue ? 2 : 1);
            prefs.setInt(keys::kGameNum, n + 1);
            r.starWritten = true;
            r.starIndex = n;
        }
    }
    return r;
}

}  // namespace fo::game
