// The minefield arena on a headless engine, opened as a player opens it. Tests put the
// runners where a round would have brought them, hold their sticks or keys, wait on game
// time from the start of a round and read the controller, the board and the runners.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/levels/20_mines_are_coming/level_20.hpp"
#include "game/levels/20_mines_are_coming/level_20_scene.hpp"
#include "game/levels/20_mines_are_coming/level_20_tile.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class MinesTest : public MiniGameFixture<Level_20> {
public:  // table cases drive matches through these too
    void SetUp() override { boot(); }
    void boot(const MiniGameBoot& b = {}) { bootGame("MinesAreComing", buildLevel20, drawLevel20, b); }

    Level_20_Character& red() { return *game()->redCharacter.get(); }
    Level_20_Character& blue() { return *game()->blueCharacter.get(); }
    Level_20_Character& runner(bool isRed) { return isRed ? red() : blue(); }
    Level_20_Grid& grid() { return *game()->grid.get(); }
    Level_20_AI& computerSide() { return *game()->aiController.get(); }

    std::vector<Level_20_Tile*> tiles() {
        std::vector<Level_20_Tile*> out;
        for (const auto& row : grid().allTiles)
            for (const auto& t : row)
                if (t.get()) out.push_back(t.get());
        return out;
    }
    int armedCount() {
        int n = 0;
        for (Level_20_Tile* t : tiles()) n += t->armed() ? 1 : 0;
        return n;
    }
    Level_20_Tile& safeTile(int which) {
        return *(which == 0 ? grid().lastFirstMine : grid().lastSecondMine).get();
    }
    Level_20_Tile* armedTile() {
        for (Level_20_Tile* t : tiles())
            if (t->armed()) return t;
        return nullptr;
    }

    // The runner standing still at a point.
    void place(Level_20_Character& c, Vec2 p) {
        c.transform().setPosition(Vec3{p, c.transform().position().z});
        c._rb.get()->setVelocity({0, 0});
        rt().findSystem<PhysicsWorld2D>()->syncTransforms();
    }
    // Game time since the current round began.
    float roundTime() { return now() - game()->roundStartedAt; }
    // Frames until `seconds` into the current round.
    void waitIntoRound(float seconds) {
        const int round = game()->roundsStarted;
        while (game()->roundsStarted == round && roundTime() + 1e-4f < seconds) step();
    }
    // Frames until the next round begins (or the match is decided).
    bool waitNextRound(float seconds = 8) {
        const int round = game()->roundsStarted;
        return waitFor([&] { return game()->roundsStarted != round || game()->over(); }, seconds);
    }

    // A finger holds the stick pushed along `way` (screen terms, up is +y); zero lifts it.
    void holdStick(const Handle<Joystick>& stick, int finger, Vec2 way) {
        Joystick* j = stick.get();
        ASSERT_TRUE(j);
        const Rect zone = rectOf(*j).screenRect();
        const Vec2 centre = zone.center();
        const float reach = j->ringRadius * zone.w / minefield::kStickZone;
        if (way.x == 0 && way.y == 0) {
            if (engine->input().pointer(finger)) fingerUp(finger);
            return;
        }
        if (!j->isHeld()) {
            // A stick hidden under a held finger (a runner stopped) let go of it: lift it
            // and press again, as a player does.
            if (engine->input().pointer(finger)) {
                fingerUp(finger);
                step();
            }
            fingerDown(finger, centre);
            step();
        }
        fingerMove(finger, centre + Vec2{way.x, -way.y} * reach);
    }
    static constexpr int kRedStick = 11, kBlueStick = 12;
    int wins() { return prefs().getInt("AllTimesRed", 0) + prefs().getInt("AllTimesBlue", 0); }
};

}  // namespace fo::game::testing
