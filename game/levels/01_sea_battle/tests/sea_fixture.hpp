// Fleet battle on a headless engine: the product's level list with this game built at its
// number. Tests drag ships and tap cells and buttons at their screen positions, as players
// do, wait on game time, and read the controller, its grids, cells and ships.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/camera_component.hpp"
#include "game/levels/01_sea_battle/level_01.hpp"
#include "game/levels/01_sea_battle/level_01_ai.hpp"
#include "game/levels/01_sea_battle/level_01_button.hpp"
#include "game/levels/01_sea_battle/level_01_cannon.hpp"
#include "game/levels/01_sea_battle/level_01_cell.hpp"
#include "game/levels/01_sea_battle/level_01_grid_system.hpp"
#include "game/levels/01_sea_battle/level_01_item.hpp"
#include "game/levels/01_sea_battle/level_01_key_cursor.hpp"
#include "game/levels/01_sea_battle/level_01_scene.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

inline constexpr int kRedHand = 11, kBlueHand = 12;
inline constexpr float kFrame = 1.0f / 60;
// A random layout: a frame a ship, the settling pause, and a little more.
inline constexpr float kLayoutSeconds = 0.4f;
// From a tap to the ball landing (aim and flight).
inline constexpr float kShotSeconds = Level_01_Cannon::kAimSeconds + Level_01_Cannon::kFlightSeconds;

class SeaBattleTest : public MiniGameFixture<Level_01> {
protected:
    void SetUp() override { boot(); }
    void boot(uint64_t seed = 1, LevelBuilder build = buildLevel01) {
        bootGame("SeaBattle", std::move(build), drawLevel01, {seed});
    }

    Level_01_GridSystem& grid(bool red) { return *game()->grid(red); }
    Level_01_Cell& cell(bool red, int column, int row) { return *grid(red).cellAt(column, row); }
    Level_01_Cannon& cannon(bool red) { return *game()->cannon(red); }
    Level_01_AI& ai() { return *game()->aiController.get(); }
    // A side's ship by its place on the panel (0, 1: four cells; 2, 3: three; 4, 5: two).
    Level_01_Item& ship(bool red, int index) {
        for (const auto& h : grid(red).myItems)
            if (h->gameObject().name == "Ship " + std::to_string(index)) return *h.get();
        ADD_FAILURE() << "no ship " << index;
        return *grid(red).myItems.front().get();
    }
    std::string sidePath(bool red) const {
        return std::string("Levels/SeaBattle/") + (red ? "RedSide/RedPlacementPanelUI/" : "BlueSide/BluePlacementPanelUI/");
    }
    void pressRandom(bool red) { press(sidePath(red) + "RandomButton"); }
    void pressSave(bool red) { press(sidePath(red) + "SaveButton"); }

    Vec2 screen(Vec2 world) { return Camera::main(rt().scene())->worldToScreen(world); }
    Vec2 worldOf(const GameObject& g) { return g.transform().position2D(); }

    // A finger that takes the ship where it lies and brings it to `to` (world) in steps.
    void dragShip(Level_01_Item& s, Vec2 to, int finger = kRedHand) {
        fingerDown(finger, screen(worldOf(s.gameObject())));
        step();
        const Vec2 from = worldOf(s.gameObject());
        for (int i = 1; i <= 8; ++i) {
            fingerMove(finger, screen(Vec2::lerp(from, to, float(i) / 8)));
            step();
        }
        fingerUp(finger);
        step();
    }
    // The world point that puts the ship's first cell on (column, row) of its grid.
    Vec2 shipAt(const Level_01_Item& s, int column, int row) {
        const Level_01_GridSystem* g = s.gridSystem.get();
        return worldOf(g->cellAt(column, row)->gameObject()) - Vec2{s.leftVal, 0};
    }
    void tapCell(Level_01_Cell& c, int finger = kRedHand) {
        fingerDown(finger, screen(worldOf(c.gameObject())));
        step();
        fingerUp(finger);
        step();
    }

    // The side lays its fleet out at random and saves it.
    void layOut(bool red) {
        pressRandom(red);
        wait(kLayoutSeconds);
        pressSave(red);
        step();
    }
    // Both fleets laid out: from the choice panel to red's first shot.
    Level_01& toTheFight(bool vsComputer, Difficulty d = Difficulty::Easy) {
        Level_01& g = play(vsComputer, d);
        layOut(true);
        if (vsComputer) waitFor([&] { return g.fightStarted; }, 3.0f);
        else layOut(false);
        return g;
    }

    // Cells of a side's grid that hold a ship (or not) and have not been fired at.
    std::vector<Level_01_Cell*> unfired(bool red, bool withShip) {
        std::vector<Level_01_Cell*> out;
        for (Level_01_Cell* c : grid(red).cells())
            if (!c->isHit && c->isUsed == withShip) out.push_back(c);
        return out;
    }
    int objectsNamed(const std::string& name) {
        int n = 0;
        rt().scene().forEachObject([&](GameObject& g) { n += g.name == name && !g.isDestroyed(); });
        return n;
    }
};

}  // namespace fo::game::testing
