// The computer's blue arm. Told of each incoming missile (unless the one it aims at is
// still in the air), it picks its target 0.1 s later: the missile's direction, or a random
// one, by the difficulty's rule over the missiles it took (Easy every third exact, Medium
// every second, Hard every one). Each frame the arm closes a part of the gap the short way
// round, frame time x currSpeed of it, and holds once within a small tolerance.
#pragma once

#include <string>

#include "game/match/computer_player.hpp"

namespace fo::game {

class Level_22;
class Level_22_Hand;

class Level_22_AI : public ComputerPlayer {
public:
    Handle<Level_22> level;
    Handle<Level_22_Hand> blueHand;
    // Shows where the arm is heading.
    Handle<GameObject> marker;
    float rotationSpeed = 2;
    bool canMakeMove = false;
    float targetRotation = 0;
    Handle<GameObject> targetRocket;
    float currSpeed = 1.7f;
    bool canIncrement = false;
    // Missiles taken so far.
    int a = 0;
    // Targets picked, and how many of them exact.
    int picks = 0, exactPicks = 0;

    void Init();
    // Stops turning for good (the match is decided) or until the next Init.
    void Halt();
    void MakeMove(GameObject& carrier, bool increment);
    void _MakeMove();

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_22_AI"; }
};

}  // namespace fo::game
