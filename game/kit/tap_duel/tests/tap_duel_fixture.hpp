// A tap duel on a headless engine, opened from the home screen as players open it: the
// product's level list with the game under test built at its number. Tests press the tap
// buttons with fingers of their own (both sides at once), wait on game time, and read the
// controller, the figures, the screens and the store.
//
// `Game` names the game under test and what its tests need to know of its scene:
//
//     struct PullTheRope {
//         using Controller = Level_05; using Figure = Level_05_Sumo; using Computer = Level_05_AI;
//         static constexpr const char* kKey = "PullTheRope";   // its key in the level list
//         static constexpr auto build = buildLevel05;            // its scene builder
//         static constexpr auto draw = drawLevel05;              // its picture
//         static constexpr float kStartY = 1.95f;                // each figure's distance from the middle
//         // A figure set just short of its line, and the other this far behind it, with one
//         // tap of the other: the first slides over within kSlideSeconds.
//         static constexpr float kSlideShort = 0.1f, kSlideGap = 3.9f, kSlideSeconds = 1.0f;
//     };
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/input_system.hpp"
#include "engine/store/pref_store.hpp"
#include "game/kit/tap_duel/tap_duel.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

template <class Game>
class TapDuelTest : public MiniGameFixture<typename Game::Controller> {
public:
    using Controller = typename Game::Controller;
    using Figure = typename Game::Figure;
    using Computer = typename Game::Computer;
    using Base = MiniGameFixture<Controller>;
    using Base::engine, Base::game, Base::step, Base::kRedFinger, Base::kBlueFinger;

    void SetUp() override { boot(); }

    // A fresh product; the one before is gone first.
    void boot(const std::function<void(PrefStore&)>& beforeInstall = {}) {
        engine.reset();
        this->bootGame(Game::kKey, Game::build, Game::draw, {1, false, beforeInstall});
    }

    Figure& red() { return static_cast<Figure&>(*game()->redSumo.get()); }
    Figure& blue() { return static_cast<Figure&>(*game()->blueSumo.get()); }
    Figure& side(bool isRed) { return isRed ? red() : blue(); }
    Computer& ai() { return static_cast<Computer&>(*game()->aiController.get()); }
    // The object a figure's position and rigid body are on.
    Transform& bodyOf(TapDuelist& s) { return s.bodyObject()->transform(); }
    // How far a figure stands from its mark the way its own taps drive it.
    float gained(const TapDuelist& s) { return (s.y() - s.startPos.y) * s.ForceDirection.y; }

    Vec2 padAt(bool isRed) {
        std::string root = std::string("Levels/") + Game::kKey;
        auto p = engine->screenPositionOf(isRed ? root + "/RedEnd/RedButton" : root + "/BlueEnd/BlueButton");
        EXPECT_TRUE(p);
        return p.value_or(Vec2{});
    }
    // Each side's finger taps its own button every so many frames (0: not at all), both at
    // once, for up to `frames` frames, a press lasting one frame; with `untilDecided` it
    // stops as soon as the bout is decided. Returns the frames run.
    int tapFor(int frames, int redEvery, int blueEvery, bool untilDecided = false) {
        Vec2 redPad = padAt(true), bluePad = padAt(false);
        for (int f = 0; f < frames; ++f) {
            if (untilDecided && !game()->boutOpen()) return f;
            bool r = redEvery > 0 && f % redEvery == 0, b = blueEvery > 0 && f % blueEvery == 0;
            if (r) engine->input().pointerDown(kRedFinger, redPad);
            if (b) engine->input().pointerDown(kBlueFinger, bluePad);
            step();
            if (r) engine->input().pointerUp(kRedFinger);
            if (b) engine->input().pointerUp(kBlueFinger);
        }
        return frames;
    }
    // Plays on until the bout is decided; false when `seconds` pass first.
    bool waitForDecision(float seconds) {
        return this->waitFor([this] { return !game()->boutOpen(); }, seconds);
    }
    int winSounds() {
        int n = 0;
        for (const LogEntry& e : this->rt().log().entries()) n += e.category == "sound" && e.text.find("win") == 0;
        return n;
    }

    // One bout decided, the first of the match: the winner took it, the loser is over its
    // line, and the count shows it.
    void expectFirstBoutWonBy(bool redWins) {
        Figure& winner = side(redWins);
        Figure& loser = side(!redWins);
        EXPECT_TRUE(winner.isWin);
        EXPECT_FALSE(winner.isLose);
        EXPECT_TRUE(loser.isLose);
        EXPECT_EQ(winner.winTimes, 1);
        EXPECT_EQ(loser.winTimes, 0);
        EXPECT_TRUE(loser.pastLimit());
        EXPECT_EQ(winner.winTimestext.get()->text, "1");
        EXPECT_EQ(game()->currentState, GameState::Player1Turn) << "one bout is not the match";
    }
};

// A bout played by two tapping fingers: who taps how often, and who must win it.
struct BoutCase {
    const char* name;
    int redEvery, blueEvery;  // frames between taps; 0: that side does not tap
    bool redWins;
};
inline std::string boutCaseName(const ::testing::TestParamInfo<BoutCase>& info) { return info.param.name; }

// A game's fixture with a bout to play from a table.
template <class Game>
class BoutTest : public TapDuelTest<Game>, public ::testing::WithParamInterface<BoutCase> {};

}  // namespace fo::game::testing
