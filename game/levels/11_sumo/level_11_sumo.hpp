// One sumo wrestler of the push duel, seen from above: a round body on a 2D rigid body that
// every tap shoves toward the other wrestler, one pushing arm that strikes a pose on each
// tap, sparks on every bump, and a blinking ring while it stands in the other side's half.
// A wrestler pushed past its own limit line loses the bout.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/collision_listener2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"

namespace fo::game {

class Level_11;

// The body's freeze flags, as the scene set them; every bout starts from them again.
struct SumoConstraints2D {
    bool freezeX = false, freezeY = false, freezeRotation = false;
    bool operator==(const SumoConstraints2D&) const = default;
};

class Level_11_Sumo : public Component, public CollisionListener2D {
public:
    static constexpr float kImpulseFactor = 300;
    // The pushing arm's two poses: at rest, and thrust (a hair further back, turned 30
    // degrees about its own length so it reads as a shove).
    static constexpr float kArmRestY = -0.5f, kArmPushY = -0.51f, kArmPushTurn = 30;
    // Pose positions are floats that have been through transforms: compared this loosely.
    static constexpr float kPoseTolerance = 1e-3f;
    static constexpr float kButtonPulseScale = 1.1f, kButtonPulseSeconds = 0.05f;

    // Scene values, set by the builder.
    Handle<Level_11> level;
    bool isRed = true;
    Vec2 ForceDirection;  // toward the opponent
    Handle<Rigidbody2D> rb;
    Handle<GameObject> armLeft, armRight;
    Handle<GameObject> limitPoint;       // its y is the line this wrestler must not cross
    Handle<ParticleSystem> hitParticles;
    Handle<TextRenderer> winTimestext;   // with an Animator that pops on "Zoom"
    Handle<GameObject> myBtn;            // this side's tap button
    Handle<GameObject> blinkAnim;        // shown while standing in the other half
    Handle<GameObject> bodySprite;       // squashes forward on a shove (looks only)

    // The bout.
    bool isWin = false, isLose = false;
    int winTimes = 0;
    // Where the wrestler stood and how its body was held when the scene was made.
    Vec3 startPos;
    SumoConstraints2D rbConstraints2D;
    // Shoves taken this match (the computer's rhythm is read from it).
    int jumps = 0;

    // One shove: the impulse, the pose, the button pulse, the side's sound; then the
    // controller judges the bout.
    void Jump();
    // Loses the bout when past the limit line while the bout is open: both wrestlers freeze
    // and the other one wins it.
    void CheckWin();
    // Frozen in place: kinematic, no motion at all.
    void Blocked();
    // Back at the start, unfrozen, at rest, arm at rest, marker hidden.
    void ReadyForNextBattle();
    void AddWin();
    void ShowWinTimes();

    bool boutDecided() const { return isWin || isLose; }
    bool pastLimit() const;
    float y() const;

    void awake() override;
    void start() override;
    void update() override;
    void onCollisionEnter2D(const Collision2D& c) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_11_Sumo"; }

private:
    // Records the start position and the body's constraints once, the first time the
    // wrestler is needed: when it wakes, or earlier when a tournament starts the match
    // from the controller's own wake, before the wrestlers have woken.
    void Remember();
    Level_11_Sumo* opponent() const;
    void strikePose();
    bool remembered_ = false;
};

}  // namespace fo::game
