// The robot at the top of the track. It turns its back while the light is green, then
// blinks the green light three times and turns round: the red light. Once it has turned
// (half a second) it watches for three and a half seconds, and any runner moving then is
// shot, blue looked at first. Then the next green light comes at once.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "game/feedback/sound_clip.hpp"

namespace fo::game {

class Level_18;
class Level_18_Character;

class Level_18_Robot : public Component {
public:
    // Where the cycle stands, for the controller, the computer and whoever watches.
    enum class Phase { Idle, Green, Blink, Turn, Watch };

    Handle<Level_18> level;
    Handle<GameObject> robotEyeLight, robotLight_1, robotLight_2, robotLight_Green, robotLight_Red;
    bool isGreen = true;  // not watching

    // --- The cycle's timing (seconds) ---------------------------------------------------------
    float greenTime = 3.5f;   // steady green before it blinks
    float blinkGap = 0.25f;   // dark before the first blink
    float blinkTime = 0.25f;  // each blink on, then as long off
    int blinks = 3;
    float turnTime = 0.5f;    // red light on, the robot turning round
    float watchTime = 3.5f;

    Phase phase() const { return phase_; }
    // The green light's part of the cycle, blinks included: the computer may walk.
    bool inGreenPhase() const { return phase_ == Phase::Green || phase_ == Phase::Blink; }
    // The whole green phase as its steps add up: steady, dark, then the blinks on and off.
    float greenPhaseLength() const { return greenTime + blinkGap + 2 * blinkTime * float(blinks); }

    // A fresh cycle: whatever cycle ran stops, the robot turns its back with every light off,
    // and the first green light comes `wait` seconds on, once play is open.
    void StartSignal(float wait);
    Routine GreenSignalControl(float wait);
    Routine RedSignalControl();
    // The robot as before a match: back turned, every light off, not watching.
    void ResetLights();

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_18_Robot"; }

private:
    bool matchOver() const;
    void setLamps(bool green, bool red);
    void play(const SoundClip* clip);
    void setComputerWalks(bool walk);
    void Watch();

    Phase phase_ = Phase::Idle;
};

}  // namespace fo::game
