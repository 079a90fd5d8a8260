/*
 * Carries one ball from drag to landing and shows its part of a winning line. A drop by finger or
 * key goes through DropAt to the controller; FlyTo, Fall and Land then follow, and Land asks the
 * controller for the next ball. The placed, falling and hit flags are set on the way and not
 * cleared here, so a ball falls and lands once.
 */
#include "game/levels/07_four_in_a_row/level_07_ball.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "game/levels/07_four_in_a_row/level_07.hpp"

namespace fo::game {

namespace {
constexpr float kLinePopSeconds = 0.2f;
}

// The computer's turn is not among the accepted states, so a finger or key cannot move its ball.
bool Level_07_Ball::Playable() const {
    const Level_07* g = level.get();
    if (!g || isPlaced || !gameObject().activeInHierarchy()) return false;
    return g->currentState == GameState::Player1Turn || g->currentState == GameState::Player2Turn;
}

void Level_07_Ball::BeginDrag(int pointer, Vec2 world) {
    // One finger drags; any other waits for it to lift.
    if (dragPointer_ != kNoPointer || !Playable()) return;
    dragPointer_ = pointer;
    isDrag = true;
    followFinger(world);
}

void Level_07_Ball::DragTo(int pointer, Vec2 world) {
    if (pointer != dragPointer_ || !isDrag) return;
    if (!Playable()) return;
    followFinger(world);
}

void Level_07_Ball::EndDrag(int pointer, Vec2 world, bool cancelled) {
    if (pointer != dragPointer_) return;
    // Let go before the checks below, so that a cancelled or late lift still frees the ball for
    // another finger and puts out the highlight.
    dragPointer_ = kNoPointer;
    isDrag = false;
    light(-1);
    if (cancelled || !Playable()) return;
    Level_07* g = level.get();
    const int col = g ? g->ColumnAt(world) : -1;
    if (col >= 0) DropAt(col);
}

void Level_07_Ball::followFinger(Vec2 world) {
    Vec3 p = transform().position();
    p.x = std::clamp(world.x, -kDragLimit, kDragLimit);
    p.z = 0;
    transform().setPosition(p);
    Level_07* g = level.get();
    if (const int col = g ? g->ColumnAt(world) : -1; col >= 0) light(col);
}

void Level_07_Ball::light(int col) {
    // Repeated moves within one column stop here, so the dial sounds once per column entered.
    if (col == splash) return;
    Level_07* g = level.get();
    if (!g) return;
    if (splash >= 0) g->SetHighlight(splash, 0);
    splash = col;
    if (col < 0) return;
    g->SetHighlight(col, 1);
    g->PlayDial();
}

bool Level_07_Ball::AimAt(int col) {
    Level_07* g = level.get();
    if (!g || !Playable() || col < 0 || col >= FourBoard::kCols) return false;
    Vec3 p = transform().position();
    p.x = g->ColumnX(col);
    transform().setPosition(p);
    light(col);
    return true;
}

void Level_07_Ball::DropAt(int col) {
    Level_07* g = level.get();
    if (!g || !Playable()) return;
    light(-1);
    isDrag = false;
    // If a key drops the ball while a finger still holds it, that finger no longer matches and its
    // lift is ignored.
    dragPointer_ = kNoPointer;
    isPlaced = true;
    g->CellClicked(col, g->ColumnX(col));
}

void Level_07_Ball::FlyTo(float x, std::function<void()> onArrive) {
    isPlaced = true;
    // The speed is fixed, so the time follows the distance: from x 0 to 3.225 takes about 0.32 s.
    const float distance = std::fabs(x - transform().position().x);
    auto arrive = [this, onArrive = std::move(onArrive)] {
        Fall();
        if (onArrive) onArrive();
    };
    if (distance < 1e-4f) {
        arrive();
        return;
    }
    tween::moveX(gameObject(), x, distance / kFlySpeed).setEase(Ease::Linear).onComplete(arrive);
}

void Level_07_Ball::Fall() {
    if (falling_) return;
    falling_ = true;
    if (Rigidbody2D* rb = body.get()) {
        rb->setBodyType(BodyType2D::Dynamic);
        rb->setVelocity({0, 0});
        rb->wakeUp();
    }
    // The turn is handed on from Land, so a ball that touched nothing would otherwise hold up the
    // match.
    invoke("LandingFallback", kLandingFallback, [this] {
        if (isHit) return;
        log().debug("Level_07_Ball: no contact " + std::to_string(kLandingFallback) + " s after the drop; landed");
        Land();
    });
}

void Level_07_Ball::onCollisionEnter2D(const Collision2D&) {
    // Contacts before the fall do not count; later ones, as when another ball drops on top, end at
    // the isHit test in Land.
    if (falling_) Land();
}

void Level_07_Ball::Land() {
    if (isHit) return;
    isHit = true;
    cancelInvoke("LandingFallback");
    // A ball over a full column counts for nothing: it stays where it first touched, on
    // top of its column, and can roll into no slot the board holds empty.
    if (row_col.row < 0)
        if (Rigidbody2D* rb = body.get()) rb->setBodyType(BodyType2D::Static);
    if (ParticleSystem* p = hitParticles.get()) p->play();
    if (Level_07* g = level.get()) {
        g->PlayPop();
        g->NextBall();
    }
}

void Level_07_Ball::ShowLine(int kind) {
    if (kind < 0 || kind >= int(lines.size())) return;
    GameObject* l = lines[size_t(kind)].get();
    if (!l) return;
    l->setActive(true);
    // The picture is turned to its axis, so scaling its local x makes it grow along the line, from
    // a fifth to full length.
    l->transform().localScale = {0.2f, 1, 1};
    tween::scaleX(*l, 1.0f, kLinePopSeconds).setEase(Ease::OutCubic);
}

int Level_07_Ball::lineShown() const {
    for (size_t i = 0; i < lines.size(); ++i)
        if (GameObject* l = lines[i].get(); l && l->activeSelf()) return int(i);
    return -1;
}

void Level_07_Ball::inspect(Inspector& out) const {
    out.field("isPlaced", isPlaced)
        .field("row", row_col.row)
        .field("col", row_col.col)
        .field("isDrag", isDrag)
        .field("isHit", isHit)
        .field("lineShown", lineShown());
}

}  // namespace fo::game
