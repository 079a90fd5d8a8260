/*
 * Ties a brick to the path graph: start records the node nearest to it, and Destroy plays the
 * break-up and enables that node so paths can lead through the gap. Destroy works once per brick.
 */
#include "game/levels/16_bomb_man/level_16_brick.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "game/levels/16_bomb_man/level_16.hpp"

namespace fo::game {

void Level_16_Brick::start() {
    if (Level_16* g = level.get()) myNode = g->pathFinder.nearestNode(transform().position2D());
}

void Level_16_Brick::Destroy() {
    if (broken_) return;
    broken_ = true;
    Level_16* g = level.get();
    if (g) gameObject().setParent(&g->gameObject());
    if (GameObject* pic = _renderer.get()) pic->setActive(false);
    if (GameObject* debris = brokenBricks.get()) {
        debris->setActive(true);
        // The chips fly out from the middle and fade as they go.
        for (size_t i = 0; i < debris->childCount(); ++i) {
            GameObject* chip = debris->child(i);
            // Targets are local to the debris object: a chip at 0.2 from the middle ends at 0.44.
            // Neighbouring chips spin in opposite directions.
            Vec3 to = chip->transform().localPosition * 2.2f;
            tween::localMoveTo(*chip, to, kDebrisSeconds).setEase(Ease::OutQuad);
            tween::localRotateZ(*chip, 160.0f * (i % 2 ? 1 : -1), kDebrisSeconds, RotateMode::Beyond360);
        }
        // The debris may be gone when the delay ends, so the callback looks it up again through a
        // handle.
        Handle<GameObject> h = debris->handle();
        if (g) g->WaitAndInvoke(kDebrisSeconds, [h] {
            if (GameObject* d = h.get()) d->setActive(false);
        });
    }
    if (!g) return;
    // A brick without a valid node still breaks visibly; the graph is just left unchanged.
    if (!g->pathFinder.contains(myNode)) {
        log().debug("Level_16_Brick: " + gameObject().name + " has no path node to open");
        return;
    }
    g->pathFinder.enableNode(myNode, true);
}

void Level_16_Brick::inspect(Inspector& out) const { out.field("myNode", myNode).field("broken", broken_); }

}  // namespace fo::game
