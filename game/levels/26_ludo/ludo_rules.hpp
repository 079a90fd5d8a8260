// The choices of Ludo that need no scene: which tokens a roll offers, and which offered
// token the computer moves at each difficulty. The pieces apply them to the board; tests
// check them as tables.
#pragma once

#include <algorithm>  // random.hpp uses std::shuffle without including it
#include <vector>

#include "engine/core/random.hpp"
#include "game/base/enums.hpp"

namespace fo::game::ludo {

inline constexpr int kSix = 6;

// A token as the offer rule sees it.
struct TokenSpot {
    bool atHome = true;
    int stepNum = -1;  // index on its side's path; -1 at home
};

// The indices (in the given order) of the tokens `roll` may move along a path of
// `pathLength` squares. A six offers every token at home (it enters) and every token out
// that would not pass the goal; any other roll offers only tokens out. A roll outside
// 1..6 offers nothing.
std::vector<int> OfferedTokens(const std::vector<TokenSpot>& tokens, int roll, int pathLength);

// An offered token as the computer sees it: where it stands and what its landing square
// (the entry square for a token at home) holds.
struct AiCandidate {
    int stepNum = -1;
    bool landsOnGoal = false;
    bool landsOnRed = false;  // a red token stands there, safe square or not
};

// The index into `offered` of the token the computer moves; -1 when nothing is offered.
// Easy picks at random; Medium takes the goal, else a square holding red, else picks at
// random; Hard does as Medium but for the last step, where a roll other than six moves
// the token furthest along (the first listed among equals).
int ChooseAiToken(Difficulty difficulty, const std::vector<AiCandidate>& offered, int roll, Random& random);

}  // namespace fo::game::ludo
