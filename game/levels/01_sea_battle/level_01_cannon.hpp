// A side's cannon on the middle line, up while its side fires. A shot turns the barrel to
// the cell in 0.25 s, then a ball flies there in 1 s, swelling and shrinking twice on the
// way. A hit marks the cell burnt, scores for the shooter and gives it the next shot 0.1 s
// after landing; a miss marks a cross and hands the turn over 0.5 s after landing. The
// ball goes when it lands.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.hpp"

namespace fo::game {

class Level_01;
class Level_01_Cell;
class Level_01_GridSystem;

using BallTemplate = std::function<GameObject&(GameObject& parent)>;

class Level_01_Cannon : public Component {
public:
    static constexpr float kAimSeconds = 0.25f;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kSwellSeconds = 0.5f;
    static constexpr float kSwellScale = 1.5f;
    static constexpr float kReShootDelay = 0.1f;
    static constexpr float kNextShotDelay = 0.5f;

    Handle<Level_01> level;
    bool isRed = true;
    Handle<GameObject> ballSPawnPoint;
    BallTemplate cannonBall;
    Handle<GameObject> cannonTrans;  // the barrel, turned toward the target
    Handle<Level_01_GridSystem> myGridSystem;
    bool isHit = false;  // a shot of this cannon is under way
    Handle<GameObject> shotAnim;  // the muzzle, kicked back at each shot
    int shots = 0;

    // A person's shot: the two flags and the shot, when the cannon may fire at `cell`.
    bool FireCannonBallFromPlayer(Level_01_Cell& cell);
    void FireCannonBallFromAi(Level_01_Cell& cell);
    void FireCannonBall(Level_01_Cell& cell);
    void ReShoot();
    void NextShot();
    // The balls of this cannon still flying (a restart drops them).
    void ClearBalls();
    // Whether a person's shot at `cell` would be taken now.
    bool mayFireAt(const Level_01_Cell& cell) const;

    void onEnable() override;
    void onDisable() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_01_Cannon"; }

private:
    void launch(Handle<Level_01_Cell> cell);
    void land(Handle<Level_01_Cell> cell, Handle<GameObject> ball);
    Level_01_GridSystem* targetGrid() const;
};

}  // namespace fo::game
