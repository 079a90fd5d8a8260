// Card pairs: a memory race. Each side has its own face-down grid made of pairs. After a
// three-second preview with every face shown, both sides play at once, each turning up
// two of its own cards at a time: a pair is removed and scores, a mismatch turns face down
// again. The first side with no pairs left wins at once. There are no turns, so
// `currentState` stays Player1Turn until the decision. Against the computer, Level24_AI
// plays the blue grid and the blue cards take no touch.
//
// A side's pair is settled a moment after its second card: blue's after kBlueSettle, red's
// after kRedSettle, and blue's first when both are waiting. Once the match is decided
// nothing settles, scores or tests for a win again, and the computer stops.
#pragma once

#include <string>
#include <vector>

#include "engine/effects/line_renderer.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/harness/services.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/match/level.hpp"
#include "game/levels/24_card_pairs/level_24_ai.hpp"
#include "game/levels/24_card_pairs/level_24_card_shuffler.hpp"

namespace fo::game {

class Level24_Player;

class Level24 : public Level {
public:
    static constexpr float kBlueSettle = 0.25f;
    static constexpr float kRedSettle = 0.5f;
    static constexpr float kGatePoll = 0.1f;
    static constexpr float kPreviewSeconds = 3.0f;
    static constexpr float kFacesUpAfter = 0.1f;
    static constexpr float kFacesUpFor = 2.9f;  // 0.9 s and 2 s more
    static constexpr float kZoomSeconds = 0.3f;

    // Cards turned up by each side in the present attempt, and pairs each still has to find
    // (set from the deal, one pair for every two cards of the grid).
    int blueTurnCount = 0, RedTurnCount = 0;
    int blueSetCount = 0, RedSetCount = 0;
    std::vector<Handle<GameObject>> blueCards, redCards;
    Handle<Level24_AI> aiController;
    Handle<GameObject> aiManager;  // carries the computer; on from the end of the preview
    bool isWinnerDecided = false;
    bool canFlipCard = false;  // set when the preview ends
    bool PlayerVsAI = false;
    int blue = 0, red = 0;     // pairs found, shown in the score labels
    bool canCheckBlue = false, canCheckRed = false;  // a pair of that side is being settled

    // Scene values, set by the builder.
    Handle<GameObject> Blue, Red;  // the grids, off until a mode is chosen
    Handle<Level24_CardShuffler> blueShuffler, redShuffler;
    Handle<GameObject> fillImage;  // the preview bar's fill, shrunk along x as time runs
    Handle<TextRenderer> redScoreTxt, blueScoreTxt;
    Handle<GameObject> redScoreBadge, blueScoreBadge;
    float badgeInset = 0.6f;  // from the view's edge to a badge's centre
    Handle<LineRenderer> redLine, blueLine;
    SoundClip cardClickSound, cardMatch, wrongSound;
    Handle<AudioSource> cardPick, cardWrong;  // red's pair sounds

    // A tap (or a side's key) on `card`: true when it turned the card up.
    bool CardTouched(Level24_Player& card);
    void CheckRedCards() { checkPair(true); }
    void CheckBlueCards() { checkPair(false); }
    void destroyRedCards() { destroyPair(true); }
    void destroyBlueCards() { destroyPair(false); }
    void resetRedCards() { resetPair(true); }
    void resetBlueCards() { resetPair(false); }
    // Red wins if it has no pair left, else blue if it has none.
    void CheckWinCondition() override;

    // Whether cards may be turned now: the preview is over and nothing is decided.
    bool racing() const;
    bool computerStarted() const { return computerStarted_; }

    // For the computer, which plays the blue grid by itself.
    void ShowPairLine(bool redSide, const GameObject& a, const GameObject& b);
    void HidePairLine(bool redSide);
    // The clip with a haptic pulse.
    void PlayWithPulse(const SoundClip& clip);
    // The computer's pair has gone: one fewer to find, its count shown, and the win test.
    void ComputerFoundPair(int found);

    // The grids are dealt once, when the mode is chosen; a restart plays the same deal.
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    void onLevelAwake() override;
    // Every card back in play face down, the counts from the deal, the scores at 0, and
    // the preview waiting for the input gate.
    void ResetBoard() override;
    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level24"; }

private:
    struct Side {
        int& turnCount;
        int& setCount;
        std::vector<Handle<GameObject>>& cards;
        bool& checking;
        int& found;
        Handle<TextRenderer>& label;
        const char* settleName;
    };
    Side side(bool redSide);
    void checkPair(bool redSide);
    void destroyPair(bool redSide);
    void resetPair(bool redSide);
    void showScore(bool redSide, int value, bool zoom);
    void decide(Player winner);
    void playSource(const Handle<AudioSource>& source, bool unlessPlaying);
    void showAllFaces(bool up);
    void StartComputer();
    Routine Preview();
    std::vector<Level24_Player*> allCards() const;
    bool computerStarted_ = false;
};

}  // namespace fo::game
