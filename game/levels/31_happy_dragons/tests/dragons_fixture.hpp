// The dragon feeding on a headless engine, from the product's home screen. Tests bite with a
// side's button key or a finger on its half, hold the arena still where they need to place
// balls themselves, and read the controller, the dragons, the spawner and the balls.
#pragma once

#include <string>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/levels/31_happy_dragons/dragon_rules.hpp"
#include "game/levels/31_happy_dragons/level_31.hpp"
#include "game/levels/31_happy_dragons/level_31_ball.hpp"
#include "game/levels/31_happy_dragons/level_31_scene.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class DragonsTest : public MiniGameFixture<Level_31> {
public:
    void SetUp() override { boot(); }
    void boot(uint64_t seed = 1, int width = 540, int height = 960) {
        MiniGameBoot b;
        b.seed = seed;
        b.width = width;
        b.height = height;
        bootGame("HappyDragons", buildLevel31, drawLevel31, b);
    }

    Level_31& game() { return *MiniGameFixture::game(); }
    Level_31_Dragon& dragon(bool red) { return *(red ? game().redDragon : game().blueDragon).get(); }
    Level_31_BallSpawner& spawner() { return *game().ballSpawner.get(); }
    Level_31_AI& ai() { return *game().aiController.get(); }
    int& points(bool red) { return red ? game().redWins : game().blueWins; }
    int owed(bool red) { return red ? spawner().redToSpawn : spawner().blueToSpawn; }
    bool decided() { return game().currentState == GameState::GameOver; }
    std::string countText(bool red) { return (red ? game().redWinText : game().blueWinText).get()->text; }

    // The side's button key, pressed and lifted.
    void biteKey(bool red) {
        const char* k = red ? "space" : "return";
        key(k, true);
        step();
        key(k, false);
        step();
    }
    // A finger in the middle of the side's half.
    void tapHalf(bool red) {
        engine->tap({270, red ? 720.0f : 240.0f});
        step();
    }

    // Balls in play: not swallowed, not on their way out.
    std::vector<Level_31_Ball*> liveBalls() {
        std::vector<Level_31_Ball*> out;
        for (Level_31_Ball* b : spawner().balls())
            if (!b->isHit) out.push_back(b);
        return out;
    }
    int liveBalls(bool red) {
        int n = 0;
        for (Level_31_Ball* b : liveBalls()) n += b->isRed == red ? 1 : 0;
        return n;
    }

    // No balls and none coming: the arena is the test's to fill.
    void emptyArena() {
        spawner().stopAllRoutines();
        spawner().Clear();
        step();
    }
    // Brings the replacements back after emptyArena.
    void resumeReplacements() { spawner().startRoutine(spawner().RegularSpawn()); }

    // A ball of a colour at a point, standing still unless given a speed.
    Level_31_Ball& placeBall(bool red, Vec2 at, Vec2 direction = {}, float speed = 0) {
        Level_31_Ball& b = (red ? spawner().redBallTemplate : spawner().blueBallTemplate)(*spawner().leftParent.get());
        b.transform().setPosition(Vec3{at, 0});
        b.startSpeed = speed;
        step();  // it starts: its own heading is replaced by the test's
        b.direction = direction;
        b.speed = speed;
        return b;
    }
    Vec2 mouth(bool red) { return dragon(red)._eatColliderPos.get()->transform().position2D(); }
    // Sideways from the resting mouth, where the lunge only carries the mouth further away.
    Vec2 besideMouth(bool red, float distance) { return mouth(red) + Vec2{distance, 0}; }

    int popups(bool red, const char* name) {
        GameObject* holder = dragon(red).gameObject().parent();
        int n = 0;
        for (size_t i = 0; i < holder->childCount(); ++i)
            if (GameObject* c = holder->child(i); c && !c->isDestroyed() && c->name == name) ++n;
        return n;
    }
    // The swallow sound of a ball's colour, as the recorder writes it.
    int eatSounds(bool redBall) {
        const SoundClip& c = redBall ? game().eatClip : game().eatClipBlue;
        char line[80];
        std::snprintf(line, sizeof line, "%s volume=%.2f pitch=%.2f", c.name.c_str(), c.volume, c.pitch);
        return countOf("sound", line);
    }
    int winScreens() { return countOf("event", "_comp"); }
};

// A ball's centre this far from the mouth has its edge 0.05 inside (or outside) the reach.
inline constexpr float kJustInside = dragons::kMouthReach + 0.3f - 0.05f;
inline constexpr float kJustOutside = dragons::kMouthReach + 0.3f + 0.05f;

}  // namespace fo::game::testing
