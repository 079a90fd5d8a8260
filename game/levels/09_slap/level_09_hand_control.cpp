#include "game/levels/09_slap/level_09_hand_control.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/kit/gated_input.hpp"
#include "game/levels/09_slap/level_09.hpp"
#include "game/levels/09_slap/level_09_ai.hpp"
#include "game/levels/09_slap/slap_rules.hpp"

namespace fo::game {

using namespace slap;

void Level_09_HandControl::start() {
    if (!hand) hand = Handle<SlapHand>(gameObject().getComponent<SlapHand>());
    if (!_script) _script = Handle<Level_09>(gameObject().getComponentInParent<Level_09>());
    if (!hand || !_script) log().debug(typeName() + " on " + gameObject().path() + ": no hand or no Level_09");
}

Level_09* Level_09_HandControl::game() const { return _script.get(); }

bool Level_09_HandControl::holdsSlap() const {
    Level_09* g = game();
    return g && g->holdsSlap(isRed);
}

bool Level_09_HandControl::takesInput() const {
    Level_09* g = game();
    // The hands read raw pointers each frame rather than take routed presses, so they ask
    // the gate here, for the press and for every drag of it.
    return g && g->startGame && inputGateOpen(runtime()) && !g->isWinner && !g->matchDecided() &&
           g->currentState != GameState::GameOver;
}

// Ignores a repeated request while the same action is under way. A slap may still interrupt a
// dodge, since it tests only slapping_.
void Level_09_HandControl::Act() {
    if (holdsSlap()) {
        if (!slapping_) SlapingAnim();
    } else if (!dodging_) {
        DodgeHand();
    }
}

void Level_09_HandControl::orderWhileSlap() {
    if (SlapHand* h = hand.get()) h->setOrder(kOrderSlapping);
}

void Level_09_HandControl::resetOrder() {
    if (SlapHand* h = hand.get()) h->setOrder(kOrderResting);
}

// Takes what begin() returned, the action just replaced. It has to run before the new action sets
// its own shape and flags, because it resets both the shape and dodging_.
void Level_09_HandControl::cutShort(HandAction cut) {
    if (cut != HandAction::Dodge || !dodging_) return;
    // The dodge never got back: it is over all the same, and its rest shape comes back
    // unless the new action sets its own.
    dodging_ = false;
    if (SlapHand* h = hand.get()) h->setShape(HandShape::Rest);
    onDodgeBack();
}

// --- The advance --------------------------------------------------------------------------

void Level_09_HandControl::CheckPlayer() {
    Level_09* g = game();
    SlapHand* h = hand.get();
    if (!g || !h || !g->startGame || !holdsSlap()) return;
    // A reference, so that clearing it below clears the flag on Level_09: one request gives one
    // advance, however often this is called.
    bool& request = isRed ? g->isRedTurn : g->isBlueTurn;
    if (!request) return;
    request = false;
    h->showArrow();
    invoke("Advance", kAdvanceDelay, [this] {
        SlapHand* hh = hand.get();
        if (!hh) return;
        cutShort(hh->begin(HandAction::Advance));
        hh->moveTo(hh->playerHandLevelPos, kAdvanceSeconds, std::nullopt, [this] {
            SlapHand* arrived = hand.get();
            if (!arrived) return;
            arrived->fadeArrow(kArrowDimmed, kArrowFadeSeconds);
            arrived->finish(HandAction::Advance);
            onAdvanced();
        });
    });
}

// --- The slap -----------------------------------------------------------------------------

void Level_09_HandControl::SlapingAnim() {
    Level_09* g = game();
    SlapHand* h = hand.get();
    if (!g || !h) return;
    // A slap made before the advance got going replaces it.
    cancelInvoke("Advance");
    cutShort(h->begin(HandAction::Slap));
    slapping_ = true;
    (isRed ? g->redMoved : g->blueMoved) = true;
    h->setShape(HandShape::Action);
    if (isRed) h->scaleTo(kRedSlapScale, kSlapSeconds, std::nullopt);
    else h->scaleTo(kBlueSlapScale, kSlapSeconds, Ease::OutBack);
    orderWhileSlap();
    // redMoved has to be set by now, because the computer's scheduleDodge() gives up without it.
    if (isRed && g->playerVsAi)
        if (Level_09_AI* ai = g->aiController.get()) ai->MakeMoveDodge();
    // The result is judged when the hand arrives, kSlapSeconds later, so the other side has that
    // long to get clear.
    h->moveTo(h->SlapPos, kSlapSeconds, isRed ? std::nullopt : std::optional<Ease>(Ease::Linear),
              [this] { slapLanded(); });
}

void Level_09_HandControl::slapLanded() {
    Level_09* g = game();
    SlapHand* h = hand.get();
    if (!g || !h) return;
    if (h->opponentUnderRay()) {
        g->SlapLandedEffects(*h);
        g->AddPoint(isRed);
        // A hit returns to the ready position, since this side keeps the slap and can strike again
        // without a new advance.
        h->squashThenReturn(h->playerHandLevelPos, kSlapSeconds,
                            isRed ? std::nullopt : std::optional<Ease>(Ease::OutBack), [this] { endSlap(true); });
        return;
    }
    if (isRed) h->hideArrow();
    // A miss goes all the way back to rest, and the slap is passed only once the hand is there.
    h->moveTo(h->origHandPos, kSlapSeconds, std::nullopt, [this] { endSlap(false); });
    h->scaleTo(kRestScale, kSlapSeconds, std::nullopt);
}

// Runs when the hand is back after a hit or a miss. The flags are cleared and the action finished
// before the slap is passed, so the other side's turn begins with no slap of this hand in
// progress; onSlapEnded() comes last in both cases.
void Level_09_HandControl::endSlap(bool hit) {
    Level_09* g = game();
    SlapHand* h = hand.get();
    if (!g || !h) return;
    slapping_ = false;
    h->setShape(HandShape::Rest);
    (isRed ? g->redMoved : g->blueMoved) = false;
    resetOrder();
    h->finish(HandAction::Slap);
    if (hit) {
        h->fadeArrow(1, kArrowFadeSeconds);
        h->showStars(false);
    } else {
        if (isRed) stopAllRoutines();
        g->PassSlapFrom(isRed);
    }
    onSlapEnded();
}

// --- The dodge ----------------------------------------------------------------------------

void Level_09_HandControl::DodgeHand() {
    Level_09* g = game();
    SlapHand* h = hand.get();
    if (!g || !h) return;
    cutShort(h->begin(HandAction::Dodge));
    dodging_ = true;
    g->PlayHandMoveSound();
    h->setShape(HandShape::Action);
    if (isRed) {
        // Red's flinch is judged as it pulls away.
        if (!g->aiMoved && !g->blueMoved) {
            log().debug("point plus: red pulled away while nobody slapped");
            g->AddPoint(false);
        }
    } else {
        // Blue's is judged when it has pulled away, a quarter second on; a judgement of its
        // own, so a slap that cuts the dodge short is still judged.
        invoke("JudgeDodge", kDodgeSeconds, [this] {
            // Example: blue pulls away 0.1 s before red slaps. The judgement comes 0.15 s into
            // that slap, finds redMoved set and gives no point.
            Level_09* gg = game();
            if (gg && !gg->redMoved) {
                log().debug("point plus: blue pulled away while red did not slap");
                gg->AddPoint(true);
            }
        });
    }
    // Each leg takes a quarter second, so a full dodge lasts 0.5 s. dodging_ holds until the
    // second leg ends, which blocks another dodge, while onDodgeOut() comes halfway for a
    // controller that is ready sooner.
    h->moveTo(h->handDodgePos, kDodgeSeconds, std::nullopt, [this] {
        SlapHand* out = hand.get();
        if (!out) return;
        onDodgeOut();
        out->moveTo(out->origHandPos, kDodgeSeconds, std::nullopt, [this] {
            SlapHand* back = hand.get();
            if (!back) return;
            dodging_ = false;
            back->setShape(HandShape::Rest);
            back->finish(HandAction::Dodge);
            onDodgeBack();
        });
    });
}

void Level_09_HandControl::ResetForMatch() {
    slapping_ = false;
    dodging_ = false;
    // A key held into the new match is spent, as a finger from the last one would be.
    keys_.forget();
}

void Level_09_HandControl::inspect(Inspector& out) const {
    // The labels say "can", but the values are true while a slap or a dodge is under way.
    out.field("isRed", isRed)
        .field(isRed ? "canRedSlap" : "canBlueSlap", slapping_)
        .field(isRed ? "canRedDodge" : "canBlueDodge", dodging_)
        .field("enabled", enabled());
}

}  // namespace fo::game
