// The bomber arena on a headless engine, opened from the home screen as a player would: the
// product's level list with this game built at its number. Tests steer with the keys, put
// bombers on tiles, wait on game time and read the pieces, the screens and the logs.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/harness/engine.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/store/pref_store.hpp"
#include "game/game_install.hpp"
#include "game/match/game_manager.hpp"
#include "game/base/level_list.hpp"
#include "game/match/ui_manager.hpp"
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

class BomberTest : public MiniGameTest {
protected:

    void SetUp() override { boot(); }

    void boot(bool render = false, uint64_t seed = 1) {
        bootGame("BombMan", buildLevel16, drawLevel16, {seed, render, {}});
    }

    PhysicsWorld2D& physics() { return *rt().findSystem<PhysicsWorld2D>(); }
    float now() { return rt().time().time; }
    // Frames until `done` holds; false if it never did within `seconds`.
    bool waitFor(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < int(seconds * 60) + 1; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }

    Level_16* game() {
        GameObject* root = gm().levelRoot(levelNumber);
        return root ? root->getComponent<Level_16>() : nullptr;
    }
    Level_16_BombMan& red() { return *game()->redBomber.get(); }
    Level_16_BombMan& blue() { return *game()->blueBomber.get(); }
    Level_16_AI& ai() { return *game()->aiController.get(); }
    Level_16_SlimeController& slimes() { return *game()->slimeController.get(); }
    GroundTilemap& ground() { return *game()->_groundTilemap.get(); }

    void press(const std::string& path) {
        auto p = engine->screenPositionOf(path);
        ASSERT_TRUE(p) << path << " is not in the scene";
        engine->tap(*p);
    }
    // From the home screen to the mode choice, as the arena's button does (it may lie
    // below the part of the list on screen).
    Level_16& open() {
        EXPECT_TRUE(gm().LoadLevelByHomeScreen(levelNumber));
        step();
        return *game();
    }
    // Opens the arena, chooses the mode and (unless told not to) waits out the countdown.
    // Without slimes, nothing roams the arena but what a test puts there.
    Level_16& play(bool vsComputer, bool withSlimes = true, Difficulty difficulty = Difficulty::Easy,
                   bool waitCountdown = true) {
        Level_16& g = open();
        if (!withSlimes) slimes().slimePositions.clear();
        if (vsComputer) {
            ui().aiDifficultyDropdown.get()->setValue(static_cast<int>(difficulty));
            press("Canvas/choicePanel/Card/pvAiBtn");
        } else {
            press("Canvas/choicePanel/Card/pvpBtn");
        }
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
    void key(const std::string& name, bool down) { engine->input().keyEvent(name, down); }

    int countOf(const char* category, const std::string& needle) {
        int n = 0;
        for (const LogEntry& e : rt().log().entries())
            if (e.category == category && e.text.find(needle) != std::string::npos) ++n;
        return n;
    }
    bool shown(const Handle<GameObject>& h) { return h.get() && h.get()->activeInHierarchy(); }
};

}  // namespace fo::game::testing
