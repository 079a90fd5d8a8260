// The spawner: once a second (spawnTime) one hurdle template is picked and a copy of it comes
// in for each lane, red's first. The blue copy never shares the red copy's row, and an
// obstacle never comes in the middle row. Every copy starts at the spawner's own x, under
// the scrolling parent, and goes once it has left the view.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace fo::game {

class Level_25;
class Level_25_Hurdle;

// Makes one hurdle under the given parent.
using HurdleTemplate = std::function<Level_25_Hurdle&(GameObject& parent)>;

class Level_25_HurdleController : public Component {
public:
    Handle<Level_25> level;
    Handle<GameObject> _hurdleParent;
    float spawnTime = 1;
    Handle<GameObject> redGround, redCenter, redRoof, blueGround, blueCenter, blueRoof;
    std::vector<HurdleTemplate> _hurdles;
    // The row of the last hurdle placed; -1 before the first of a pair.
    int random = -1;
    // Hurdles leave once their x is below this.
    float leaveX = -1e9f;
    // Draws 0 <= i < count; the runtime's seeded random unless a test puts its own in.
    std::function<int(int count)> draw;
    // Pairs spawned this match.
    int pairs = 0;

    void Init() { SpawnHurdle(); }
    // Nothing once the match is over; else a pair now and the next spawnTime later.
    void SpawnHurdle();
    Level_25_Hurdle* Spawn(const HurdleTemplate& hurdle, bool isRed);
    // One draw from the rows other than `lastRandom` (and other than the middle when not
    // allowed), each as likely.
    int GetRandom(int lastRandom, bool canBeCenteralized);
    void SetPositionAndRotation(Level_25_Hurdle& ob, int row, bool isRed);

    // Every hurdle gone, for a new match.
    void Clear();
    std::vector<Level_25_Hurdle*> hurdles() const;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_25_HurdleController"; }

private:
    int drawIndex(int count);
    bool over() const;
};

}  // namespace fo::game
