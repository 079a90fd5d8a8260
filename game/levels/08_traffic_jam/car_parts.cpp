/*
 * Reaches a car's exhaust and damage overlay by child position, 0 and 1, so whatever assembles a
 * car must add them in that order. Lookups tolerate a missing part, and sinking hands the car over
 * from physics to a tween.
 */
#include "game/levels/08_traffic_jam/car_parts.hpp"

#include <vector>

#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/tween/tweens.hpp"
#include "game/levels/08_traffic_jam/car_looks.hpp"

namespace fo::game::car_parts {

ParticleSystem* exhaust(GameObject& car) {
    GameObject* first = car.child(0);
    return first ? first->getComponent<ParticleSystem>() : nullptr;
}

void stopExhaust(GameObject& car) {
    if (ParticleSystem* p = exhaust(car)) p->stop();
}

void showDamage(GameObject& car, float alpha) {
    GameObject* overlay = car.child(1);
    if (!overlay) return;
    std::vector<ShapeRenderer*> marks;
    overlay->getComponentsInChildren<ShapeRenderer>(marks, true);
    // Only alpha changes; each mark keeps its own colour.
    for (ShapeRenderer* m : marks) m->color = m->color.withAlpha(mathf::clamp01(alpha));
}

// Reads the first mark only, which is enough because showDamage gives all marks the same alpha.
float damageShown(GameObject& car) {
    GameObject* overlay = car.child(1);
    ShapeRenderer* mark = overlay ? overlay->getComponentInChildren<ShapeRenderer>(true) : nullptr;
    return mark ? mark->color.a : 0;
}

void playEffect(const Handle<ParticleSystem>& effect) {
    if (ParticleSystem* p = effect.get()) p->play();
}

void stopEffect(const Handle<ParticleSystem>& effect) {
    if (ParticleSystem* p = effect.get()) p->stop();
}

void sink(GameObject& car, bool down) {
    if (Rigidbody2D* rb = car.getComponent<Rigidbody2D>()) {
        rb->setVelocity({0, 0});
        rb->setSimulated(false);
    }
    const Vec2 at = car.transform().position2D();
    ParticleSystem::spawnBurst(car.scene(), at + Vec2{0, down ? -0.8f : 0.8f}, car_looks::waterSplash(),
                               car_looks::kSparkOrder);
    // An absolute target, taken from the position before the tween starts: a car at y = 1.5 going
    // down heads for 0.5. Drop and shrink run in turn, 0.65 s in all.
    const float y = at.y + (down ? -kDropDistance : kDropDistance);
    tween::sequence(car)
        .append(tween::moveY(car, y, kDropTime).setEase(Ease::OutQuad))
        .append(tween::scaleTo(car, 0.0f, kShrinkTime).setEase(Ease::InQuad));
}

}  // namespace fo::game::car_parts
