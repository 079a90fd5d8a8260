// Brings the balls in. After the countdown it lets fourteen in, red and blue in turn a tenth
// of a second apart, then pays back every swallowed ball with a new one of its colour: each
// two tenths at most one red and one blue. Spawns alternate between the left and the right
// spawn point, and every spawn is where the match's win is tested.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/core/component.hpp"

namespace fo::game {

class Level_31;
class Level_31_Ball;

// Makes a ball of one colour under a spawn point, where it appears.
using BallTemplate = std::function<Level_31_Ball&(GameObject& spawnPoint)>;

class Level_31_BallSpawner : public Component {
public:
    Handle<Level_31> level;
    BallTemplate redBallTemplate, blueBallTemplate;
    // Replacements owed.
    int redToSpawn = 0, blueToSpawn = 0;
    Handle<GameObject> leftParent, rightParent;
    // Balls spawned so far: even spawns come in on the left, odd ones on the right.
    int a = 0;

    // The opening burst after `wait` seconds, then the replacements.
    void StartSpawning(float wait);
    Routine spawn(float wait);
    Routine RegularSpawn();
    // Nothing once the match is over; else a ball, then the win test.
    void SpawnRedBall() { SpawnBall(true); }
    void SpawnBlueBall() { SpawnBall(false); }
    // One more ball of this colour owed.
    void Owe(bool red) { ++(red ? redToSpawn : blueToSpawn); }

    // The arena empty and nothing owed, for a new match.
    void Clear();
    // The balls in the arena now (swallowed ones on their way out included).
    std::vector<Level_31_Ball*> balls() const;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_31_BallSpawner"; }

private:
    void SpawnBall(bool red);
    bool over() const;
};

}  // namespace fo::game
