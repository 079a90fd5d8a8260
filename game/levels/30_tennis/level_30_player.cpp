/*
 * Applies jumps to the body's physics and swings the racket with a tween, taking the jump force,
 * hit sound and match state from the level. RestRacket is the shared way back to rest, used before
 * a new swing, on a restart and when the board is reset.
 */
#include "game/levels/30_tennis/level_30_player.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/30_tennis/level_30.hpp"
#include "game/levels/30_tennis/tennis_rules.hpp"

namespace fo::game {

using namespace tennis;

void Level_30_Player::Jump(bool isAi) {
    Level_30* l = level.get();
    Rigidbody2D* body = rb.get();
    if (!l || !body || l->currentState == GameState::GameOver) return;
    body->setVelocity({});
    body->addForce({0, l->jumpForce * (isAi ? kComputerJump : 1.0f)}, l->forceMode);
    ++jumps;
    if (ParticleSystem* p = jumpEffect.get()) p->play();
}

void Level_30_Player::ShootEffect() {
    if (Level_30* l = level.get()) l->PlayClip(l->tennisHitClip);
    GameObject* r = racket.get();
    if (!r) return;
    // A swing still running would fight this one for the racket: it ends here, at rest.
    RestRacket();
    // The callback holds a handle and looks the racket up again, since the object may be gone when
    // the swing ends.
    Handle<GameObject> held = racket;
    tween::localRotateZ(*r, isRed ? kWiggleDegrees : -kWiggleDegrees, kWiggleTime)
        .setLoops(2, LoopType::Yoyo)
        .onComplete([held] {
            if (GameObject* g = held.get()) g->transform().localRotation = Quat{};
        });
}

void Level_30_Player::RestRacket() {
    GameObject* r = racket.get();
    if (!r) return;
    // Killed first, or a running swing would go on turning the racket after the reset.
    tween::killTweensOf(*r);
    r->transform().localRotation = Quat{};
}

void Level_30_Player::PutOnStart() {
    RestRacket();
    transform().localPosition = Vec3{startPosition, transform().localPosition.z};
    // Without this, a fall or jump in progress would carry on from the start place.
    if (Rigidbody2D* body = rb.get()) body->setVelocity({});
}

void Level_30_Player::inspect(Inspector& out) const {
    out.field("isRed", isRed).field("jumps", jumps).field("position", transform().position2D());
    if (const Rigidbody2D* body = rb.get()) out.field("velocity", body->velocity());
}

}  // namespace fo::game
