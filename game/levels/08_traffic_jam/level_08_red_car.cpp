/*
 * Handles red's crash and water locks and the ram between the two cars. A ram sets the level's
 * isColided, which stops both player cars stepping from input, pushes the bodies apart with
 * impulses, and leaves ramOver to stop them and clear the flag.
 */
#include "game/levels/08_traffic_jam/level_08_red_car.hpp"

#include "engine/core/game_object.hpp"
#include "game/levels/08_traffic_jam/drive_rules.hpp"
#include "game/levels/08_traffic_jam/level_08.hpp"

namespace fo::game {

void Level_08_RedCar::onTrafficCrash() {
    // With a lock of one second, hits at 0, 0.4 and 1.2 s count the first and the third; the
    // second only raises colCar.
    const bool counted = colCar == 0;
    ++colCar;
    if (!counted) return;
    invoke("resetColider", kCrashLock, [this] { resetColider(); });
    countCrash();
}

void Level_08_RedCar::resetColider() { colCar = 0; }

bool Level_08_RedCar::firstWaterEntry() {
    if (col != 0) return false;
    col = 1;
    return true;
}

void Level_08_RedCar::onOtherCar(const Collision2D& collision) {
    Level_08* g = game();
    if (!g) return;
    g->PlayClip(g->carCrash);
    g->isColided = true;
    Rigidbody2D* mine = rb.get();
    Rigidbody2D* theirs = collision.rigidbody;
    const Vec2 redAt = transform().position2D();
    const Vec2 blueAt = collision.gameObject->transform().position2D();
    // Red gets the impulse along n and blue the same against it. Every contact point pushes once,
    // so two points give each car 70 in all.
    auto push = [&](Vec2 normal) {
        const Vec2 n = drive_rules::apartNormal(normal, redAt, blueAt);
        if (theirs) theirs->addForce(n * -kRamImpulse, ForceMode2D::Impulse);
        if (mine) mine->addForce(n * kRamImpulse, ForceMode2D::Impulse);
    };
    for (const ContactPoint2D& p : collision.contacts()) push(p.normal);
    // Without contact points the loop pushes nothing, so the collision's own normal supplies the
    // one push.
    if (collision.pointCount == 0) push(collision.normal);
    // A second ram inside the lock starts it again.
    cancelInvoke("ramOver");
    invoke("ramOver", kRamLock, [this] { ramOver(); });
}

void Level_08_RedCar::ramOver() {
    // Both velocities are zeroed before isColided is cleared, so no leftover push mixes with
    // steering.
    if (Rigidbody2D* mine = rb.get()) mine->setVelocity({0, 0});
    if (Level_08* g = game()) {
        // The blue car stops too, rather than sliding off its way with the push.
        if (GameObject* blue = g->BlueCar.get())
            if (Rigidbody2D* theirs = blue->getComponent<Rigidbody2D>()) theirs->setVelocity({0, 0});
        g->isColided = false;
    }
}

void Level_08_RedCar::inspect(Inspector& out) const {
    Level_08_Car::inspect(out);
    out.field("colCar", colCar).field("col", col);
}

}  // namespace fo::game
