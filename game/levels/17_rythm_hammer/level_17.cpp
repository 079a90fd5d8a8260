/*
 * Runs the match: it grants nail claims, counts driven and missed nails, keeps the placing clock
 * and swaps the roles until the misses are compared. A phase ends by one of two routes, from
 * NailAtWall to ChangeTurn for its last nail, or from update through _timerEnd to _ResetCustom for
 * the clock. Both set phaseClosing first and raise blueTurns once, and the second raise leads to
 * EndPhase and the win test. ChangeTurn and _ResetCustom take the number of the phase they belong
 * to and drop out if it has passed. Texts are repainted from the fields by the show functions, so
 * a changed field needs its call.
 */
#include "game/levels/17_rythm_hammer/level_17.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/effects/animator.hpp"
#include "engine/harness/services.hpp"
#include "engine/tween/tweens.hpp"
#include "game/kit/gated_input.hpp"
#include "game/base/pref_keys.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/17_rythm_hammer/level17_player.hpp"
#include "game/levels/17_rythm_hammer/level_17_ai.hpp"
#include "game/levels/17_rythm_hammer/level_17_hand_input.hpp"
#include "game/levels/17_rythm_hammer/level_17_nails.hpp"
#include "game/services/ads_manager.hpp"

namespace fo::game {

using namespace hammer;

// --- Level ---------------------------------------------------------------------------------

void Level_17::onLevelAwake() {
    computer = AiController;
    ResetBoard();
    BeginContract();
}

// Blue's input controller is set both ways because the computer's onEnable switches it off, and a
// later match between two people must switch it on again. All this is done before the base class
// starts the match.
void Level_17::StartNewGameUsingChoice(Player player, GameState turn) {
    PlayerVSAI = player == Player::AI;
    setActive(aiControllerObject, PlayerVSAI);
    if (Level_17_Blue* b = blueInput.get()) b->setEnabled(!PlayerVSAI);
    setActive(canvas, true);
    Level::StartNewGameUsingChoice(player, turn);
}

// CheckWinCondition sets GameOver at once but the winner is shown only kWinnerAfter later;
// refusing here keeps a restart from wiping the result in between.
void Level_17::StartNewGame() {
    if (currentState == GameState::GameOver || matchDecided()) {
        log().debug("Level_17: restart ignored: a winner is decided");
        return;
    }
    Level::StartNewGame();
}

void Level_17::ResetBoard() {
    // Two separate counts start equal: blueNails and redNails fall as a side claims nails to
    // place, blueNailLeft and redNailLeft as it misses them while hammering.
    blueNails = redNails = kNailsPerSide;
    blueNailLeft = redNailLeft = kNailsPerSide;
    redScore = blueScore = 0;
    timerStart = false;
    timer = firstPhaseSeconds;
    stopHittingNails = false;
    blueTurns = redTurns = 0;
    checkWinnerDecided = false;
    isDraw = false;
    phase = 0;
    phaseClosing = false;
    missMarkers = 0;
    setActive(blueDrawText, false);
    for (const Handle<Level17_Player>& h : {RedPlayer, BluePlayer})
        if (Level17_Player* p = h.get()) p->ResetForMatch();
    if (Level_17_Red* r = redInput.get()) r->ResetForMatch();
    if (Level_17_Blue* b = blueInput.get()) b->ResetForMatch();
    if (Level_17_AI* ai = AiController.get()) ai->ResetForMatch();
    // Markers still sliding in from the last match.
    if (GameObject* parent = markerParent.get()) {
        // The markers are gathered before any is destroyed, so the walk by index never runs over a
        // child list that is changing.
        std::vector<GameObject*> markers;
        for (size_t i = 0; i < parent->childCount(); ++i)
            if (GameObject* c = parent->child(i); c && c->tag == kMarkerTag) markers.push_back(c);
        for (GameObject* m : markers) scene().destroy(*m);
    }
    showScore(RedText, redScore, false);
    showScore(BlueText, blueScore, false);
    showCounts();
    showClock();
    showRoles();
}

// --- Roles and nails ------------------------------------------------------------------------

bool Level_17::MayPlace(bool red) const {
    // phaseClosing shuts placing in the pause before a role change, while phase and currentPlayer
    // still hold their old values.
    if (!inPlay() || phaseClosing || phase >= 2 || IsHammerer(red)) return false;
    return (red ? redNails : blueNails) > 0;
}

bool Level_17::TakeNail(bool red) {
    if (!MayPlace(red)) return false;
    // The conditional yields the member itself, so the side's own count drops. Counting at the
    // claim, not at the landing, keeps quick taps from claiming more nails than the side has.
    --(red ? redNails : blueNails);
    showCounts();
    return true;
}

// The clock starts when a nail lands, not when it is claimed; later nails of the phase find
// timerStart set and leave the timer alone.
void Level_17::NailPlaced() {
    PlayClip(nailPlacingSound);
    if (!timerStart) timerStart = true;
}

void Level_17::NailDriven(bool red) {
    int& score = red ? redScore : blueScore;
    ++score;
    showScore(red ? RedText : BlueText, score, true);
}

void Level_17::NailAtWall(Level_17_Nails& nail) {
    if (!inPlay() || nail.atWall) return;
    // Marked before the phase test, so a nail of an earlier phase is finished with as well: a
    // repeated contact returns at once and a hammer ignores it.
    nail.atWall = true;
    if (nail.phase != phase) {
        log().debug("Level_17: a nail of an earlier phase at the wall, passed over");
        return;
    }
    const bool last = nail.id == kLastNailId;
    if (nail.isNailed) {
        if (!last) {
            scene().destroy(nail.gameObject());
            return;
        }
        log().debug("Last Nail");
    } else {
        // A miss of the hammerer.
        const bool blue = currentPlayer != Player::Player1;
        // The hammerer's count drops, not the placer's: while blue hammers, a nail red placed
        // lowers blueNailLeft. A missed last nail is counted too, then goes on to the closing
        // steps below.
        int& left = blue ? blueNailLeft : redNailLeft;
        left = std::max(left, 0) - 1;
        if (!last) {
            ShowMiss(blue);
            scene().destroy(nail.gameObject());
            return;
        }
    }
    // The phase's last nail: the roles change a second later.
    timerStart = false;
    // Ends the computer's hammering loop, and stays set until ResetBoard.
    stopHittingNails = true;
    timer = kLaterPhaseSeconds;
    phaseClosing = true;
    nail.Hide();
    // The callback holds a plain reference to the nail, so kLastNailGoneAfter must be longer than
    // kChangeTurnAfter; a nail destroyed sooner could not hand the turn over.
    nail.invoke("ChangeTurn", kChangeTurnAfter, [&nail] { nail.ChangeTurn(); });
    scene().destroy(nail.gameObject(), kLastNailGoneAfter);
    // Every nail of this board has passed: it rests where it is.
    Level17_Player* placer = (nail.isRed ? RedPlayer : BluePlayer).get();
    if (placer) placer->RestBoard();
}

void Level_17::ChangeTurn(int ofPhase) {
    if (!inPlay() || ofPhase != phase) {
        log().debug("Level_17: a late phase change, passed over");
        return;
    }
    ++blueTurns;
    ++redTurns;
    // _ResetCustom raises blueTurns too, so it counts ended phases whichever way they ended: a
    // first phase closed by its last nail gives 1, a second closed by the clock gives 2 and the
    // match is over.
    if (blueTurns >= 2) {
        EndPhase();
        return;
    }
    log().debug("Here show the Ad");
    if (AdsManager* ads = AdsManager::instance(runtime()); ads && ads->canShowAd()) ads->AdInLevel(kAdAfter);
    HandOverAfterLastNail();
}

// Moving to phase 1 makes nails still on their way from phase 0 fail AcceptsNail, and clearing
// phaseClosing lets blue claim. The computer starts after a delay of its own, when all of this is
// in place.
void Level_17::HandOverAfterLastNail() {
    currentPlayer = Player::Player1;
    phase = 1;
    phaseClosing = false;
    timerStart = false;
    timer = kLaterPhaseSeconds;
    showClock();
    showRoles();
    if (PlayerVSAI)
        if (Level_17_AI* ai = AiController.get()) ai->MakeMoveNailPlacing();
}

// Clearing timerStart and refilling the timer keeps update from ending the phase again on the next
// frame. The phase number is copied now because the change may run later, after an ad, when
// `phase` could have moved on.
void Level_17::_timerEnd() {
    timerStart = false;
    timer = kLaterPhaseSeconds;
    phaseClosing = true;
    const int ofPhase = phase;
    AdsManager* ads = AdsManager::instance(runtime());
    if (ads && ads->canShowAd()) {
        ads->AdInLevel(kAdAfter);
        invoke("_ResetCustom", kSwapAfterAd, [this, ofPhase] { _ResetCustom(ofPhase); });
    } else {
        _ResetCustom(ofPhase);
    }
}

void Level_17::_ResetCustom(int ofPhase) {
    if (!inPlay() || ofPhase != phase) {
        log().debug("Level_17: a late phase change, passed over");
        return;
    }
    log().debug("SWITCH");
    // The hammerer so far tells whose board goes, since the other side was placing: with AI or
    // Player2 hammering, red's board is removed and red hammers next; with Player1, blue's is
    // removed.
    switch (currentPlayer) {
        case Player::AI:
            log().debug("Switching to player 1");
            if (Level17_Player* p = RedPlayer.get()) p->RemoveBoard();
            currentPlayer = Player::Player1;
            if (Level_17_AI* ai = AiController.get()) {
                // This route has to stop the hammering through stopTurn, because stopHittingNails
                // is set only when a last nail reaches the wall.
                ai->stopTurn = true;
                ai->MakeMoveNailPlacing();
            }
            break;
        case Player::Player1:
            log().debug("Switching to player 2");
            if (Level17_Player* p = BluePlayer.get()) p->RemoveBoard();
            currentPlayer = Player::Player2;
            break;
        default:
            if (Level17_Player* p = RedPlayer.get()) p->RemoveBoard();
            currentPlayer = Player::Player1;
            break;
    }
    ++blueTurns;
    // Tested after the switch, so the second phase's board is removed as well before the match
    // ends.
    if (blueTurns >= 2) {
        EndPhase();
        return;
    }
    phase = 1;
    phaseClosing = false;
    showClock();
    showRoles();
}

// Phase 2 must be set before showRoles, which then hides both clocks and strike zones and empties
// the role texts.
void Level_17::EndPhase() {
    phase = 2;
    phaseClosing = false;
    timerStart = false;
    showRoles();
    CheckWinCondition();
}

void Level_17::CheckWinCondition() {
    if (checkWinnerDecided || currentState == GameState::GameOver) return;
    // Set before anything else, so inPlay is false from here on and a second call returns at once.
    // A draw leaves currentState alone here, since StartNewGame refuses a match in GameOver.
    checkWinnerDecided = true;
    timerStart = false;
    if (Level_17_AI* ai = AiController.get()) ai->stopActivity();
    if (blueNailLeft == redNailLeft) {
        isDraw = true;
        ShowDraw();
        return;
    }
    currentState = GameState::GameOver;
    // The lower count belongs to the side that missed more. With 2 misses for red and 5 for blue
    // the counts are 8 and 5, so blue's is lower and Player1, red, wins.
    showWinnerWithTime(blueNailLeft < redNailLeft ? Player::Player1 : Player::Player2);
}

void Level_17::showWinnerWithTime(Player winner) {
    invoke("showWinnerWithTime", kWinnerAfter, [this, winner] { ShowWinner(winner); });
}

void Level_17::ShowDraw() {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->LevelDrawSound();
    Level::ShowDraw();
    setActive(blueDrawText, true);
    // A tournament needs a winner to go on: the same match starts again by itself.
    if (tournamentRunning(Services::of(runtime()).prefs))
        invoke("RestartAfterDraw", kDrawReplayAfter, [this] { RestartGame(); });
}

// --- The clock -----------------------------------------------------------------------------

void Level_17::update() {
    if (!inPlay()) {
        placerIdle_ = 0;
        return;
    }
    if (!timerStart) {
        // The gate is asked only while the clock stands, so time spent behind a panel or countdown
        // does not count as idling.
        if (!inputGateOpen(runtime())) return;  // the mode panel, the countdown, a question
        // A placer who puts no nail down would leave the phase without an end: after a
        // first phase's whole clock of waiting the clock starts all the same.
        placerIdle_ += time().deltaTime;
        if (placerIdle_ < hammer::kIdlePlacerSeconds) return;
        timerStart = true;
    }
    placerIdle_ = 0;
    // The clock is shown before the end test, so its last value is painted before _timerEnd
    // refills the timer.
    timer -= time().deltaTime;
    showClock();
    if (timer <= 0) _timerEnd();
}

// --- Looks and sounds ----------------------------------------------------------------------

void Level_17::ShowMiss(bool blue) {
    const MarkerTemplate& make = blue ? blueMiss : redMiss;
    GameObject* parent = markerParent.get();
    if (!make || !parent) return;
    GameObject& m = make(*parent);
    ++missMarkers;
    m.tag = kMarkerTag;
    // Blue's marker mirrors red's: it starts at the opposite height, slides the opposite way and
    // is turned half round.
    m.transform().localPosition = {0, blue ? kMarkerFromY : -kMarkerFromY, 0};
    m.transform().setLocalRotationZ(blue ? -180.0f : 0.0f);
    // The tween's end looks the marker up through a handle because ResetBoard may have destroyed
    // it while it was sliding.
    Handle<GameObject> h = m.handle();
    tween::localMoveY(m, blue ? kMarkerToY : -kMarkerToY, kMarkerTime).onComplete([h] {
        if (GameObject* g = h.get()) g->scene().destroy(*g);
    });
}

void Level_17::showClock() {
    // The placer's clock counts; the other side's waits, full, for its own phase.
    const int shown = std::max(0, static_cast<int>(timer)) % 60;
    const bool redPlaces = !IsHammerer(true);
    const std::string placing = std::to_string(shown);
    const std::string waiting = std::to_string(static_cast<int>(kLaterPhaseSeconds));
    if (TextRenderer* t = redSecondsText.get()) t->text = redPlaces ? placing : waiting;
    if (TextRenderer* t = blueSecondsText.get()) t->text = redPlaces ? waiting : placing;
}

void Level_17::showCounts() {
    if (TextRenderer* t = RedNailText.get()) t->text = "x " + std::to_string(redNails);
    if (TextRenderer* t = BlueNailText.get()) t->text = "x " + std::to_string(blueNails);
}

void Level_17::showRoles() {
    const bool playing = phase < 2;
    setActive(RedTimer, playing && !IsHammerer(true));
    setActive(BlueTimer, playing && !IsHammerer(false));
    setActive(redStrikeZone, playing && IsHammerer(true));
    setActive(blueStrikeZone, playing && IsHammerer(false));
    auto role = [&](const Handle<TextRenderer>& h, bool red) {
        if (TextRenderer* t = h.get()) t->text = !playing ? "" : IsHammerer(red) ? "HAMMER!" : "PLACE NAILS";
    };
    role(redRoleText, true);
    role(blueRoleText, false);
}

void Level_17::showScore(const Handle<TextRenderer>& label, int value, bool zoom) {
    TextRenderer* t = label.get();
    if (!t) return;
    t->text = std::to_string(value);
    // The animator is looked up only for a real hit; ResetBoard passes false, so scores going back
    // to 0 do not pop.
    Animator* pop = zoom ? t->gameObject().getComponent<Animator>() : nullptr;
    if (pop) pop->setTrigger("Zoom");
}

void Level_17::PlayClip(const SoundClip& clip) const {
    if (clip.empty()) return;
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(clip, true);
}

void Level_17::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("phase", phase)
        .field("phaseClosing", phaseClosing)
        .field("redNails", redNails)
        .field("blueNails", blueNails)
        .field("timerStart", timerStart)
        .field("timer", timer)
        .field("redNailLeft", redNailLeft)
        .field("blueNailLeft", blueNailLeft)
        .field("redScore", redScore)
        .field("blueScore", blueScore)
        .field("blueTurns", blueTurns)
        .field("checkWinnerDecided", checkWinnerDecided)
        .field("isDraw", isDraw)
        .field("missMarkers", missMarkers)
        .field("PlayerVSAI", PlayerVSAI);
}

}  // namespace fo::game
