// One lane: its ball and its ten pins, with the state they started in, so the lane can be
// set up again for its side's next ball.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace fo::game {

class Level_32;
class Level_32_BallPlayer;
class Level_32_Pin;

class Level_32_Controller : public Component {
public:
    Handle<Level_32> level;
    bool isRed = true;
    Handle<Level_32_BallPlayer> myBall;
    std::vector<Handle<Level_32_Pin>> myAllPins;

    // The ball and every pin note where they stand now.
    void SaveState();
    bool saved() const { return saved_; }
    // Ball and pins back where they were saved, still, unheard, not thrown.
    void ResetMyController();
    void SetPinsKinematic(bool kinematic);
    // The pins counted as down now.
    int PinsDown() const;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_32_Controller"; }

private:
    bool saved_ = false;
};

}  // namespace fo::game
