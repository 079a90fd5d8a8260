/*
 * Feeds balls into the arena from a single routine: after the countdown it drops the opening
 * pairs, then works off the two debt counters until the match is over. Dragons raise those
 * counters through Owe. Both phases end in SpawnBall, which picks the side, makes the ball there
 * and then asks the level to test for a win.
 */
#include "game/levels/31_happy_dragons/level_31_ball_spawner.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "game/levels/31_happy_dragons/dragon_rules.hpp"
#include "game/levels/31_happy_dragons/level_31.hpp"
#include "game/levels/31_happy_dragons/level_31_ball.hpp"

namespace fo::game {

using namespace dragons;

void Level_31_BallSpawner::StartSpawning(float wait) { startRoutine(spawn(wait)); }

Routine Level_31_BallSpawner::spawn(float wait) {
    co_await fo::wait(wait);
    for (int i = 0; i < kOpeningPairs; ++i) {
        SpawnRedBall();
        co_await fo::wait(kSpawnGap);
        SpawnBlueBall();
        co_await fo::wait(kSpawnGap);
    }
    co_await RegularSpawn();
}

Routine Level_31_BallSpawner::RegularSpawn() {
    while (!over()) {
        co_await fo::wait(kSpawnGap);
        // One ball per colour is paid back in a pass, so with three reds and no blue owed the reds
        // come in over three passes, two gaps apart.
        if (redToSpawn > 0) {
            --redToSpawn;
            SpawnRedBall();
        }
        co_await fo::wait(kSpawnGap);
        if (blueToSpawn > 0) {
            --blueToSpawn;
            SpawnBlueBall();
        }
    }
}

bool Level_31_BallSpawner::over() const {
    const Level_31* l = level.get();
    return !l || l->currentState == GameState::GameOver;
}

void Level_31_BallSpawner::SpawnBall(bool red) {
    Level_31* l = level.get();
    if (over()) return;
    const BallTemplate& make = red ? redBallTemplate : blueBallTemplate;
    // The side follows the running count, not the colour: the first red (a = 0) comes in left and
    // the first blue (a = 1) right, but a lone blue owed at a = 14 comes in left.
    GameObject* at = (a % 2 == 0 ? leftParent : rightParent).get();
    if (!make || !at) {
        log().debug("Level_31_BallSpawner: no ball template or spawn point; nothing spawned");
        return;
    }
    Level_31_Ball& ball = make(*at);
    ball.transform().localPosition = {};
    ball.transform().localRotation = Quat{};
    ++a;
    l->CheckWinCondition();
}

void Level_31_BallSpawner::Clear() {
    for (Level_31_Ball* b : balls()) scene().destroy(b->gameObject());
    redToSpawn = blueToSpawn = 0;
    // Starting again from zero puts the next opening's first red back on the left.
    a = 0;
}

std::vector<Level_31_Ball*> Level_31_BallSpawner::balls() const {
    std::vector<Level_31_Ball*> out;
    for (const Handle<GameObject>& h : {leftParent, rightParent}) {
        GameObject* g = h.get();
        if (!g) continue;
        std::vector<Level_31_Ball*> some;
        g->getComponentsInChildren<Level_31_Ball>(some, true);
        for (Level_31_Ball* b : some)
            if (!b->gameObject().isDestroyed()) out.push_back(b);
    }
    return out;
}

void Level_31_BallSpawner::inspect(Inspector& out) const {
    out.field("redToSpawn", redToSpawn).field("blueToSpawn", blueToSpawn).field("a", a);
}

}  // namespace fo::game
