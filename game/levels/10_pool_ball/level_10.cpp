/*
 * Runs the pool match from racking to the final black. A shot opens with ShotTaken, which notes
 * whose it is; while balls still roll, finished pots reach ScorePot, which raises the counts, adds
 * to the cue ball's currentStreak or ends the match. Each frame update checks whether the table
 * has settled, and then ShotEnded reads the streak and the scratch flag to keep or pass the turn.
 * The turn lives in currentState, which also drives the background, the turn markers and the
 * computer's moves.
 */
#include "game/levels/10_pool_ball/level_10.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/effects/animator.hpp"
#include "engine/tween/tweens.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/10_pool_ball/pool_shot_math.hpp"
#include "game/services/ads_manager.hpp"

namespace fo::game {

namespace {
// A hit this fast (units a second) clicks at full volume; slower ones more softly.
constexpr float kLoudHitSpeed = 8;
// Floor of the volume factor in PlayHit: a hit at speed 1 would give 1/8 = 0.125 and is raised to
// 0.2, so slow touches stay audible.
constexpr float kSoftestHit = 0.2f;
}  // namespace

void Level_10::onLevelAwake() {
    computer = aiController;
    if (Camera* c = mainCamera.get()) cameraSize = c->orthographicSize;
    // A taller screen shows more above and below: the counts go to the ends it shows.
    auto toEnd = [&](const Handle<TextRenderer>& count, float y) {
        TextRenderer* t = count.get();
        // The text's parent is what moves, so its backing travels with it; a text without a parent
        // stays where it was built.
        GameObject* badge = t && t->gameObject().parent() ? t->gameObject().parent() : nullptr;
        if (badge) badge->transform().localPosition.y = y;
    };
    // Red's count goes to the bottom end, blue's to the top: an adjusted size of 5 with the inset
    // of 0.55 puts them at -4.45 and 4.45.
    toEnd(redWinText, -(AdjustedSize() - counterInset));
    toEnd(blueWinText, AdjustedSize() - counterInset);
    RackBalls();
    redWins = blueWins = 0;
    showCount(redWinText, redWins, false);
    showCount(blueWinText, blueWins, false);
    ChangeBG();
    BeginContract();
}

void Level_10::ResetBoard() {
    shotRolling_ = false;
    scratched_ = false;
    // A count left above zero would hold back both update and tableAtRest, and no later shot could
    // end.
    potsDropping_ = 0;
    if (Level_10_CueBall* cue = cueBall.get()) {
        cue->CancelAim();
        cue->ResetCueBall();
        cue->currentStreak = 0;
    }
    RackBalls();
    redWins = blueWins = 0;
    showCount(redWinText, redWins, false);
    showCount(blueWinText, blueWins, false);
    // The restart stopped the marker routines; a marker caught mid-show would stay up.
    stopAllRoutines();
    if (UIManager* u = ui()) {
        setActive(u->yourTurn_Red_Hand, false);
        setActive(u->yourTurn_Blue_Hand, false);
    }
    // Has to follow stopAllRoutines, which would otherwise also end the marker routine started
    // here.
    ChangeBG();
}

// Refuses a restart in two states and leaves everything as it was; otherwise the base class
// carries it out.
void Level_10::StartNewGame() {
    if (shotRolling_) {
        log().debug("Level_10: restart ignored while a shot is rolling");
        return;
    }
    if (currentState == GameState::GameOver) {
        log().debug("Level_10: restart ignored: the match is over");
        return;
    }
    Level::StartNewGame();
}

void Level_10::RackBalls() {
    for (const auto& h : allBalls) {
        if (Level_10_Ball* b = h.get()) {
            // Out of the world at once: the fresh rack stands where these are.
            b->gameObject().setActive(false);
            scene().destroy(b->gameObject());
        }
    }
    allBalls.clear();
    redBalls.clear();
    blueBalls.clear();
    blackBall = {};
    // The old balls are already gone here, so without a maker the lists stay empty and blackBall
    // stays null.
    if (!makeBall) {
        log().debug("Level_10: no ball maker; the table stays empty");
        return;
    }
    int number = 1;
    for (const RackSpot& spot : rack) {
        Vec2 at = spot.position;
        // Each axis gets its own draw, x before y, since a braced list is evaluated left to right.
        // With no jitter nothing is drawn, so the seeded sequence is left untouched.
        if (rackJitter > 0) at += Vec2{random().range(-rackJitter, rackJitter), random().range(-rackJitter, rackJitter)};
        Level_10_Ball& b = makeBall(*this, spot.kind, at, number++);
        Handle<Level_10_Ball> h(&b);
        allBalls.push_back(h);
        switch (spot.kind) {
            case BallKind::Red: redBalls.push_back(h); break;
            case BallKind::Blue: blueBalls.push_back(h); break;
            case BallKind::Black: blackBall = h; break;
        }
    }
}

// --- Turns --------------------------------------------------------------------------------------

void Level_10::ChangePlayerState() {
    switch (currentState) {
        case GameState::Player2Turn:
        case GameState::AITurn: currentState = GameState::Player1Turn; break;
        case GameState::Player1Turn:
            // currentPlayer tells the mode, not the turn: AI means the computer plays blue. The
            // state changes before MakeMove is called because the delayed shot is dropped unless
            // it finds AITurn.
            if (currentPlayer == Player::AI) {
                currentState = GameState::AITurn;
                if (Level_10_AI* ai = aiController.get()) ai->MakeMove();
            } else {
                currentState = GameState::Player2Turn;
            }
            break;
        // Returns instead of breaking, so a finished match keeps its state and does not run
        // ChangeBG again.
        case GameState::GameOver: return;
    }
    ChangeBG();
}

void Level_10::ChangeBG() {
    UIManager* u = ui();
    if (!u) return;
    switch (currentState) {
        case GameState::Player1Turn:
            fadeBackground(u->bgColorPlayer_1);
            OnOffGameObject(kTurnMarkerSeconds, u->yourTurn_Red_Hand);
            break;
        case GameState::Player2Turn:
            fadeBackground(u->bgColorPlayer_2);
            if (currentPlayer != Player::AI) OnOffGameObject(kTurnMarkerSeconds, u->yourTurn_Blue_Hand);
            break;
        case GameState::AITurn: fadeBackground(u->bgColorPlayer_2); break;
        case GameState::GameOver:
            fadeBackground(u->bgColorDefault);
            stopAllRoutines();  // no "your turn" for anybody any more
            setActive(u->yourTurn_Red_Hand, false);
            setActive(u->yourTurn_Blue_Hand, false);
            break;
    }
}

void Level_10::fadeBackground(Color to) {
    ShapeRenderer* bg = bgSprite.get();
    if (!bg) return;
    // A fade still running would go on writing the colour against the new one.
    tween::killTweensOf(*bg);
    tween::colorTo(*bg, to, kFadeSeconds);
}

GameObject* Level_10::FindNearestHole(Vec2 target) const {
    std::vector<Vec2> at;
    std::vector<GameObject*> holes;
    for (const auto& h : allHoles)
        if (GameObject* g = h.get()) {
            // Both lists grow together and skip dead handles, so an index into the positions is
            // also the index of the pocket.
            holes.push_back(g);
            at.push_back(g->transform().position2D());
        }
    auto i = pool::nearestIndex(at, target);
    return i ? holes[*i] : nullptr;
}

// Removed balls are skipped, but a potted one still waiting for removal fails atRest. A shot
// therefore cannot end until its potted balls are gone, even after their pots were counted.
bool Level_10::allBallsSleeping() const {
    for (const auto& h : allBalls) {
        const Level_10_Ball* b = h.get();
        if (!b || b->isDestroyed()) continue;
        if (!b->atRest()) return false;
    }
    return true;
}

void Level_10::CheckWinCondition(Player winner) {
    if (winner == Player::None || currentState == GameState::GameOver) return;
    // Set before ChangeBG, which picks its branch from the state. It also makes a second call
    // return at the top, so the first winner stands.
    currentState = GameState::GameOver;
    ChangeBG();
    ShowWinner(winner);
}

void Level_10::ShowDraw() {
    // Pool has no draw of its own; the shared line is all there is.
    Level::ShowDraw();
}

// --- A shot -------------------------------------------------------------------------------------

void Level_10::ShotTaken() {
    shotRolling_ = true;
    scratched_ = false;
    // Kept apart from currentState so that ScorePot can credit pots to the shooter.
    shotBy_ = currentState;
}

bool Level_10::tableAtRest() const {
    const Level_10_CueBall* cue = cueBall.get();
    if (shotRolling_ || potsDropping_ > 0 || !cue || !cue->isSleep || cue->isPot) return false;
    return allBallsSleeping();
}

void Level_10::showYourShot() {
    // In the computer's turn neither sign shows, as both ask for a person's state.
    bool mayShoot = tableAtRest() && InputAllowed();
    setActive(redYourShot, mayShoot && currentState == GameState::Player1Turn);
    setActive(blueYourShot, mayShoot && currentState == GameState::Player2Turn);
}

void Level_10::update() {
    showYourShot();
    if (!shotRolling_) return;
    Level_10_CueBall* cue = cueBall.get();
    // Waits while the cue ball is in a pocket, a pot is still animating or the cue ball's own rest
    // test has not begun; a ball just struck could otherwise pass for a resting one.
    if (!cue || cue->isPot || potsDropping_ > 0 || !cue->restTestStarted()) return;
    // Box2D's sleep is one sign of rest; staying put is the other, for a ball that some
    // contact keeps awake without moving it.
    Rigidbody2D* body = cue->rb.get();
    if (body && body->isAwake() && !cue->stayedPut()) return;
    if (!allBallsSleeping()) return;
    ShotEnded();
}

void Level_10::ShotEnded() {
    // Cleared first, so update calls this once per shot and tableAtRest can hold again for the
    // next one.
    shotRolling_ = false;
    Level_10_CueBall* cue = cueBall.get();
    if (!cue) return;
    // tableAtRest requires this flag; without it the computer's scheduled shot would be dropped.
    cue->isSleep = true;
    if (CircleCollider2D* c = cue->circleCollider.get()) {
        c->setRadius(Level_10_CueBall::kWaitRadius);
        // As a trigger the waiting cue ball reports overlaps but pushes no ball.
        c->setTrigger(true);
    }
    setActive(cue->tapImage, true);
    cue->MoveClearOfBalls();
    if (currentState == GameState::GameOver) return;
    // A zero streak means the shooter potted none of their own. Red potting one red and one blue
    // has a streak of 1 and goes on; red potting only a blue has 0 and the turn passes.
    if (scratched_ || cue->currentStreak == 0) {
        // A foul passes the turn whatever else the shot potted.
        cue->currentStreak = 0;
        ChangePlayerState();
        return;
    }
    cue->currentStreak = 0;
    // A person simply shoots again, but the computer acts only when MakeMove is called, and
    // ChangePlayerState, the other caller, was not reached.
    if (currentState == GameState::AITurn)
        if (Level_10_AI* ai = aiController.get()) ai->MakeMove();
}

// Called from OnPot as each pot animation finishes, so pots count in that order. If the last red
// and the black drop in one red shot, the red must finish first for the black to win.
void Level_10::ScorePot(const Level_10_Ball& ball) {
    // After the match a pot only takes the ball off the table.
    if (currentState == GameState::GameOver) return;
    bool redShot = shotBy_ == GameState::Player1Turn;
    Level_10_CueBall* cue = cueBall.get();
    if (ball.isBlack) {
        Player winner;
        if (redShot) {
            // redWins counts reds potted by either side. With kBallsPerSide reds down, red's black
            // wins and the count goes one higher; with one red left, the same pot hands the match
            // to blue's side.
            if (redWins == kBallsPerSide) {
                redWins = kBallsPerSide + 1;
                showCount(redWinText, redWins, true);
                winner = Player::Player1;
            } else {
                winner = blueSide();
            }
        } else if (blueWins == kBallsPerSide) {
            blueWins = kBallsPerSide + 1;
            showCount(blueWinText, blueWins, true);
            winner = blueSide();
        } else {
            winner = Player::Player1;
        }
        CheckWinCondition(winner);
        return;
    }
    if (ball.isRed) {
        ++redWins;
        showCount(redWinText, redWins, true);
        // The count rises whoever potted the ball, but the streak grows only for the shooter's own
        // colour.
        if (redShot && cue) ++cue->currentStreak;
        return;
    }
    ++blueWins;
    showCount(blueWinText, blueWins, true);
    if (!redShot && cue) ++cue->currentStreak;
    if (AdsManager* ads = AdsManager::instance(runtime())) ads->AdInLevel();
}

std::vector<Level_10_Ball*> Level_10::blueBallsOnTable() const {
    std::vector<Level_10_Ball*> out;
    for (const auto& h : blueBalls)
        if (Level_10_Ball* b = h.get(); b && b->onTable()) out.push_back(b);
    return out;
}

void Level_10::PlayHit(float speed) {
    SoundManager* s = SoundManager::Instance(runtime());
    if (!s) return;
    auto clip = random().pick(ballHits);
    if (!clip) return;
    // Scales the clip's own volume: speed 4 gives a factor of 0.5, while speed 12 would give 1.5
    // and is capped at 1.
    clip->volume *= std::clamp(speed / kLoudHitSpeed, kSoftestHit, 1.0f);
    s->PlayClip(*clip, true);
}

void Level_10::PlayPot() {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(potClip, true);
}

void Level_10::showCount(const Handle<TextRenderer>& label, int value, bool zoom) {
    TextRenderer* t = label.get();
    if (!t) return;
    t->text = std::to_string(value);
    // Resets pass false, so a count going back to zero does not play the zoom meant for a pot.
    if (!zoom) return;
    if (auto* a = t->gameObject().getComponent<Animator>()) a->setTrigger("Zoom");
}

void Level_10::inspect(Inspector& out) const {
    Level::inspect(out);
    // Counted from the balls themselves, so a ball still dropping is already left out although
    // redWins or blueWins has not risen yet.
    int onTable = 0;
    for (const auto& h : allBalls)
        if (const Level_10_Ball* b = h.get(); b && b->onTable()) ++onTable;
    out.field("redWins", redWins)
        .field("blueWins", blueWins)
        .field("shotRolling", shotRolling_)
        .field("shotBy", shotBy_)
        .field("scratched", scratched_)
        .field("potsDropping", potsDropping_)
        .field("ballsOnTable", onTable)
        .field("cameraSize", cameraSize);
}

}  // namespace fo::game
