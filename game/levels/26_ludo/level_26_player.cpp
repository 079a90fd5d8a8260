/*
 * Runs one side's turn from the rolled number to the hand-over. GetNumberFromDice works out which
 * tokens may move and either passes on at once or offers them; the choice comes back through
 * TokenChosen, which starts the move, and NextMove ends it. The flag isSix, set while the roll is
 * handled, is what NextMove reads to keep the turn or give it away. The value in steps lives from
 * the roll until MoveToken spends it, and -1 means there is none.
 */
#include "game/levels/26_ludo/level_26_player.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/match/ui_manager.hpp"
#include "game/levels/26_ludo/level_26.hpp"
#include "game/levels/26_ludo/level_26_ai.hpp"
#include "game/levels/26_ludo/level_26_dice.hpp"
#include "game/levels/26_ludo/level_26_token.hpp"
#include "game/levels/26_ludo/level_26_waypoint.hpp"
#include "game/services/ads_manager.hpp"

namespace fo::game {

Level_26_WayPoint* Level_26_Player::square(int index) const {
    if (index < 0 || index >= pathLength()) return nullptr;
    return myWayPoints[size_t(index)].get();
}

// A missing token still gets an entry, locked and one step past the last square, because the
// indices that come back from OfferedTokens are used directly on myTokens.
std::vector<ludo::TokenSpot> Level_26_Player::spots() const {
    std::vector<ludo::TokenSpot> out;
    for (const auto& h : myTokens) {
        const Level_26_Token* t = h.get();
        out.push_back(t ? ludo::TokenSpot{t->isLocked, t->stepNum} : ludo::TokenSpot{true, pathLength()});
    }
    return out;
}

// A computer side collects candidates in a list, a human side lights the token up. Both count in
// availableToMove, and zero there means the roll cannot be used.
void Level_26_Player::offer(Level_26_Token& token) {
    if (isControlledByAI) {
        availableTokensForAI.push_back(Handle<Level_26_Token>(&token));
    } else {
        token.Offer(true);
    }
    ++availableToMove;
}

void Level_26_Player::adHook() {
    if (AdsManager* ads = AdsManager::instance(runtime())) ads->AdInLevel();
}

void Level_26_Player::GetNumberFromDice(int step) {
    Level_26* lvl = level.get();
    if (!lvl || lvl->currentState == GameState::GameOver) return;
    availableTokensForAI.clear();
    availableToMove = 0;
    steps = step;
    if (step == ludo::kSix) {
        OnSix6();
        return;
    }
    // Without a six no locked token can come out, so a side with nothing on the board passes
    // without looking for moves.
    if (!isAnyOneOpenToMove) {
        NextMove();
        return;
    }
    NumberOfSixesInRow = 0;
    std::vector<ludo::TokenSpot> s = spots();
    for (int i : ludo::OfferedTokens(s, step, pathLength()))
        if (Level_26_Token* t = myTokens[size_t(i)].get()) offer(*t);
    if (availableToMove == 0) {
        NextMove();
        return;
    }
    if (isControlledByAI)
        if (Level_26_AI* ai = lvl->aiController.get()) ai->AI_Deciison_To_Move(step);
}

// Counts the run of sixes: the first two make it 1 and 2 and are played, the third makes it 3 and
// is forfeited. It does not check isAnyOneOpenToMove, since a six can also bring out a locked
// token.
void Level_26_Player::OnSix6() {
    int n = NumberOfSixesInRow;
    NumberOfSixesInRow = n + 1;
    if (n + 1 >= kSixesForfeited) {
        // The third six in a row: nothing moves and the turn passes.
        isSix = false;
        NextMove();
        return;
    }
    // Set before the offers are counted, so that NextMove below gives the same side another roll.
    isSix = true;
    for (int i : ludo::OfferedTokens(spots(), ludo::kSix, pathLength()))
        if (Level_26_Token* t = myTokens[size_t(i)].get()) offer(*t);
    if (availableToMove == 0) {
        // Every token is out and too near the end for a six: nothing to tap or to pick,
        // so the six is played as a roll again (it still counts towards three).
        log().debug("Level_26_Player: a six with no token to move; " + std::string(isRed ? "red" : "blue") +
                    " rolls again");
        NextMove();
    } else if (isControlledByAI) {
        if (Level_26* lvl = level.get())
            if (Level_26_AI* ai = lvl->aiController.get()) ai->AI_Deciison_To_Move(ludo::kSix);
    }
    adHook();
}

void Level_26_Player::TokenChosen(Level_26_Token& token) {
    Level_26* lvl = level.get();
    if (!lvl || lvl->currentState == GameState::GameOver) return;
    // The offers go before anything moves, so no other token stays lit during the move.
    OffCircles();
    availableTokensForAI.clear();
    if (token.isLocked) {
        token.Enter();
    } else {
        MoveToken(token);
    }
}

void Level_26_Player::MoveToken(Level_26_Token& token) {
    if (steps == -1) return;
    int by = steps;
    // The roll is spent: a second choice of the same roll moves nothing.
    steps = -1;
    token.StartMove(by);
}

void Level_26_Player::NextMove() {
    Level_26* lvl = level.get();
    if (Level_26_Dice* d = myDice.get()) setActive(d->body, false);
    for (const auto& o : offDice) setActive(o, false);
    if (!lvl) return;
    if (isSix) {
        // Cleared before the level is told, so one six gives one extra roll.
        isSix = false;
        lvl->SamePlayerState();
    } else {
        // A new turn starts a new count of sixes, whatever the last one ended with.
        NumberOfSixesInRow = 0;
        lvl->ChangePlayerState();
    }
}

void Level_26_Player::OffCircles() {
    for (const auto& h : myTokens)
        if (Level_26_Token* t = h.get()) t->Offer(false);
}

// Can only clear the flag: one token outside is enough to leave it as it was.
void Level_26_Player::CheckAllLocked() {
    for (const auto& h : myTokens)
        if (Level_26_Token* t = h.get(); t && !t->isLocked) return;
    isAnyOneOpenToMove = false;
}

void Level_26_Player::ShowPrompts(bool onDiceToo) {
    for (const auto& o : offDice) setActive(o, true);
    if (onDiceToo)
        for (const auto& o : onDice) setActive(o, true);
}

void Level_26_Player::ResetSide() {
    for (const auto& h : myTokens)
        if (Level_26_Token* t = h.get()) t->ResetHome();
    availableTokensForAI.clear();
    isAnyOneOpenToMove = false;
    isSix = false;
    // No roll is pending, so MoveToken does nothing until a new number arrives.
    steps = -1;
    NumberOfSixesInRow = 0;
    availableToMove = 0;
    awaitingRoll = false;
    for (const auto& o : onDice) setActive(o, false);
    for (const auto& o : offDice) setActive(o, false);
    if (Level_26_Dice* d = myDice.get()) d->ResetDice();
}

void Level_26_Player::inspect(Inspector& out) const {
    nlohmann::json tokens = nlohmann::json::array();
    // -2 marks a missing token.
    for (const auto& h : myTokens) tokens.push_back(h.get() ? h.get()->stepNum : -2);
    out.field("isRed", isRed)
        .field("stepNums", tokens)
        .field("isAnyOneOpenToMove", isAnyOneOpenToMove)
        .field("isSix", isSix)
        .field("isControlledByAI", isControlledByAI)
        .field("steps", steps)
        .field("NumberOfSixesInRow", NumberOfSixesInRow)
        .field("availableToMove", availableToMove)
        .field("awaitingRoll", awaitingRoll);
}

}  // namespace fo::game
