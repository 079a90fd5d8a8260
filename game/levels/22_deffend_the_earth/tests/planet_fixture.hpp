// Planet defence on a headless engine, from the product's home screen: tests turn the arms
// with the side's keys or fingers on the turn buttons, send missiles from chosen
// directions, and read the arms, the planet, the launcher and the computer.
#pragma once

#include <string>

#include "engine/graphics/camera_component.hpp"
#include "game/levels/22_deffend_the_earth/level_22.hpp"
#include "game/levels/22_deffend_the_earth/level_22_ai.hpp"
#include "game/levels/22_deffend_the_earth/level_22_earth.hpp"
#include "game/levels/22_deffend_the_earth/level_22_hand.hpp"
#include "game/levels/22_deffend_the_earth/level_22_missile.hpp"
#include "game/levels/22_deffend_the_earth/level_22_scene.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class PlanetTest : public MiniGameFixture<Level_22> {
public:
    void SetUp() override { boot(); }
    void boot(uint64_t seed = 1) { bootGame("DeffendTheEarth", buildLevel22, drawLevel22, {seed, false, {}}); }

    Level_22& game() { return *MiniGameFixture::game(); }
    Level_22_AI& ai() { return *game().aiController.get(); }
    Level_22_Earth& earth() { return *game()._earth.get(); }
    Level_22_Hand& hand(bool red) { return *(red ? game().redHand : game().blueHand).get(); }
    int& blocks(bool red) { return hand(red).missleBlockCount; }
    bool decided() { return game().currentState == GameState::GameOver; }
    int winScreens() { return countOf("event", "_comp"); }
    int missilesInTheAir() { return int(earth().missileParent.get()->childCount()); }

    // Play under way with nothing launched on its own: the tests send every missile.
    Level_22& quietPlay(bool vsComputer, Difficulty d = Difficulty::Easy) {
        play(vsComputer, d);
        earth().StopLaunching();
        earth().ClearMissiles();
        step();
        return game();
    }
    // A missile `distance` out from `rotation`, flown until it is gone (or `within` seconds).
    void fireAndLand(float rotation, float distance = 3.5f, float within = 3) {
        ASSERT_TRUE(earth().launchAt(rotation, distance));
        step();
        waitFor([&] { return missilesInTheAir() == 0; }, within);
    }
    // Turns a side's arm to face `rotation` (0 is straight up).
    void aim(bool red, float rotation) {
        hand(red).setRotation(rotation);
        step();
    }
    Vec2 onScreen(const Handle<TurnButton>& b) {
        return Camera::main(rt().scene())->worldToScreen(b.get()->transform().position2D());
    }
};

}  // namespace fo::game::testing
