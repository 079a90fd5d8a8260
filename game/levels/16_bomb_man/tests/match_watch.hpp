// Plays a match against the computer out to its decision and says how it was decided: who
// died, when, and what killed them (a blast, and whose bomb set it off, or a slime's touch).
// Used by the tests that measure whole matches over a table of seeds.
#pragma once

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "game/levels/16_bomb_man/tests/bomber_fixture.hpp"

namespace fo::game::testing {

enum class Killer { Nobody, RedBomb, BlueBomb, Slime };

inline const char* killerName(Killer k) {
    switch (k) {
        case Killer::RedBomb: return "red's bomb";
        case Killer::BlueBomb: return "the computer's bomb";
        case Killer::Slime: return "a slime";
        default: return "nothing";
    }
}

struct MatchOutcome {
    uint64_t seed = 0;
    bool decided = false;
    bool redDied = false, blueDied = false;
    float seconds = 0;  // from the start of play to the decision (or to the end of the watch)
    Killer killer = Killer::Nobody;

    std::string describe() const {
        std::ostringstream out;
        out << "seed " << seed << ": ";
        if (!decided) out << "undecided after " << seconds << " s";
        else out << (redDied ? "red" : "the computer") << " died at " << seconds << " s to " << killerName(killer);
        return out.str();
    }
};

class WatchedMatch : public BomberTest {
protected:
    // Half a bomber's body across (its box is 0.76 of a tile).
    static constexpr float kBodyHalf = 0.38f;
    // Steps the running match until it is decided or `seconds` have passed, calling
    // `beforeStep` ahead of every frame (a stand-in player steers there).
    MatchOutcome watchMatch(float seconds, const std::function<void()>& beforeStep = {}) {
        Level_16& g = *game();
        MatchOutcome out;
        const float start = now();
        auto bombs = [&] { return rt().scene().findObjectsOfType<Level_16_Bomb>(true); };
        while (!g.gameOver() && now() - start < seconds) {
            std::set<Level_16_Bomb*> ticking;
            for (Level_16_Bomb* b : bombs())
                if (!b->exploded()) ticking.insert(b);
            if (beforeStep) beforeStep();
            step();
            if (!g.gameOver()) continue;
            Level_16_BombMan& dead = red().isDead() ? red() : blue();
            // A blast decides only in the frame its bomb went off, and catches a bomber whose
            // body reaches into a tile under its cross (one standing between two tiles too);
            // anything else was a slime.
            auto caught = [&](Level_16_Bomb& b) {
                for (Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}})
                    if (bomber::underCross(b.tile, b.arms(), ground().WorldToCell(dead.position() + corner * kBodyHalf)))
                        return true;
                return false;
            };
            out.killer = Killer::Slime;
            for (Level_16_Bomb* b : bombs())
                if (ticking.count(b) && b->exploded() && caught(*b)) {
                    Level_16_BombMan* layer = b->bombman.get();
                    out.killer = layer && layer->isRedBomber ? Killer::RedBomb : Killer::BlueBomb;
                }
        }
        out.decided = g.gameOver();
        out.redDied = red().isDead();
        out.blueDied = blue().isDead();
        out.seconds = now() - start;
        return out;
    }
};

}  // namespace fo::game::testing
