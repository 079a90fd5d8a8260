/*
 * Carries one match from waking the scene to the winner screen. The chosen shape lives in the
 * stored preferences, and selectedShape turns it into an index into allLevels. Once currentState
 * is GameOver, restarts, new shapes and further winners are turned away, so the first result
 * stands. Players and buttons are reached through handles that are tested before use, so a scene
 * may lack some of them.
 */
#include "game/levels/34_dalgona/level_34.hpp"

#include "engine/core/log.hpp"
#include "engine/effects/animator.hpp"
#include "engine/harness/services.hpp"
#include "game/services/analytics.hpp"

namespace fo::game {

namespace {
// C++'s % keeps the sign of its left side: -1 % 6 is -1, which becomes 5 here. `count` must be
// above zero, so both callers return early on an empty list.
int nonNegativeModulo(int value, int count) {
    const int m = value % count;
    return m < 0 ? m + count : m;
}
}  // namespace

void Level_34::onLevelAwake() {
    computer = aiController;
    // The touches of a scene before this one mean nothing here.
    activeTouches.clear();
    redWins = blueWins = 0;
    for (const auto& p : {redPlayer, bluePlayer})
        if (Level_34_Player* player = p.get()) player->LoadShape();
    UpdateButtonStatus();
    BeginContract();
}

int Level_34::selectedShape() const {
    if (allLevels.empty()) return 0;
    // With six shapes a stored 7 reads as 1, so a stale number cannot index past allLevels.
    const int stored = Services::of(runtime()).prefs.getInt("Dalgona_Level", 0);
    return nonNegativeModulo(stored, int(allLevels.size()));
}

void Level_34::StartNewGameUsingChoice(Player player, GameState turn) {
    // Set ahead of the base call, so whatever that call starts already finds matchStarted() true.
    matchStarted_ = true;
    Level::StartNewGameUsingChoice(player, turn);
    // The literal name, as the analytics have always received it.
    GA_Aanalytics::GA_CustomDesingEvent(runtime(), "Dalgona_Shape_Dalgona_Level_Selected");
}

void Level_34::StartNewGame() {
    if (currentState == GameState::GameOver) {
        log().debug("Level_34: restart ignored: the match is over");
        return;
    }
    Level::StartNewGame();
}

void Level_34::ResetBoard() {
    for (const auto& p : {redPlayer, bluePlayer})
        if (Level_34_Player* player = p.get()) player->CreateCandyLevel();
}

SoundClip Level_34::GetCookieClip() {
    if (cookiesClips.empty()) return {};
    // Counted up before the lookup: three clips play as entries 1, 2, 0, 1.
    ++c;
    return cookiesClips[size_t(nonNegativeModulo(c, int(cookiesClips.size())))];
}

void Level_34::UpdateButtonStatus() {
    // Bundles go first because they switch their shape buttons on or off.
    for (const auto& b : allBundles)
        if (Level_34_BundleRew* bundle = b.get()) bundle->CheckStatus();
    for (const auto& b : allButtons)
        if (Level_34_Button* button = b.get()) button->CheckStatus();
}

void Level_34::CheckWinCondition(Player winner) {
    if (winner == Player::None || currentState == GameState::GameOver) return;
    currentState = GameState::GameOver;
    // Nothing moves once the match is decided, the computer's needle included.
    if (Level_34_AI* ai = aiController.get()) ai->StopFollower();
    SHowWinnerWithTime(winner);
}

void Level_34::SHowWinnerWithTime(Player winner) {
    invoke("SHowWinnerWithTime", kWinnerDelay, [this, winner] { ShowWinner(winner); });
}

void Level_34::ShapeSelected() {
    // SelectShape stores the number before calling this, so returning here skips the reload
    // without losing the choice.
    if (currentState == GameState::GameOver) {
        log().debug("Level_34: the new shape waits for the next match");
        return;
    }
    for (const auto& p : {redPlayer, bluePlayer})
        if (Level_34_Player* player = p.get()) player->ResetLevelWithNewShape();
}

void Level_34::ShowCount(bool red, int cracked, int total, bool zoom) {
    (red ? redWins : blueWins) = cracked;
    // The count above is kept even when there is no text to show it.
    TextRenderer* t = (red ? redWinText : blueWinText).get();
    if (!t) return;
    t->text = std::to_string(cracked) + "/" + std::to_string(total);
    if (Animator* pop = zoom ? t->gameObject().getComponent<Animator>() : nullptr) pop->setTrigger("Zoom");
}

void Level_34::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("redWins", redWins)
        .field("blueWins", blueWins)
        .field("c", c)
        .field("matchStarted", matchStarted_)
        .field("activeTouches", int(activeTouches.size()));
}

}  // namespace fo::game
