// Brings the hurdles and rockets into both lanes. Once play starts it sends a pair of hurdle
// groups (the same pattern in each lane, each at a row of its own) every `spawnTime`
// seconds, entering from just beyond the lane's near edge and riding with its scenery; and,
// from 3.5 s on, a pair of rockets every 1.5 to 2 s. A rocket shows its warning just inside
// the edge for 2 s, then flies across its lane one unit every rocketSpeed / rocketSpeedDiv
// seconds and is taken away past the far edge. Both speed up as the controller says
// (ChangeOverTime), down to a floor.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/levels/21_space_kill/level_21_spawn_ob.hpp"

namespace fo::game {

class Level_21;

class Level_21_SpawnController : public Component {
public:
    static constexpr int kRows = 5;

    Handle<Level_21> level;
    // Where each lane's hurdles go: under its scrolling scenery.
    Handle<GameObject> _redHurdleParent, _blueHurdleParent;
    float spawnTime = 1;
    // The heights things appear at, five to a lane.
    std::vector<Handle<GameObject>> redPositions, bluePositions;
    SpawnObTemplate rocketTemplate;
    float rocketSpeed = 1;
    float minRocketTime = 1.5f, maxRocketTime = 2;
    std::vector<SpawnObTemplate> _hurdles;
    bool canGenerate = true;
    float rocketSpeedDiv = 10;

    // Spawning on: a hurdle pair at once and the first rockets 3.5 s later. Off: nothing more
    // comes.
    void SetEnable(bool on);
    void ChangeOverTime(float change);
    void SpawnHurdle();
    // At a random row of its lane, just beyond the near edge or just inside it.
    void SetPositionAndRotation(Level_21_SpawnOb& ob, bool isRed, bool startOutofScreen);
    void SpawnRocket();
    void Spawn_Rocket(bool isRed);

    // Every rocket in flight stops where it is.
    void StopRockets();
    // Nothing in the lanes, nothing coming, and the pace back to the scene's, for a new match.
    void Clear();
    // The hurdle groups and rockets present now (not yet taken away). Rockets are children of
    // the spawner's own object; hurdles ride in their lane's holder.
    std::vector<Level_21_SpawnOb*> spawned() const;
    std::vector<Level_21_SpawnOb*> rockets() const;

    // Hurdle pairs and rockets sent this match.
    int hurdlePairs = 0;
    int rocketsSent = 0;

    void awake() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_21_SpawnController"; }

private:
    bool over() const;
    GameObject* edge(bool isRed, bool nearEdge) const;
    void collect(const Handle<GameObject>& parent, std::vector<Level_21_SpawnOb*>& out) const;
    void LaunchRocket(Level_21_SpawnOb& rocket, bool isRed);
    void RocketStep(Level_21_SpawnOb& rocket);

    // The scene's pace, restored for each match.
    float sceneSpawnTime_ = 1, sceneRocketSpeedDiv_ = 10;
};

}  // namespace fo::game
