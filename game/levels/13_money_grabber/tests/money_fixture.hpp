// The money grab on a headless engine, from the product's home screen. Tests put fingers on
// the table in world units, hold the spawner still where they place the money themselves,
// and read the controller, the spawner, the lines and the pieces.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/graphics/camera_component.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/levels/13_money_grabber/level_13.hpp"
#include "game/levels/13_money_grabber/level_13_line.hpp"
#include "game/levels/13_money_grabber/level_13_money.hpp"
#include "game/levels/13_money_grabber/level_13_scene.hpp"
#include "game/levels/13_money_grabber/money_rules.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class MoneyTest : public MiniGameFixture<Level_13> {
public:
    void SetUp() override { boot(); }
    void boot(uint64_t seed = 1, int width = 540, int height = 960) {
        MiniGameBoot b;
        b.seed = seed;
        b.width = width;
        b.height = height;
        bootGame("MoneyGrabber", buildLevel13, drawLevel13, b);
    }

    Level_13& game() { return *MiniGameFixture::game(); }
    Level_13_DragController& spawner() { return *game()._dragController.get(); }
    Level_13_AI& ai() { return *game().aiController.get(); }
    Level_13_KeyHand& keyHand(bool red) { return *(red ? game().redKeys : game().blueKeys).get(); }
    bool decided() { return game().currentState == GameState::GameOver; }
    int& total(bool red) { return red ? game().redCount : game().blueCount; }
    std::vector<Level_13_Money*> pieces() { return spawner().pieces(); }
    std::vector<Level_13_Line*> lines() { return spawner().lines(); }

    // A match in play with no money coming: the table is the test's to fill.
    Level_13& quietMatch(bool vsComputer = false, Difficulty d = Difficulty::Easy) {
        play(vsComputer, d);
        quiet();
        return game();
    }
    void quiet() {
        spawner().Clear();
        if (Level_13_AI* a = game().aiController.get()) a->Reset();
        step();
    }
    // A piece where the test wants it, at rest.
    Level_13_Money& place(bool cash, Vec2 at) {
        Level_13_Money* m = spawner().Spawn(cash, at);
        EXPECT_NE(m, nullptr);
        step();
        return *m;
    }
    Vec2 at(const Level_13_Money& m) { return m.transform().position2D(); }
    bool gone(const Handle<Level_13_Money>& h) { return !h.get() || h.get()->gameObject().isDestroyed(); }

    Vec2 screen(Vec2 world) { return Camera::main(rt().scene())->worldToScreen(world); }
    void down(int finger, Vec2 world) { fingerDown(finger, screen(world)); }
    void move(int finger, Vec2 world) { fingerMove(finger, screen(world)); }
    // A finger slides from `from` to `to` over `seconds`, moving every frame; it stays down.
    void slide(int finger, Vec2 from, Vec2 to, float seconds) {
        const int frames = std::max(1, int(std::lround(seconds / Engine::kHeadlessFrame)));
        for (int i = 1; i <= frames; ++i) {
            move(finger, Vec2::lerp(from, to, float(i) / float(frames)));
            step();
        }
    }
    // A finger put down at `from`, slid to `to` over `seconds`, and lifted.
    void drag(int finger, Vec2 from, Vec2 to, float seconds) {
        down(finger, from);
        step();
        slide(finger, from, to, seconds);
        fingerUp(finger);
        step();
    }

    // The line a finger holds now, if any.
    Level_13_Line* lineOf(int finger) {
        for (Level_13_Line* l : lines())
            if (l->_active && l->touchID == finger) return l;
        return nullptr;
    }
    // The safe's mouth: its middle, and a point just inside it.
    Vec2 safe(bool red) { return (red ? game().redSafe : game().blueSafe).get()->transform().position2D(); }
    // Just off the safe's mouth on the table's side.
    Vec2 beforeSafe(bool red, float gap) {
        const float inner = kSafeHalfHeight + gap;
        return safe(red) + Vec2{0, red ? inner : -inner};
    }
    static constexpr float kSafeHalfHeight = money::kSafeSize.y / 2;

    int sounds(const SoundClip& c) {
        char line[80];
        std::snprintf(line, sizeof line, "%s volume=%.2f pitch=%.2f", c.name.c_str(), c.volume, c.pitch);
        return countOf("sound", line);
    }
    int winScreens() { return countOf("event", "_comp"); }
};

}  // namespace fo::game::testing
