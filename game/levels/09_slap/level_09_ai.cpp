/*
 * Plays the blue hand for the computer, slapping and dodging. Once a match against it runs and it
 * holds the slap, update() spends isTurn on one advance, whose arrival starts the AiSlap()
 * routine; that calls SlapingAnim() at a fixed interval, and slapLanded() settles the result. A
 * hit leaves the routine running, while a miss stops it and hands the slap over. Dodging starts
 * from outside: red's controller calls MakeMoveDodge() when it slaps, and DodgeHand() follows
 * after a random delay. The aiMoved flag on Level_09 tells red's controller whether pulling away
 * is a flinch.
 */
#include "game/levels/09_slap/level_09_ai.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/levels/09_slap/level_09.hpp"
#include "game/levels/09_slap/level_09_hand_control.hpp"
#include "game/levels/09_slap/slap_rules.hpp"

namespace fo::game {

using namespace slap;

SlapTiming Level_09_AI::timingFor(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return {3, 4, 0.5f, 0.25f, 0.5f};
        case Difficulty::Medium: return {2, 4, 0.35f, 0.25f, 0.4f};
        case Difficulty::Hard: return {2, 4, 0.275f, 0.25f, 0.35f};
    }
    // Reached only for a value outside the three cases above, which then plays as Easy.
    return {3, 4, 0.5f, 0.25f, 0.5f};
}

void Level_09_AI::awake() {
    if (!_script) _script = Handle<Level_09>(gameObject().getComponentInParent<Level_09>());
    TakeOverHand();
}

void Level_09_AI::TakeOverHand() {
    Level_09* g = _script.get();
    SlapHand* h = AIHand.get();
    if (!g || !h) {
        log().debug("Level_09_AI: no controller or no hand to drive");
        return;
    }
    // Human controllers are switched off first, so that no drag or touch starts an action on a
    // hand the computer is moving.
    for (Level_09_HandControl* c : g->humanControllersOf(AIHand)) c->setEnabled(false);
    h->drivenByComputer = true;
    h->setShape(HandShape::Computer);
    origHandPos = h->transform().position();
    // Gives the computer the slap, which lets update() begin the advance once playerVsAi is set.
    g->currentPlayer = Player::AI;
}

bool Level_09_AI::holdsSlap() const {
    Level_09* g = _script.get();
    return g && g->currentPlayer == Player::AI && !g->isWinner;
}

// Forgets the routine's id without stopping the routine, so a caller must have ended any slapping
// before this.
void Level_09_AI::ResetForMatch() {
    isTurn = true;
    nextSlap = true;
    slapRoutine_ = 0;
}

void Level_09_AI::update() {
    Level_09* g = _script.get();
    SlapHand* h = AIHand.get();
    if (!g || !h || !g->playerVsAi || !isTurn || !holdsSlap()) return;
    // Spent before the delay starts; otherwise each frame until the slap is lost would ask for the
    // advance again.
    isTurn = false;
    h->showArrow();
    invoke("Advance", kComputerAdvanceDelay, [this] {
        SlapHand* hh = AIHand.get();
        if (!hh) return;
        hh->begin(HandAction::Advance);
        // Slapping starts on arrival, so the first slap comes one full drawn wait after the hand
        // reaches its ready position.
        hh->moveTo(hh->playerHandLevelPos, kAdvanceSeconds, std::nullopt, [this] {
            SlapHand* arrived = AIHand.get();
            if (!arrived) return;
            arrived->finish(HandAction::Advance);
            MakeMoveSlap();
            arrived->fadeArrow(kArrowDimmed, kArrowFadeSeconds);
        });
    });
}

// --- Slapping -------------------------------------------------------------------------------

void Level_09_AI::MakeMoveSlap() { _MakeMoveSlap(); }

// The difficulty is read when a routine starts; a running AiSlap() keeps the wait and duration it
// was given.
void Level_09_AI::_MakeMoveSlap() {
    switch (currentDifficulty) {
        case Difficulty::Easy: MakeRandomMoveSlap(); break;
        case Difficulty::Medium: MakeMediumMoveSlap(); break;
        case Difficulty::Hard: MakeHardMoveSlap(); break;
    }
}

void Level_09_AI::startSlapping(const SlapTiming& t) {
    // One slap routine at a time: a new start (the advance after red's miss starts one
    // again) replaces the last, so the slaps keep the interval just drawn.
    if (slapRoutine_) stopRoutine(slapRoutine_);
    // The integer range leaves out its upper end, hence the + 1: Easy asks for range(3, 5) and
    // gets 3 or 4.
    lastWait_ = random().range(t.minWait, t.maxWait + 1);
    slapRoutine_ = startRoutine(AiSlap(lastWait_, t.slapIntensity));
}

Routine Level_09_AI::AiSlap(int waitSeconds, float slapIntensity) {
    while (holdsSlap()) {
        co_await wait(static_cast<float>(waitSeconds));
        // The slap can pass or the match can be won during the wait, so the condition is tested
        // again before the hand moves.
        if (!holdsSlap()) break;
        SlapingAnim(slapIntensity);
    }
    slapRoutine_ = 0;
}

