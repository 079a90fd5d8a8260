// The computer's blue side: about two seconds after each change of turn it bowls with a
// random sideways push, wider the easier it plays. Easy and Medium throw straight
// (|sideways| under 3) at most three times a match; after that every throw goes wide.
#pragma once

#include <functional>
#include <string>

#include "game/match/computer_player.hpp"

namespace fo::game {

class Level_32;

class Level_32_AI : public ComputerPlayer {
public:
    static constexpr float kMinDelay = 1.75f, kMaxDelay = 2.25f;
    static constexpr float kStraight = 3;   // |fx| below this is a straight throw
    static constexpr int kStraightLimit = 2;  // once more straight throws than this, only wide ones

    Handle<Level_32> gameController;
    int exactHits = 0;
    // The random source: a uniform value in [min, max]. The game's own by default; tests stub it.
    std::function<float(float, float)> draw;

    void MakeMove();
    void _MakeMove();
    void MakeRandomMove();
    void MakeMediumMove();
    void MakeHardMove();

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_32_AI"; }

private:
    float pick(float min, float max);
    // Easy's and Medium's limit: past it, a throw is drawn again on the wide side it leaned to.
    float limited(float fx, float wide);
    void bowl(float fx, float fz);
};

}  // namespace fo::game
