// The computer's blue player. From the end of the countdown it looks at the lookout's
// prediction on a steady beat, and jumps (three quarters as high as a player's jump) when
// the ball comes its way, has got past red, and will pass more than 2.4 above its body —
// above its racket's reach. In the air it keeps looking, so it climbs for a high ball.
//
// | Difficulty | a look every (s) |
// | Easy       | 0.4              |
// | Medium     | 0.25             |
// | Hard       | 0.1              |
#pragma once

#include <string>

#include "engine/core/routine.hpp"
#include "game/match/computer_player.hpp"

namespace fo::game {

class Level_30;
class Level_30_Ball;
class Level_30_Player;
class Draw_Line;

class Level_30_AI : public ComputerPlayer {
public:
    Handle<Level_30> level;
    Handle<Level_30_Player> myPlayer;
    Handle<Level_30_Ball> ball;
    Handle<Draw_Line> _Line;
    float Y_Val = 0;  // the predicted height it last jumped for
    int polls = 0;

    static float pollEvery(Difficulty d);

    // The looks start after `waitTime`.
    void MakeMove(float waitTime);
    void _MakeMove();
    Routine DetectAndJump(float wait);
    // One look: whether it jumped.
    bool LookAndJump();

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_30_AI"; }

private:
    bool over() const;
};

}  // namespace fo::game