void Level_09_AI::SlapingAnim(float speed) {
    Level_09* g = _script.get();
    SlapHand* h = AIHand.get();
    if (!g || !h) return;
    h->fadeArrow(kArrowDimmed, kArrowFadeSeconds);
    if (!nextSlap || g->isWinner) return;  // one slap in flight at a time
    // Set before the hand moves, so red pulling away from here on is a dodge and costs no point.
    g->aiMoved = true;
    orderWhileSlap();
    h->begin(HandAction::Slap);
    h->scaleTo(kComputerSlapScale, speed, Ease::OutBack);
    nextSlap = false;
    // The hit is judged on arrival: red has the `speed` seconds of this move, 0.5 on Easy but
    // 0.275 on Hard, to get clear.
    h->moveTo(h->SlapPos, speed, Ease::Linear, [this, speed] { slapLanded(speed); });
}

void Level_09_AI::slapLanded(float speed) {
    Level_09* g = _script.get();
    SlapHand* h = AIHand.get();
    if (!g || !h) return;
    if (h->opponentUnderRay()) {
        g->SlapLandedEffects(*h);
        g->AddPoint(false);
        // aiMoved and nextSlap keep their values until the hand is back, so red pulling away
        // during the return is no flinch, and a slap the routine asks for meanwhile is skipped.
        h->squashThenReturn(h->playerHandLevelPos, speed, Ease::OutBack, [this] {
            Level_09* gg = _script.get();
            SlapHand* back = AIHand.get();
            if (!gg || !back) return;
            back->fadeArrow(1, kArrowFadeSeconds);
            gg->aiMoved = false;
            resetOrder();
            back->showStars(false);
            back->finish(HandAction::Slap);
            nextSlap = true;
        });
        return;
    }
    g->aiMoved = false;
    // holdsSlap() can stay true until the hand is home and the slap is passed, so without this
    // stop the routine could slap again on the way back.
    stopAllRoutines();
    slapRoutine_ = 0;
    resetOrder();
    nextSlap = true;
    // This is the hand's own origHandPos, not this class's field of that name, and not the ready
    // position a hit returns to.
    h->moveTo(h->origHandPos, speed, std::nullopt, [this] {
        if (SlapHand* back = AIHand.get()) back->finish(HandAction::Slap);
        if (Level_09* gg = _script.get()) gg->PassSlapFromComputer();
    });
    h->scaleTo(kRestScale, speed, std::nullopt);
}

// --- Dodging --------------------------------------------------------------------------------

void Level_09_AI::MakeMoveDodge() { _MakeMoveDodge(); }

void Level_09_AI::_MakeMoveDodge() {
    switch (currentDifficulty) {
        case Difficulty::Easy: MakeRandomMoveDodge(); break;
        case Difficulty::Medium: MakeMediumMoveDodge(); break;
        case Difficulty::Hard: MakeHardMoveDodge(); break;
    }
}

void Level_09_AI::scheduleDodge(const SlapTiming& t) {
    Level_09* g = _script.get();
    if (!g || g->currentPlayer != Player::Player1 || !g->redMoved) return;
    // Red's slap lands 0.35 s after it starts: a draw of 0.3 begins the pull 0.05 s before that,
    // while 0.45, possible only on Easy, begins it too late.
    lastDodgeDelay_ = random().range(t.minDodge, t.maxDodge);
    invoke("DodgeHand", lastDodgeDelay_, [this] { DodgeHand(); });
}

void Level_09_AI::DodgeHand() {
    Level_09* g = _script.get();
    SlapHand* h = AIHand.get();
    if (!g || !h) return;
    g->PlayHandMoveSound();
    h->begin(HandAction::Dodge);
    // Out and back are two chained moves, and the Dodge action is finished only when the second
    // one ends.
    h->moveTo(h->handDodgePos, kComputerDodgeOut, std::nullopt, [this] {
        if (Level_09* gg = _script.get()) gg->aiMoved = false;
        SlapHand* out = AIHand.get();
        if (!out) return;
        out->moveTo(out->origHandPos, kComputerDodgeBack, std::nullopt, [this] {
            if (SlapHand* back = AIHand.get()) back->finish(HandAction::Dodge);
        });
    });
}

void Level_09_AI::orderWhileSlap() {
    if (SlapHand* h = AIHand.get()) h->setOrder(kOrderSlapping);
}

void Level_09_AI::resetOrder() {
    if (SlapHand* h = AIHand.get()) h->setOrder(kOrderResting);
}

void Level_09_AI::inspect(Inspector& out) const {
    out.field("currentDifficulty", currentDifficulty)
        .field("isTurn", isTurn)
        .field("nextSlap", nextSlap)
        .field("slapping", slapRoutine_ != 0)
        .field("lastWait", lastWait_)
        .field("lastDodgeDelay", lastDodgeDelay_);
}

}  // namespace fo::game
