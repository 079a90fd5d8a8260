// Paint-roller territory on a headless engine, opened from the home screen as a player
// would: the product's level list with this game built at its number. Tests steer with the
// keys, set power-ups down where they want them, wait on game time and read the rollers,
// the floor's shares, the labels and the logs.
#pragma once

#include <string>

#include "engine/physics2d/physics2d.hpp"
#include "game/levels/33_paint_fight/level_33.hpp"
#include "game/levels/33_paint_fight/level_33_ai.hpp"
#include "game/levels/33_paint_fight/level_33_paint_roller.hpp"
#include "game/levels/33_paint_fight/level_33_power.hpp"
#include "game/levels/33_paint_fight/level_33_powers.hpp"
#include "game/levels/33_paint_fight/level_33_scene.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class PaintFightTest : public MiniGameFixture<Level_33> {
protected:
    void SetUp() override { boot(); }

    void boot(uint64_t seed = 1, bool render = false) {
        bootGame("PaintFight", buildLevel33, drawLevel33, {seed, render, {}});
    }

    Level_33_PaintRoller& red() { return *game()->redRoller.get(); }
    Level_33_PaintRoller& blue() { return *game()->blueRoller.get(); }
    Level_33_PaintRoller& roller(bool isRed) { return isRed ? red() : blue(); }
    Level_33_AI& ai() { return *game()->aiController.get(); }
    Level_33_Powers& powers() { return *game()->powerController.get(); }
    PaintSurface& floor() { return *game()->_counter.get(); }
    PhysicsWorld2D& physics() { return *rt().findSystem<PhysicsWorld2D>(); }
    double share(bool isRed) { return floor().share(isRed ? PaintChannel::Red : PaintChannel::Blue); }
    std::string label(const Handle<TextRenderer>& t) { return t.get() ? t.get()->text : "<no label>"; }

    // From the home screen through the mode choice to the first moment of play.
    Level_33& start(bool vsComputer, Difficulty difficulty = Difficulty::Easy) {
        Level_33& g = play(vsComputer, difficulty);
        EXPECT_TRUE(g.playing()) << "play did not start after the countdown";
        return g;
    }
    // The next power-up, of `kind`, placed on `at` at once; it has grown in when this returns.
    Level_33_Power& deploy(Level_33_PowerType kind, Vec2 at) {
        Level_33_Powers& p = powers();
        p.cancelInvoke("DeployPower");
        p.deployPositions = {at};
        p.powerList = {kind, kind, kind};
        p.currentIndex = 0;
        p.DeployPower();
        Level_33_Power* placed = nullptr;
        EXPECT_TRUE(waitFor(
            [&] {
                std::vector<Level_33_Power*> all;
                p.gameObject().getComponentsInChildren<Level_33_Power>(all, true);
                for (Level_33_Power* q : all)
                    if (!q->gameObject().isDestroyed() && (q->onFloor() || q->picked())) placed = q;
                return placed != nullptr;
            },
            1.0f))
            << "the power-up never grew in";
        return *placed;
    }
    // Puts a roller on a point at once (a teleport the physics takes up at its next step).
    void teleport(Level_33_PaintRoller& r, Vec2 at) {
        r.transform().setPosition(at);
        physics().syncTransforms();
    }
    // Holds a key for `seconds` of game time, then lets it go.
    void hold(const std::string& name, float seconds) {
        key(name, true);
        wait(seconds);
        key(name, false);
    }
    // Runs until the clock has ticked `n` times this match.
    bool untilTick(int n, float within = 70) {
        return waitFor([&] { return game()->ticks() >= n || game()->gameOver(); }, within);
    }
};

}  // namespace fo::game::testing
