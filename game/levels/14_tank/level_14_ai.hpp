// The computer's side: blue's gun always turned straight at red's tank, a shell at the
// difficulty's interval from the mode choice on (through the countdown, along the gun as
// it stands), and, for a while after each red shot, blue's tank driving at the difficulty's
// speed: toward red while farther than 5 units, away from it when closer. A computer left
// standing (red has not fired for a while) drives out to one flank of the centre block, and
// after a while to the other, so its shells find a red that hides and never fires.
#pragma once

#include <string>

#include "engine/core/routine.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "game/match/computer_player.hpp"

namespace fo::game {

class Level_14;
class Level_14_Tank;

class Level_14_AI : public ComputerPlayer {
public:
    // The distance the computer's tank closes to and then backs away from.
    static constexpr float kKeepDistance = 5;
    // Standing this long, it goes out to a flank at kFlankX, and tries the other flank after
    // twice as long again.
    static constexpr float kRestlessAfter = 3;
    static constexpr float kFlankX = 2.0f;

    static float shotInterval(Difficulty d);
    static float driveSpeed(Difficulty d);

    Handle<Level_14> level;
    Handle<Level_14_Tank> myTank;
    bool makeMovement = false;
    float moveSpeed = 2;

    // Starts firing at the difficulty's interval.
    void MakeShootingOn();
    Routine Shooting(float wait);
    // Driving on, at the difficulty's speed.
    void MakeMove();
    void OffMovement();
    // Standing, as at the start of a match.
    void ResetForMatch();

    void fixedUpdate() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_14_AI"; }

private:
    bool over() const;
    // The flank drive of a computer left standing; false when it stands on its flank.
    bool flank(Rigidbody2D& body, Level_14_Tank& me, float step);

    float standing_ = 0;
    float flankSide_ = 1;
};

}  // namespace fo::game
