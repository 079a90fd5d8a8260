// Card pairs on a headless engine: the product's level list with this game built at its
// number. Tests tap cards at their screen positions (both sides' fingers at once where they
// need to), wait on game time, and read the controller, its cards and the logs.
#pragma once

#include <string>
#include <utility>

#include "game/levels/24_card_pairs/level_24.hpp"
#include "game/levels/24_card_pairs/level_24_player.hpp"
#include "game/levels/24_card_pairs/level_24_scene.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

// Red's finger and blue's, both on the glass at once.
inline constexpr int kRedTouch = 11, kBlueTouch = 12;
// From the end of the countdown to the first card that may be turned.
inline constexpr float kPreview = Level24::kPreviewSeconds;
inline constexpr float kFrame = 1.0f / 60;

class CardPairsTest : public MiniGameFixture<Level24> {
protected:
    void SetUp() override { boot(); }
    void boot(uint64_t seed = 1) { bootGame("CardPairs", buildLevel24, drawLevel24, {seed}); }

    // Through the countdown and the preview: the first frame cards may be turned.
    Level24& race(bool vsComputer, Difficulty difficulty = Difficulty::Easy) {
        Level24& g = play(vsComputer, difficulty);
        waitFor([&] { return g.canFlipCard; }, kPreview + 0.5f);
        return g;
    }

    Level24_AI& ai() { return *game()->aiController.get(); }
    Level24_CardShuffler& grid(bool red) {
        return *(red ? game()->redShuffler : game()->blueShuffler).get();
    }
    Level24_Player& card(bool red, int i) { return *grid(red).card(size_t(i)); }
    static std::string cardPath(bool red, int i) {
        return std::string("Levels/CardPairs/") + (red ? "Red" : "Blue") + "/Card " + std::to_string(i);
    }
    Vec2 screenOf(bool red, int i) { return *engine->screenPositionOf(cardPath(red, i)); }
    void tapCard(bool red, int i) { tapAt(screenOf(red, i), red ? kRedTouch : kBlueTouch); }
    void tapAt(Vec2 at, int finger) {
        fingerDown(finger, at);
        step();
        fingerUp(finger);
        step();
    }
    // The cards of pair `nth` (0 to 3) of a side's grid, and two that are not a pair.
    std::pair<int, int> pair(bool red, int nth) {
        int first = -1;
        for (int i = 0; i < 8; ++i) {
            if (card(red, i).pairId() != nth) continue;
            if (first < 0) first = i;
            else return {first, i};
        }
        return {-1, -1};
    }
    std::pair<int, int> mismatch(bool red) { return {pair(red, 0).first, pair(red, 1).first}; }
    // Both cards of a pair tapped, one after the other.
    void tapPair(bool red, std::pair<int, int> cards) {
        tapCard(red, cards.first);
        tapCard(red, cards.second);
    }
    int cardsUp(bool red) {
        int n = 0;
        for (int i = 0; i < 8; ++i) n += card(red, i).isUp() && card(red, i).gameObject().activeSelf();
        return n;
    }
    int cardsInPlay(bool red) {
        int n = 0;
        for (int i = 0; i < 8; ++i) n += card(red, i).gameObject().activeSelf();
        return n;
    }
    std::string score(bool red) { return (red ? game()->redScoreTxt : game()->blueScoreTxt).get()->text; }
};

}  // namespace fo::game::testing
