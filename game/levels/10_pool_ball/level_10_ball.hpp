// One object ball of the pool table: red, blue or the black. It rolls on its own body,
// clicks when it hits something, comes to a dead stop once it is slow, and drops into a
// pocket when it meets one: it slides to the pocket's centre, shrinks, and only then is
// the pot counted (OnPot) and the ball removed.
#pragma once

#include <string>

#include "engine/physics2d/physics2d.hpp"
#include "game/base/enums.hpp"
#include "game/levels/10_pool_ball/pool_rest_watch.hpp"

namespace fo::game {

class Level_10;

class Level_10_Ball : public Component, public CollisionListener2D {
public:
    // A ball slower than this (units a second) is stopped dead: the cloth's last grip.
    static constexpr float kStopSpeed = 1;
    static constexpr float kPotSlideSeconds = 0.5f;
    static constexpr float kPotShrinkDelay = 0.25f;
    static constexpr float kPotShrinkSeconds = 0.5f;
    static constexpr float kPotScale = 0.25f;
    static constexpr float kHitLockSeconds = 0.1f;
    static constexpr float kRemoveDelay = 0.1f;

    Handle<Level_10> level;
    bool isRed = false;
    bool isBlack = false;  // neither: a blue ball
    Handle<Rigidbody2D> rb;
    bool isPot = false;  // in a pocket (or on its way); never cleared
    bool isHit = false;  // the click sound is locked for a moment

    bool isBlue() const { return !isRed && !isBlack; }
    // On the table and not dropping: what a search for a target may choose.
    bool onTable() const { return !isPot && !isDestroyed() && gameObject().activeInHierarchy(); }
    // Its body sleeps, or it has stayed put awake (a ball being potted is never at rest).
    bool atRest() const;

    // After the pot animation: the count, the streak or the end of the match.
    void OnPot();
    void HitOff() { isHit = false; }

    void start() override;
    void update() override;
    void onTriggerEnter2D(Collider2D& other) override;
    void onCollisionEnter2D(const Collision2D& collision) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_10_Ball"; }

private:
    Level_10* controller() const;
    void dropInto(const GameObject& hole);

    pool::RestWatch still_;
};

// Stops a slow body dead, but only an awake one and without waking it: a sleeping ball
// must stay asleep, or the table would never come to rest.
void stopIfSlow(Rigidbody2D& body, float stopSpeed);

}  // namespace fo::game
