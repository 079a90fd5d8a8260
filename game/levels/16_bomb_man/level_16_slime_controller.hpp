// Spawns the slimes: at most two alive, the first at the first spawn point and the second
// at the second; a slime killed by a blast is replaced 0.9 to 2 seconds later. During the
// first five seconds of a match one slime hunts each bomber; later each picks its bomber
// by a fair draw.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace fo::game {

class Level_16;
class Level_16_BombMan;
class Level_16_Slime;

// Builds a fresh slime under `parent` at a world point (the scene's slime template).
using SlimeTemplate = std::function<Level_16_Slime*(GameObject& parent, Vec2 at, bool huntsRed)>;

class Level_16_SlimeController : public Component {
public:
    static constexpr float kPairedSeconds = 5.0f;
    static constexpr int kMaxSlimes = 2;
    // A slime killed by a blast is replaced this long after.
    static constexpr float kReplaceMinSeconds = 0.9f;
    static constexpr float kReplaceMaxSeconds = 2.0f;

    Handle<Level_16> level;
    SlimeTemplate slimeTemplate;
    std::vector<Vec2> slimePositions;
    Handle<Level_16_BombMan> red_Bomber, blue_Bomber;
    int deployedCount = 0;
    float slimeSpeed = 1;
    float initTime = 0;
    std::vector<Handle<Level_16_Slime>> enemySlimes;
    // When each slime whose replacement has not come out yet died, oldest first.
    std::vector<float> replacementsDue;

    void DeploySlime();
    // Refused while two slimes live.
    void Deploy(Vec2 at, Level_16_BombMan* target);
    // A blast killed `slime`. A slime no longer listed (two blasts in one moment) is ignored.
    void OnDie(Level_16_Slime* slime);
    std::vector<Level_16_Slime*> liveSlimes() const;
    // Seconds from now until a replacement slime may first come out of a spawn point (none
    // while two slimes live, or none has died).
    std::optional<float> nextReplacementIn() const;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_16_SlimeController"; }
};

}  // namespace fo::game
