/*
 * Carries a token from home onto its side's path, along it in jumps, and back home when captured.
 * A tap and MoveToken both lead to the side's TokenChosen; Enter and StartMove then do the moving.
 * Parenting records where a token stands: it becomes a child of a square's tokenParent first and
 * is drawn across afterwards, and the squares lay out whatever they hold. stepNum and isLocked
 * follow those changes. A completed move hands over through the side's NextMove, except on the
 * goal, where CheckWinCondition is called instead.
 */
#include "game/levels/26_ludo/level_26_token.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "engine/tween/tweens.hpp"
#include "game/match/ui_manager.hpp"
#include "game/levels/26_ludo/level_26.hpp"
#include "game/levels/26_ludo/level_26_player.hpp"
#include "game/levels/26_ludo/level_26_waypoint.hpp"
#include "game/services/ads_manager.hpp"

namespace fo::game {

void Level_26_Token::awake() {
    if (GameObject* home = startParent.get()) startPos = home->transform().position();
    setCollider(false);
}

void Level_26_Token::setCollider(bool on) {
    if (auto* c = gameObject().getComponent<Collider2D>()) {
        c->setEnabled(on);
        // Its size follows the scale it is drawn at on a shared square.
        if (on) c->refresh();
    }
}

void Level_26_Token::Offer(bool on) {
    setActive(availableToUnlockObj, on);
    setCollider(on);
}

// The collider's enabled flag is the only record of an offer, so anything that switches it also
// changes what onPress accepts.
bool Level_26_Token::offered() const {
    auto* c = gameObject().getComponent<Collider2D>();
    return c && c->enabled();
}

// Renderers on direct children get one more than the given order, so they draw over the token's
// own; deeper ones share the base order.
void Level_26_Token::setOrder(int order) {
    std::vector<Renderer2D*> renderers;
    gameObject().getComponentsInChildren<Renderer2D>(renderers, true);
    for (Renderer2D* r : renderers) r->sortingOrder = order + (r->gameObject().parent() == &gameObject() ? 1 : 0);
}

void Level_26_Token::PlaceAt(Vec3 localPosition, Vec3 localScale) {
    transform().localPosition = localPosition;
    transform().localScale = localScale;
}

void Level_26_Token::onPress(const PointerEventData&) {
    Level_26_Player* p = player.get();
    if (!p || !p->level || !offered() || p->isControlledByAI) return;
    p->TokenChosen(*this);
}

// Unlike onPress, this does not look at offered(), so the caller must pick a token the roll
// allows.
void Level_26_Token::MoveToken() {
    if (Level_26_Player* p = player.get()) p->TokenChosen(*this);
}

void Level_26_Token::Enter() {
    Level_26_Player* p = player.get();
    // Checked before any state changes, so a token without an entry square stays locked at home.
    Level_26_WayPoint* entry = p ? p->square(0) : nullptr;
    if (!entry || !entry->tokenParent) {
        log().debug("Level_26_Token: no entry square for " + gameObject().path());
        return;
    }
    p->isAnyOneOpenToMove = true;
    setActive(availableToUnlockObj, false);
    isLocked = false;
    stepNum = 0;
    moving_ = true;
    gameObject().setParent(entry->tokenParent.get(), true);
    if (Level_26* level = p->level.get()) level->PlayClip(level->firstTimeMoveClip);
    setOrder(movingOrder);
    // Handles rather than raw pointers: the callback runs after the slide and looks both up again
    // before using them.
    Handle<Level_26_WayPoint> square(entry);
    Handle<Level_26_Player> side(p);
    tween::localMoveTo(gameObject(), {0, 0, 0}, kEnterSeconds).setEase(Ease::Linear).onComplete([this, square, side] {
        moving_ = false;
        setOrder(restingOrder);
        if (Level_26_WayPoint* s = square.get()) s->ChangeChildPositions();
        if (Level_26_Player* q = side.get()) q->NextMove();
    });
}

void Level_26_Token::StartMove(int steps) { startRoutine(Move(steps)); }

// Expects the token to be parented to the target already: the jump runs from its current local
// position to the holder's origin.
void Level_26_Token::Jump(Level_26_WayPoint& to) {
    Transform& t = transform();
    const Vec3 from = t.localPosition;
    const Vec3 fromScale = t.localScale;
    // "Up" is towards the far end as the token's own side sees the board.
    const Level_26_Player* p = player.get();
    const float up = p && !p->isRed ? -1.0f : 1.0f;
    Handle<Level_26_WayPoint> square(&to);
    jumpT_ = 0;
    tween::to<float>(
        *this, [this] { return jumpT_; },
        [this, from, fromScale, up](float k) {
            jumpT_ = k;
            const float arc = 4 * k * (1 - k);  // 0 at both ends, 1 at the top
            Vec3 p = Vec3::lerp(from, {0, 0, 0}, k);
            p.y += up * kJumpHeight * arc;
            transform().localPosition = p;
            // The swell multiplies the blended scale: from 0.6, halfway gives 0.8 * 1.3 = 1.04,
            // and the end gives exactly 1.
            transform().localScale = Vec3::lerp(fromScale, {1, 1, 1}, k) * (1 + kJumpSwell * arc);
        },
        1.0f, kJumpSeconds)
        .setEase(Ease::Linear)
        .onComplete([square] {
            if (Level_26_WayPoint* s = square.get()) s->ChangeChildPositions();
        });
}

Routine Level_26_Token::Move(int steps) {
    Level_26_Player* side = player.get();
    Level_26* level = side ? side->level.get() : nullptr;
    if (!side || !level) co_return;
    // The last index is the goal, so it needs an exact roll: on a path of 50 squares, a token at
    // 46 may move 3 (to 49) but not 4.
    if (steps + stepNum >= side->pathLength()) {
        // Never offered; ignored if asked all the same.
        co_await nextFrame();
        co_await nextFrame();
        side->NextMove();
        co_return;
    }
    moving_ = true;
    setOrder(movingOrder);
    for (int s = 0; s < steps; ++s) {
        Level_26_WayPoint* from = side->square(stepNum);
        ++stepNum;
        Level_26_WayPoint* to = side->square(stepNum);
        if (!to || !to->tokenParent) {
            log().debug("Level_26_Token: square " + std::to_string(stepNum) + " of the path is missing");
            co_return;
        }
        gameObject().setParent(to->tokenParent.get(), true);
        // Runs after the reparenting, so the square left behind spreads only the tokens that
        // remain.
        if (from) from->ChangeChildPositions();
        level->PlayClip(level->moveClip);
        Jump(*to);
        co_await wait(kStepSeconds);
    }
    moving_ = false;
    setOrder(restingOrder);

    Level_26_WayPoint* landing = side->square(stepNum);
    bool captured = false;
    // The count includes this token, already a child of the square, so more than one means
    // company.
    if (!landing->isSafePlace && landing->TokenCount() > 1) {
        // Tokens() returns its own vector, so OnDeath can reparent tokens during the loop. Each
        // opponent here goes home; tokens of the same side stay.
        for (Level_26_Token* other : landing->Tokens()) {
            if (other->player.get() == side) continue;
            other->OnDeath();
            captured = true;
        }
    }
    const bool goal = landing->isWinPlace;
    if (goal) level->CheckWinCondition(side->isRed ? Player::Player1 : Player::Player2);
    if (captured) {
        // The captured tokens have left the holder, so the layout is applied again for those still
        // there.
        landing->ChangeChildPositions();
        side->isSix = true;  // a capture earns another roll
        level->PlayClip(level->killClip);
    }
    co_await nextFrame();
    co_await nextFrame();
    if (captured) {
        // Captures have set isLocked on some tokens, so both sides check again before NextMove
        // goes on.
        if (Level_26_Player* red = level->redPlayer.get()) red->CheckAllLocked();
        if (Level_26_Player* blue = level->bluePlayer.get()) blue->CheckAllLocked();
    }
    if (!goal) side->NextMove();
}

void Level_26_Token::OnDeath() {
    Level_26_Player* side = player.get();
    Level_26* level = side ? side->level.get() : nullptr;
    isLocked = true;
    // Home for good: a six offers it again to enter from square 0.
    stepNum = -1;
    Offer(false);
    if (level) level->PlayKillEffect(transform().position());
    GameObject* home = startParent.get();
    if (!home) {
        log().debug("Level_26_Token: no home for " + gameObject().path());
        return;
    }
    // Reparented first, then slid in world space to the home's current position, which is read
    // again here rather than kept from awake.
    gameObject().setParent(home, true);
    transform().localScale = {1, 1, 1};
    startPos = home->transform().position();
    tween::moveTo(gameObject(), startPos, kHomeSeconds).setEase(Ease::Linear);
    if (AdsManager* ads = AdsManager::instance(runtime())) ads->AdInLevel();
}

void Level_26_Token::ResetHome() {
    // Stopping comes first: a routine or tween left running could move the token again, or call
    // NextMove, after the reset.
    stopAllRoutines();
    // Two owners are cleared: the jump is tweened on this component, the slides in Enter and
    // OnDeath on the game object.
    tween::killTweensOf(*this);
    tween::killTweensOf(gameObject());
    moving_ = false;
    isLocked = true;
    stepNum = -1;
    Offer(false);
    setOrder(restingOrder);
    if (GameObject* home = startParent.get()) {
        gameObject().setParent(home, false);
        transform().localPosition = {0, 0, 0};
        transform().localScale = {1, 1, 1};
    }
}

void Level_26_Token::inspect(Inspector& out) const {
    out.field("stepNum", stepNum).field("isLocked", isLocked).field("offered", offered()).field("moving", moving_);
}

}  // namespace fo::game
