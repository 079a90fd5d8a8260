// The nail hammering on a headless engine, from the product's home screen. Tests tap a
// side's end (or press its button key), wait for nails to come under a hammer, and read the
// controller, the hands, the computer and the nails on the boards.
#pragma once

#include <functional>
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

    // A finger on the side's end of the table, left of its board: down for a frame (the
    // press is taken in it), then up for a frame.
    Vec2 endPoint(bool red) { return Camera::main(rt().scene())->worldToScreen({-2.0f, red ? -3.5f : 3.5f}); }
    void tapEnd(bool red) { engine->tap(endPoint(red)); }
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
    float strikeY(bool red) { return (red ? game().redStrikeZone : game().blueStrikeZone).get()->transform().position().y; }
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
    // The placer puts down `count` nails `gap` seconds apart while the hammerer strikes each
    // nail i for which strikes(i) holds as it comes under the hammer. Runs until every nail
    // is settled at the wall (or gone), or `limit` seconds pass; the nails in the order they
    // went down.
    std::vector<Handle<Component>> playNails(bool placerRed, int count, float gap, const std::function<bool(int)>& strikes,
                                             float limit = 20) {
        std::vector<Handle<Component>> placed;
        std::vector<bool> struck;
        int taps = 0;
        float next = now();
        const float until = now() + limit;
        auto nail = [&](size_t i) { return static_cast<Level_17_Nails*>(placed[i].get()); };
        auto settled = [&] {
            for (size_t i = 0; i < placed.size(); ++i)
                if (nail(i) && !nail(i)->atWall) return false;
            return true;
        };
        while (now() < until) {
            if (taps < count && now() >= next - 1e-4f) {
                tapEnd(placerRed);
                ++taps;
                next += gap;
            }
            for (Level_17_Nails* n : nails(placerRed)) {
                bool known = false;
                for (const Handle<Component>& h : placed) known = known || h.get() == n;
                if (!known) {
                    placed.push_back(n->handle());
                    struck.push_back(false);
                }
            }
            for (size_t i = 0; i < placed.size(); ++i) {
                Level_17_Nails* n = nail(i);
                if (struck[i] || !n || n->atWall || !strikes(int(i))) continue;
                const float y = nailY(*n);
                const bool near = placerRed ? y >= strikeY(false) - 0.15f : y <= strikeY(true) + 0.15f;
                if (!near) continue;
                tapEnd(!placerRed);
                struck[i] = true;
            }
            if (taps == count && int(placed.size()) == count && settled()) break;
            step();
        }
        return placed;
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
