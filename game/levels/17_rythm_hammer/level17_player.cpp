/*
 * Moves one side's hammer hand, placing hand and sliding board. A stroke or a placement is a chain
 * of tweens: the call only starts it, and the sound or the nail follows in a callback once the
 * hand has arrived. A nail is claimed first and put down later, so it carries the phase it was
 * claimed in, and the level is asked again before it lands. A nail that lands sets the board
 * moving. Callbacks hold handles instead of pointers and check them, since the player may be gone
 * by then.
 */
#include "game/levels/17_rythm_hammer/level17_player.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "game/levels/17_rythm_hammer/hammer_rules.hpp"
#include "game/levels/17_rythm_hammer/level_17.hpp"
#include "game/levels/17_rythm_hammer/level_17_nails.hpp"
#include "game/match/ui_manager.hpp"

namespace fo::game {

using namespace hammer;

// Shows the hammer or the placing hand according to the level's current role for this side, so it
// has to run again whenever the roles change. A hand that is not set is skipped.
void Level17_Player::CheckPlayer() {
    const Level_17* g = _script.get();
    if (!g) return;
    const bool hammers = g->IsHammerer(isRed);
    // An inactive hammer takes its head's trigger out of play with it.
    if (GameObject* h = hammerSprite.get(); h && h->activeSelf() != hammers) h->setActive(hammers);
    if (GameObject* p = placingHand.get(); p && p->activeSelf() == hammers) p->setActive(!hammers);
}

// --- Strokes -------------------------------------------------------------------------------

void Level17_Player::Stroke() {
    GameObject& hand = gameObject();
    // A stroke during a stroke takes over from where the hand is.
    tween::killTweensOf(hand);
    // Counts strokes begun, including those cut short by the next one.
    ++strokes;
    const float turn = isRed ? kStrikeTurn : -kStrikeTurn;
    Handle<Component> self = handle();
    tween::localMoveX(hand, kStrikeX, kStrokeMoveTime);
    // The return hangs on the turn (0.1 s) and not on the move (0.09 s), so the hand is fully in
    // before it goes back. An undisturbed stroke takes 0.2 s in all.
    tween::localRotateZ(hand, turn, kStrokeTurnTime).onComplete([self] {
        auto* me = static_cast<Level17_Player*>(self.get());
        if (!me) return;
        if (const Level_17* g = me->_script.get()) g->PlayClip(g->hammerHitSound);
        GameObject& h = me->gameObject();
        tween::localRotateZ(h, 0, kStrokeTurnTime);
        tween::localMoveX(h, kRestX, kStrokeMoveTime);
    });
}

// --- Placing -------------------------------------------------------------------------------

bool Level17_Player::Place() {
    // True means a nail was claimed, not that it is down: that comes 0.1 s later, and PutNail may
    // still turn it away.
    Level_17* g = _script.get();
    GameObject* reach = placingHand.get();
    if (!g || !reach) return false;
    finishPlacing();
    if (!g->TakeNail(isRed)) return false;
    // The number is used up only after the level has granted the nail. Counting before adding
    // makes the first nail 21 and the tenth 30, which is kLastNailId.
    const int number = isRed ? ++redId : ++id;
    reachOut(*reach, isRed ? kRedReachX : kBlueReachX, kPlacingRestX, kNailTemplateId + number);
    return true;
}

// Moves the player's own object instead of the placing hand. The caller supplies the number; no
// nail is taken from the level here and the counters stay as they are.
void Level17_Player::PlaceWithWholeHand(int nailId) {
    finishPlacing();
    reachOut(gameObject(), kComputerReachX, kComputerBackX, nailId);
}

void Level17_Player::finishPlacing() {
    // The placement still under way goes down first, so every nail claimed is placed.
    if (placing_.isActive()) placing_.complete();
}

void Level17_Player::reachOut(GameObject& mover, float outX, float backX, int nailId) {
    const Level_17* g = _script.get();
    // Read now and not in the callback, because the phase can change while the hand is still
    // reaching out.
    const int claimedIn = g ? g->phase : 0;
    Handle<Component> self = handle();
    auto me = [self] { return static_cast<Level17_Player*>(self.get()); };
    placing_ = tween::sequence(mover)
                   .append(tween::localMoveX(mover, outX, kPlacingMoveTime))
                   .appendCallback([me, nailId, claimedIn] {
                       if (Level17_Player* p = me()) p->PutNail(nailId, claimedIn);
                   })
                   .append(tween::localMoveX(mover, backX, kPlacingMoveTime))
                   .appendCallback([me] {
                       if (Level17_Player* p = me()) p->showHeldNail(true);
                   });
}

// The checks come before anything changes, so a refused nail stays visible in the hand, is not
// counted and does not move the board.
void Level17_Player::PutNail(int nailId, int claimedIn) {
    Level_17* g = _script.get();
    if (!g || !g->AcceptsNail(claimedIn)) {
        log().debug("Level17_Player: a nail claimed as its phase ended is not placed");
        return;
    }
    GameObject* board = Tweener.get();
    GameObject* at = nailPoss.get();
    if (!board || !at || !Nail) {
        log().debug("Level17_Player: no board, nail place or nail template");
        return;
    }
    showHeldNail(false);
    Level_17_Nails& nail = Nail(*board);
    nail.transform().setPosition(at->transform().position());
    nail.transform().setRotation(Quat{});
    nail.id = nailId;
    nail.isRed = isRed;
    nail.phase = claimedIn;
    nail._script = Handle<Level_17>(g);
    ++placed;
    g->NailPlaced();
    MoveBoard();
}

void Level17_Player::showHeldNail(bool shown) {
    if (GameObject* n = heldNail.get()) n->setActive(shown);
}

// --- The board -----------------------------------------------------------------------------

void Level17_Player::MoveBoard() {
    // Each call spreads the distance left over a fresh 120 s, so the pace depends on where the
    // board is: from y = 0 red's moves 250 / 120, about 2.08 units a second, and from y = 10
    // exactly 2.
    GameObject* board = Tweener.get();
    if (!board) return;
    // One move at a time, from wherever the board is now.
    boardMove_.kill();
    boardMove_ = tween::localMoveY(*board, isRed ? kBoardTarget : -kBoardTarget, kBoardTravelTime).setEase(Ease::Linear);
}

// The board stays where it is until the next nail calls MoveBoard.
void Level17_Player::RestBoard() { boardMove_.kill(); }

// The handle is cleared with the board, so PutNail places nothing until ResetForMatch has made a
// new one.
void Level17_Player::RemoveBoard() {
    boardMove_.kill();
    if (GameObject* board = Tweener.get()) scene().destroy(*board);
    Tweener = {};
}

void Level17_Player::ResetForMatch() {
    GameObject& hand = gameObject();
    // Tweens have to stop before the positions are set, or one still running would pull the hand
    // away again.
    tween::killTweensOf(hand);
    hand.transform().localPosition.x = kRestX;
    hand.transform().setLocalRotationZ(0);
    if (GameObject* reach = placingHand.get()) {
        tween::killTweensOf(*reach);
        reach->transform().localPosition.x = kPlacingRestX;
    }
    // Dropped and not completed, unlike in finishPlacing: a nail half placed in the old match must
    // not land in the new one.
    placing_ = {};
    showHeldNail(true);
    RemoveBoard();
    if (makeBoard) Tweener = makeBoard().handle();
    canAIOnce = false;
    redId = id = 0;
    strokes = placed = 0;
    CheckPlayer();
}

void Level17_Player::inspect(Inspector& out) const {
    out.field("isRed", isRed)
        .field("canAIOnce", canAIOnce)
        .field("redId", redId)
        .field("id", id)
        .field("strokes", strokes)
        .field("placed", placed);
}

}  // namespace fo::game
