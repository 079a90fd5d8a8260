// The knife throw on a headless engine, from the product's home screen: tests throw with
// the side's button key or a tap on its third, wait on game time, and read the controller,
// its knives and the dots.
#pragma once

#include <string>
#include <vector>

#include "engine/physics2d/collider2d.hpp"
#include "game/levels/04_knife_hit/knife_rules.hpp"
#include "game/levels/04_knife_hit/level_04.hpp"
#include "game/levels/04_knife_hit/level_04_ai.hpp"
#include "game/levels/04_knife_hit/level_04_knife.hpp"
#include "game/levels/04_knife_hit/level_04_log_motor.hpp"
#include "game/levels/04_knife_hit/level_04_scene.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class KnifeTest : public MiniGameFixture<Level_04> {
public:
    void SetUp() override { boot(); }
    void boot(uint64_t seed = 1) { bootGame("KnifeHit", buildLevel04, drawLevel04, {seed, false, {}}); }

    Level_04& game() { return *MiniGameFixture::game(); }
    Level_04_AI& ai() { return *game().aiController.get(); }
    Level_04_LogMotor& motor() { return *game().logMotor.get(); }
    Level_04_Knife* waiting(bool red) { return game().waitingKnife(red); }
    int& wins(bool red) { return red ? game().redWins : game().blueWins; }
    int& left(bool red) { return red ? game().maxRedToSpawn : game().maxBlueToSpawn; }

    // The side's button key, pressed and lifted.
    void throwKey(bool red) {
        const char* k = red ? "space" : "return";
        key(k, true);
        step();
        key(k, false);
        step();
    }
    // A finger on the middle of the side's third.
    void tapSide(bool red) {
        const float w = 540, h = 960;
        engine->tap({w / 2, red ? h * 5 / 6 : h / 6});
        step();
    }
    // The log held still, so knives land where they are thrown.
    void stillLog() {
        motor().rotationPattern.clear();
        motor().ResetMotor();
    }
    // The log turned to `degrees` and held there.
    void turnLog(float degrees) {
        stillLog();
        game().mainLogOriginal.get()->transform().setLocalRotationZ(degrees);
    }
    // Throws a side's waiting knife and waits for its contact to bring the next one (or for
    // nothing to be in flight).
    void throwAndLand(bool red) {
        ASSERT_TRUE(waiting(red)) << (red ? "red" : "blue") << " has no knife waiting";
        throwKey(red);
        ASSERT_TRUE(waitFor([&] { return !game().anyKnifeInFlight(); }, 3));
        step();
    }
    Color dot(bool red, int i) { return (red ? game().redIconPanels : game().blueIconPanels)[size_t(i)].get()->color; }
    std::vector<Level_04_Knife*> knives() { return rt().scene().findObjectsOfType<Level_04_Knife>(true); }
    int thrownKnives() {
        int n = 0;
        for (Level_04_Knife* k : knives()) n += k->thrown() ? 1 : 0;
        return n;
    }
    bool decided() { return game().currentState == GameState::GameOver; }
    int winScreens() { return countOf("event", "_comp"); }
    // Red throws on a steady beat until the match is decided; false if it never is.
    bool redThrowsUntilDecided(float beat, float within) {
        for (float t = 0; t < within && !decided(); t += beat) {
            if (waiting(true)) throwKey(true);
            wait(beat);
        }
        return decided();
    }
    int stuckKnives() {
        int n = 0;
        for (Level_04_Knife* k : knives()) n += k->stuck() ? 1 : 0;
        return n;
    }
};

}  // namespace fo::game::testing
