// The computer's blue bat. A tenth of a second after each red hit it picks where to meet
// the ball: exactly where the ball will cross its end line (every third hit on Easy, every
// second on Medium, always on Hard), otherwise somewhere random across its zone at that
// height. The bat eases toward its pick, slower than a finger drags. After a point that
// leaves the ball waiting at blue's end, it goes to serve. Behind a closed input gate (an ad
// panel after a point, say) it neither picks nor moves: both wait for the gate to open.
#pragma once

#include <string>

#include "game/levels/02_ping_pong/bat_home.hpp"
#include "game/match/computer_player.hpp"

namespace fo::game {

class Level_02;
class Level_02_Trigger;

class Level_02_AI : public ComputerPlayer {
public:
    Handle<Level_02> level;
    Handle<GameObject> myRacket;
    Handle<Level_02_Trigger> myTrigger;  // its zone's bounds bound the random picks
    Vec3 targetPos;
    Vec3 hitPoint;  // where red's last return crosses blue's end line
    Vec3 servePoint{0, 5.75f, 0};
    int a = 0;  // red's hits so far: Easy and Medium pick exactly on some of them

    // A tenth of a second between red's hit and the pick; the bat then covers this share
    // of the way to it in a second.
    static constexpr float kReaction = 0.1f;
    static constexpr float kFollowRate = 5;

    void MakeMove();
    void _MakeMove();
    void MakeRandomMove();
    void MakeMediumMove();
    void MakeHardMove() { MakeExactTarget(); }
    void MakeExactTarget() { targetPos = hitPoint; }
    void MakeRandomTarget();
    // Toward the ball waiting at blue's end.
    void MakeMoveFirstHit() { targetPos = servePoint; }
    // The bat's starting place as its pick, with nothing pending.
    void GoHome();

    void start() override;
    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_02_AI"; }

private:
    BatHome home_;
};

}  // namespace fo::game
