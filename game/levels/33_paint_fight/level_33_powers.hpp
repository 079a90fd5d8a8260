// The power-up spawner: one power-up at a time, placed on a random spot some seconds after
// the match starts and after each pick, its kind dealt from a shuffled list of the three
// (each kind once in every three power-ups dealt), grown in, then wobbling until picked.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "game/levels/33_paint_fight/level_33_power.hpp"

namespace fo::game {

class Level_33;

// Makes a fresh power-up under `parent` at a world point (the engine has no object
// copying, so the template is the builder itself), its picture still to be added.
using PowerTemplate = std::function<Level_33_Power*(GameObject& parent, Vec2 at)>;
// Draws one kind's picture on the power-up's picture object.
using PowerPicture = std::function<void(GameObject& picture)>;

class Level_33_Powers : public Component {
public:
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kGrownScale = 0.9f;
    static constexpr float kWobbleDegrees = 18;
    static constexpr float kWobbleSeconds = 0.5f;

    std::vector<Vec2> deployPositions;
    Handle<Level_33> level;
    PowerTemplate powerTemplate;
    PowerPicture sizeSp, speedSp, splashSp;
    float minSpawnTime = 6;
    float maxSpawnTime = 8;
    std::vector<Level_33_PowerType> powerList;
    int currentIndex = 0;

    // A match starts: no power-up on the floor, none coming, the kinds shuffled afresh.
    void ResetPowers();
    // The next power-up comes after a delay drawn from [minSpawnTime, maxSpawnTime].
    void StartCounter();
    Level_33_PowerType GetNextPower();
    // Places the next power-up (nothing once the match is over).
    void DeployPower();
    // A roller took a power-up of this kind: its sound, and the next power-up scheduled.
    void OnPick(Level_33_PowerType type);
    // Takes the power-up off the floor: its wobble and growth stopped first.
    void Remove(Level_33_Power& power);

    // The power-up waiting on the floor, if any.
    Level_33_Power* powerOnFloor() const;
    int deployed() const { return deployed_; }

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_33_Powers"; }

private:
    void grownIn(Handle<Level_33_Power> power);
    int deployed_ = 0;
};

}  // namespace fo::game
