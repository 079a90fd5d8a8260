/*
 * Works on plain values and keeps no state: one function filters the tokens a roll can move, the
 * other picks among candidates by difficulty. Both answer with indices into the list they were
 * given, so a choice must be mapped back through the offered list to reach a token.
 */
#include "game/levels/26_ludo/ludo_rules.hpp"

namespace fo::game::ludo {

std::vector<int> OfferedTokens(const std::vector<TokenSpot>& tokens, int roll, int pathLength) {
    std::vector<int> out;
    if (roll < 1 || roll > kSix) return out;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const TokenSpot& t = tokens[i];
        // The goal needs an exact roll: on a path of 50, a token at 46 may move 3, to 49, but not
        // 4.
        if (t.atHome) {
            if (roll == kSix) out.push_back(int(i));
        } else if (t.stepNum + roll < pathLength) {
            out.push_back(int(i));
        }
    }
    return out;
}

namespace {

int randomIndex(size_t count, Random& random) { return random.range(0, int(count)); }

// Steps (1) and (2) of Medium and Hard; -1 when neither applies.
int goalOrCapture(const std::vector<AiCandidate>& offered) {
    // The whole list is searched for a goal before any capture counts, so a later goal beats an
    // earlier capture.
    for (size_t i = 0; i < offered.size(); ++i)
        if (offered[i].landsOnGoal) return int(i);
    for (size_t i = 0; i < offered.size(); ++i)
        if (offered[i].landsOnRed) return int(i);
    return -1;
}

int furthestAlong(const std::vector<AiCandidate>& offered) {
    int best = 0;
    // Needs a non-empty list, which ChooseAiToken's early return ensures. A home token, at -1,
    // loses to one on the path.
    for (size_t i = 1; i < offered.size(); ++i)
        if (offered[i].stepNum > offered[size_t(best)].stepNum) best = int(i);
    return best;
}

}  // namespace

int ChooseAiToken(Difficulty difficulty, const std::vector<AiCandidate>& offered, int roll, Random& random) {
    if (offered.empty()) return -1;
    switch (difficulty) {
        case Difficulty::Easy: return randomIndex(offered.size(), random);
        case Difficulty::Medium: {
            int i = goalOrCapture(offered);
            return i >= 0 ? i : randomIndex(offered.size(), random);
        }
        case Difficulty::Hard: {
            int i = goalOrCapture(offered);
            if (i >= 0) return i;
            return roll == kSix ? randomIndex(offered.size(), random) : furthestAlong(offered);
        }
    }
    return randomIndex(offered.size(), random);
}

}  // namespace fo::game::ludo
