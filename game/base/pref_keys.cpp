/*
 * Builds the per-level key names and keeps the rules for reading and changing stored values, so
 * that missing or damaged ones still give a usable answer.
 */
#include "game/base/pref_keys.hpp"

#include <limits>

#include "engine/core/math.hpp"
#include "engine/store/pref_store.hpp"

namespace fo::game {

namespace keys {

std::string levelRed(std::string_view levelKey) { return std::string(levelKey) + "_Red"; }
std::string levelBlue(std::string_view levelKey) { return std::string(levelKey) + "_Blue"; }
std::string levelLocked(std::string_view levelKey) { return std::string(levelKey) + "_Locked"; }
std::string levelFav(std::string_view levelKey) { return std::string(levelKey) + "_Fav"; }
std::string star(int n) { return "star_" + std::to_string(n); }

}  // namespace keys

bool tournamentRunning(const PrefStore& prefs) {
    // Both reads fall back to 100, so a fresh install has no tournament running.
    int pvp = prefs.getInt(keys::kIsTornamentPvP, keys::kNoTournament);
    int start = prefs.getInt(keys::kCurTorVal, keys::kNoTournament);
    if (pvp == keys::kNoTournament || start == keys::kNoTournament) return false;
    return start >= 0 && start <= keys::kMaxTournamentStart;
}

void resetTournament(PrefStore& prefs) {
    // This value alone ends the tournament for tournamentRunning, since the 0 written next differs
    // from 100.
    prefs.setInt(keys::kCurTorVal, keys::kNoTournament);
    prefs.setInt(keys::kIsTornamentPvP, 0);
    prefs.setInt(keys::kGameNum, 0);
    for (int n = 0; n < keys::kTournamentGames; ++n) prefs.setInt(keys::star(n), 0);
}

void resetAtStartUp(PrefStore& prefs) {
    prefs.setFloat(keys::kContYVal, 0);
    resetTournament(prefs);
}

int addSaturating(PrefStore& prefs, std::string_view key, int fallback) {
    int v = prefs.getInt(key, fallback);
    // Tested before adding because signed overflow is undefined; at the limit the same number is
    // stored again.
    if (v < std::numeric_limits<int>::max()) ++v;
    prefs.setInt(key, v);
    return v;
}

int toggleSwitch(PrefStore& prefs, std::string_view key) {
    // A missing key reads as 0, which is on, so the first toggle stores 1 and switches it off.
    int next = prefs.getInt(key, 0) == 0 ? 1 : 0;
    prefs.setInt(key, next);
    return next;
}

bool switchOn(const PrefStore& prefs, std::string_view key) { return prefs.getInt(key, 0) == 0; }

int storedIndex(const PrefStore& prefs, std::string_view key, int count) {
    // Rules out a modulo by zero. Otherwise a stored 7 with 5 entries gives 2, and -1 gives 4.
    if (count <= 0) return -1;
    return mathf::mod(prefs.getInt(key, 0), count);
}

}  // namespace fo::game
