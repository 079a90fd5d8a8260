/*
 * Puts the computer's car out of the match when it enters the water, provided the match is still
 * running and takeWater agrees.
 */
#include "game/levels/08_traffic_jam/leve_08_water.hpp"

#include "engine/core/game_object.hpp"
#include "game/levels/08_traffic_jam/car_parts.hpp"
#include "game/levels/08_traffic_jam/level_08.hpp"

namespace fo::game {

void Leve_08_Water::onTriggerEnter2D(Collider2D& other) {
    Level_08* g = _script.get();
    // A player's blue car is its own handler's.
    if (!g || !g->playerVSAi || g->currentState == GameState::GameOver) return;
    GameObject& car = other.gameObject();
    if (car.tag != car_parts::kBlueCarTag) return;
    Level_08_Ai_new* ai = g->aiController.get();
    if (!ai || !ai->takeWater()) return;
    g->PlayClip(g->waterSplash);
    // Must precede CheckWinCondition, which reads this value through blueHealth to decide the
    // match.
    ai->health = 0;
    g->CheckWinCondition();
    car_parts::sink(car, !(car.transform().position().y > kSinkUpAbove));
}

}  // namespace fo::game
