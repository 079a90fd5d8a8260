/*
 * Drives a two-sided board match through currentState, which says whose roll it is or that the
 * match is over. ChangePlayerState and SamePlayerState pick the next roller and finish in
 * ChangeBoard, which arms that side by setting awaitingRoll; the die uses that permit up when it
 * rolls. A win goes through CheckWinCondition instead, which sets GameOver and arms nobody.
 * ResetBoard puts both sides back and arms the mover again. Leaving the match is held back while
 * an ad flow is running.
 */
#include "game/levels/26_ludo/level_26.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/26_ludo/level_26_ai.hpp"
#include "game/levels/26_ludo/level_26_dice.hpp"
#include "game/levels/26_ludo/level_26_player.hpp"
#include "game/services/ads_manager.hpp"

namespace fo::game {

namespace {
constexpr float kZoomScale = 1.5f;
constexpr float kZoomSeconds = 0.2f;
}  // namespace

void Level_26::onLevelAwake() {
    computer = aiController;
    // The camera is fitted: a taller screen shows more above and below, so the badges and
    // their win effects go to the ends it actually shows.
    auto toEdge = [](GameObject* g, float y) {
        if (g) g->transform().localPosition.y = y;
    };
    // Both ends use one distance: with an AdjustedSize() of 6 and the default inset of 0.75, red
    // goes to -5.25 and blue to 5.25. The x and z set in the scene are kept.
    const float edge = AdjustedSize() - badgeInset;
    toEdge(redBadge.get(), -edge);
    toEdge(blueBadge.get(), edge);
    toEdge(redWinEffect.get() ? &redWinEffect.get()->gameObject() : nullptr, -edge);
    toEdge(blueWinEffect.get() ? &blueWinEffect.get()->gameObject() : nullptr, edge);
    showCounters();
    ChangeBoard();
    BeginContract();
    bindExit();
}

void Level_26::bindExit() {
    UIManager* u = ui();
    Button* exit = u ? u->resetButton.get() : nullptr;
    if (!exit) return;
    // Replaces the shared binding for as long as Ludo is open; the next game binds its own.
    Handle<Component> self(this);
    // Clearing must come before adding: a listener left on the button would still run on a press
    // and leave without waiting for the ad.
    exit->onClick.removeAll();
    // The listener holds a handle, not a bare pointer, so a press after this level is gone finds
    // null and does nothing.
    exit->onClick.add([self] {
        if (auto* l = static_cast<Level_26*>(self.get())) l->ExitWhenAdAllows();
    });
}

void Level_26::ExitWhenAdAllows() {
    AdsManager* ads = AdsManager::instance(runtime());
    if (!ads || ads->flow() == AdsManager::Flow::None) {
        ResetGame();
        return;
    }
    // Further presses during the wait end here, so a single routine is waiting and ResetGame runs
    // once for it.
    if (exitPending_) return;
    log().debug("Level_26: the exit waits for the ad flow to end");
    exitPending_ = true;
    startRoutine(ExitAfterAd());
}

Routine Level_26::ExitAfterAd() {
    // The ads manager is looked up again at each check, so no pointer is kept across frames, and
    // its disappearance ends the wait too.
    co_await waitUntil([this] {
        AdsManager* ads = AdsManager::instance(runtime());
        return !ads || ads->flow() == AdsManager::Flow::None;
    });
    exitPending_ = false;
    ResetGame();
}

void Level_26::StartNewGameUsingChoice(Player player, GameState turn) {
    // Both outcomes are written at each start, so a match between two people after one against the
    // computer gets its taps and texts back. Refusing taps does not stop the computer, which calls
    // RollDice directly and not through the button.
    const bool computer = player == Player::AI;
    // Against the computer blue's die is rolled by the computer alone.
    if (Level_26_DiceButton* b = blueButton.get()) b->receivesTaps = !computer;
    if (Level_26_Player* blue = bluePlayer.get()) blue->isControlledByAI = computer;
    if (TextRenderer* t = blueTurnText.get()) t->text = computer ? "COMPUTER" : "YOUR TURN";
    if (TextRenderer* t = blueRollHint.get()) t->text = computer ? "ROLLING..." : "TAP TO ROLL";
    Level::StartNewGameUsingChoice(player, turn);
}

void Level_26::ResetBoard() {
    // A restart stopped a waiting exit: the exit button works again at once.
    exitPending_ = false;
    for (const auto* fx : {&redWinEffect, &blueWinEffect, &killEffect})
        if (ParticleSystem* p = fx->get()) p->stop(true);
    if (Level_26_Player* red = redPlayer.get()) red->ResetSide();
    if (Level_26_Player* blue = bluePlayer.get()) blue->ResetSide();
    // This comes after both ResetSide calls so that the mover's prompts and roll permit are set on
    // top of whatever the reset leaves.
    ChangeBoard();
}

// Player2Turn and AITurn both give blue. Red for GameOver is no permission to roll: ChangeBoard
// and Level_26_Dice::RollDice check for GameOver themselves.
Level_26_Player* Level_26::mover() const {
    return currentState == GameState::Player1Turn || currentState == GameState::GameOver ? redPlayer.get()
                                                                                          : bluePlayer.get();
}

void Level_26::PlayClip(const SoundClip& clip) {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(clip, true);
}

void Level_26::ChangeBoard() {
    if (Level_26_Player* red = redPlayer.get())
        if (Level_26_Dice* d = red->myDice.get()) setActive(d->body, false);
    if (currentState != GameState::GameOver) {
        if (Level_26_Player* side = mover()) {
            side->ShowPrompts(true);
            // RollDice refuses a side without this flag and clears it when it accepts a roll, so
            // each new roll has to be armed here again.
            side->awaitingRoll = true;
        }
    }
    ChangeBG();
}

void Level_26::ChangeBG() {
    ShapeRenderer* bg = bgSprite.get();
    UIManager* u = ui();
    if (!bg || !u) return;
    Color to = currentState == GameState::Player1Turn ? u->bgColorPlayer_1
               : currentState == GameState::GameOver  ? u->bgColorDefault
                                                      : u->bgColorPlayer_2;
    // Turns can change again within the 0.25 s fade; without this the old fade and the new one
    // would both write the colour.
    tween::killTweensOf(*bg);
    tween::colorTo(*bg, to, kFadeSeconds);
}

// Hands the roll to the other side. Blue's two states both lead to red, while red leads to AITurn
// or Player2Turn depending on the opponent.
void Level_26::ChangePlayerState() {
    switch (currentState) {
        case GameState::Player2Turn:
        case GameState::AITurn:
            PlayClip(myTurnClip);
            currentState = GameState::Player1Turn;
            break;
        case GameState::Player1Turn:
            PlayClip(opponentTurnClip);
            if (vsComputer()) {
                currentState = GameState::AITurn;
                // Asking before ChangeBoard has armed blue is fine, because MakeMove waits
                // kRollDelay before it touches the die. The state must already be AITurn when that
                // wait ends, or the roll is dropped.
                if (Level_26_AI* ai = aiController.get()) ai->MakeMove();
            } else {
                currentState = GameState::Player2Turn;
            }
            break;
        // Returning here skips ChangeBoard, so a call that comes after a win cannot reopen the
        // match.
        case GameState::GameOver: return;
    }
    ChangeBoard();
}

// Keeps currentState as it is and arms the same side again. A person just gets the prompts back,
// but the computer has to be asked for another roll.
void Level_26::SamePlayerState() {
    if (currentState == GameState::GameOver) return;
    if (vsComputer() && currentState == GameState::AITurn)
        if (Level_26_AI* ai = aiController.get()) ai->MakeMove();
    ChangeBoard();
}

// Any winner other than Player1 counts as blue, whether it is named Player2 or AI. The GameOver
// test lets a match be won once, so a second report adds nothing to the counters.
void Level_26::CheckWinCondition(Player win) {
    if (win == Player::None || currentState == GameState::GameOver) return;
    const bool red = win == Player::Player1;
    PlayClip(goalClip);
    // Set at once, not with the delayed winner call, so that no roll is accepted during the second
    // in between.
    currentState = GameState::GameOver;
    // Blue's win is reported as the second player's, against the computer too.
    invoke("_ShowWinner", kWinnerDelay, [this, red] { ShowWinner(red ? Player::Player1 : Player::Player2); });
    if (red) {
        ++redWin;
    } else {
        ++blueWin;
    }
    showCounters();
    zoom(red ? redWInText : blueWInText);
    if (ParticleSystem* fx = (red ? redWinEffect : blueWinEffect).get()) fx->play();
    if (Level_26_Player* side = (red ? redPlayer : bluePlayer).get())
        for (const auto& o : side->offDice) setActive(o, false);
    // ChangeBG alone is enough here: the GameOver state makes it fade to the default colour.
    ChangeBG();
}

void Level_26::PlayKillEffect(Vec3 at) {
    ParticleSystem* fx = killEffect.get();
    if (!fx) return;
    // The one effect is shared by all captures, so it is moved before it plays.
    fx->transform().setPosition(at);
    fx->play();
}

void Level_26::showCounters() {
    if (TextRenderer* t = redWInText.get()) t->text = std::to_string(redWin);
    if (TextRenderer* t = blueWInText.get()) t->text = std::to_string(blueWin);
}

void Level_26::zoom(const Handle<TextRenderer>& label) {
    TextRenderer* t = label.get();
    if (!t) return;
    GameObject& g = t->gameObject();
    tween::killTweensOf(g);
    // A win during an earlier zoom would otherwise start from a half-grown label. From 1 it grows
    // to 1.5 in 0.2 s and shrinks back in another 0.2 s.
    g.transform().localScale = {1, 1, 1};
    tween::sequence(g)
        .append(tween::scaleTo(g, kZoomScale, kZoomSeconds).setEase(Ease::OutQuad))
        .append(tween::scaleTo(g, 1.0f, kZoomSeconds).setEase(Ease::InQuad));
}

void Level_26::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("redWin", redWin).field("blueWin", blueWin).field("exitPending", exitPending_);
}

}  // namespace fo::game
