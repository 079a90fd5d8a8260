// Every stored key of the match framework, the front end, the feedback switches and the
// tournament, with its default, in one place. The strings are stored on players' devices:
// never rename one.
#pragma once

#include <string>
#include <string_view>

namespace fo {
class PrefStore;
}

namespace fo::game::keys {

// Statistics.
inline constexpr std::string_view kAllTimesRed = "AllTimesRed";
inline constexpr std::string_view kAllTimesBlue = "AllTimesBlue";
std::string levelRed(std::string_view levelKey);   // levelKey + "_Red"
std::string levelBlue(std::string_view levelKey);  // levelKey + "_Blue"

// Home screen and level list.
std::string levelLocked(std::string_view levelKey);  // levelKey + "_Locked", 1 = locked
inline constexpr int kLockedDefault = 1;
std::string levelFav(std::string_view levelKey);  // levelKey + "_Fav"
inline constexpr int kNotFavourite = 5000;
inline constexpr int kFavourite = 1000;
// Every stored value other than kNotFavourite reads as a favourite (older builds wrote other
// markers than 1000).
constexpr bool isFavouriteValue(int stored) { return stored != kNotFavourite; }
inline constexpr std::string_view kContYVal = "contYVal";
inline constexpr std::string_view kLevel = "Level";
inline constexpr std::string_view kFirstTime = "FirstTime";
inline constexpr std::string_view kRateUs = "RateUs";
inline constexpr std::string_view kWelcome = "Welcome";

// Switches: 0 = on, anything else = off.
inline constexpr std::string_view kSound = "Sound";
inline constexpr std::string_view kMusic = "Music";
inline constexpr std::string_view kVibrate = "Vibrate";

// Tournament.
inline constexpr std::string_view kIsTornament = "isTornament";
inline constexpr std::string_view kIsTornamentPvP = "isTornamentPvP";
inline constexpr std::string_view kCurTorVal = "curTorVal";
inline constexpr std::string_view kGameNum = "gameNum";
inline constexpr int kNoTournament = 100;  // default of both "isTornamentPvP" and "curTorVal"
inline constexpr int kTournamentGames = 3;
inline constexpr int kMaxTournamentStart = 28;  // three neighbours from 0..28 fit 31 games
std::string star(int n);  // "star_0", "star_1", "star_2"

// A mini-game's own key that the level list names in the game's traits (its exit
// counter) while the game is still to be built.
inline constexpr std::string_view kKlutzLevel = "Klutz_Level";
// Set by the advertising services while an ad-free period runs.
inline constexpr std::string_view kAdFree24 = "ADFree24";

}  // namespace fo::game::keys

namespace fo::game {

// The one "a tournament game is running" test: "isTornamentPvP" and "curTorVal" (default
// 100 each) both differ from 100. A "curTorVal" outside 0..28 is a damaged value and counts
// as no tournament, so it can never index past the level list.
bool tournamentRunning(const PrefStore& prefs);

// Back to no tournament: "curTorVal" = 100, "isTornamentPvP" = 0 (not 100: the running test
// does not need it), "gameNum" = 0 and the three stars 0.
void resetTournament(PrefStore& prefs);

// What every application start does before the game scene: the level list opens at the top
// ("contYVal" = 0) and any tournament of the last session is dropped.
void resetAtStartUp(PrefStore& prefs);

// Adds 1 to an int key and returns the new value; stops at the largest int instead of
// wrapping to a negative count.
int addSaturating(PrefStore& prefs, std::string_view key, int fallback = 0);

// The switch rule: 0 becomes 1, anything else becomes 0 (so a stray stored value such as
// 7 or -1 recovers to "on"). Returns the new value.
int toggleSwitch(PrefStore& prefs, std::string_view key);
// A switch reads "on" when its stored value is 0.
bool switchOn(const PrefStore& prefs, std::string_view key);

// A stored counter used as an index into `count` entries: non-negative modulo; -1 when
// there is nothing to index.
int storedIndex(const PrefStore& prefs, std::string_view key, int count);

}  // namespace fo::game
