// The sword duel on a headless engine, opened as a player opens it. Tests grab and swipe
// the swords with fingers at world points, throw with the sides' keys, wait on game time
// and read the controller, the swords and the computer.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/camera_component.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/tween/tweens.hpp"
#include "game/levels/15_sword_throw/level_15.hpp"
#include "game/levels/15_sword_throw/level_15_ai.hpp"
#include "game/levels/15_sword_throw/level_15_keys.hpp"
#include "game/levels/15_sword_throw/level_15_scene.hpp"
#include "game/levels/15_sword_throw/sword.hpp"
#include "game/levels/15_sword_throw/sword_drawing.hpp"
#include "game/levels/15_sword_throw/sword_rules.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class SwordTest : public MiniGameFixture<Level_15> {
public:  // table cases drive matches through these too
    // A point on the side's waiting sword, on its grip 0.7 from the pommel.
    Vec2 grip(bool red) {
        const Sword* s = waiting(red);
        const Vec2 pommel = s ? s->transform().position2D() : Vec2{0, red ? -6.3f : 6.3f};
        return pommel + Vec2{0, red ? -0.7f : 0.7f};
    }

    void SetUp() override { boot(); }
    void boot(const MiniGameBoot& b = {}) { bootGame("SwordThrow", buildLevel15, drawLevel15, b); }

    Level_15& game() { return *MiniGameFixture::game(); }
    Level_15_AI& ai() { return *game().aiController.get(); }
    Sword* waiting(bool red) { return game().waitingSword(red); }
    int& score(bool red) { return red ? game().redScore : game().blueScore; }
    bool decided() { return game().currentState == GameState::GameOver; }
    int wins() { return prefs().getInt("AllTimesRed", 0) + prefs().getInt("AllTimesBlue", 0); }

    Vec2 screenOf(Vec2 world) { return Camera::main(rt().scene())->worldToScreen(world); }

    // Every sword of the players still in the scene (broken ones too), and the computer's.
    std::vector<Sword*> swords() {
        std::vector<Sword*> out;
        game().swords.get()->getComponentsInChildren<Sword>(out, true);
        std::erase_if(out, [](Sword* s) { return s->gameObject().isDestroyed(); });
        return out;
    }
    int swordsOf(bool red) {
        int n = 0;
        for (Sword* s : swords()) n += s->isRed == red ? 1 : 0;
        return n;
    }
    // The side's swords not yet thrown or dropped.
    int unreleased(bool red) {
        int n = 0;
        for (Sword* s : swords()) n += s->isRed == red && !s->isMove && !s->broken() ? 1 : 0;
        return n;
    }
    std::vector<GameObject*> computerSwords() {
        std::vector<GameObject*> out;
        GameObject* parent = game().swords.get();
        for (size_t i = 0; i < parent->childCount(); ++i) {
            GameObject* g = parent->child(i);
            if (g && !g->isDestroyed() && g->tag == "BlueHand" && !g->getComponent<Sword>()) out.push_back(g);
        }
        return out;
    }

    // A finger down on a world point, moved to another over `moves` frames (0: already in
    // the frame it went down), and lifted.
    void swipe(int finger, Vec2 from, Vec2 to, int moves = 4) {
        fingerDown(finger, screenOf(from));
        if (moves == 0) fingerMove(finger, screenOf(to));
        step();
        for (int i = 1; i <= moves; ++i) {
            fingerMove(finger, screenOf(from + (to - from) * (float(i) / float(moves))));
            step();
        }
        fingerUp(finger);
        step();
    }
    // The side's waiting sword thrown along `way` from its grip.
    void throwSword(bool red, Vec2 way, int finger = 0) {
        const Vec2 from = grip(red);
        swipe(finger ? finger : (red ? kRedFinger : kBlueFinger), from, from + way);
    }
    // Frames until the side has a sword waiting again.
    bool waitForSword(bool red, float seconds = 1.0f) {
        return waitFor([&] { return waiting(red) != nullptr; }, seconds);
    }

    // A red sword made as the scene makes them, already thrown from `at` along `way`: a
    // sword flying into whatever lies there.
    Sword& redSwordFlying(Vec2 at, Vec2 way) {
        GameObject& g = game().RedSword(*game().swords.get(), at);
        Sword& s = *g.getComponent<Sword>();
        s._script = Handle<Level_15>(&game());
        step();
        EXPECT_TRUE(s.Grab(at, 99));
        s.Release(at + way);
        return s;
    }
    // The computer's current sword, once it has one in hand.
    GameObject* computerSword() { return ai().AiSword.get(); }
};

}  // namespace fo::game::testing
