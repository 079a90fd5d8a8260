/*
 * Plays the blue grid for the computer as one long routine: Attempts loops while the race is on,
 * and each attempt waits, chooses two cards and hands them to Reveal, which turns them up and then
 * removes them or turns them back. Random attempts choose with DrawTwo, Hard's recalled ones with
 * FirstPair. A choice is two positions in `cards`, a list that shrinks as pairs go, so it holds
 * for one attempt only. The race is tested again before a pair is removed or turned back, because
 * red can end it during a wait.
 */
#include "game/levels/24_card_pairs/level_24_ai.hpp"

#include <algorithm>
#include <tuple>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/levels/24_card_pairs/level_24.hpp"
#include "game/levels/24_card_pairs/level_24_player.hpp"

namespace fo::game {

// The activity stops first, because a waiting Reveal still holds positions in the old list. With
// `count` back at 0, the first Hard attempt of a match is a recall.
void Level24_AI::Prepare(std::vector<Handle<GameObject>> inPlay) {
    stopActivity();
    cards = std::move(inPlay);
    cardsInHand.clear();
    cardA = cardB = -1;
    count = 0;
    blue = 0;
}

bool Level24_AI::playing() const {
    const Level24* g = gameController.get();
    return g && g->racing();
}

Level24_Player* Level24_AI::cardAt(int index) const {
    GameObject* g = index >= 0 && index < static_cast<int>(cards.size()) ? cards[size_t(index)].get() : nullptr;
    return g ? g->getComponent<Level24_Player>() : nullptr;
}

void Level24_AI::MakeMove() { schedule("_MakeMove", kStartDelay, [this] { _MakeMove(); }); }

void Level24_AI::_MakeMove() {
    switch (currentDifficulty) {
        case Difficulty::Easy: MakeRandomMove(); break;
        case Difficulty::Medium: MakeMediumMove(); break;
        case Difficulty::Hard: MakeHardMove(); break;
    }
}

// Easy and Medium play alike: random pairs at the same pace.
void Level24_AI::MakeRandomMove() { play(Attempts()); }
void Level24_AI::MakeMediumMove() { play(Attempts()); }
void Level24_AI::MakeHardMove() { play(Attempts()); }

// The difficulty is read before each attempt, which lets the three moves share this loop. A
// mismatch takes Easy or Medium about 1 + 0.5 + 0.5 = 2 s and Hard 1.5 s; a match adds 0.25 s.
Routine Level24_AI::Attempts() {
    while (playing()) {
        attemptPlayed_ = false;
        if (currentDifficulty == Difficulty::Hard) co_await HardAttempt();
        else co_await RandomAttempt(kThinkSeconds);
        if (!attemptPlayed_) co_return;
    }
}

std::optional<std::pair<int, int>> Level24_AI::DrawTwo() {
    const int n = static_cast<int>(cards.size());
    if (n < 2) return std::nullopt;
    const int a = random().range(0, n);
    // The second draw has one value fewer and steps over `a`, so the two differ without a redraw:
    // with n = 8 and a = 3, a draw of 2 stays 2 and a draw of 3 becomes 4.
    int b = random().range(0, n - 1);
    if (b >= a) ++b;
    return std::pair{a, b};
}

std::optional<std::pair<int, int>> Level24_AI::FirstPair() const {
    const int n = static_cast<int>(cards.size());
    for (int i = 0; i < n; ++i) {
        const Level24_Player* a = cardAt(i);
        if (!a) continue;
        for (int j = i + 1; j < n; ++j)
            if (const Level24_Player* b = cardAt(j); b && b->cardIDBlue == a->cardIDBlue) return std::pair{i, j};
    }
    return std::nullopt;
}

void Level24_AI::turnUp(int index) {
    Level24_Player* card = cardAt(index);
    if (!card) return;
    card->TurnUp();
    cardsInHand.push_back(card->gameObject().handle());
    if (Level24* g = gameController.get()) g->PlayWithPulse(g->cardClickSound);
}

Routine Level24_AI::RandomAttempt(float lead) {
    if (lead > 0) co_await wait(lead);
    if (!playing()) co_return;
    auto pick = DrawTwo();
    if (!pick) {
        log().debug("Level24_AI: fewer than two cards in play; the attempt ends");
        co_return;
    }
    co_await Reveal(*pick);
}

Routine Level24_AI::Reveal(std::pair<int, int> pair) {
    attemptPlayed_ = true;
    std::tie(cardA, cardB) = pair;
    turnUp(cardA);
    co_await wait(kFlipPause);
    turnUp(cardB);
    co_await wait(kFlipPause);
    // Looked up only after the waits, since the controller or a card may have gone in the
    // meantime.
    Level24* g = gameController.get();
    Level24_Player* a = cardAt(cardA);
    Level24_Player* b = cardAt(cardB);
    if (!g || !a || !b) co_return;
    if (a->cardIDBlue == b->cardIDBlue) {
        g->ShowPairLine(false, a->gameObject(), b->gameObject());
        g->PlayWithPulse(g->cardMatch);
        co_await wait(kPairSettle);
        destroyBlueCards();
    } else {
        g->PlayWithPulse(g->wrongSound);
        resetBlueCards();
    }
}

Routine Level24_AI::HardAttempt() {
    // Counts 0, 2, 4 recall and 1, 3, 5 guess. A recall that finds no pair falls through to a
    // random attempt with no lead, as kHardLead has already passed.
    const bool recall = count % 2 == 0;
    ++count;
    co_await wait(kHardLead);
    if (!playing()) co_return;
    if (recall) {
        if (auto pair = FirstPair()) {
            co_await Reveal(*pair);  // a remembered pair: it always matches
            co_return;
        }
        log().debug("Level24_AI: no pair to recall; a random attempt instead");
    }
    co_await RandomAttempt(0);
}

void Level24_AI::destroyBlueCards() {
    Level24* g = gameController.get();
    // Red may have cleared its grid while this pair waited: the match is over.
    if (!g || !g->racing()) return;
    for (const auto& h : cardsInHand) {
        if (GameObject* c = h.get()) c->setActive(false);
        // Erasing moves the later cards down, so cardA and cardB stop being valid here and are
        // cleared below.
        cards.erase(std::remove(cards.begin(), cards.end(), h), cards.end());
    }
    g->HidePairLine(false);
    cardsInHand.clear();
    cardA = cardB = -1;
    ++blue;
    // Comes last because its win test may end the match, and the list and hand must be settled by
    // then.
    g->ComputerFoundPair(blue);
}

void Level24_AI::resetBlueCards() {
    if (!playing()) return;
    // Turns down every card in play, not just the two; for a card already down this changes
    // nothing.
    for (size_t i = 0; i < cards.size(); ++i)
        if (Level24_Player* p = cardAt(static_cast<int>(i))) p->TurnDown();
    cardsInHand.clear();
    cardA = cardB = -1;
}

void Level24_AI::inspect(Inspector& out) const {
    ComputerPlayer::inspect(out);
    out.field("cardsInPlay", static_cast<int>(cards.size()))
        .field("cardsInHand", static_cast<int>(cardsInHand.size()))
        .field("count", count)
        .field("blue", blue);
}

}  // namespace fo::game
