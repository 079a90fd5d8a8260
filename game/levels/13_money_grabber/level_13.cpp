#include "game/levels/13_money_grabber/level_13.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/effects/animator.hpp"
#include "game/kit/resume_play.hpp"
#include "game/match/game_manager.hpp"

namespace fo::game {

void Level_13::onLevelAwake() {
    computer = aiController;
    placeSafes();
    redCount = blueCount = 0;
    showCount(true, false);
    showCount(false, false);
    BeginContract();
}

void Level_13::StartNewGameUsingChoice(Player player, GameState turn) {
    Level::StartNewGameUsingChoice(player, turn);
    InitLevel();
    float wait = 1.5f;
    if (GameManager* gm = GameManager::Instance(runtime())) wait = gm->countDownTime;
    invoke("InitializeLevel", wait, [this] { InitializeLevel(); });
}

void Level_13::StartNewGame() {
    if (!playing()) {
        log().debug("Level_13: restart ignored: the match is over");
        return;
    }
    // Cancels the spawner's next piece, the computer's pending grab, every piece on its way
    // into a safe and every tween; the board is cleared by ResetBoard.
    Level::StartNewGame();
    // No countdown: the money starts again at once from the in-game button, or when the
    // countdown a restart came in ends.
    resumeOnceGateOpens(*this, [this] { InitializeLevel(); });
}

void Level_13::ResetBoard() {
    if (Level_13_DragController* d = _dragController.get()) d->Clear();
    if (Level_13_AI* ai = aiController.get()) ai->Reset();
    for (const Handle<Level_13_KeyHand>& h : {redKeys, blueKeys})
        if (Level_13_KeyHand* k = h.get()) k->Reset();
    redCount = blueCount = 0;
    showCount(true, false);
    showCount(false, false);
    settleSafes();
}

void Level_13::InitLevel() {
    showOverlay(false);
    redCount = blueCount = 0;
    showCount(true, true);
    showCount(false, true);
    placeSafes();
}

void Level_13::InitializeLevel() {
    if (!playing()) return;
    showOverlay(true);
    if (Level_13_DragController* d = _dragController.get()) d->Init();
}

void Level_13::UpdateScore(bool isRed, int value) {
    // Money that coasts in after the decision banks nothing.
    if (!playing()) return;
    int& count = isRed ? redCount : blueCount;
    count += value;
    showCount(isRed, true);
    CheckWinCondition();
}

void Level_13::CheckWinCondition() {
    if (!playing()) return;
    Player winner = Player::None;
    if (redCount >= winCount) winner = Player::Player1;
    else if (blueCount >= winCount) winner = Player::Player2;
    if (winner == Player::None) return;
    showOverlay(false);
    currentState = GameState::GameOver;
    ShowWinner(winner);
}

Vec2 Level_13::slot(bool red) const {
    GameObject* safe = (red ? redSafe : blueSafe).get();
    GameObject* s = safe ? safe->child(0) : nullptr;
    return s ? s->transform().position2D() : (safe ? safe->transform().position2D() : Vec2{});
}

// Red's safe stands bannerSize above the bottom edge, blue's a third of it below the top:
// each end of the table (its counter and its total) moves with its safe.
void Level_13::placeSafes() {
    auto place = [](const Handle<GameObject>& h, float y) {
        GameObject* safe = h.get();
        if (!safe) return;
        GameObject* end = safe->parent();
        if (!end) {
            safe->transform().localPosition.y = y;
            return;
        }
        end->transform().localPosition.y = y - safe->transform().localPosition.y;
    };
    const float redY = bannerSize - AdjustedSize(), blueY = AdjustedSize() - bannerSize / 3;
    place(redSafe, redY);
    place(blueSafe, blueY);
    // Each total stands beside its safe.
    for (auto [label, y] : {std::pair{redWinText, redY}, std::pair{blueWinText, blueY}}) {
        TextRenderer* t = label.get();
        GameObject* badge = t ? t->gameObject().parent() : nullptr;
        if (badge) badge->transform().localPosition.y = y;
    }
}

// A pulse cut short by a restart leaves a safe swollen and its slot faded: both rest again.
void Level_13::settleSafes() {
    for (const Handle<GameObject>& h : {redSafe, blueSafe}) {
        GameObject* safe = h.get();
        if (!safe) continue;
        safe->transform().localScale = {1, 1, 1};
        if (GameObject* s = safe->child(0))
            for (ShapeRenderer* r : s->getComponents<ShapeRenderer>()) r->color = r->color.withAlpha(1);
    }
}

void Level_13::showOverlay(bool on) {
    if (Canvas* c = myCanvas.get()) c->gameObject().setActive(on);
}

void Level_13::showCount(bool red, bool zoom) {
    TextRenderer* t = (red ? redWinText : blueWinText).get();
    if (!t) return;
    t->text = std::to_string(red ? redCount : blueCount);
    Animator* pop = zoom ? t->gameObject().getComponent<Animator>() : nullptr;
    if (pop && pop->isActiveAndEnabled()) pop->setTrigger("Zoom");
}

void Level_13::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("redCount", redCount).field("blueCount", blueCount).field("winCount", winCount);
}

}  // namespace fo::game
