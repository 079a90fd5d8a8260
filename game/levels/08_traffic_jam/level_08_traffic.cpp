/*
 * Turns a contact on a traffic car into damage to the computer's car: guards first, then health
 * and effects, and last the win check, which must see the lowered health.
 */
#include "game/levels/08_traffic_jam/level_08_traffic.hpp"

#include "engine/core/game_object.hpp"
#include "game/levels/08_traffic_jam/car_parts.hpp"
#include "game/levels/08_traffic_jam/drive_rules.hpp"
#include "game/levels/08_traffic_jam/level_08.hpp"

namespace fo::game {

void Level_08_Traffic::onCollisionEnter2D(const Collision2D& collision) {
    Level_08* g = _script.get();
    if (!g || !g->playerVSAi || g->currentState == GameState::GameOver) return;
    if (!collision.gameObject || collision.gameObject->tag != car_parts::kBlueCarTag) return;
    Level_08_Ai_new* ai = g->aiController.get();
    if (!ai) return;
    g->PlayClip(g->carCrash);
    // Floored at zero: from 40, two crashes leave 15 and then 0, not -10.
    ai->health = drive_rules::hurt(ai->health, Level_08_Car::kCrashDamage);
    car_parts::playEffect(ai->colParticle);
    if (drive_rules::isOut(ai->health)) {
        g->PlayClip(g->carDestroy);
        g->stopAi = true;
        // Ends the crash effect begun just above, so the destruction effect plays without it.
        car_parts::stopEffect(ai->colParticle);
        car_parts::playEffect(ai->carDestroyParticle);
    }
    // Adds up over crashes: 0.25 shows after one, 0.5 after two.
    ai->alph += car_parts::kDamageStep;
    car_parts::showDamage(*collision.gameObject, ai->alph);
    g->CheckWinCondition();
}

}  // namespace fo::game
