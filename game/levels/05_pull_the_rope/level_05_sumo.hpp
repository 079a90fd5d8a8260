// One puller of the rope, seen from above. The component sits on the figure, a child of the
// puller's body object (`myTransform`), whose position and rigid body are the puller's.
// Every tap heaves the body away from the other side with a fixed impulse and the figure
// switches between reaching along the rope and leaning back on it. A puller dragged over
// its own limit line, on the mud side, loses the bout.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"

namespace fo::game {

class Level_05;

// The body's freeze flags, as the scene set them; every bout starts from them again.
struct PullerConstraints2D {
    bool freezeX = false, freezeY = false, freezeRotation = false;
    bool operator==(const PullerConstraints2D&) const = default;
};

class Level_05_Sumo : public Component {
public:
    static constexpr float kImpulseFactor = 25;
    // The two poses, in the figure's own units (its +y points along the rope): arms reaching
    // with the body upright, or arms drawn in with the body leaning forward into the heave.
    static constexpr float kArmsReachY = 0.25f, kArmsInY = 0;
    static constexpr float kBodyUprightY = 0, kBodyLeanY = 0.1f;
    // Pose positions are floats that have been through transforms: compared this loosely.
    static constexpr float kPoseTolerance = 1e-3f;

    // Scene values, set by the builder.
    Handle<Level_05> level;
    bool isRed = true;
    Vec2 ForceDirection;  // away from the opponent
    Handle<GameObject> myTransform;  // the puller's body object
    Handle<Rigidbody2D> rb;
    Handle<GameObject> armLeft, armRight, body;
    Handle<GameObject> limitPoint;  // its y is the line this puller must not be dragged over
    Handle<ParticleSystem> hitParticles;
    Handle<ParticleSystem> winParticles;
    Handle<TextRenderer> winTimestext;  // with an Animator that pops on "Zoom"

    // The bout.
    bool isWin = false, isLose = false;
    int winTimes = 0;
    // Where the puller stood and how its body was held when the scene was made.
    Vec3 startPos;
    PullerConstraints2D rbConstraints2D;
    // Heaves taken this match (the computer's rhythm is read from it).
    int jumps = 0;

    // One heave: the impulse, the pose, the side's sound, the dust; then the controller
    // judges the bout.
    void Jump();
    // Loses the bout when over the limit line while the bout is open: both pullers freeze
    // and the other one wins it.
    void CheckWin();
    // Frozen in place: kinematic, no motion at all.
    void Blocked();
    // Back at the start, unfrozen, at rest, in the reaching pose, the confetti put away.
    void ReadyForNextBattle();
    void AddWin();
    void ShowWinTimes();

    bool boutDecided() const { return isWin || isLose; }
    bool pastLimit() const;
    float y() const;

    void awake() override;
    void start() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_05_Sumo"; }

private:
    // Records the start position and the body's constraints once, the first time the
    // puller is needed: when it wakes, or earlier when a tournament starts the match from
    // the controller's own wake, before the pullers have woken.
    void Remember();
    Level_05_Sumo* opponent() const;
    void strikePose();
    void setPose(float armsY, float bodyY);
    GameObject* puller() const;
    bool remembered_ = false;
};

}  // namespace fo::game
