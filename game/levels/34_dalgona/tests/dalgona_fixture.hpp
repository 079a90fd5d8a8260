// Candy shape cutting on a headless engine, opened as a player opens it. Tests hold a
// needle with a finger and put its tip where they want it (the finger moved to match, so
// the needle stays there), walk a tip along a shape's line, and read the candies, the
// needles and the computer.
#pragma once

#include <functional>

#include "engine/graphics/camera_component.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "game/levels/34_dalgona/candy_shapes.hpp"
#include "game/levels/34_dalgona/level_34.hpp"
#include "game/levels/34_dalgona/level_34_scene.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

using namespace dalgona_table;

class DalgonaTest : public MiniGameFixture<Level_34> {
public:  // table cases drive matches through these too
    void SetUp() override { boot(); }
    void boot(std::function<void(PrefStore&)> prefs = {}, uint64_t seed = 1) {
        bootGame("Dalgona", buildLevel34, drawLevel34, {seed, false, std::move(prefs)});
    }

    Level_34_Player& candy(bool red) { return *(red ? game()->redPlayer : game()->bluePlayer).get(); }
    Level_34_Pin& pin(bool red) { return *candy(red).myPin.get(); }
    Level_34_AI& ai() { return *game()->aiController.get(); }
    PathFollower& follower() { return *ai().follower.get(); }
    static int finger(bool red) { return red ? kRedFinger : kBlueFinger; }

    Vec2 screenOf(Vec2 world) { return Camera::main(rt().scene())->worldToScreen(world); }
    Vec2 needleAt(bool red) { return pin(red).transform().position2D(); }
    // The tip, seen from the needle's middle.
    static Vec2 tipFromNeedle(bool red) { return {0, red ? kTipAhead : -kTipAhead}; }

    // A finger down on the middle of the side's needle.
    void grab(bool red) {
        fingerDown(finger(red), screenOf(needleAt(red)));
        step();
    }
    // The held needle's tip at `world` this frame: the needle put there and the finger
    // moved with it, so it stays.
    void tipAt(bool red, Vec2 world) {
        const Vec2 needle = world - tipFromNeedle(red);
        fingerMove(finger(red), screenOf(needle));
        Transform& t = pin(red).transform();
        t.setPosition(needle);
        step();
    }
    void lift(bool red) {
        fingerUp(finger(red));
        step();
    }
    // The tip along the shape's line, sample by sample, from `from` for `count` samples
    // (once round by default), stopping early once `until` holds. Returns the samples
    // walked.
    size_t walk(bool red, size_t from = 0, size_t count = SIZE_MAX, const std::function<bool()>& until = {}) {
        const std::vector<Vec2>& line = shape().line;
        size_t k = 0;
        for (; k < std::min(count, line.size() + 1); ++k) {
            tipAt(red, onCandy(red, line[(from + k) % line.size()]));
            if (until && until()) return k + 1;
        }
        return k;
    }
    const Level_34_DalgonaData& shape() { return game()->allLevels[size_t(game()->selectedShape())]; }
    // A point well inside the shape: the middle of its first inside piece.
    Vec2 inside(bool red) { return onCandy(red, shape().inSprites.front().at); }

    int cracked(bool red) {
        int n = 0;
        for (const auto& h : candy(red).allOutSideCols)
            if (h.get() && !h.get()->gameObject().activeSelf()) ++n;
        return n;
    }
    int piecesLeft(bool red) { return int(candy(red).allOutSideCols.size()) - cracked(red); }
    std::string countText(bool red) {
        TextRenderer* t = (red ? game()->redWinText : game()->blueWinText).get();
        return t ? t->text : "<no count>";
    }
    bool winnerShown() { return shown(ui().RedWinScreen) || shown(ui().BlueWinScreen); }
};

}  // namespace fo::game::testing
