// One side's figure in a tap duel, seen from above: a body on a 2D rigid body that every
// tap drives along the line of the duel with a fixed impulse. A figure driven back over its
// own limit line, against the way its own taps push, loses the bout; both figures then
// freeze until the next bout puts them back where the scene stood them.
//
// A game's figure derives from it for its looks: the pose a tap strikes, what else a tap,
// a won bout or a new bout shows, and how hard its taps push.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"

namespace fo::game {

class TapDuel;

// The body's freeze flags, as the scene set them; every bout starts from them again.
struct DuelistConstraints2D {
    bool freezeX = false, freezeY = false, freezeRotation = false;
    bool operator==(const DuelistConstraints2D&) const = default;
};

class TapDuelist : public Component {
public:
    // Pose positions are floats that have been through transforms: compared this loosely.
    static constexpr float kPoseTolerance = 1e-3f;

    // Scene values, set by the builder.
    Handle<TapDuel> level;
    bool isRed = true;
    Vec2 ForceDirection;             // the way a tap drives the body
    Handle<GameObject> myTransform;  // the body object, when the figure is not on it itself
    Handle<Rigidbody2D> rb;
    Handle<GameObject> armLeft, armRight;
    Handle<GameObject> limitPoint;  // its y is the line this figure must not be driven back over
    Handle<ParticleSystem> hitParticles;
    Handle<TextRenderer> winTimestext;  // with an Animator that pops on "Zoom"

    // The bout.
    bool isWin = false, isLose = false;
    int winTimes = 0;
    // Where the body stood and how it was held when the scene was made.
    Vec3 startPos;
    DuelistConstraints2D rbConstraints2D;
    // Taps taken this match (the computer's rhythm is read from it).
    int jumps = 0;

    // One tap: the impulse, the pose, the game's own show of it, the side's sound; then the
    // controller judges the bout.
    void Jump();
    // Loses the bout when over the limit line while the bout is open: both figures freeze
    // and the other one wins it.
    void CheckWin();
    // Frozen in place: kinematic, no motion at all.
    void Blocked();
    // Back at the start, unfrozen, at rest, unturned, and the game's looks reset.
    void ReadyForNextBattle();
    void AddWin();
    void ShowWinTimes();

    bool boutDecided() const { return isWin || isLose; }
    bool pastLimit() const;
    float y() const;
    // The object whose position and rigid body are the figure's.
    GameObject* bodyObject() const;

    void awake() override;
    void start() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "TapDuelist"; }

protected:
    virtual float impulseFactor() const = 0;
    // Switches between the game's two poses.
    virtual void strikePose() = 0;
    // What else a tap shows (dust, a button pulse, a squash).
    virtual void onShove() {}
    // What else a won bout shows.
    virtual void onBoutWon() {}
    // The game's looks back to a bout's start.
    virtual void onReadied() {}
    // The body when the builder named none.
    virtual GameObject* defaultBody() const { return &gameObject(); }

private:
    // Records the start position and the body's constraints once, the first time the
    // figure is needed: when it wakes, or earlier when a tournament starts the match from
    // the controller's own wake, before the figures have woken.
    void Remember();
    TapDuelist* opponent() const;
    bool remembered_ = false;
};

}  // namespace fo::game
