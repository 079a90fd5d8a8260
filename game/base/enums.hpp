// The shared enumerations every mini-game speaks. Their values are stored as 32-bit ints
// (preferences, dumps), so each one is pinned explicitly.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace fo::game {

// Player1 is the red side (bottom); Player2 (a second person) or AI is the blue side (top).
enum class Player : int32_t { None = 0, Player1 = 1, Player2 = 2, AI = 3 };
enum class GameState : int32_t { Player1Turn = 0, Player2Turn = 1, AITurn = 2, GameOver = 3 };
// Equals the index of the entry chosen in the difficulty dropdown.
enum class Difficulty : int32_t { Easy = 0, Medium = 1, Hard = 2 };
enum class PlayerState : int32_t { Idle = 0, Run = 1, Die = 2 };
// Haptic patterns of the vibration manager.
enum class vibType : int32_t { rigid = 0, success = 1, selection = 2, failure = 3, warning = 4 };

// Any winner other than Player1 counts for the blue side, the AI and "None" included: the
// statistics and stars only ever know two sides.
constexpr bool isRedSide(Player p) { return p == Player::Player1; }
constexpr bool isBlueSide(Player p) { return p != Player::Player1; }

std::string_view playerName(Player p);
std::string_view gameStateName(GameState s);
// "Easy", "Medium", "Hard": these names are part of design event names.
std::string_view difficultyName(Difficulty d);
// The pattern name the haptics facility plays: "rigid", "success", ...
std::string_view vibTypeName(vibType t);

// A dropdown index or stored value as a difficulty; none when out of range.
std::optional<Difficulty> difficultyFromIndex(int index);
std::optional<vibType> vibTypeFromIndex(int index);

}  // namespace fo::game
