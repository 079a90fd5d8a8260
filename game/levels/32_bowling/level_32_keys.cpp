/*
 * Lets keys throw through the same path as a finger and draws the aim arrow for both. Each frame
 * update finds the live ball, starts the aim afresh on a new turn or match, and then shows a
 * finger's swipe, hides the arrow, or hands the ball to play with its side's keys. play turns aim
 * and pull into a swipe for ThrowBall, and showAim puts such a swipe through SwipeImpulse to draw
 * it.
 */
#include "game/levels/32_bowling/level_32_keys.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics3d/perspective_camera3d.hpp"
#include "game/levels/32_bowling/level_32.hpp"
#include "game/levels/32_bowling/level_32_ball_player.hpp"

namespace fo::game {

namespace {
constexpr float kArrowAhead = 0.55f;  // from the ball's middle to the arrow's tail
constexpr float kArrowHeight = 0.015f;
}  // namespace

void Level_32_Keys::update() {
    Runtime& rt = runtime();
    // Both asked every frame, so a key held through a throw or a change counts only once
    // pressed again.
    red_.direction(rt);
    blue_.direction(rt);
    Level_32* g = level.get();
    Level_32_BallPlayer* ball = g ? g->activeBall() : nullptr;
    if (!g || !ball) {
        hideAim();
        return;
    }
    // A restart during red's turn keeps the same ball live, so the match generation is compared as
    // well as the handle.
    if (ball->handle() != lastBall_ || g->matchGeneration() != generation_) {
        // A new turn or a new match: the aim starts near straight, nothing drawn back.
        lastBall_ = ball->handle();
        generation_ = g->matchGeneration();
        aimDeg = random().range(-kStartOff, kStartOff);
        drawing = aiming_ = false;
        pull = 0;
        red_.forget();
        blue_.forget();
    }
    // A finger's swipe takes over from the keys and drops a throw being drawn back.
    if (ball->isSwiping) {
        drawing = aiming_ = false;
        showAim(*ball, ball->currentTouchPosition() - ball->startTouchPosition);
        return;
    }
    if (ball->isAi || !ball->takesSwipes()) {
        drawing = aiming_ = false;
        hideAim();
        return;
    }
    play(*ball, ball->isRed() ? red_ : blue_);
}

void Level_32_Keys::play(Level_32_BallPlayer& ball, SideKeys& keys) {
    Runtime& rt = runtime();
    const float dt = time().deltaTime;
    const float turn = (keys.held(rt, SideControl::Right) ? 1.0f : 0.0f) - (keys.held(rt, SideControl::Left) ? 1.0f : 0.0f);
    aimDeg = std::clamp(aimDeg + turn * kTurnSpeed * dt, -kMaxAim, kMaxAim);
    if (turn != 0) aiming_ = true;
    if (keys.pressed(rt, SideControl::Button)) {
        drawing = aiming_ = true;
        // Starts at the shortest swipe that throws, so a tap is enough; at 450 pixels a second the
        // full 500 is reached after one second.
        pull = Level_32_BallPlayer::kMinSwipe;
    }
    // Red's swipe runs up the screen, blue's down it; right is the screen's right for both.
    const float a = aimDeg * kDeg2Rad;
    // Aim 30 with pull 200 makes red's swipe about (100, -173). With curveFactor 2 the ball is
    // pushed 45 degrees off straight, not 30, and the arrow shows that because it is drawn from
    // the impulse.
    const Vec2 along{std::sin(a), ball.isRed() ? -std::cos(a) : std::cos(a)};
    if (drawing && keys.released(rt, SideControl::Button)) {
        const Level_32* g = level.get();
        const PerspectiveCamera3D* lens = g ? g->lens() : nullptr;
        // ThrowBall uses only the difference between the two points, so the throw is the same
        // without a lens.
        ball.startTouchPosition = lens ? lens->worldToScreen(ball.transform().position()) : Vec2{};
        ball.endTouchPosition = ball.startTouchPosition + along * pull;
        drawing = aiming_ = false;
        pull = 0;
        hideAim();
        ball.ThrowBall();
        return;
    }
    if (drawing && !keys.held(rt, SideControl::Button)) drawing = false;  // the gate closed under it
    if (drawing) pull = std::min(pull + kDrawSpeed * dt, Level_32_BallPlayer::kFullSwipe);
    // Before the button is first pressed pull is 0, which SwipeImpulse refuses, so the arrow is
    // drawn for the shortest swipe instead.
    if (aiming_) showAim(ball, along * std::max(pull, Level_32_BallPlayer::kMinSwipe));
    else hideAim();
}

void Level_32_Keys::showAim(Level_32_BallPlayer& ball, Vec2 swipe) {
    GameObject* arrow = aimArrow.get();
    if (!arrow) return;
    auto impulse = Level_32_BallPlayer::SwipeImpulse(swipe, ball.isRed(), ball.maxForce, ball.curveFactor);
    if (!impulse) {
        hideAim();
        return;
    }
    const Vec3 dir = impulse->normalized();
    const float power = impulse->length() / ball.maxForce;
    Transform& t = arrow->transform();
    const Vec3 at = ball.transform().position();
    t.setPosition(Vec3{at.x, kArrowHeight, at.z} + dir * kArrowAhead);
    // The angle is measured from +z: a straight throw is 0 degrees for red and 180 for blue.
    t.setRotation(Quat::axisAngle({0, 1, 0}, std::atan2(dir.x, dir.z) * kRad2Deg));
    // Power 0.3 gives a length factor of 1.08, full power 2.2.
    t.localScale = {1, 1, 0.6f + 1.6f * power};
    if (!arrow->activeSelf()) arrow->setActive(true);
}

void Level_32_Keys::hideAim() {
    if (GameObject* arrow = aimArrow.get(); arrow && arrow->activeSelf()) arrow->setActive(false);
}

void Level_32_Keys::inspect(Inspector& out) const {
    out.field("aimDeg", aimDeg).field("drawing", drawing).field("pull", pull);
}

}  // namespace fo::game
