// The computer opponent: it drives the blue hand. When a serving's food appears it looks
// for a tenth of a second, waits a delay of its difficulty and reaches, for every food,
// the penalty food included. A hand still busy (reaching, or stunned after a slap) does not
// reach again.
//
// | Difficulty | delay before reaching | arrives after the food appeared |
// | Easy       | 0.5 s to 1 s          | 0.95 s to 1.45 s                |
// | Medium     | 0.35 s to 0.75 s      | 0.8 s to 1.2 s                  |
// | Hard       | 0.1 s to 0.25 s       | 0.55 s to 0.7 s                 |
#pragma once

#include <functional>
#include <string>

#include "game/match/computer_player.hpp"

namespace fo::game {

class Level19;
class FoodHand;

struct ReachDelay {
    float min, max;
};

class Level19_AI : public ComputerPlayer {
public:
    Handle<Level19> _script;
    Handle<FoodHand> AIHand;
    // Draws a delay between the two bounds (tests set it; uniform by default).
    std::function<float(float min, float max)> drawDelay;
    float lastDelay = 0;
    int reaches = 0;

    static ReachDelay delayFor(Difficulty d);

    void MakeMove();
    void MakeRandomMove() { reachAfter(delayFor(Difficulty::Easy)); }
    void MakeMediumMove() { reachAfter(delayFor(Difficulty::Medium)); }
    void MakeHardMove() { reachAfter(delayFor(Difficulty::Hard)); }
    void PickFoodItem();

    void awake() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level19_AI"; }

private:
    void _MakeMove();
    void reachAfter(ReachDelay d);
    // Takes the blue hand from the person who had it: every human controller on it is off.
    void TakeOverHand();
};

}  // namespace fo::game
