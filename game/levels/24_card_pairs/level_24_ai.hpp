// The computer's side of the card race: it plays the blue grid, one attempt after
// another, each turning up two cards with a pause between. Easy and Medium turn up two
// cards at random after a second's thought; Hard alternates attempts that go straight to
// a pair it remembers with random ones, and never waits the extra second.
//
// All attempts run as one routine of the computer's activity, so a decision or a restart
// that stops the activity stops the computer whole.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/match/computer_player.hpp"

namespace fo::game {

class Level24;
class Level24_Player;

class Level24_AI : public ComputerPlayer {
public:
    static constexpr float kStartDelay = 0.5f;   // from the end of the preview
    static constexpr float kThinkSeconds = 1.0f; // before an Easy or Medium attempt
    static constexpr float kFlipPause = 0.5f;    // after each card turned up
    static constexpr float kHardLead = 0.5f;     // before every Hard attempt
    static constexpr float kPairSettle = 0.25f;  // from a found pair to its removal

    Handle<Level24> gameController;
    std::vector<Handle<GameObject>> cards;        // the blue cards still in play
    std::vector<Handle<GameObject>> cardsInHand;  // the computer's cards up now
    int cardA = -1, cardB = -1;  // indices into `cards` of the present attempt
    int count = 0;               // Hard attempts started
    int blue = 0;                // pairs found

    // A new match: every blue card in play again, nothing in hand, nothing found.
    void Prepare(std::vector<Handle<GameObject>> inPlay);
    // The first attempt kStartDelay from now.
    void MakeMove();
    void _MakeMove();

    void MakeRandomMove();
    void MakeMediumMove();
    void MakeHardMove();

    // Two different indices into `cards`, uniformly; none with fewer than two cards.
    std::optional<std::pair<int, int>> DrawTwo();
    // The first pair in `cards`: i upward, and for each i every j above it.
    std::optional<std::pair<int, int>> FirstPair() const;

    void destroyBlueCards();
    void resetBlueCards();
    void destroyBlueHardCards() { destroyBlueCards(); }
    void resetBlueHardCards() { resetBlueCards(); }

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level24_AI"; }

private:
    Routine Attempts();
    Routine RandomAttempt(float lead);
    Routine HardAttempt();
    // Cards A and B turned up with the flip pause after each, then removed as a pair or
    // turned back.
    Routine Reveal(std::pair<int, int> pair);
    bool playing() const;
    Level24_Player* cardAt(int index) const;
    void turnUp(int index);
    // Set by an attempt that turned cards; an attempt that found nothing to turn ends the
    // computer's play instead of looping without a pause.
    bool attemptPlayed_ = false;
};

}  // namespace fo::game
