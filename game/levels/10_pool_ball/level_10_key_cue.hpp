// The cue from the keys: the side to shoot turns the aim around the cue ball with its left
// and right keys, holds its button to draw the cue back (the pull grows while held and shows
// as the lines a finger's drag shows) and lets go to shoot, through the same shot as a
// finger's release. Left swings the aim's tip to the screen's left while it points away
// from the player, for red at the bottom and blue at the top alike. The aim shows once the
// side has used its keys; a finger on the cue ball beats the keys, and the computer's side
// takes none.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level_10_CueBall;

class Level_10_KeyCue : public Component {
public:
    static constexpr float kTurnSpeed = 1.6f;    // radians a second while a key is held
    static constexpr float kPullSpeed = 2.5f;    // world units of pull a second
    static constexpr float kAimPreview = 0.35f;  // the pull shown while only aiming

    Handle<Level_10_CueBall> cue;

    // The way the shot would go (unit length) and how far the cue is drawn back.
    Vec2 aim() const;
    float pull() const { return pull_; }
    bool drawing() const { return drawing_; }

    // Every frame, so no press or lift of the side's keys goes unseen.
    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_10_KeyCue"; }

private:
    // Red, or blue in a two-player match, while a person is to shoot and may.
    bool sideToShoot(bool& red) const;
    void stop();
    SideKeys redKeys_{true}, blueKeys_{false};
    float angle_ = 0;  // of the aim, from the table's +x axis
    float pull_ = 0;
    bool drawing_ = false;
    bool shown_ = false;
    bool lastRed_ = true;
    uint64_t generation_ = UINT64_MAX;
};

}  // namespace fo::game
