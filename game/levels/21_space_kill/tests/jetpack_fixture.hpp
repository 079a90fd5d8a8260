// The jetpack runner on a headless engine, from the product's home screen. Tests fly a side
// with a finger held on its half or its button key, put coins and obstacles in a rider's way
// themselves where they need to, and read the controller, the riders, the spawner and the
// computer.
#pragma once

#include <string>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/effects/animator.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/levels/21_space_kill/jetpack_rules.hpp"
#include "game/levels/21_space_kill/level_21.hpp"
#include "game/levels/21_space_kill/level_21_scene.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class JetpackTest : public MiniGameFixture<Level_21> {
public:
    void SetUp() override { boot(); }
    void boot(uint64_t seed = 1, int width = 540, int height = 960) {
        MiniGameBoot b;
        b.seed = seed;
        b.width = width;
        b.height = height;
        bootGame("SpaceKill", buildLevel21, drawLevel21, b);
    }

    Level_21& game() { return *MiniGameFixture::game(); }
    Level_21_JoyRider& rider(bool red) { return *(red ? game().redRider : game().blueRider).get(); }
    Rigidbody2D& body(bool red) { return *rider(red)._rb.get(); }
    float riderY(bool red) { return rider(red).transform().position().y; }
    Level_21_SpawnController& spawner() { return *game()._controller.get(); }
    Level_21_AI& ai() { return *game().aiController.get(); }
    int& count(bool red) { return red ? game().redCount : game().blueCount; }
    std::string countText(bool red) { return (red ? game().redWinText : game().blueWinText).get()->text; }
    bool decided() { return game().currentState == GameState::GameOver; }
    int winScreens() { return countOf("event", "_comp"); }
    Animator& countAnimator(bool red) {
        return *(red ? game().redWinText : game().blueWinText).get()->gameObject().getComponent<Animator>();
    }

    // Play, with nothing coming through the lanes unless the test puts it there.
    Level_21& playQuiet(bool vsComputer, Difficulty d = Difficulty::Easy) {
        play(vsComputer, d);
        quiet();
        return game();
    }
    // No more hurdles or rockets, none in the lanes and none queued for the computer.
    void quiet() {
        spawner().SetEnable(false);
        for (Level_21_SpawnOb* ob : spawner().spawned()) rt().scene().destroy(ob->gameObject());
        ai().targetSpawnOb.clear();
        wait(2.0f);  // whatever the riders did meanwhile, they are back on their decks
        rider(true).thrusts = rider(false).thrusts = 0;
    }

    // A finger held on the middle of the side's half (away from the buttons at the right).
    Vec2 halfPoint(bool red) { return {200, red ? 720.0f : 240.0f}; }
    void holdHalf(bool red, int finger) { fingerDown(finger, halfPoint(red)); }
    static const char* buttonKey(bool red) { return red ? "space" : "return"; }

    // A hurdle group made from the scene's own template `index`, put in a lane at a world
    // point, with its colliders filled as the spawner fills them.
    Level_21_SpawnOb& place(int index, bool red, Vec2 at) {
        GameObject* parent = (red ? spawner()._redHurdleParent : spawner()._blueHurdleParent).get();
        Level_21_SpawnOb& ob = spawner()._hurdles[size_t(index)](*parent);
        ob.transform().setPosition(Vec3{at, 0});
        ob.transform().setRotationZ(red ? 0.0f : 180.0f);
        ob.isRed = red;
        ob.FillColliders();
        return ob;
    }
    // The height of row `i` in red's lane (blue's rows are the same with the sign turned).
    static float rowHeightOf(int i) { return jetpack::kMiddleRowY + jetpack::kRowGap * float(i - 2); }
    // The scene's templates by kind.
    static constexpr int kCoinLine = 0, kMine = 3;
};

}  // namespace fo::game::testing
