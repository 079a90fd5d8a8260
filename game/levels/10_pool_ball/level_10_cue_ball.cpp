/*
 * Turns a finger's pull, a key pull or the computer's choice into an impulse on the cue ball, then
 * follows the ball until it can be played again. Pointer events only record the aim; `update`
 * redraws it each frame, and a release goes through `ShootPull`. Player and computer shots meet in
 * `launch`, which swaps the wide waiting trigger for the small solid collider and clears
 * `isSleep`. Touching a pocket while rolling leads to `dropInto`, whose tweens end in
 * `ResetCueBall`. `isSleep` and `isPot` decide which of these steps may run.
 */
#include "game/levels/10_pool_ball/level_10_cue_ball.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input_system.hpp"
#include "engine/tween/tweens.hpp"
#include "game/levels/10_pool_ball/level_10.hpp"
#include "game/levels/10_pool_ball/pool_shot_math.hpp"

namespace fo::game {

namespace {
Vec2 flat(Vec3 v) { return v.xy(); }
}  // namespace

// Fills only the handles still empty: `buildCueBall` has already set the body, collider and level,
// but leaves the camera to be found here.
void Level_10_CueBall::start() {
    if (!rb) rb = Handle<Rigidbody2D>(gameObject().getComponent<Rigidbody2D>());
    if (!circleCollider) circleCollider = Handle<CircleCollider2D>(gameObject().getComponent<CircleCollider2D>());
    if (!level) level = Handle<Level_10>(gameObject().getComponentInParent<Level_10>());
    if (!cam) cam = Handle<Camera>(Camera::main(scene()));
}

Camera* Level_10_CueBall::camera() const {
    if (Camera* c = cam.get()) return c;
    return Camera::main(scene());
}

Vec2 Level_10_CueBall::position() const { return transform().position2D(); }

// With no camera the screen point passes through unchanged as a world point.
Vec3 Level_10_CueBall::worldOf(Vec2 screen) const {
    Camera* c = camera();
    return Vec3{c ? c->screenToWorld(screen) : screen, 0};
}

bool Level_10_CueBall::isAVailableToShoot() const {
    // Asked every frame of a held aim too: a panel opening mid-pull takes the aim away.
    Level_10* g = controller();
    if (!g || !inputGateOpen(runtime())) return false;
    return g->currentState == GameState::Player1Turn || g->currentState == GameState::Player2Turn;
}

// --- A player's shot ------------------------------------------------------------------------

bool Level_10_CueBall::mayAim() const {
    // Back on its spot after a scratch the cue ball waits, but the shot before is still
    // rolling until the whole table rests.
    Level_10* g = controller();
    return isAVailableToShoot() && isSleep && !isPot && g && !g->shotRolling();
}

void Level_10_CueBall::onPress(const PointerEventData& e) {
    // One pointer holds the aim until it is released or cancelled, so a second finger cannot move
    // the start point of a pull under way.
    if (aimPointer_ || !mayAim()) return;
    aimPointer_ = e.pointerId;
    aimScreen_ = e.screenPosition;
    // A zoom back left from the last aim would otherwise go on writing the camera size while
    // `AdjustCamSize` writes it too.
    cameraTween_.kill();
    startPoint = worldOf(e.screenPosition);
    clearLines();
}

// Keeps just the screen point; `update` turns it into a world point and draws it.
void Level_10_CueBall::onDragTo(const PointerEventData& e) {
    if (aimPointer_ != e.pointerId) return;
    aimScreen_ = e.screenPosition;
}

void Level_10_CueBall::update() {
    Rigidbody2D* b = rb.get();
    if (b && !isSleep && !isPot && restTestStarted()) stopIfSlow(*b, Level_10_Ball::kStopSpeed);
    // Fed every frame, rolling or waiting, so that `stayedPut` has an unbroken record since the
    // reset in `launch`.
    still_.observe(position(), time().deltaTime);
    if (GameObject* hint = tapImage.get(); hint && hint->activeSelf()) {
        // A slow breath: the cue ball is there to be pressed.
        float s = 1 + 0.05f * std::sin(time().time * 4.0f);
        hint->transform().localScale = {s, s, 1};
    }
    if (!aimPointer_) return;
    // The turn can end under a held finger (the exit, a win): the aim goes with it.
    if (!mayAim()) {
        CancelAim();
        return;
    }
    // The finger's point is read afresh each frame: the view under it moves as it zooms.
    Vec3 touch = worldOf(aimScreen_);
    RenderLine(transform().position(), touch);
    AdjustCamSize(touch);
}

void Level_10_CueBall::onRelease(const PointerEventData& e) {
    if (aimPointer_ != e.pointerId) return;
    // The pointer is let go before any check, so the cue is free for the next press whether or not
    // this release shoots.
    aimPointer_.reset();
    clearLines();
    if (e.cancelled || !mayAim()) {
        cameraBack();
        return;
    }
    endPoint = worldOf(e.screenPosition);
    // The pull runs from the pressed point, not the ball's centre, so where the wide trigger was
    // pressed adds nothing: press at (0.5, 0), release at (0.5, -1), and the pull is (0, -1).
    ShootPull(flat(endPoint - startPoint));
}

void Level_10_CueBall::ShowPull(Vec2 pull) {
    Vec3 at = transform().position();
    RenderLine(at, at + Vec3{pull.x, pull.y, 0});
}

// Does not ask `mayAim` itself: `onRelease` and the key cue both check it first, and a new caller
// must do the same. The pull is negated because the ball leaves opposite to it.
void Level_10_CueBall::ShootPull(Vec2 pull) {
    clearLines();
    force = pool::clampPull(-pull, minPower, maxPower);
    launch(force * power);
    cameraBack();
}

void Level_10_CueBall::CancelAim() {
    bool wasAiming = aimPointer_.has_value();
    aimPointer_.reset();
    clearLines();
    // Only a pointer's aim zooms the camera. When the key cue stops, this call just clears its
    // lines.
    if (wasAiming) cameraBack();
}

void Level_10_CueBall::RenderLine(Vec3 point_1, Vec3 point_2) {
    Vec2 from = flat(point_1), to = flat(point_2);
    if (LineRenderer* l = lineRenderer.get()) l->points = {from, to};
    // The guide is the pull mirrored through the ball: ball at (0, -3) and finger at (1, -5) put
    // its end at (-1, -1).
    if (LineRenderer* l = lineRendererDir.get()) l->points = {from, from - (to - from)};
}

void Level_10_CueBall::clearLines() {
    if (LineRenderer* l = lineRenderer.get()) l->points.clear();
    if (LineRenderer* l = lineRendererDir.get()) l->points.clear();
}

void Level_10_CueBall::AdjustCamSize(Vec3 point) {
    Camera* c = camera();
    Level_10* g = controller();
    if (!c || !g) return;
    float a = g->cameraSize;
    Rect v = c->viewport();
    float aspect = v.h > 0 ? v.w / v.h : 0.5625f;
    camSize = pool::aimZoomTarget(flat(point), a, aspect);
    // A target no larger than the resting size leaves the view as it stands; it comes back through
    // `cameraBack`, not while the finger still holds the aim.
    if (camSize <= a) return;
    camSize = std::min(camSize, pool::zoomCap(a));
    float dt = time().deltaTime;
    // Closes a share of the remaining gap each frame, 5% at 60 frames a second. The clamp keeps a
    // frame longer than a third of a second from overshooting.
    c->orthographicSize += (camSize - c->orthographicSize) * std::clamp(dt * 3, 0.0f, 1.0f);
}

void Level_10_CueBall::cameraBack() {
    Camera* c = camera();
    Level_10* g = controller();
    if (!c || !g) return;
    cameraTween_.kill();
    if (c->orthographicSize == g->cameraSize) return;
    cameraTween_ = tween::cameraSizeTo(
        *c, [c] { return c->orthographicSize; }, [c](float s) { c->orthographicSize = s; }, g->cameraSize,
        kCameraBackSeconds);
}

// --- The computer's shots -----------------------------------------------------------------------

bool Level_10_CueBall::computerMayShoot(const char* shot) const {
    Level_10* g = controller();
    if (!g || g->currentState != GameState::AITurn || !g->tableAtRest()) {
        log().debug(std::string("Level_10_CueBall: ") + shot + " refused: not the computer's turn at a resting table");
        return false;
    }
    return true;
}

void Level_10_CueBall::ShootBall(Vec3 targetPoint) {
    if (!computerMayShoot("ShootBall")) return;
    // Not negated as in `ShootPull`: this vector already points along the shot.
    force = pool::clampPull(flat(targetPoint) - position(), minPower, maxPower);
    launch(force * power);
}

float Level_10_CueBall::CalculatePower(Vec3 cueBallPosition, Vec3 aimPoint) {
    return pool::calculatePower(flat(cueBallPosition), flat(aimPoint));
}

void Level_10_CueBall::AimAndShoot(Vec3 targetBall, Vec3 targetPocket) {
    if (!computerMayShoot("AimAndShoot")) return;
    Vec2 aim = pool::aimPoint(flat(targetBall), flat(targetPocket));
    Vec2 dir = pool::directionOrZero(position(), aim);
    // Standing right on its aim point it still plays the ball rather than nothing.
    if (dir == Vec2{}) dir = pool::directionOrZero(position(), flat(targetBall));
    // This strength comes from the distance to the aim point and is not multiplied by `power`;
    // `force` keeps its earlier value.
    launch(dir * pool::calculatePower(position(), aim));
}

// A lower value is better: it is the distance the cue ball must travel to its aim point.
float Level_10_CueBall::EvaluateShot(Vec3 targetBall, Vec3 pocket) const {
    return Vec2::distance(position(), pool::aimPoint(flat(targetBall), flat(pocket)));
}

void Level_10_CueBall::AimAndShootHard() {
    Level_10* g = controller();
    if (!g || !computerMayShoot("AimAndShootHard")) return;
    std::vector<Level_10_Ball*> targets = g->blueBallsOnTable();
    if (targets.empty())
        if (Level_10_Ball* black = g->blackBall.get(); black && black->onTable()) targets.push_back(black);
    const Level_10_Ball* bestBall = nullptr;
    Vec2 bestPocket;
    float best = 0;
    for (const Level_10_Ball* ball : targets) {
        for (const auto& h : g->allHoles) {
            GameObject* hole = h.get();
            if (!hole) continue;
            float v = EvaluateShot(ball->transform().position(), hole->transform().position());
            // The first pair is taken whatever its value, so the starting `best` of 0 is never
            // compared. Ties keep the earlier pair: values 3, 2, 2 choose the second, which makes
            // the order of `allHoles` the tie-break.
            if (!bestBall || v < best) {
                bestBall = ball;
                bestPocket = hole->transform().position2D();
                best = v;
            }
        }
    }
    if (!bestBall) {
        log().debug("Level_10_CueBall: no ball or no pocket to aim at; no shot");
        return;
    }
    AimAndShoot(bestBall->transform().position(), Vec3{bestPocket, 0});
}

// --- Rolling, pockets and the way back ----------------------------------------------------------

void Level_10_CueBall::launch(Vec2 impulse) {
    clearLines();
    if (CircleCollider2D* c = circleCollider.get()) {
        // Size and solidity change before the impulse, so the ball sets off at its true size and
        // bounces off what it meets; as a trigger it would pass through.
        c->setRadius(kRollRadius);
        c->setTrigger(false);
    }
    setActive(tapImage, false);
    // Impulse is mass times speed, hence the floor scaled by mass: for a mass of 2 it would be 5,
    // which still gives 2.5 units a second.
    if (Rigidbody2D* b = rb.get()) b->addForce(pool::atLeast(impulse, kMinShotSpeed * b->mass()), ForceMode2D::Impulse);
    isSleep = false;
    shotAt_ = time().time;
    shotFrom_ = position();
    still_.reset(shotFrom_);
    // Told last, when `isSleep` and the shot's time and place already describe a rolling ball.
    if (Level_10* g = controller()) g->ShotTaken();
}

void Level_10_CueBall::onTriggerEnter2D(Collider2D& other) {
    // The waiting trigger is wide enough to reach a pocket the ball is not in, so only a rolling
    // ball drops; `isPot` stops a second drop during the first.
    if (isSleep || isPot || other.gameObject().tag != "Hole") return;
    dropInto(other.gameObject());
}

void Level_10_CueBall::dropInto(const GameObject& hole) {
    isPot = true;
    if (Rigidbody2D* b = rb.get()) {
        b->setVelocity({});
        b->setAngularVelocity(0);
        // Kinematic and with its collider off, the ball is moved by the tweens alone and neither
        // pushes other balls nor touches another pocket on the way.
        b->setBodyType(BodyType2D::Kinematic);
    }
    if (CircleCollider2D* c = circleCollider.get()) c->setEnabled(false);
    Level_10* g = controller();
    if (g) {
        g->Scratched();
        // Must be matched by the `PotEnded` in `ResetCueBall`.
        g->PotStarted();
        g->PlayPot();
    }
    GameObject& self = gameObject();
    tween::moveXY(self, hole.transform().position2D(), Level_10_Ball::kPotSlideSeconds).setEase(Ease::Linear);
    tween::scaleTo(self, Level_10_Ball::kPotScale, Level_10_Ball::kPotShrinkSeconds)
        .setDelay(Level_10_Ball::kPotShrinkDelay)
        .setEase(Ease::Linear)
        .onComplete([this] {
            setActive(sprite, false);
            invoke("ResetCueBall", kResetDelay, [this] { ResetCueBall(); });
        });
}

void Level_10_CueBall::ResetCueBall() {
    // Remembered before the flag is cleared, since a reset may also come without a drop, and then
    // there is no `PotStarted` to match.
    bool wasDropping = isPot;
    // The start depth is kept along with the spot: it holds the cue ball nearer the viewer than
    // the object balls, so presses reach it.
    transform().setPosition(Vec3{freeSpotNear(startPosition.xy()), startPosition.z});
    isSleep = true;
    if (CircleCollider2D* c = circleCollider.get()) {
        c->setRadius(kWaitRadius);
        c->setTrigger(true);
        c->setEnabled(true);
    }
    setActive(tapImage, true);
    transform().localScale = {1, 1, 1};
    if (Rigidbody2D* b = rb.get()) {
        b->setBodyType(BodyType2D::Dynamic);
        b->setVelocity({});
        b->setAngularVelocity(0);
    }
    setActive(sprite, true);
    isPot = false;
    currentStreak = 0;
    if (wasDropping)
        if (Level_10* g = controller()) g->PotEnded();
}

bool Level_10_CueBall::restTestStarted() const {
    return time().time - shotAt_ >= kRestTestDelay || Vec2::distance(position(), shotFrom_) > kLeftSpotDistance;
}

Vec2 Level_10_CueBall::onCloth(Vec2 p) const {
    // A reach of zero on either axis lifts the bound on both. Otherwise, with the middle at (0, 0)
    // and a reach of (2, 4), the point (3, 1) becomes (2, 1).
    if (clothReach.x <= 0 || clothReach.y <= 0) return p;
    Level_10* g = controller();
    Vec2 middle = g ? g->transform().position2D() : Vec2{};
    return {std::clamp(p.x, middle.x - clothReach.x, middle.x + clothReach.x),
            std::clamp(p.y, middle.y - clothReach.y, middle.y + clothReach.y)};
}

bool Level_10_CueBall::covered(Vec2 p) const {
    auto* physics = runtime().findSystem<PhysicsWorld2D>();
    if (!physics) return false;
    // A ball, or a pocket's mouth it would drop into at the first touch.
    for (Collider2D* c : physics->overlapCircleAll(p, kRollRadius * 1.05f))
        if (c->gameObject().getComponent<Level_10_Ball>() || c->gameObject().tag == "Hole") return true;
    return false;
}

std::optional<Vec2> Level_10_CueBall::freeSpotAround(Vec2 spot) const {
    if (!covered(spot)) return spot;
    // Rings of points a ball's width apart, nearest first within each ring, out to the far
    // end of the table; only points on the cloth count.
    constexpr float step = 2 * kRollRadius + 0.05f;
    constexpr int kRings = 20;
    for (int r = 1; r <= kRings; ++r) {
        std::vector<Vec2> ring;
        for (int i = -r; i <= r; ++i)
            for (int j = -r; j <= r; ++j)
                if (std::max(std::abs(i), std::abs(j)) == r) ring.push_back(spot + Vec2{float(i), float(j)} * step);
        // Corners of a square ring lie farther out than its sides, hence the sort. Being stable,
        // it keeps points at equal distance in the order they were made.
        std::stable_sort(ring.begin(), ring.end(), [spot](Vec2 a, Vec2 b) {
            return (a - spot).sqrLength() < (b - spot).sqrLength();
        });
        for (Vec2 p : ring)
            if (isOnCloth(p) && !covered(p)) return p;
    }
    return std::nullopt;
}

Vec2 Level_10_CueBall::freeSpotNear(Vec2 spot) const {
    if (auto p = freeSpotAround(onCloth(spot))) return *p;
    Vec2 head = onCloth(startPosition.xy());
    // When even the start position has no free point around it, that position is returned though
    // covered, so callers always get a place.
    return freeSpotAround(head).value_or(head);
}

void Level_10_CueBall::MoveClearOfBalls() {
    if (!isSleep || isPot) return;
    Vec2 here = position();
    Vec2 spot = freeSpotNear(here);
    // Exact comparison works because a free point on the cloth comes back from the search
    // unchanged; a ball that is well placed is not touched.
    if (spot == here) return;
    transform().setPosition(Vec3{spot, transform().position().z});
    if (Rigidbody2D* b = rb.get()) {
        b->setVelocity({});
        b->setAngularVelocity(0);
    }
}

void Level_10_CueBall::onCollisionEnter2D(const Collision2D& collision) {
    // One hit sound per 0.1 seconds: contacts that follow while `isHit` is set stay silent, and
    // `HitOff` opens the way again.
    if (isHit) return;
    isHit = true;
    if (Level_10* g = controller()) g->PlayHit(collision.relativeVelocity.length());
    invoke("HitOff", 0.1f, [this] { HitOff(); });
}

// Here "aiming" means a pointer's aim; a pull from the keys does not show in it.
void Level_10_CueBall::inspect(Inspector& out) const {
    out.field("isSleep", isSleep)
        .field("isPot", isPot)
        .field("currentStreak", currentStreak)
        .field("force", force)
        .field("aiming", aimPointer_.has_value())
        .field("camSize", camSize);
    if (CircleCollider2D* c = circleCollider.get()) out.field("radius", c->radius()).field("trigger", c->isTrigger());
}

}  // namespace fo::game
