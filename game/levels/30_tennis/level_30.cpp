#include "game/levels/30_tennis/level_30.hpp"

#include "engine/core/log.hpp"
#include "engine/effects/animator.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/kit/gated_input.hpp"
#include "game/levels/30_tennis/level_30_ai.hpp"
#include "game/levels/30_tennis/level_30_ball.hpp"
#include "game/levels/30_tennis/level_30_player.hpp"
#include "game/levels/30_tennis/tennis_rules.hpp"
#include "game/match/game_manager.hpp"

namespace fo::game {

using namespace tennis;

// The ball meets only the court and the rackets (a body it could press against would hold
// it forever, and no point would come); the bodies stand on the court; the rackets stop at
// the ceiling. Only this game's own layers are set, so no other game is touched.
void Level_30::configureLayers() {
    auto* physics = runtime().findSystem<PhysicsWorld2D>();
    if (!physics) return;
    Layers2D& layers = physics->layers();
    const auto only = [&](int layer, uint32_t with) {
        for (int other = 0; other < Layers2D::kCount; ++other)
            layers.setCollision(layer, other, (with & Layers2D::bit(other)) != 0);
    };
    only(kBallLayer, Layers2D::bit(kCourtLayer) | Layers2D::bit(kRacketLayer));
    only(kBodyLayer, Layers2D::bit(kCourtLayer));
    only(kRacketLayer, Layers2D::bit(kCourtLayer) | Layers2D::bit(kBallLayer));
}

void Level_30::onLevelAwake() {
    computer = aiController;
    configureLayers();
    placeButtons();
    redWins = blueWins = 0;
    showCount(redWinText, redWins, false);
    showCount(blueWinText, blueWins, false);
    BeginContract();
}

// The court's x runs up the screen, so a side's third is a band of x: from beyond the edge
// the camera shows to a third of the way to the middle.
void Level_30::placeButtons() {
    const float edge = AdjustedSize();
    constexpr float kBeyond = 2;
    const float length = edge * 2 / 3 + kBeyond;
    for (const Handle<GameObject>& h : {redBtn, blueBtn}) {
        BoxCollider2D* area = h.get() ? h.get()->getComponent<BoxCollider2D>() : nullptr;
        if (!area) continue;
        area->setSize({length, area->size().y});
        const float sign = h == redBtn ? -1.0f : 1.0f;
        area->setOffset({sign * (edge / 3 + length / 2), 0});
    }
}

void Level_30::StartNewGameUsingChoice(Player player, GameState turn) {
    Level::StartNewGameUsingChoice(player, turn);
    setActive(blueBtn, player != Player::AI);
    float wait = 1.5f;
    if (GameManager* gm = GameManager::Instance(runtime())) wait = gm->countDownTime;
    invoke("StartBall", wait, [this] { StartBall(); });
    if (player == Player::AI)
        if (Level_30_AI* ai = aiController.get()) ai->MakeMove(wait);
}

void Level_30::StartBall() {
    ballStarted = true;
    if (Level_30_Ball* b = ball.get()) b->ResetBall();
}

void Level_30::StartNewGame() {
    if (currentState == GameState::GameOver) {
        log().debug("Level_30: restart ignored: the match is over");
        return;
    }
    currentPlayer = lastcurrentPlayer;
    currentState = lastcurrentState;
    // The restart stops what the match had pending (the serve, the computer, a racket's
    // swing); they carry on once play is open.
    beginMatch();
    for (const Handle<Level_30_Player>& h : {redPlayer, bluePlayer})
        if (Level_30_Player* p = h.get()) p->RestRacket();
    startRoutine(ResumeOnceTheGateOpens());
}

Routine Level_30::ResumeOnceTheGateOpens() {
    co_await waitUntil([this] { return inputGateOpen(runtime()); });
    if (currentState == GameState::GameOver) co_return;
    if (!ballStarted) {
        StartBall();
    } else if (Level_30_Ball* b = ball.get(); b && b->direction == Vec2{}) {
        b->ScheduleServe();
    }
    if (playsComputer())
        if (Level_30_AI* ai = aiController.get()) ai->MakeMove(0);
}

void Level_30::ResetBoard() {
    redWins = blueWins = 0;
    ballStarted = false;
    showCount(redWinText, redWins, false);
    showCount(blueWinText, blueWins, false);
    if (Level_30_Ball* b = ball.get()) b->PutOnStart();
    for (const Handle<Level_30_Player>& h : {redPlayer, bluePlayer})
        if (Level_30_Player* p = h.get()) p->PutOnStart();
}

bool Level_30::AddPoint(bool red) {
    if (currentState == GameState::GameOver || matchDecided()) return false;
    int& count = red ? redWins : blueWins;
    ++count;
    showCount(red ? redWinText : blueWinText, count, true);
    return true;
}

void Level_30::CheckWinCondition() { decideFirstTo(redWins, blueWins, kPointsToWin); }

void Level_30::PlayClip(const SoundClip& clip) const {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(clip, true);
}

void Level_30::showCount(const Handle<TextRenderer>& label, int value, bool zoom) {
    TextRenderer* t = label.get();
    if (!t) return;
    t->text = std::to_string(value);
    Animator* pop = zoom ? t->gameObject().getComponent<Animator>() : nullptr;
    if (pop) pop->setTrigger("Zoom");
}

void Level_30::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("redWins", redWins).field("blueWins", blueWins).field("ballStarted", ballStarted);
}

}  // namespace fo::game
