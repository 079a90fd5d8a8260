/*
 * Runs the match as a loop driven by the knives. A throw empties the side's waiting handle, the
 * knife reports back as stuck or lost, and that report colours a dot and prepares the side's next
 * knife, testing for the win on the way. When neither side has knives left to prepare, a routine
 * waits for the last ones to land and swaps the log behind a sliding picture. The counts left, the
 * two waiting handles and the game state are shared by all these steps, so their order matters.
 */
#include "game/levels/04_knife_hit/level_04.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/effects/animator.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "engine/tween/tweens.hpp"
#include "game/feedback/camera_shake.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/04_knife_hit/knife_rules.hpp"
#include "game/levels/04_knife_hit/level_04_ai.hpp"
#include "game/levels/04_knife_hit/level_04_knife.hpp"
#include "game/levels/04_knife_hit/level_04_log_motor.hpp"

namespace fo::game {

using namespace knife;


// --- Level -----------------------------------------------------------------------------------

void Level_04::onLevelAwake() {
    computer = aiController;
    // The computer treats a missing level as a finished match, so without this link it would never
    // throw.
    if (Level_04_AI* ai = aiController.get()) ai->gameController = Handle<Level_04>(this);
    placeEnds();
    // No mode has been chosen yet, so this lays out the board and first knives but leaves the log
    // still and the computer idle.
    ResetBoard();
    BeginContract();
}

void Level_04::placeEnds() {
    // The ends sit at the edges the fitted camera shows; each button spans its side's third.
    const float edge = AdjustedSize();
    if (GameObject* g = redEnd.get()) g->transform().localPosition.y = -edge;
    if (GameObject* g = blueEnd.get()) g->transform().localPosition.y = edge;
    for (GameObject* area : {redButtonArea.get(), blueButtonArea.get()}) {
        if (!area) continue;
        // With edge = 6 the middle is at 2 and the height is 4, so the area covers 0 to 4 from its
        // end: a third of the 12 units in view.
        area->transform().localPosition.y = edge / 3;  // from the edge inwards
        if (auto* target = area->getComponent<BoxCollider2D>()) target->setSize({target->size().x, edge * 2 / 3});
        if (auto* band = area->getComponent<ShapeRenderer>()) band->size.y = edge * 2 / 3;
    }
}

void Level_04::StartNewGameUsingChoice(Player player, GameState turn) {
    // Set before the base call, so that a ResetBoard made during it gets past its own test of this
    // flag.
    modeStarted_ = true;
    Level::StartNewGameUsingChoice(player, turn);
}

void Level_04::StartNewGame() {
    if (currentState == GameState::GameOver || matchDecided()) {
        log().debug("Level_04: restart ignored, the match is decided");
        return;
    }
    Level::StartNewGame();
}

void Level_04::ResetBoard() {
    isReseting = false;
    a = aAtStart;
    // Zeroed before any knife is prepared, since preparing one tests for the win and old counts
    // could end the new match.
    redWins = blueWins = 0;
    maxRedToSpawn = maxBlueToSpawn = kKnivesPerLog;
    showCounts(false, false);
    paintDots();
    // Emptied first, because CheckALlKnives spares whatever knives these handles hold.
    cur_Red_Knife = cur_Blue_Knife = {};
    CheckALlKnives();
    allKnives.clear();
    if (GameObject* g = mainLog.get()) {
        g->transform().localPosition = {0, 0, 0};
        g->setActive(false);
    }
    setActive(mainLogSprite, true);
    // Obstacles beyond the end of the start list are switched off.
    for (size_t i = 0; i < allDefaultKnives.size(); ++i)
        setActive(allDefaultKnives[i], i < obstaclesAtStart.size() && obstaclesAtStart[i]);
    InitializeRedKnife();
    InitializeBlueKnife();
    showButtons();
    Level_04_LogMotor* motor = logMotor.get();
    if (motor) motor->ResetMotor();
    Level_04_AI* ai = aiController.get();
    if (ai) ai->stopActivity();
    if (!modeStarted_) return;
    // The log starts turning at once, during the countdown.
    if (motor) motor->StartRoutineByManually();
    if (ai && playsComputer()) ai->MakeMove();
}

void Level_04::showButtons() {
    const bool on = playing();
    setActive(RedBtnToThrow, on);
    setActive(BlueBtnToThrow, on && !playsComputer());
}

// --- Knives ----------------------------------------------------------------------------------

void Level_04::InitializeKnife(bool red) {
    // Tested again after the win check, which may itself end the match; no knife is prepared after
    // the decision.
    if (currentState == GameState::GameOver) return;
    CheckWinCondition();
    if (currentState == GameState::GameOver) return;
    int& left = red ? maxRedToSpawn : maxBlueToSpawn;
    Handle<Level_04_Knife>& cur = red ? cur_Red_Knife : cur_Blue_Knife;
    GameObject* spawner = (red ? redKnifeSpawner : blueKnifeSpawner).get();
    const KnifeTemplate& make = red ? redKnifeTemplate : blueKnifeTemplate;
    // A side has at most one knife waiting, so a second call neither makes another nor uses up the
    // count.
    if (left > 0 && !cur) {
        if (!spawner || !make) {
            log().debug(std::string("Level_04: no ") + (red ? "red" : "blue") + " knife spawner or template");
            return;
        }
        // The count excludes the knife being made: with the first of seven waiting it reads 6,
        // with the last 0. ChangeMyDot relies on this.
        --left;
        Level_04_Knife& k = make(*spawner);
        k.level = Handle<Level_04>(this);
        cur = Handle<Level_04_Knife>(&k);
        allKnives.push_back(cur);
    } else if ((red ? maxBlueToSpawn : maxRedToSpawn) <= 0 && left <= 0) {
        // The other side's last knife may still be waiting or flying here, so this only starts a
        // check that waits for it. Both sides can start one for the same log.
        CheckNull();
    }
}

bool Level_04::mayThrow(bool red, bool byComputer) const {
    // The computer plays behind the same screens as a person: it waits out the countdown
    // and any blocking panel too.
    if (!playing() || !InputAllowed()) return false;
    // Its throws need no log-change guard: no knife waits while the log changes.
    if (byComputer) return !red && playsComputer();
    if (!red && playsComputer()) return false;
    return !isReseting;
}

bool Level_04::ThrowKnife(bool red, bool byComputer) {
    if (!mayThrow(red, byComputer)) return false;
    Handle<Level_04_Knife>& cur = red ? cur_Red_Knife : cur_Blue_Knife;
    Level_04_Knife* k = cur.get();
    if (!k) return false;
    // Emptied before the throw: a knife without a body is lost inside Throw(), which prepares the
    // next one at once. Clearing afterwards would drop that new knife's handle.
    cur = {};
    playOneOf(throwsClip);
    k->Throw();
    return true;
}

Level_04_Knife* Level_04::waitingKnife(bool red) const { return (red ? cur_Red_Knife : cur_Blue_Knife).get(); }

bool Level_04::anyKnifeInFlight() const {
    // Handles of knives already destroyed give null and count as landed.
    return std::any_of(allKnives.begin(), allKnives.end(), [](const Handle<Level_04_Knife>& k) {
        const Level_04_Knife* knife = k.get();
        return knife && knife->inFlight();
    });
}

void Level_04::KnifeStuck(Level_04_Knife& k) {
    if (!playing()) return;
    playOneOf(hitsClip);
    // Counted before the next knife is prepared, where the win is tested.
    (k.isRed ? redWins : blueWins) += 1;
    showCounts(k.isRed, !k.isRed);
    if (CameraShake* shake = CameraShake::Instance(runtime())) shake->TriggerShake();
    ChangeMyDot(true, k.isRed);
}

void Level_04::KnifeLost(Level_04_Knife& k, bool clashed) {
    if (!playing()) return;
    if (clashed) play(clashClip);
    ChangeMyDot(false, k.isRed);
}

void Level_04::ChangeMyDot(bool isWin, bool isRed) {
    // Read before the next knife is prepared, so it still belongs to the knife just decided: the
    // first of seven colours dot 6, the last dot 0.
    const int index = isRed ? maxRedToSpawn : maxBlueToSpawn;
    const auto& dots = isRed ? redIconPanels : blueIconPanels;
    if (index >= 0 && index < int(dots.size())) {
        if (ShapeRenderer* dot = dots[size_t(index)].get()) dot->color = isWin ? greenColor : noneColor;
    } else {
        log().debug("Level_04: no dot " + std::to_string(index) + " to colour");
    }
    // Runs even when no dot matched, so a short dot list doesn't stop the side's play.
    InitializeKnife(isRed);
}

void Level_04::CheckWinCondition() {
    if (currentState == GameState::GameOver) return;
    // At seven knives a log, 20 takes at least three logs: 7 + 7 + 6.
    if (redWins < kKnivesToWin && blueWins < kKnivesToWin) return;
    // Set before showButtons, which hides the buttons by asking playing().
    currentState = GameState::GameOver;
    showButtons();
    if (Level_04_AI* ai = aiController.get()) ai->stopActivity();
    // Blue takes a tie, as both can only get there at one test together.
    ShowWinner(blueWins >= kKnivesToWin ? Player::Player2 : Player::Player1);
}

// --- The log change --------------------------------------------------------------------------

void Level_04::CheckNull() { startRoutine(_CheckNull_Routine()); }

Routine Level_04::_CheckNull_Routine() {
    co_await nextFrame();
    // A knife still in flight lands (or is lost) on this log first.
    while (cur_Red_Knife || cur_Blue_Knife || anyKnifeInFlight()) co_await wait(0.1f);
    // The board may change during this pause, so ResetLog tests everything again.
    co_await wait(kBeforeLogChange);
    ResetLog();
}

void Level_04::ResetLog() {
    if (isReseting || !playing()) return;
    // A check left over from a log already changed finds knives to throw again.
    if (maxRedToSpawn > 0 || maxBlueToSpawn > 0 || cur_Red_Knife || cur_Blue_Knife) return;
    // Set before the routine starts, so a second check ending during the 1.5 seconds of the change
    // is turned away; it also holds back the players' throws.
    isReseting = true;
    startRoutine(LogChange());
}

Routine Level_04::LogChange() {
    GameObject* picture = mainLog.get();
    GameObject* log = mainLogOriginal.get();
    if (picture) {
        picture->transform().localPosition = {0, 0, 0};
        // The picture takes over the log's angle, so the swap doesn't show as a jump.
        picture->transform().setLocalRotationZ(log ? log->transform().localRotationZ() : 0);
        picture->setActive(true);
    }
    for (const Handle<Level_04_Knife>& h : allKnives) {
        Level_04_Knife* k = h.get();
        if (!k) continue;
        // Stops the knife's timer and collider before it is carried off, so it can neither report
        // nor be struck again.
        k->Retire();
        if (picture) k->gameObject().setParent(picture, true);
    }
    for (const Handle<GameObject>& o : allDefaultKnives) setActive(o, false);
    setActive(mainLogSprite, false);

    if (picture) tween::localMoveX(*picture, -kLogOffstage, kLogLeaves);
    co_await wait(kLogLeaves);
    if (picture) {
        // The old slide is ended before the jump to the other side, or it could pull the picture
        // back.
        tween::killTweensOf(*picture);
        picture->transform().localPosition = {kLogOffstage, 0, 0};
    }
    maxRedToSpawn = maxBlueToSpawn = kKnivesPerLog;
    paintDots();
    for (const Handle<Level_04_Knife>& h : allKnives)
        if (Level_04_Knife* k = h.get()) scene().destroy(k->gameObject());
    co_await wait(kLogPause);
    if (picture) tween::localMoveX(*picture, 0, kLogArrives);
    co_await wait(kLogArrives);

    // Must come before the new knives are prepared, as they are added to this list.
    allKnives.clear();
    setActive(mainLogSprite, true);
    if (picture) {
        tween::killTweensOf(*picture);
        picture->transform().localPosition = {0, 0, 0};
        picture->setActive(false);
    }
    CheckALlKnives();
    InitializeRedKnife();
    InitializeBlueKnife();
    if (!allDefaultKnives.empty()) {
        // Picks may repeat, so 2 * a is the most that are switched on, not an exact number.
        // Starting from a = 0, the first change adds none, the second up to 2, the third up to 4.
        for (int i = 0; i < 2 * a; ++i)
            setActive(allDefaultKnives[size_t(random().range(0, int(allDefaultKnives.size())))], true);
    }
    // Raised after the picks, so this change used the old value.
    a += 1;
    isReseting = false;
}

void Level_04::CheckALlKnives() {
    std::vector<Level_04_Knife*> knives = scene().findObjectsOfType<Level_04_Knife>(true);
    for (Level_04_Knife* k : knives) {
        // The knives just prepared for the next log stay.
        if (k == cur_Red_Knife.get() || k == cur_Blue_Knife.get()) continue;
        // Retired first, so a pending loss timer can't report a knife that is being removed.
        k->Retire();
        scene().destroy(k->gameObject());
    }
}

int Level_04::obstaclesOn() const {
    int n = 0;
    for (const Handle<GameObject>& o : allDefaultKnives)
        if (GameObject* g = o.get(); g && g->activeSelf()) ++n;
    return n;
}

// --- Looks and sounds ------------------------------------------------------------------------

void Level_04::showCounts(bool zoomRed, bool zoomBlue) {
    if (TextRenderer* t = redWinText.get()) t->text = std::to_string(redWins);
    if (TextRenderer* t = blueWinText.get()) t->text = std::to_string(blueWins);
    // The count just raised pops.
    for (auto [count, pop] : {std::pair{redWinText.get(), zoomRed}, std::pair{blueWinText.get(), zoomBlue}}) {
        Animator* pops = pop && count ? count->gameObject().getComponent<Animator>() : nullptr;
        // The trigger is set only where the controller has it; a count without the animation still
        // shows its number.
        if (pops && pops->controller() && pops->controller()->parameterIndex("Zoom") >= 0) pops->setTrigger("Zoom");
    }
}

void Level_04::paintDots() {
    for (const Handle<ShapeRenderer>& d : redIconPanels)
        if (ShapeRenderer* s = d.get()) s->color = redColor;
    for (const Handle<ShapeRenderer>& d : blueIconPanels)
        if (ShapeRenderer* s = d.get()) s->color = blueColor;
}

void Level_04::play(const SoundClip& clip) {
    if (clip.empty()) return;
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(clip, true);
}

void Level_04::playOneOf(const std::vector<SoundClip>& clips) {
    // An empty list has no index to draw, so it stays silent.
    if (clips.empty()) return;
    play(clips[size_t(random().range(0, int(clips.size())))]);
}

void Level_04::inspect(Inspector& out) const {
    Level::inspect(out);
    // The knives field counts handles, including those of lost knives already destroyed, until the
    // list is cleared.
    out.field("redWins", redWins)
        .field("blueWins", blueWins)
        .field("maxRedToSpawn", maxRedToSpawn)
        .field("maxBlueToSpawn", maxBlueToSpawn)
        .field("a", a)
        .field("isReseting", isReseting)
        .field("knives", int(allKnives.size()));
}

}  // namespace fo::game
