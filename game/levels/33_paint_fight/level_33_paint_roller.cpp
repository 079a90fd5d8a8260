/*
 * Drives one roller: update samples the keys, and fixedUpdate turns stick, keys or the computer's
 * direction into a velocity, the picture's turn and the sliding stripes. Entering a power-up's
 * trigger claims it, applies its effect and queues ResetPower to undo it. Speed is the product of
 * currSpeed and currSpeedMultiplier, so the computer's difficulty factor and a speed power-up
 * combine without overwriting each other.
 */
#include "game/levels/33_paint_fight/level_33_paint_roller.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tweens.hpp"
#include "game/kit/gated_input.hpp"
#include "game/levels/33_paint_fight/level_33.hpp"
#include "game/levels/33_paint_fight/level_33_ai.hpp"
#include "game/levels/33_paint_fight/level_33_powers.hpp"

namespace fo::game {

namespace {
constexpr float kSizeSeconds = 0.5f;
// Slower than this the roller is standing (what is left of a push into a wall).
constexpr float kStandingSpeed = 1e-3f;
}  // namespace

Level_33* Level_33_PaintRoller::game() const { return level.get(); }

bool Level_33_PaintRoller::controlledByComputer() const {
    Level_33* g = game();
    return !isRedBrush && g && g->vsComputer();
}

Vec2 Level_33_PaintRoller::position() const { return transform().position2D(); }

// Reads the body's velocity rather than the steering, so a steered roller that a wall holds still
// counts as standing.
bool Level_33_PaintRoller::moving() const {
    Rigidbody2D* rb = _rb.get();
    return rb && rb->velocity().length() > kStandingSpeed;
}

Color Level_33_PaintRoller::paintColor() const {
    Level_33* g = game();
    if (!g) return Colors::white;
    return isRedBrush ? g->redRollerColor : g->blueRollerColor;
}

float Level_33_PaintRoller::brushScale() const {
    SphereBrush* b = _paint.get();
    return b ? b->scale.x : 1.0f;
}

void Level_33_PaintRoller::awake() {
    if (!_rb) _rb = Handle<Rigidbody2D>(gameObject().getComponent<Rigidbody2D>());
    defaultScale = transform().localScale.x;
    builtScale_ = defaultScale;
}

void Level_33_PaintRoller::ResetRoller() {
    // Both kills are needed: the scale tweens belong to the game object, the delayed ends of
    // effects to this component. An end left running would shrink the brush in the next match,
    // after its scale has gone back to 1.
    tween::killTweensOf(gameObject());
    tween::killTweensOf(*this);
    transform().setPosition(startPosition);
    transform().localScale = {defaultScale, defaultScale, defaultScale};
    fitCollider();
    if (Rigidbody2D* rb = _rb.get()) rb->setVelocity({0, 0});
    if (SphereBrush* b = _paint.get()) {
        b->scale = {1, 1, 1};
        b->gameObject().setActive(false);
    }
    setActive(speedTrail, false);
    currSpeedMultiplier = 1;
    currSpeed = moveSpeed;
    canMove = false;
    _moveDir = rotationVector = {0, 0};
    rotationAngle = startFacing;
    lerpProgress = 0;
    animateStripes(0);
    if (GameObject* b = _base.get()) b->transform().setLocalRotationZ(startFacing);
    keys_.forget();
}

void Level_33_PaintRoller::StartRolling() {
    currSpeedMultiplier = 1;
    currSpeed = moveSpeed;
    setActive(speedTrail, false);
    if (SphereBrush* b = _paint.get()) {
        // Channel and colour are handed over at each start of play, so the brush takes the level's
        // colours as they stand then. The brush is not switched on here.
        b->channel = channel();
        b->color = paintColor();
    }
    canMove = true;
}

// Takes the speed away at once instead of at the next physics step; with canMove off, fixedUpdate
// then holds it at zero.
void Level_33_PaintRoller::Stop() {
    canMove = false;
    if (Rigidbody2D* rb = _rb.get()) rb->setVelocity({0, 0});
}

// The key direction is kept for fixedUpdate, whose steps need not fall one to a frame.
void Level_33_PaintRoller::update() {
    keyDir_ = {0, 0};
    if (controlledByComputer()) return;
    keys_.setRed(isRedBrush);
    keyDir_ = keys_.direction(runtime());
}

void Level_33_PaintRoller::fixedUpdate() {
    Level_33* g = game();
    Rigidbody2D* rb = _rb.get();
    if (!g || !rb) return;
    fitCollider();
    if (g->gameOver() || !canMove) {
        // Zeroed on every step, so whatever speed a halted roller picks up in between does not
        // carry on.
        rb->setVelocity({0, 0});
        return;
    }
    if (controlledByComputer()) {
        rotationVector = _moveDir;
    } else {
        // A finger on the joystick beats the keys and the pad.
        const Vec2 stick = readStick(_joystick, runtime());
        const Vec2 steer = stick.sqrLength() > 0 ? stick : keyDir_;
        if (steer.x != 0 || steer.y != 0) {
            // rotationVector keeps the last real steer after release, while _moveDir drops to
            // zero. Normalizing means that a half-pushed stick drives at full speed and a diagonal
            // is no faster than a straight line.
            rotationVector = steer;
            _moveDir = steer.normalized();
        } else {
            _moveDir = {0, 0};
        }
    }
    // The picture faces up at angle 0, hence the 90 taken off: steering up (0, 1) gives 90 - 90 =
    // 0, steering right (1, 0) gives 0 - 90 = -90. Before the first steer the vector is zero and
    // this also yields -90, but the picture is not turned while _moveDir is zero.
    rotationAngle = std::atan2(rotationVector.y, rotationVector.x) * kRad2Deg - 90.0f;
    const float speed = currSpeed * currSpeedMultiplier;
    rb->setVelocity(_moveDir * speed);
    const float dt = time().fixedDeltaTime;
    // The length of _moveDir is 0 for a roller that is not being driven, so its stripes stand
    // still; a speed-up makes them slide faster as well.
    animateStripes(speed * _moveDir.length() * maxAnimationSpeed * dt);
    if (_moveDir.sqrLength() > 0)
        if (GameObject* b = _base.get()) {
            const float now = b->transform().localRotationZ();
            // Each step closes a share of the angle that is left, so the turn eases out, and the
            // cap at 1 stops it overshooting on a long step. With rotationSpeed 5 and a step of
            // 0.02 s the share is 0.1. deltaAngle takes the short way round: from 170 to -170 it
            // is +20, so the picture turns 2 degrees in that step.
            const float t = std::min(1.0f, rotationSpeed * dt);
            b->transform().setLocalRotationZ(now + mathf::deltaAngle(now, rotationAngle) * t);
        }
}

void Level_33_PaintRoller::animateStripes(float advance) {
    lerpProgress += advance;
    // A finished pass starts again from 0 and drops what went past 1, so the phase stays below 1
    // for the placing below.
    if (lerpProgress >= 1) lerpProgress = 0;
    auto place = [this](const Handle<GameObject>& stripe, float phase) {
        if (GameObject* s = stripe.get()) s->transform().localPosition.y = minX + (maxX - minX) * phase;
    };
    place(_anim, lerpProgress);
    // Half a pass apart and wrapped: at progress 0.7 the twin is at 0.2, which puts it at -0.17 +
    // 0.34 * 0.2 = -0.102 across the face.
    place(_animTwin, std::fmod(lerpProgress + 0.5f, 1.0f));
}

void Level_33_PaintRoller::fitCollider() {
    // A bigger roller bumps the walls where its picture reaches.
    const float scale = transform().lossyScale().x;
    // Called on every physics step, so the collider is rebuilt only when the scale has moved by
    // 0.001 or more since the last fit. During a size tween it therefore follows the picture as it
    // grows or shrinks.
    if (std::fabs(scale - builtScale_) < 1e-3f) return;
    builtScale_ = scale;
    if (Collider2D* c = gameObject().getComponent<Collider2D>()) c->refresh();
}

void Level_33_PaintRoller::growTo(float scale) {
    // An earlier scale tween is dropped first, so growing and shrinking never pull on the same
    // scale together. The delayed ends of effects hang on the component and are not touched by
    // this kill.
    tween::killTweensOf(gameObject());
    tween::scaleTo(gameObject(), scale, kSizeSeconds).setEase(Ease::Linear);
}

void Level_33_PaintRoller::InvokeAfterDelay(float delay, std::function<void()> callback) {
    tween::sequence(*this).appendInterval(delay).appendCallback(std::move(callback));
}

void Level_33_PaintRoller::ApplySizePower() {
    const float now = transform().localScale.x;
    // Only a roller at its normal size grows, with a small tolerance for rounding; a pick while it
    // is already bigger leaves the picture's scale alone.
    if (now <= defaultScale + 1e-4f) growTo(now * sizeMultiplier);
    // Multiplied rather than set, so that ResetPower can take out exactly this pick's share: 1 *
    // 1.5 = 1.5, and later 1.5 * (1 / 1.5) = 1.
    if (SphereBrush* b = _paint.get()) b->scale = b->scale * sizeMultiplier;
    // The delayed call holds a handle and looks the roller up when it fires, so it does nothing if
    // the roller is gone by then.
    Handle<Level_33_PaintRoller> self(this);
    InvokeAfterDelay(powerDuration, [self] {
        if (auto* me = self.get()) me->ResetPower(Level_33_PowerType::Size, {}, {});
    });
}

void Level_33_PaintRoller::ApplySpeedPower() {
    currSpeedMultiplier = speedMultiplier;
    setActive(speedTrail, true);
    Handle<Level_33_PaintRoller> self(this);
    InvokeAfterDelay(powerDuration, [self] {
        if (auto* me = self.get()) me->ResetPower(Level_33_PowerType::Speed, {}, {});
    });
}

void Level_33_PaintRoller::ApplySplashPower(Level_33_Power& power) {
    // Ends the wobble, so the decal does not turn while it paints. Only the picture is hidden; the
    // power-up's object has to stay until ResetPower removes it.
    tween::killTweensOf(power.gameObject());
    setActive(power.spriteRenderer, false);
    if (PaintDecal* d = power._splash.get()) {
        // Channel and colour go in before the decal is switched on, so it starts out in the
        // picker's colour.
        d->channel = channel();
        d->color = paintColor();
        d->gameObject().setActive(true);
    }
    Handle<Level_33_PaintRoller> self(this);
    Handle<PaintDecal> splash = power._splash;
    Handle<Level_33_Power> picked(&power);
    InvokeAfterDelay(splashDuration, [self, splash, picked] {
        if (auto* me = self.get()) me->ResetPower(Level_33_PowerType::Splash, splash, picked);
    });
}

void Level_33_PaintRoller::ResetPower(Level_33_PowerType kind, Handle<PaintDecal> splash,
                                      Handle<Level_33_Power> splashPower) {
    switch (kind) {
        case Level_33_PowerType::Speed:
            currSpeedMultiplier = 1;
            setActive(speedTrail, false);
            break;
        case Level_33_PowerType::Splash: {
            // Decal and power-up are looked up afresh, since either may have gone during the
            // delay.
            if (PaintDecal* d = splash.get()) d->gameObject().setActive(false);
            Level_33* g = game();
            Level_33_Powers* powers = g ? g->powerController.get() : nullptr;
            if (Level_33_Power* p = splashPower.get(); p && powers) powers->Remove(*p);
            break;
        }
        case Level_33_PowerType::Size:
            growTo(defaultScale);
            if (SphereBrush* b = _paint.get()) b->scale = b->scale * (1.0f / sizeMultiplier);
            break;
    }
}

void Level_33_PaintRoller::onCollisionEnter2D(const Collision2D& collision) {
    Level_33* g = game();
    if (!g || !collision.gameObject || collision.gameObject->tag != "Boundary") return;
    g->Play(g->hitBoundary);
    // Turns the computer's roller away at once; otherwise it would push against the edge until its
    // next timed turn.
    if (controlledByComputer() && g->playing())
        if (Level_33_AI* ai = g->aiController.get()) ai->MakeMove();
}

void Level_33_PaintRoller::onTriggerEnter2D(Collider2D& other) {
    Level_33* g = game();
    if (!g || !g->playing() || other.gameObject().tag != "Powers") return;
    // The collider that was entered may sit on a child of the power-up, so the component is
    // searched for up the hierarchy.
    Level_33_Power* power = other.gameObject().getComponentInParent<Level_33_Power>();
    // The first roller in takes it; a second in the same step finds it taken.
    if (!power || !power->TakePick()) return;
    const Level_33_PowerType kind = power->powerType;
    Level_33_Powers* powers = g->powerController.get();
    if (powers) powers->OnPick(kind);
    switch (kind) {
        case Level_33_PowerType::Size: ApplySizePower(); break;
        case Level_33_PowerType::Speed: ApplySpeedPower(); break;
        case Level_33_PowerType::Splash: ApplySplashPower(*power); break;
    }
    // A Splash stays a moment for its decal; the others go at once.
    if (kind != Level_33_PowerType::Splash && powers) powers->Remove(*power);
    // Done whichever roller took it, so the computer stops heading for a spot that is now empty.
    // An empty target is not counted, which keeps the count to power-ups that appeared.
    if (Level_33_AI* ai = g->aiController.get()) ai->SetTargetPower({});
}

void Level_33_PaintRoller::inspect(Inspector& out) const {
    out.field("isRedBrush", isRedBrush)
        .field("canMove", canMove)
        .field("_moveDir", _moveDir)
        .field("currSpeed", currSpeed)
        .field("currSpeedMultiplier", currSpeedMultiplier)
        .field("rotationAngle", rotationAngle)
        .field("brushScale", brushScale())
        .field("painting", _paint && _paint.get()->gameObject().activeSelf());
}

}  // namespace fo::game
