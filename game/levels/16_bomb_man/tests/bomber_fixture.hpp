// The bomber arena on a headless engine, opened from the home screen as a player would: the
// product's level list with this game built at its number. Tests steer with the keys, put
// bombers on tiles, wait on game time and read the pieces, the screens and the logs.
#pragma once

#include <cstdint>

#include "engine/physics2d/physics2d.hpp"
#include "game/levels/16_bomb_man/ground_tilemap.hpp"
#include "game/levels/16_bomb_man/level_16.hpp"
#include "game/levels/16_bomb_man/level_16_ai.hpp"
#include "game/levels/16_bomb_man/level_16_bomb.hpp"
#include "game/levels/16_bomb_man/level_16_bomb_man.hpp"
#include "game/levels/16_bomb_man/level_16_brick.hpp"
#include "game/levels/16_bomb_man/level_16_scene.hpp"
#include "game/levels/16_bomb_man/level_16_slime.hpp"
#include "game/levels/16_bomb_man/level_16_slime_controller.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

using bomber::TileCell;

class BomberTest : public MiniGameFixture<Level_16> {
protected:
    void SetUp() override { boot(); }

    void boot(bool render = false, uint64_t seed = 1) {
        bootGame("BombMan", buildLevel16, drawLevel16, {seed, render, {}});
    }

    PhysicsWorld2D& physics() { return *rt().findSystem<PhysicsWorld2D>(); }
    Level_16_BombMan& red() { return *game()->redBomber.get(); }
    Level_16_BombMan& blue() { return *game()->blueBomber.get(); }
    Level_16_AI& ai() { return *game()->aiController.get(); }
    Level_16_SlimeController& slimes() { return *game()->slimeController.get(); }
    GroundTilemap& ground() { return *game()->_groundTilemap.get(); }

    // From the home screen to the mode choice, as the arena's button does (it may lie
    // below the part of the list on screen).
    Level_16& open() {
        MiniGameTest::open();
        return *game();
    }
    // Opens the arena, chooses the mode and (unless told not to) waits out the countdown.
    // Without slimes, nothing roams the arena but what a test puts there.
    Level_16& play(bool vsComputer, bool withSlimes = true, Difficulty difficulty = Difficulty::Easy,
                   bool waitCountdown = true) {
        Level_16& g = open();
        if (!withSlimes) slimes().slimePositions.clear();
        chooseMode(vsComputer, difficulty);
        if (waitCountdown) {
            EXPECT_TRUE(waitFor([&] { return g.started(); }, 2.0f)) << "the arena never came alive";
        }
        return g;
    }

    // Puts a bomber on a tile at once (a teleport the physics takes up at its next step).
    void placeAt(Level_16_BombMan& man, TileCell c) {
        man.transform().setPosition(Vec2{float(c.x), float(c.y)});
        physics().syncTransforms();
    }
    // The bomber steps onto `c`, lays a bomb there and is put back on `after`.
    Level_16_Bomb* layBombAt(Level_16_BombMan& man, TileCell c, TileCell after) {
        placeAt(man, c);
        if (!man.DeployBomb(nullptr)) return nullptr;
        Level_16_Bomb* bomb = man.deployedBombs.back().get();
        placeAt(man, after);
        return bomb;
    }
    Level_16_Brick* brickAt(TileCell c) {
        for (Level_16_Brick* b : rt().scene().findObjectsOfType<Level_16_Brick>(true))
            if (b->transform().position2D() == Vec2{float(c.x), float(c.y)}) return b;
        return nullptr;
    }
};

}  // namespace fo::game::testing
