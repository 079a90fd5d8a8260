// What every tap duel does, run against each game that is one: a game's tests instantiate
// it with their own `Game` (see tap_duel_fixture.hpp):
//
//     INSTANTIATE_TYPED_TEST_SUITE_P(PullTheRope, TapDuelContract, PullTheRope);
//
// Taps between a decided bout and the next set-up do nothing; three bouts win the match
// through the shared winner routine once; a figure that slides over after the last tap is
// judged without another tap; the computer taps at its difficulty's rhythm, one chain at a
// time; a restart drops a pending bout set-up, and one after the match is over is ignored;
// a tournament start readies the figures where the scene stood them.
#pragma once

#include <string>
#include <vector>

#include "game/base/pref_keys.hpp"
#include "game/kit/tap_duel/tap_button.hpp"
#include "game/kit/tap_duel/tests/tap_duel_fixture.hpp"
#include "game/kit/tests/key_taps.hpp"
#include "game/match/game_manager.hpp"

namespace fo::game::testing {

template <class Game>
class TapDuelContract : public TapDuelTest<Game> {
protected:
    // Red digs in so nothing is ever decided: only the computer's rhythm is measured.
    void brace() { this->red().rb.get()->setBodyType(BodyType2D::Kinematic); }
    TapButton& button(bool isRed) { return *this->game()->offBtns[isRed ? 0 : 1].get()->template getComponent<TapButton>(); }
    int presses(bool isRed) { return button(isRed).presses; }
    void tapKey(const std::string& name) { tapKeys(*this, {name}); }
};

TYPED_TEST_SUITE_P(TapDuelContract);

TYPED_TEST_P(TapDuelContract, TapsAfterTheDecisionDoNothingUntilTheNextBoutIsSetUp) {
    auto& g = this->play(false);
    this->tapFor(60 * 10, 5, 0, true);
    ASSERT_FALSE(g.boutOpen());
    auto& red = this->red();
    auto& blue = this->blue();
    Vec3 redAt = this->bodyOf(red).position(), blueAt = this->bodyOf(blue).position();
    int jumps = red.jumps + blue.jumps;
    this->tapFor(30, 3, 3);  // half a second of both sides hammering
    EXPECT_EQ(red.jumps + blue.jumps, jumps);
    EXPECT_EQ(this->bodyOf(red).position(), redAt) << "both are frozen until the next bout";
    EXPECT_EQ(this->bodyOf(blue).position(), blueAt);
    this->wait(0.6f);  // a second after the decision the next bout is set up
    EXPECT_TRUE(g.boutOpen());
    EXPECT_EQ(this->bodyOf(red).position(), red.startPos);
    EXPECT_EQ(this->bodyOf(blue).position(), blue.startPos);
    // The rope's joint may leave a speed of a rounding error, no more.
    EXPECT_LT(red.rb.get()->velocity().length(), 1e-4f) << "nothing of the last tap carries over";
    this->tapFor(1, 1, 1);
    EXPECT_EQ(red.jumps + blue.jumps, jumps + 2);
}

// Five bouts each way round: 3-2, one winner screen, one count.
TYPED_TEST_P(TapDuelContract, ThreeBoutsWinTheMatchAndTheWinnerIsShownOnce) {
    struct Match {
        std::vector<bool> redTaps;  // who taps, bout by bout
        bool redWins;
    };
    for (const Match& m : {Match{{false, true, true, false, false}, false}, Match{{true, true, false, false, true}, true}}) {
        SCOPED_TRACE(m.redWins ? "red wins 3-2" : "blue wins 3-2");
        this->boot();
        auto& g = this->play(false);
        for (bool redTaps : m.redTaps) {
            ASSERT_TRUE(g.boutOpen());
            ASSERT_NE(g.currentState, GameState::GameOver) << "2-0 or 2-2 is not yet a win";
            this->tapFor(60 * 10, redTaps ? 5 : 0, redTaps ? 0 : 5, true);
            ASSERT_FALSE(g.boutOpen());
            this->wait(1.1f);
            if (g.currentState != GameState::GameOver) {
                EXPECT_LT(this->red().rb.get()->velocity().length(), 1e-4f) << "nothing of the last tap carries over";
                EXPECT_EQ(this->bodyOf(this->blue()).position(), this->blue().startPos);
            }
        }
        EXPECT_EQ(this->side(m.redWins).winTimes, 3);
        EXPECT_EQ(this->side(!m.redWins).winTimes, 2);
        EXPECT_EQ(g.currentState, GameState::GameOver);
        EXPECT_EQ(this->shown(this->ui().RedWinScreen), m.redWins);
        EXPECT_EQ(this->shown(this->ui().BlueWinScreen), !m.redWins);
        for (const auto& b : g.offBtns) EXPECT_FALSE(this->shown(b)) << "the buttons go with the match";
        EXPECT_EQ(this->winSounds(), 1);
        std::string winner = m.redWins ? "Red" : "Blue", loser = m.redWins ? "Blue" : "Red";
        EXPECT_EQ(this->prefs().getInt("AllTimes" + winner), 1);
        EXPECT_EQ(this->prefs().getInt(std::string(TypeParam::kKey) + "_" + winner), 1);
        EXPECT_EQ(this->prefs().getInt("AllTimes" + loser), 0);
    }
}

// From the choice panel to the home screen against the computer: red out-taps Easy three
// times, the red win screen shows, the match is counted once and the game goes home.
TYPED_TEST_P(TapDuelContract, AMatchAgainstTheComputerEndsOnTheWinnerScreenAndGoesHome) {
    auto& g = this->play(true, Difficulty::Easy);
    uint64_t loads = this->rt().sceneLoadCount();
    for (int bout = 0; bout < TapDuel::kBoutsToWin; ++bout) {
        ASSERT_NE(g.currentState, GameState::GameOver);
        this->tapFor(60 * 10, 5, 0, true);
        ASSERT_FALSE(g.boutOpen()) << "bout " << bout << " was never decided";
        this->wait(1.1f);
    }
    EXPECT_EQ(g.currentState, GameState::GameOver);
    EXPECT_EQ(this->red().winTimes, 3);
    EXPECT_EQ(this->blue().winTimes, 0);
    EXPECT_TRUE(this->shown(this->ui().RedWinScreen));
    EXPECT_FALSE(this->ai().tapChainRunning()) << "the computer stops with the match";
    this->wait(6.5f);
    EXPECT_EQ(this->rt().sceneLoadCount(), loads + 1) << "back to the home screen";
    EXPECT_EQ(this->prefs().getInt(std::string(TypeParam::kKey) + "_Red"), 1);
}

// Blue stands just short of its line; one tap by red, then nobody taps: blue slides over
// and loses as it slides, once.
TYPED_TEST_P(TapDuelContract, AFigureThatSlidesOverAfterTheLastTapLosesTheBout) {
    auto& g = this->play(false);
    auto& blue = this->blue();
    float line = blue.limitPoint.get()->transform().position().y;
    float blueY = line + TypeParam::kSlideShort * blue.ForceDirection.y;
    this->bodyOf(blue).setPosition(Vec2{0, blueY});
    this->bodyOf(this->red()).setPosition(Vec2{0, blueY - TypeParam::kSlideGap});
    this->step();
    this->tapFor(1, 1, 0);
    ASSERT_TRUE(g.boutOpen()) << "the tap itself must not have decided it";
    ASSERT_FALSE(blue.pastLimit());
    this->wait(TypeParam::kSlideSeconds);
    EXPECT_FALSE(g.boutOpen());
    EXPECT_TRUE(blue.isLose);
    EXPECT_EQ(this->red().winTimes, 1);
    EXPECT_TRUE(g.isInvoking("ResetBattle"));
    this->wait(1.0f);
    EXPECT_TRUE(g.boutOpen()) << "the next bout is set up a second after the slide-over";
    EXPECT_EQ(this->red().winTimes, 1) << "decided once";
}

// The first tap a quarter second after the countdown's length, then one per the
// difficulty's interval.
TYPED_TEST_P(TapDuelContract, TheComputerTapsAtItsDifficultysRate) {
    struct Rhythm {
        Difficulty difficulty;
        int tapsInThreeSeconds;  // the first tap at the span's start included
    };
    for (const Rhythm& c : {Rhythm{Difficulty::Easy, 6}, Rhythm{Difficulty::Medium, 9}, Rhythm{Difficulty::Hard, 30}}) {
        SCOPED_TRACE(difficultyName(c.difficulty));
        this->boot();
        this->open();
        this->chooseMode(true, c.difficulty);
        this->brace();
        float first = this->gm().countDownTime + TapRhythm::kAfterCountDown;
        this->wait(first - 2 * Engine::kHeadlessFrame);
        EXPECT_EQ(this->blue().jumps, 0) << "not before the countdown's length and a quarter second";
        this->wait(2 * Engine::kHeadlessFrame);
        ASSERT_EQ(this->blue().jumps, 1);
        this->wait(3.0f - Engine::kHeadlessFrame);
        EXPECT_EQ(this->blue().jumps, c.tapsInThreeSeconds);
        EXPECT_EQ(this->red().jumps, 0);
        EXPECT_FALSE(this->shown(this->game()->offBtns[1])) << "the computer's button is hidden";
    }
}

TYPED_TEST_P(TapDuelContract, TwoRestartsInsideTheWaitLeaveOneTapChain) {
    this->play(true, Difficulty::Hard);
    this->brace();
    this->press("Canvas/inGamePanel/restartButton");
    this->wait(0.2f);
    this->press("Canvas/inGamePanel/restartButton");
    this->brace();
    this->wait(0.5f);
    int before = this->blue().jumps;
    this->wait(2.0f);
    EXPECT_EQ(this->blue().jumps - before, 20) << "ten taps a second, not twenty";
    EXPECT_FALSE(this->shown(this->game()->offBtns[1])) << "hidden again after the restart";
}

TYPED_TEST_P(TapDuelContract, ASecondMakeMoveReplacesTheRunningChain) {
    this->play(true, Difficulty::Hard);
    this->brace();
    this->wait(1.0f);
    auto& ai = this->ai();
    ASSERT_TRUE(ai.tapChainRunning());
    ai.MakeMove();
    EXPECT_FALSE(ai.tapChainRunning()) << "the running chain stops at once";
    this->wait(0.25f);
    int quiet = this->blue().jumps;
    this->wait(0.24f);
    EXPECT_EQ(this->blue().jumps, quiet) << "half a second before the new chain starts";
    ai.MakeMove();
    this->wait(0.5f);
    int start = this->blue().jumps;
    this->wait(1.0f);
    EXPECT_EQ(this->blue().jumps - start, 10);
}

// A restart in the second between a bout's end and the next bout's set-up: the old set-up
// must not put the figures back in the middle of the new match's first bout.
TYPED_TEST_P(TapDuelContract, ARestartDropsThePendingBoutSetUp) {
    auto& g = this->play(false);
    this->tapFor(60 * 10, 5, 0, true);
    ASSERT_TRUE(g.isInvoking("ResetBattle"));
    this->wait(0.5f);
    this->press("Canvas/inGamePanel/restartButton");
    EXPECT_FALSE(g.isInvoking("ResetBattle"));
    EXPECT_EQ(this->red().winTimes, 0);
    this->tapFor(20, 5, 0);  // red gains ground in the new match
    float gained = this->gained(this->red());
    ASSERT_GT(gained, 0.1f);
    this->wait(0.8f);  // past the moment the old set-up was due
    EXPECT_GE(this->gained(this->red()), gained - 1e-4f) << "nobody is put back mid-bout";
    EXPECT_TRUE(g.boutOpen());
}

// Whoever won, by taps or by the computer's rhythm, the match stays as it ended behind
// the win screen.
TYPED_TEST_P(TapDuelContract, ARestartAfterTheMatchIsOverIsIgnored) {
    for (bool vsComputer : {true, false}) {
        SCOPED_TRACE(vsComputer ? "Hard wins while red sits still" : "red out-taps blue");
        this->boot();
        auto& g = this->play(vsComputer, Difficulty::Hard);
        bool redWins = !vsComputer;
        for (int bout = 0; bout < TapDuel::kBoutsToWin; ++bout) {
            if (redWins) this->tapFor(60 * 10, 5, 0, true);
            ASSERT_TRUE(this->waitForDecision(5.0f)) << "bout " << bout << " was never decided";
            this->wait(1.1f);  // the next bout is set up a second after the last
        }
        ASSERT_EQ(g.currentState, GameState::GameOver);
        EXPECT_TRUE(this->shown(redWins ? this->ui().RedWinScreen : this->ui().BlueWinScreen));
        Vec3 loserAt = this->bodyOf(this->side(!redWins)).position();
        this->tapWhere("Canvas/inGamePanel/restartButton");  // under the win screen, on purpose
        g.RestartGame();
        g.StartNewGame();
        this->wait(1.5f);
        EXPECT_EQ(g.currentState, GameState::GameOver);
        EXPECT_EQ(this->side(redWins).winTimes, 3);
        EXPECT_EQ(this->bodyOf(this->side(!redWins)).position(), loserAt);
        EXPECT_FALSE(this->ai().tapChainRunning());
        EXPECT_FALSE(g.boutOpen());
        for (const auto& b : g.offBtns) EXPECT_FALSE(this->shown(b));
        EXPECT_EQ(this->prefs().getInt(redWins ? "AllTimesRed" : "AllTimesBlue"), 1);
    }
}

// A match the tournament starts from the controller's own wake, before the figures have
// woken, still readies each figure where the scene stood it, held as it was built.
TYPED_TEST_P(TapDuelContract, ATournamentStartReadiesTheFiguresWhereTheSceneStoodThem) {
    for (bool pvp : {true, false}) {
        SCOPED_TRACE(pvp ? "two players" : "against the computer");
        this->boot();
        // A start resets the tournament keys, so the running tournament is written after it.
        this->prefs().setInt(std::string(keys::kIsTornamentPvP), pvp ? 1 : 0);
        this->prefs().setInt(std::string(keys::kCurTorVal), 0);
        ASSERT_TRUE(this->gm().LoadLevelByHomeScreen(this->levelNumber));
        this->step();
        auto& g = *this->game();
        ASSERT_EQ(g.currentPlayer, pvp ? Player::Player2 : Player::AI) << "the tournament started the match at once";
        if (!pvp) {
            EXPECT_EQ(this->ai().currentDifficulty, Difficulty::Medium);
        }
        for (TapDuelist* s : {static_cast<TapDuelist*>(&this->red()), static_cast<TapDuelist*>(&this->blue())}) {
            EXPECT_FLOAT_EQ(s->startPos.x, 0);
            EXPECT_FLOAT_EQ(std::fabs(s->startPos.y), TypeParam::kStartY) << (s->isRed ? "red" : "blue");
            EXPECT_TRUE(s->rbConstraints2D.freezeX);
            EXPECT_TRUE(s->rbConstraints2D.freezeRotation);
            EXPECT_TRUE(s->rb.get()->freezePositionX());
            EXPECT_FALSE(s->rb.get()->freezePositionY());
            EXPECT_TRUE(s->rb.get()->isDynamic());
        }
    }
}

// Each side's button key is one more finger on that side's pad; the computer's side has no
// pad and takes no key.
TYPED_TEST_P(TapDuelContract, EachButtonKeyTapsItsSidesPadOnce) {
    struct KeyCase {
        const char* key;
        bool vsComputer;
        int redTaps, blueTaps;
    };
    for (const KeyCase& c : {KeyCase{"space", false, 1, 0}, KeyCase{"pad0 a", false, 1, 0}, KeyCase{"return", false, 0, 1},
                             KeyCase{"pad1 a", false, 0, 1}, KeyCase{"keypad enter", false, 0, 1},
                             KeyCase{"w", false, 0, 0}, KeyCase{"space", true, 1, 0}, KeyCase{"return", true, 0, 0}}) {
        SCOPED_TRACE(std::string(c.key) + (c.vsComputer ? " against the computer" : ""));
        this->boot();
        this->play(c.vsComputer);
        if (c.vsComputer) this->brace();
        int blueJumps = this->blue().jumps;
        this->tapKey(c.key);
        EXPECT_EQ(this->presses(true), c.redTaps);
        EXPECT_EQ(this->red().jumps, c.redTaps);
        if (!c.vsComputer) {
            EXPECT_EQ(this->presses(false), c.blueTaps);
            EXPECT_EQ(this->blue().jumps, blueJumps + c.blueTaps);
        } else {
            EXPECT_EQ(this->presses(false), 0) << "the computer's pad takes no key";
        }
    }
}

// Keys pressed during the countdown or under the winner screen do nothing, and one held from
// the countdown into the play does nothing until it is pressed again.
TYPED_TEST_P(TapDuelContract, ButtonKeysAnswerOnlyThroughTheInputGate) {
    this->open();
    this->chooseMode(false);
    this->tapKey("space");
    this->key("return", true);
    this->wait(kPastTheCountdown);
    ASSERT_TRUE(this->game()->boutOpen());
    this->step(3);
    EXPECT_EQ(this->presses(true), 0);
    EXPECT_EQ(this->presses(false), 0) << "held since the countdown";
    this->key("return", false);
    this->step();
    this->tapKey("return");
    EXPECT_EQ(this->presses(false), 1);

    // Red's key alone wins the match; the winner screen then takes no key.
    for (int i = 0; i < 60 * 60 && this->game()->currentState != GameState::GameOver; i += 10) {
        this->tapKey("space");
        this->step(8);
    }
    ASSERT_EQ(this->game()->currentState, GameState::GameOver);
    this->wait(1.0f);
    int redJumps = this->red().jumps, blueJumps = this->blue().jumps;
    this->tapKey("space");
    this->tapKey("return");
    EXPECT_EQ(this->red().jumps, redJumps);
    EXPECT_EQ(this->blue().jumps, blueJumps);
}

REGISTER_TYPED_TEST_SUITE_P(TapDuelContract, TapsAfterTheDecisionDoNothingUntilTheNextBoutIsSetUp,
                            EachButtonKeyTapsItsSidesPadOnce, ButtonKeysAnswerOnlyThroughTheInputGate,
                            ThreeBoutsWinTheMatchAndTheWinnerIsShownOnce,
                            AMatchAgainstTheComputerEndsOnTheWinnerScreenAndGoesHome,
                            AFigureThatSlidesOverAfterTheLastTapLosesTheBout, TheComputerTapsAtItsDifficultysRate,
                            TwoRestartsInsideTheWaitLeaveOneTapChain, ASecondMakeMoveReplacesTheRunningChain,
                            ARestartDropsThePendingBoutSetUp, ARestartAfterTheMatchIsOverIsIgnored,
                            ATournamentStartReadiesTheFiguresWhereTheSceneStoodThem);

}  // namespace fo::game::testing
