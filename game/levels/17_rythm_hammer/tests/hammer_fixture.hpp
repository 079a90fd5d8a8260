// The nail hammering on a headless engine, from the product's home screen. Tests tap a
// side's end (or press its button key), wait for nails to come under a hammer, and read the
// controller, the hands, the computer and the nails on the boards.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/camera_component.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/levels/17_rythm_hammer/level17_player.hpp"
#include "game/levels/17_rythm_hammer/level_17.hpp"
#include "game/levels/17_rythm_hammer/level_17_ai.hpp"
#include "game/levels/17_rythm_hammer/level_17_hammer.hpp"
#include "game/levels/17_rythm_hammer/level_17_hand_input.hpp"
#include "game/levels/17_rythm_hammer/level_17_nails.hpp"
#include "game/levels/17_rythm_hammer/level_17_scene.hpp"
#include "game/services/ads_manager.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class HammerTest : public MiniGameFixture<Level_17> {
public:
    void SetUp() override { boot(); }
    void boot(uint64_t seed = 1, int width = 540, int height = 960) {
        MiniGameBoot b;
        b.seed = seed;
        b.width = width;
        b.height = height;
        bootGame("RythmHammer", buildLevel17, drawLevel17, b);
        adsMayShow(false);
    }
    // In-level ads come at every chance (or never, as most tests want).
    void adsMayShow(bool may) {
        AdsManager::ensure(rt()).pacing().timeToShowAd = may ? 0 : 1e6f;
        step();
    }

    Level_17& game() { return *MiniGameFixture::game(); }
    Level17_Player& hand(bool red) { return *(red ? game().RedPlayer : game().BluePlayer).get(); }
    Level_17_HandInput& input(bool red) {
        return red ? static_cast<Level_17_HandInput&>(*game().redInput.get())
                   : static_cast<Level_17_HandInput&>(*game().blueInput.get());
    }
    Level_17_Hammer& hammerHead(bool red) { return *hand(red).hammerSprite.get()->find("Head")->getComponent<Level_17_Hammer>(); }
    Level_17_AI& ai() { return *game().AiController.get(); }
    GameObject* board(bool red) { return hand(red).Tweener.get(); }

    // A finger on the side's end of the table, left of its board.
    void tapEnd(bool red) {
        const Camera* cam = Camera::main(rt().scene());
        engine->tap(cam->worldToScreen({-2.0f, red ? -3.5f : 3.5f}));
        step();
    }
    // The side's button key, pressed and let go.
    void buttonKey(bool red, const char* name = nullptr) {
        const std::string k = name ? name : red ? "space" : "return";
        key(k, true);
        step();
        key(k, false);
        step();
    }

    // The nails on a side's board, nearest its wall first.
    std::vector<Level_17_Nails*> nails(bool red) {
        std::vector<Level_17_Nails*> out;
        GameObject* b = board(red);
        if (!b) return out;
        for (size_t i = 0; i < b->childCount(); ++i)
            if (GameObject* c = b->child(i); c && !c->isDestroyed())
                if (auto* n = c->getComponent<Level_17_Nails>()) out.push_back(n);
        return out;
    }
    // Where the side's hammer comes down (the middle of its strike zone), in world y.
    float strikeY(bool red) { return find(std::string("RythmHammer/Play/") + (red ? "RedEnd" : "BlueEnd") + "/StrikeZone")->transform().position().y; }
    float nailY(Level_17_Nails& n) { return n.transform().position().y; }
    // Frames until the nail is `ahead` short of the side's strike zone (it travels towards
    // the hammerer `red`); false if it never gets there.
    bool untilNailNearsHammer(Level_17_Nails& n, bool hammererRed, float ahead = 0.15f) {
        Handle<Component> h = n.handle();
        return waitFor(
            [&] {
                if (!h.get()) return true;
                const float y = nailY(n);
                return hammererRed ? y <= strikeY(true) + ahead : y >= strikeY(false) - ahead;
            },
            10) && h.get();
    }
    // Red places its first nail, the clock is cut short, and the roles change: blue places
    // and red hammers.
    void toSecondPhase() {
        tapEnd(true);
        wait(0.3f);
        game().timer = 0.05f;
        waitFor([&] { return game().phase == 1; }, 2);
    }
    int markers(const char* name) {
        GameObject* parent = game().markerParent.get();
        int n = 0;
        for (size_t i = 0; i < parent->childCount(); ++i)
            if (GameObject* c = parent->child(i); c && !c->isDestroyed() && c->name == name) ++n;
        return n;
    }
    int winScreens() { return countOf("event", "_comp"); }
    bool decided() { return game().checkWinnerDecided; }
};

}  // namespace fo::game::testing
