/*
 * Turns a swipe, or a force from the computer, into one throw and follows the ball until it is
 * counted. Touches set the swipe's ends, ThrowBall makes the impulse, and both ways of throwing
 * meet in thrown, which sets hasThrown and starts the timer for the count. hasThrown switches on
 * the frame and wall rules and refuses another throw until ResetMe clears it.
 */
#include "game/levels/32_bowling/level_32_ball_player.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics3d/collision3d.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/32_bowling/level_32.hpp"
#include "game/levels/32_bowling/level_32_controller.hpp"

namespace fo::game {

// Only the swipe's length and sideways share count, so a swipe down the screen still sends red's
// ball towards +z. With maxForce 10 and curveFactor 2, a red swipe of (150, -200) is 250 pixels
// long: sideways 1.2, power 0.5, impulse about (3.84, 0, 3.20). The early return also keeps a zero
// length out of the division.
std::optional<Vec3> Level_32_BallPlayer::SwipeImpulse(Vec2 d, bool red, float maxForce, float curveFactor) {
    const float length = d.length();
    if (length < kMinSwipe) return std::nullopt;
    const float sideways = d.x / length * curveFactor;
    const Vec3 direction = Vec3{sideways, 0, red ? 1.0f : -1.0f}.normalized();
    // Up to 150 pixels the power stays at 0.3.
    const float power = std::clamp(length / kFullSwipe, kMinPower, 1.0f);
    return direction * (maxForce * power);
}

bool Level_32_BallPlayer::isRed() const {
    const Level_32_Controller* lane = myController.get();
    return !lane || lane->isRed;
}

bool Level_32_BallPlayer::takesSwipes() const {
    const Level_32_Controller* lane = myController.get();
    const Level_32* g = lane ? lane->level.get() : nullptr;
    if (!g || isAi || hasThrown || !gameObject().activeInHierarchy()) return false;
    return g->InputAllowed() && g->currentState != GameState::GameOver && !g->matchDecided() && !g->stateInChange;
}

void Level_32_BallPlayer::TouchBegan(Vec2 screen) {
    if (isSwiping || !takesSwipes()) return;
    startTouchPosition = currentTouch_ = screen;
    isSwiping = true;
}

void Level_32_BallPlayer::TouchMoved(Vec2 screen) {
    if (isSwiping) currentTouch_ = screen;
}

void Level_32_BallPlayer::TouchEnded(Vec2 screen) {
    if (!isSwiping) return;
    isSwiping = false;
    // The gate may have closed while the finger was down, so it is asked again at the lift.
    if (!takesSwipes()) return;
    endTouchPosition = currentTouch_ = screen;
    ThrowBall();
}

bool Level_32_BallPlayer::ThrowBall() {
    // One throw a turn: a second swipe while the ball rolls would count the pins twice.
    if (hasThrown) return false;
    Rigidbody3D* rb = ballRigidbody.get();
    auto impulse = SwipeImpulse(endTouchPosition - startTouchPosition, isRed(), maxForce, curveFactor);
    // A swipe too short leaves hasThrown false, so the player can try again in the same turn.
    if (!rb || !impulse) return false;
    const Level_32_Controller* lane = myController.get();
    if (const Level_32* g = lane ? lane->level.get() : nullptr)
        if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(g->bowlClip, true);
    rb->addForce({impulse->x, 0, impulse->z}, ForceMode3D::Impulse);
    thrown();
    return true;
}

void Level_32_BallPlayer::ThrowBallByAI(Vec3 finalForce) {
    Rigidbody3D* rb = ballRigidbody.get();
    if (hasThrown || !rb) return;
    rb->addForce(finalForce, ForceMode3D::Impulse);
    thrown();
}

void Level_32_BallPlayer::thrown() {
    hasThrown = true;
    isSwiping = false;
    invoke("CheckScore", kScoreDelay, [this] { CheckScore(); });
}

void Level_32_BallPlayer::CheckScore() {
    Level_32_Controller* lane = myController.get();
    Level_32* g = lane ? lane->level.get() : nullptr;
    if (!g) return;
    // The pins are counted before AddThrow runs, since that call may hide this lane and bring up
    // the other.
    g->AddThrow(lane->isRed, lane->PinsDown());
}

void Level_32_BallPlayer::SaveState() {
    const Transform& t = transform();
    startPos = t.localPosition;
    startRot = t.localRotation;
    startScale = t.localScale;
}

void Level_32_BallPlayer::ResetMe() {
    cancelInvoke("CheckScore");
    Transform& t = transform();
    t.localScale = startScale;
    t.localPosition = startPos;
    t.localRotation = startRot;
    // The body is given the world pose, so the local one must be restored first.
    if (Rigidbody3D* rb = ballRigidbody.get()) rb->teleport(t.position(), t.rotation());
    if (GameObject* p = picture()) p->transform().localRotation = Quat{};
    hasThrown = false;
    isSwiping = false;
}

GameObject* Level_32_BallPlayer::picture() const { return gameObject().child(0); }

void Level_32_BallPlayer::update() {
    // Not gated: the ball keeps rolling down its lane whatever panel is up.
    if (!hasThrown) return;
    if (Rigidbody3D* rb = ballRigidbody.get()) {
        Vec3 v = rb->velocity();
        // The forward speed is set anew each frame, so the impulse's forward part does not last;
        // what remains of it is the sideways drift in v.x.
        v.z = isRed() ? forwardSpeed : -forwardSpeed;
        rb->setVelocity(v);
    }
    if (GameObject* p = picture()) {
        Transform& t = p->transform();
        t.localRotation = (t.localRotation * Quat::axisAngle({0, 0, 1}, rotationSpeed * time().deltaTime)).normalized();
    }
}

void Level_32_BallPlayer::onCollisionEnter3D(const Collision3D& c) {
    if (!hasThrown || !c.compareTag("Wall")) return;
    if (Rigidbody3D* rb = ballRigidbody.get()) {
        Vec3 v = rb->velocity();
        // Only the drift is stopped; update keeps the ball moving along the lane.
        v.x = 0;
        rb->setVelocity(v);
    }
}

void Level_32_BallPlayer::inspect(Inspector& out) const {
    out.field("hasThrown", hasThrown).field("isSwiping", isSwiping).field("isAi", isAi);
}

}  // namespace fo::game
