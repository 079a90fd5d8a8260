/*
 * Turns the shared enumerations into fixed names, and plain integers back into two of them. The
 * returned views point at string literals, so they stay valid for the whole run.
 */
#include "game/base/enums.hpp"

namespace fo::game {

std::string_view playerName(Player p) {
    switch (p) {
        case Player::None: return "None";
        case Player::Player1: return "Player1";
        case Player::Player2: return "Player2";
        case Player::AI: return "AI";
    }
    // Reached only by a number cast to Player that matches no enumerator, such as a damaged stored
    // value.
    return "Unknown";
}

std::string_view gameStateName(GameState s) {
    switch (s) {
        case GameState::Player1Turn: return "Player1Turn";
        case GameState::Player2Turn: return "Player2Turn";
        case GameState::AITurn: return "AITurn";
        case GameState::GameOver: return "GameOver";
    }
    return "Unknown";
}

std::string_view difficultyName(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return "Easy";
        case Difficulty::Medium: return "Medium";
        case Difficulty::Hard: return "Hard";
    }
    return "Unknown";
}

std::string_view vibTypeName(vibType t) {
    switch (t) {
        case vibType::rigid: return "rigid";
        case vibType::success: return "success";
        case vibType::selection: return "selection";
        case vibType::failure: return "failure";
        case vibType::warning: return "warning";
    }
    return "unknown";
}

std::optional<Difficulty> difficultyFromIndex(int index) {
    // The cast below accepts any number, so the range is tested first: 2 gives Hard, while 3 and
    // -1 give none. The bound has to grow with the enumeration.
    if (index < 0 || index > 2) return std::nullopt;
    return static_cast<Difficulty>(index);
}

std::optional<vibType> vibTypeFromIndex(int index) {
    if (index < 0 || index > 4) return std::nullopt;
    return static_cast<vibType>(index);
}

}  // namespace fo::game
