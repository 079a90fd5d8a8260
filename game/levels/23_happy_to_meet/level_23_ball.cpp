/*
 * Steers the puck by one stored direction, where zero means that it has no course. Unless the
 * match is over, each update asks for a course if there is none, writes the velocity and then
 * tests for a goal. Contacts replace the direction, and those with red's paddle or a side wall may
 * also give the computer a forecast of where the puck will cross blue's end line.
 * addInitialVelocity marks a serve that is waiting or under way, and isReset a puck that no paddle
 * has met since it was put on the spot.
 */
#include "game/levels/23_happy_to_meet/level_23_ball.hpp"

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/effects/particle_presets.hpp"
#include "engine/effects/particle_system.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/23_happy_to_meet/air_hockey_math.hpp"
#include "game/levels/23_happy_to_meet/level_23.hpp"

namespace fo::game {

namespace {
// Contacts tell paddles from walls by these strings, so they must equal the tags the scene gives
// to paddles, rings, rails and twins.
constexpr const char* kPaddleTag = "Paddle";
constexpr const char* kBoundaryTag = "Boundary";
}  // namespace

// --- Serving -------------------------------------------------------------------------------------

void Level_23_Ball::StartMovingBall() {
    Level_23* g = controller();
    if (!g) return;
    normalSpeed = speed;
    initTarget = g->redPaddle;
    // This only arms the serve. serveWhenReady sets the course after the wait, and it is asked
    // only while the direction is zero, as PutOnSpot leaves it.
    addInitialVelocity = true;
    waitTime = kServeWait;
    currTime = 0;
    speedMultiplier = g->chosenDifficultyIsHard() ? hardSpeedMultiplier : 1;
    // Solid from the first rally on: a puck that starts as a trigger would pass through
    // every paddle and wall of it.
    OffTrigger();
}

// With no serve pending and isReset set, serveWhenReady leaves the direction at zero, so the puck
// rests until StartMovingBall.
void Level_23_Ball::PutOnSpot() {
    speed = startSpeed;
    normalSpeed = startSpeed;
    speedMultiplier = 1;
    addInitialVelocity = false;
    currTime = 0;
    isReset = true;
    initTarget = {};
    placeOnSpot();
    OffTrigger();
}

void Level_23_Ball::placeOnSpot() {
    direction = {};
    showTrail(false);
    transform().setPosition(Vec3{0, 0, transform().position().z});
    // This frame's velocity would carry it off the spot while it waits.
    if (Rigidbody2D* b = rb.get()) b->setVelocity({});
    if (auto* physics = runtime().findSystem<PhysicsWorld2D>()) physics->syncTransforms();
}

void Level_23_Ball::ResetBall() {
    Level_23* g = controller();
    isReset = true;
    // Read before placeOnSpot moves the puck to y 0: after that y < 0 could not hold, and blue
    // would receive every serve.
    Vec2 leftAt = transform().position2D();
    placeOnSpot();
    OffTrigger();
    if (g) {
        for (const Handle<GameObject>& p : {g->redPaddle, g->bluePaddle})
            if (GameObject* paddle = p.get())
                if (auto* c = paddle->getComponent<CircleCollider2D>()) c->setEnabled(true);
        // The side that conceded receives the serve.
        initTarget = leftAt.y < 0 ? g->redPaddle : g->bluePaddle;
        // The serve will come to blue's paddle, so that paddle's own place becomes the forecast
        // before the computer is asked to move.
        if (leftAt.y >= 0 && g->playsComputer())
            if (Level_23_AI* ai = g->aiController.get()) {
                if (GameObject* blue = g->bluePaddle.get()) ai->hitPoint = blue->transform().position();
                ai->MakeMoveFirstHit();
            }
    }
    addInitialVelocity = true;
    waitTime = kServeWait;
    currTime = 0;
    // Last, with the serve already armed: if the match is now decided, update stops at GameOver
    // before that serve can run.
    if (g) g->CheckWinCondition();
}

void Level_23_Ball::OffTrigger() {
    if (CircleCollider2D* c = circleCollider.get()) c->setTrigger(false);
}

void Level_23_Ball::serveWhenReady() {
    if (addInitialVelocity) {
        // At 60 frames a second the half second takes about 30 passes. The spent wait is not wound
        // back here, so if the target is gone the direction stays zero and the next frame tries
        // again.
        if (currTime < waitTime) {
            currTime += time().deltaTime;
            return;
        }
        // Aimed where the paddle stands when the wait ends.
        if (GameObject* t = initTarget.get()) direction = (t->transform().position2D() - transform().position2D()).normalized();
        return;
    }
    // Not serving and not yet met by a paddle: the puck of a new match, which must lie still.
    if (isReset) return;
    // The puck is in play but has no direction. It is sent straight away from the paddle of the
    // half it is in, y 0 counting as red's.
    Level_23* g = controller();
    GameObject* paddle = g ? (transform().position().y > 0 ? g->bluePaddle.get() : g->redPaddle.get()) : nullptr;
    if (paddle) direction = (transform().position2D() - paddle->transform().position2D()).normalized();
}

// --- Every frame -------------------------------------------------------------------------------

void Level_23_Ball::update() {
    Level_23* g = controller();
    Rigidbody2D* body = rb.get();
    if (!g || !body) return;
    if (g->currentState == GameState::GameOver) {
        body->setVelocity({});
        return;
    }
    if (direction == Vec2{}) serveWhenReady();
    // The multiplier is applied here and not stored in speed: on Hard, 10 moves at 13 while the
    // next paddle hit still reckons from 10.
    body->setVelocity(direction * (speed * speedMultiplier));
    checkGoal();
}

void Level_23_Ball::checkGoal() {
    Level_23* g = controller();
    float y = transform().position().y;
    // With fieldLength 7.5, a centre at y -7.5 is already blue's goal and one at 7.5 red's. Score
    // gets true for red; if it returns false the puck is not reset.
    bool blueScored = y <= -fieldLength;
    if (!blueScored && y < fieldLength) return;
    if (!g->Score(!blueScored)) return;
    ResetBall();
}

// --- Contacts ----------------------------------------------------------------------------------

bool Level_23_Ball::CanCollide(float y, bool redPaddle) const {
    Level_23* g = controller();
    Level_23_Trigger* red = g ? g->redTrigger.get() : nullptr;
    Level_23_Trigger* blue = g ? g->blueTrigger.get() : nullptr;
    // Without both zones there are no limits to test against, so the hit counts. Otherwise the
    // limits are the outer ends of the paddles' reach, -7 for red and 7 for blue.
    if (!red || !blue) return true;
    return !air_hockey::hitIgnored(y, redPaddle, red->minPos.y, blue->maxPos.y);
}

void Level_23_Ball::HitEffect(bool isBoundary) {
    Level_23* g = controller();
    ParticleSystem::spawnBurst(scene(), transform().position2D(), particle_presets::hit(hitColor, isBoundary ? 8 : 14));
    if (SoundManager* s = SoundManager::Instance(runtime()); s && g)
        s->PlayClip(isBoundary ? g->boundaryHitClip : g->ballHitClip, true);
    // A wall touched during a serve leaves the serve's flags alone; only a paddle opens the rally
    // and starts the trail.
    if (isBoundary) return;
    addInitialVelocity = false;
    isReset = false;
    showTrail(true);
}

void Level_23_Ball::showTrail(bool on) {
    TrailRenderer* t = trailRenderer.get();
    if (!t) return;
    // Hidden or shown, it starts afresh: no streak from where the ball was.
    t->clear();
    t->emitting = on;
}

std::optional<Vec2> Level_23_Ball::endLineHit(Vec2 from, Vec2 along, uint32_t mask) const {
    auto* physics = runtime().findSystem<PhysicsWorld2D>();
    if (!physics || along == Vec2{}) return std::nullopt;
    // The end lines are trigger colliders, so the query has to count triggers.
    RaycastHit2D hit = physics->raycast(from, along.normalized(), kUnlimitedRayDistance, {mask, true});
    if (!hit) return std::nullopt;
    return hit.point;
}

void Level_23_Ball::PaddleHit(const GameObject& paddle) {
    Level_23* g = controller();
    if (!g || g->currentState == GameState::GameOver) return;
    // The paddle decides the rules, not the half the ball is in: a ball just across the
    // middle line is still sent away from the paddle that met it.
    bool red = &paddle == g->redPaddle.get();
    Vec2 at = transform().position2D();
    // Tested before the effect, so an ignored hit gives no sparks or sound and leaves course,
    // speed and serve flags as they were.
    if (!CanCollide(at.y, red)) return;
    HitEffect(false);
    const auto* tracker = paddle.getComponent<SpeedTracker>();
    air_hockey::PaddleReturn r = air_hockey::paddleReturn(
        at, paddle.transform().position2D(), tracker ? tracker->GetSpeed() : 0, red, {speed, normalSpeed, maxSpeed});
    direction = r.direction;
    speed = r.speed;
    if (red) {
        Level_23_AI* ai = g->aiController.get();
        // A ray that misses leaves the last forecast as it was.
        if (auto p = endLineHit(at, direction, blueWall); p && ai) ai->hitPoint = Vec3{*p, 0};
        // Called once the forecast is stored. The flag is false because the puck leaving red's
        // ring makes the counted call.
        if (ai && g->playsComputer()) ai->MakeMove(false);
        return;
    }
    // Blue's return keeps its course if it meets red's line, which reaches 6 to each side. From
    // (0, 5) along (-0.6, -0.8) it would be over 9 to the left by then, so it is aimed at the left
    // mark instead.
    if (endLineHit(at, direction, redWall)) return;
    GameObject* aim = direction.x > 0 ? blueTurnExtremeRight.get() : blueTurnExtremeLeft.get();
    if (aim) direction = (aim->transform().position2D() - at).normalized();
}

void Level_23_Ball::WallHit(Vec2 contactPoint, Vec2 normal) {
    Level_23* g = controller();
    if (!g || g->currentState == GameState::GameOver) return;
    HitEffect(true);
    Vec2 d = air_hockey::mirrored(direction, normal);
    // A puck heading for red's end misses blue's line, and the old forecast stays. The computer is
    // asked to move later, when the puck leaves the rail's twin.
    if (auto p = endLineHit(contactPoint, d, blueWall))
        if (Level_23_AI* ai = g->aiController.get()) ai->hitPoint = Vec3{*p, 0};
    direction = d;
}

void Level_23_Ball::onCollisionEnter2D(const Collision2D& collision) {
    if (!collision.gameObject) return;
    const std::string& tag = collision.gameObject->tag;
    if (tag == kPaddleTag) {
        PaddleHit(*collision.gameObject);
    } else if (tag == kBoundaryTag) {
        // Only the first contact point is used; a contact without points falls back to the
        // collision's own normal and the puck's centre.
        Vec2 normal = collision.pointCount > 0 ? collision.points[0].normal : collision.normal;
        Vec2 point = collision.pointCount > 0 ? collision.points[0].point : transform().position2D();
        WallHit(point, normal);
    }
}

bool Level_23_Ball::isRedPaddle(const GameObject& part) const {
    const Level_23* g = controller();
    const GameObject* red = g ? g->redPaddle.get() : nullptr;
    // The ring is a child of the paddle, so the search climbs from the touched part. With no red
    // paddle nothing matches and the answer is false.
    for (const GameObject* o = &part; o; o = o->parent())
        if (o == red) return true;
    return false;
}

void Level_23_Ball::onTriggerExit2D(Collider2D& other) {
    Level_23* g = controller();
    if (!g || !g->playsComputer() || g->currentState == GameState::GameOver) return;
    Level_23_AI* ai = g->aiController.get();
    if (!ai) return;
    const std::string& tag = other.gameObject().tag;
    // Only red's returns are counted: counting blue's own passes too would move the count on
    // by two each rally, and Medium would choose the same way after every return of red's.
    if (tag == kPaddleTag) ai->MakeMove(isRedPaddle(other.gameObject()));
    else if (tag == kBoundaryTag) ai->MakeMove(false);
}

void Level_23_Ball::inspect(Inspector& out) const {
    out.field("speed", speed)
        .field("normalSpeed", normalSpeed)
        .field("speedMultiplier", speedMultiplier)
        .field("direction", direction)
        .field("addInitialVelocity", addInitialVelocity)
        .field("currTime", currTime)
        .field("isReset", isReset);
}

}  // namespace fo::game
