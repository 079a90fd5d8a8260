#include "game/levels/31_happy_dragons/level_31_ball.hpp"

#include "engine/core/random.hpp"
#include "game/levels/31_happy_dragons/dragon_rules.hpp"

namespace fo::game {

void Level_31_Ball::start() {
    speed = startSpeed;
    // Away from the side it came in on; the slope is more often upward than downward (three
    // of five), and the first leg keeps its length.
    direction.x = transform().position().x < 0 ? 1.0f : -1.0f;
    const int r = random().range(0, 5);
    direction.y = r % 2 == 1 ? random().range(-0.5f, -0.25f) : random().range(0.25f, 0.5f);
    applyVelocity();
}

void Level_31_Ball::fixedUpdate() {
    if (isHit) speed = 0;
    applyVelocity();
}

void Level_31_Ball::applyVelocity() {
    Rigidbody2D* body = rb.get();
    if (!body) return;
    body->setVelocity(isHit ? Vec2{} : direction * speed);
}

void Level_31_Ball::onCollisionEnter2D(const Collision2D& collision) { turnAt(collision); }

// A ball pushed against a wall by another (or turned toward it while touching it) meets no
// new contact there; turning on the stay too keeps it from pressing into the wall for good.
void Level_31_Ball::onCollisionStay2D(const Collision2D& collision) { turnAt(collision); }

void Level_31_Ball::turnAt(const Collision2D& collision) {
    if (isHit || collision.pointCount <= 0) return;
    const Vec2 turned = dragons::turnedAt(direction, collision.points[0].normal);
    if (turned == direction) return;
    direction = turned;
    ++turns;
    applyVelocity();
}

void Level_31_Ball::inspect(Inspector& out) const {
    out.field("isRed", isRed).field("direction", direction).field("speed", speed).field("isHit", isHit);
}

}  // namespace fo::game
