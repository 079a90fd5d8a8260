/*
 * Adds a finished game to the saved totals, and to the tournament's stars while one runs, then
 * works out the next tournament level from the same saved game number.
 */
#include "game/common/match_stats.hpp"

#include "engine/core/math.hpp"
#include "engine/store/pref_store.hpp"
#include "game/common/pref_keys.hpp"

namespace fo::game {

WinRecord recordWin(PrefStore& prefs, std::string_view levelKey, Player winner) {
    WinRecord r;
    r.blue = isBlueSide(winner);
    addSaturating(prefs, r.blue ? keys::kAllTimesBlue : keys::kAllTimesRed);
    addSaturating(prefs, r.blue ? keys::levelBlue(levelKey) : keys::levelRed(levelKey));
    if (tournamentRunning(prefs)) {
        int n = prefs.getInt(keys::kGameNum, 0);
        // A saved number outside the tournament's range writes no star and is left unchanged.
        if (n >= 0 && n < keys::kTournamentGames) {
            // If blue wins game 0, star 0 becomes 2 and the game number becomes 1.
            prefs.setInt(keys::star(n), r.blue ? 2 : 1);
            prefs.setInt(keys::kGameNum, n + 1);
            r.starWritten = true;
            r.starIndex = n;
        }
    }
    return r;
}

int nextTournamentLevel(const PrefStore& prefs, int levelCount) {
    if (levelCount <= 0 || !tournamentRunning(prefs)) return -1;
    // Added as long long, so two large saved values cannot overflow an int.
    long long sum = static_cast<long long>(prefs.getInt(keys::kCurTorVal, keys::kNoTournament)) +
                    prefs.getInt(keys::kGameNum, 0);
    long long m = sum % levelCount;
    // The remainder keeps the sign of the sum: with 5 levels, -1 gives -1 and becomes level 4.
    return static_cast<int>(m < 0 ? m + levelCount : m);
}

}  // namespace fo::game
