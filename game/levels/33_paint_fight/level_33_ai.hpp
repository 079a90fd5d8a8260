// The computer's roller, blue: it wanders, turning to a fresh random direction every 1.8 to
// 2.8 s and at every edge it hits, and heads for the power-ups: every one at Hard, every
// second at Medium and every third at Easy (counted from the start of the match), at 1,
// 0.85 or 0.7 of the roller's speed. It plays only in a match against the computer.
#pragma once

#include <string>

#include "game/match/computer_player.hpp"
#include "game/levels/33_paint_fight/level_33_power.hpp"

namespace fo::game {

class Level_33;

class Level_33_AI : public ComputerPlayer {
public:
    Handle<Level_33> level;
    float easySpeed = 0.7f, normalSpeed = 0.85f, hardSpeed = 1;
    float minMakeMoveTime = 1.8f, maxMakeMoveTime = 2.8f;
    Handle<Level_33_Power> targetPower;
    // Power-ups that have appeared this match.
    int count = 0;

    // Turns the roller (toward the power-up when this is one to go for), then again after
    // a while; a turn already waiting is dropped, so the computer never turns on two clocks.
    void MakeMove();
    void SetMoveDirection(int check, float factor);
    // A power-up grew in (or, with none, the one on the floor was taken): the computer
    // counts it and turns at once.
    void SetTargetPower(Handle<Level_33_Power> target);
    // The match starts over: nothing pending, nothing counted.
    void Halt();

    // Turns made this match.
    int moves() const { return moves_; }

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_33_AI"; }

private:
    bool playsNow() const;
    int moves_ = 0;
};

}  // namespace fo::game
