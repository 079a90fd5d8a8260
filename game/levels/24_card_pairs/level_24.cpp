/*
 * Runs a race between a red and a blue grid of face-down cards, with blue played by a second
 * person or by the computer. ResetBoard clears the last game and starts Preview, which shows the
 * faces for a while and then opens play. CardTouched gathers up to two cards for a side, update()
 * sends a full pair to be checked, and a delayed call then removes the pair or turns it back. Both
 * sides go through the same functions by way of side(), and the first to run out of pairs ends the
 * match in decide().
 */
#include "game/levels/24_card_pairs/level_24.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/24_card_pairs/level_24_player.hpp"

namespace fo::game {

namespace {

// Null stands both for an object that is gone and for one without the card component, so callers
// need a single test.
Level24_Player* cardOf(const Handle<GameObject>& h) {
    GameObject* g = h.get();
    return g ? g->getComponent<Level24_Player>() : nullptr;
}

}  // namespace

// --- The match ------------------------------------------------------------------------

void Level24::onLevelAwake() {
    computer = aiController;
    // The camera is fitted: a taller screen shows more above and below, so each score goes
    // to the end it actually shows.
    auto toEdge = [](const Handle<GameObject>& badge, float y) {
        if (GameObject* g = badge.get()) g->transform().localPosition.y = y;
    };
    // Red's badge mirrors blue's: with a half height of 10 and an inset of 1 they sit at -9 and 9.
    toEdge(redScoreBadge, -(AdjustedSize() - badgeInset));
    toEdge(blueScoreBadge, AdjustedSize() - badgeInset);
    showScore(true, 0, false);
    showScore(false, 0, false);
    BeginContract();
}

void Level24::StartNewGameUsingChoice(Player player, GameState turn) {
    PlayerVsAI = player == Player::AI;
    // ResetBoard previews only when the red grid is active and counts pairs from the shufflers'
    // cards, so switching on and dealing come before the base class starts the game.
    setActive(Blue, true);
    setActive(Red, true);
    if (Level24_CardShuffler* s = redShuffler.get()) s->Deal();
    if (Level24_CardShuffler* s = blueShuffler.get()) s->Deal();
    Level::StartNewGameUsingChoice(player, turn);
}

// Red's cards come first, then blue's, without the slots that hold no card. The pointers are raw,
// so gather them afresh after a wait, as showAllFaces does.
std::vector<Level24_Player*> Level24::allCards() const {
    std::vector<Level24_Player*> out;
    for (const auto& shuffler : {redShuffler, blueShuffler}) {
        const Level24_CardShuffler* s = shuffler.get();
        if (!s) continue;
        for (size_t i = 0; i < s->cards.size(); ++i)
            if (Level24_Player* p = s->card(i)) out.push_back(p);
    }
    return out;
}

void Level24::ResetBoard() {
    isWinnerDecided = false;
    // Closes racing() until Preview opens it again, so no card can be turned while the board is
    // being set up.
    canFlipCard = false;
    computerStarted_ = false;
    blueTurnCount = RedTurnCount = 0;
    blueCards.clear();
    redCards.clear();
    canCheckBlue = canCheckRed = false;
    blue = red = 0;
    showScore(true, 0, false);
    showScore(false, 0, false);
    HidePairLine(true);
    HidePairLine(false);
    for (Level24_Player* card : allCards()) {
        // destroyPair switched the found cards off, so they have to come back before they are
        // turned down.
        card->gameObject().setActive(true);
        card->TurnDown();
        card->ReleaseFinger();
    }
    // One pair for every two cards dealt: the counts can never disagree with the grids.
    const Level24_CardShuffler* rs = redShuffler.get();
    const Level24_CardShuffler* bs = blueShuffler.get();
    // Eight cards give a count of 4.
    RedSetCount = rs ? static_cast<int>(rs->cards.size()) / 2 : 0;
    blueSetCount = bs ? static_cast<int>(bs->cards.size()) / 2 : 0;
    setActive(aiManager, false);
    if (Level24_AI* ai = aiController.get()) ai->Prepare(bs ? bs->cards : std::vector<Handle<GameObject>>{});
    if (GameObject* f = fillImage.get()) f->transform().localScale.x = 1;
    // Before a mode is chosen there is nothing to preview.
    const GameObject* grid = Red.get();
    if (grid && grid->activeSelf()) startRoutine(Preview());
}

Routine Level24::Preview() {
    // The preview holds until input is allowed, asking every kGatePoll, and gives up if there is
    // no UI.
    while (!InputAllowed()) {
        if (!ui()) co_return;
        co_await wait(kGatePoll);
    }
    // The linear ease keeps the bar's width in proportion to the preview time left.
    if (GameObject* f = fillImage.get()) tween::scaleX(*f, 0.0f, kPreviewSeconds).setEase(Ease::Linear);
    showAllFaces(false);
    co_await wait(kFacesUpAfter);
    showAllFaces(true);
    co_await wait(kFacesUpFor);
    showAllFaces(false);
    // This must come before StartComputer, which returns early while racing() is false.
    canFlipCard = true;
    StartComputer();
}

void Level24::showAllFaces(bool up) {
    for (Level24_Player* card : allCards())
        if (card->gameObject().activeSelf()) card->ShowFace(up);
}

void Level24::StartComputer() {
    // One computer per match, whatever starts it.
    if (!PlayerVsAI || computerStarted_ || !racing()) return;
    // Set ahead of MakeMove, so a second call made in the meantime returns at the test above.
    computerStarted_ = true;
    setActive(aiManager, true);
    if (Level24_AI* ai = aiController.get()) ai->MakeMove();
}

// The gate for turning, checking and settling cards. The delayed calls ask it again when they run,
// because the other side may have won while they waited.
bool Level24::racing() const {
    return canFlipCard && !isWinnerDecided && !matchDecided() && currentState != GameState::GameOver;
}

// --- Turning cards --------------------------------------------------------------------

Level24::Side Level24::side(bool redSide) {
    // Writes through the returned Side must reach the match's own members: CardTouched sets
    // s.turnCount, and update() reads it back as RedTurnCount or blueTurnCount.
    if (redSide) return {RedTurnCount, RedSetCount, redCards, canCheckRed, red, redScoreTxt, "destroyRedCards"};
    return {blueTurnCount, blueSetCount, blueCards, canCheckBlue, blue, blueScoreTxt, "destroyBlueCards"};
}

bool Level24::CardTouched(Level24_Player& card) {
    if (!InputAllowed() || !racing()) return false;
    if (card.fingerHeld() || card.isUp() || !card.gameObject().activeInHierarchy()) return false;
    if (!card.isRed && PlayerVsAI) return false;
    Side s = side(card.isRed);
    // The two cards stay in the list until their pair settles, so a third touch by that side is
    // refused until then.
    if (s.turnCount > 1 || s.cards.size() >= 2) return false;
    PlayWithPulse(cardClickSound);
    s.cards.push_back(card.gameObject().handle());
    card.TurnUp();
    // The first card makes the count 1, the second 2, which is the value update() waits for.
    s.turnCount = static_cast<int>(s.cards.size());
    return true;
}

void Level24::update() {
    if (!racing()) return;
    // Blue first: a red pair completed meanwhile waits until blue's count is back to 0.
    if (blueTurnCount == 2) CheckBlueCards();
    else if (RedTurnCount == 2) CheckRedCards();
}

void Level24::checkPair(bool redSide) {
    if (!racing()) return;
    Side s = side(redSide);
    // The count stays at 2 until the pair settles and update() keeps asking meanwhile; this flag
    // stops one pair from being scheduled repeatedly.
    if (s.checking) return;
    s.checking = true;
    Level24_Player* a = s.cards.size() == 2 ? cardOf(s.cards[0]) : nullptr;
    Level24_Player* b = s.cards.size() == 2 ? cardOf(s.cards[1]) : nullptr;
    if (!a || !b) log().debug("Level24: a pair with a card missing turns back");
    const bool same = a && b && a->pairId() == b->pairId();
    if (same) ShowPairLine(redSide, a->gameObject(), b->gameObject());
    // Blue hears its pair when it is tested, red when its cards go or turn back.
    if (!redSide) PlayWithPulse(same ? cardMatch : wrongSound);
    const float delay = redSide ? kRedSettle : kBlueSettle;
    if (same) invoke(s.settleName, delay, [this, redSide] { destroyPair(redSide); });
    else invoke(redSide ? "resetRedCards" : "resetBlueCards", delay, [this, redSide] { resetPair(redSide); });
}

void Level24::destroyPair(bool redSide) {
    if (!racing()) return;
    Side s = side(redSide);
    s.checking = false;
    for (const auto& h : s.cards) setActive(h, false);
    if (redSide) playSource(cardPick, false);
    s.found += 1;
    showScore(redSide, s.found, true);
    // With four pairs, the fourth find takes the count from 1 to 0, and the check on the next line
    // ends the match.
    s.setCount -= 1;
    CheckWinCondition();
    // After the winning pair the count, the cards and the line stay as they are until ResetBoard
    // clears them.
    if (!racing()) return;
    // Back at 0 the side can turn cards again, and a red pair held up behind blue's gets its
    // check.
    s.turnCount = 0;
    s.cards.clear();
    HidePairLine(redSide);
}

// Also settles a pair with a card missing: whichever card is still there turns down. No line needs
// hiding, since checkPair draws one just for a match.
void Level24::resetPair(bool redSide) {
    if (!racing()) return;
    Side s = side(redSide);
    s.checking = false;
    for (const auto& h : s.cards)
        if (Level24_Player* p = cardOf(h)) p->TurnDown();
    if (redSide) playSource(cardWrong, true);
    s.turnCount = 0;
    s.cards.clear();
}

// The caller brings its own tally, so found goes straight to the score text and blue is left
// alone.
void Level24::ComputerFoundPair(int found) {
    if (!racing()) return;
    blueSetCount -= 1;
    showScore(false, found, false);
    CheckWinCondition();
}

// --- The decision ---------------------------------------------------------------------

void Level24::CheckWinCondition() {
    if (isWinnerDecided || matchDecided() || currentState == GameState::GameOver) return;
    // Red is tested first, so red would win if both counts stood at 0.
    if (RedSetCount <= 0) decide(Player::Player1);
    else if (blueSetCount <= 0) decide(Player::Player2);
}

void Level24::decide(Player winner) {
    // Both marks are set before anything is stopped or shown, so racing() is already false for
    // whatever those calls set off.
    isWinnerDecided = true;
    currentState = GameState::GameOver;
    // The side that cleared first has won: the other's pending pair and the computer's
    // running attempt end here.
    cancelInvoke();
    if (Level24_AI* ai = aiController.get()) ai->stopActivity();
    ShowWinner(winner);
}

// --- Looks and sounds -----------------------------------------------------------------

void Level24::showScore(bool redSide, int value, bool zoom) {
    TextRenderer* t = (redSide ? redScoreTxt : blueScoreTxt).get();
    if (!t) return;
    t->text = std::to_string(value);
    if (!zoom) return;
    // The "Zoom": the number jumps up and settles.
    GameObject& g = t->gameObject();
    // A zoom still running from the previous pair would otherwise fight the new one over the
    // scale.
    tween::killTweensOf(g);
    g.transform().localScale = {1.4f, 1.4f, 1};
    // OutBack overshoots its target, so the number dips slightly below full size before it rests
    // at 1.
    tween::scaleTo(g, 1.0f, kZoomSeconds).setEase(Ease::OutBack);
}

void Level24::ShowPairLine(bool redSide, const GameObject& a, const GameObject& b) {
    LineRenderer* line = (redSide ? redLine : blueLine).get();
    if (!line) return;
    line->points = {a.transform().position().xy(), b.transform().position().xy()};
    line->setEnabled(true);
}

void Level24::HidePairLine(bool redSide) {
    LineRenderer* line = (redSide ? redLine : blueLine).get();
    if (!line) return;
    line->points = {Vec2{}, Vec2{}};
    line->setEnabled(false);
}

void Level24::PlayWithPulse(const SoundClip& clip) {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(clip, true);
}

void Level24::playSource(const Handle<AudioSource>& source, bool unlessPlaying) {
    SoundManager* s = SoundManager::Instance(runtime());
    AudioSource* a = source.get();
    if (!s || !a || !s->CanPlaySound()) return;
    // With unlessPlaying set, a sound already running is left to finish instead of starting over.
    if (unlessPlaying && a->isPlaying()) return;
    a->volume = 1;
    a->play();
}

void Level24::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("blueTurnCount", blueTurnCount)
        .field("RedTurnCount", RedTurnCount)
        .field("blueSetCount", blueSetCount)
        .field("RedSetCount", RedSetCount)
        .field("blue", blue)
        .field("red", red)
        .field("canFlipCard", canFlipCard)
        .field("isWinnerDecided", isWinnerDecided)
        .field("PlayerVsAI", PlayerVsAI)
        .field("computerStarted", computerStarted_);
}

}  // namespace fo::game
