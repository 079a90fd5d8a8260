/*
 * Moves a needle with a finger or with the side's keys. Both ways in go through StartDragging,
 * which records a grab point and the needle's distance from it; pointer events or readKeys then
 * shift the grab point, and follow eases the needle after it each frame. The level's activeTouches
 * records which finger holds which needle, and the player's isPinUsed tells the candy that the
 * needle may cut, so taking up and putting down must keep both in step.
 */
#include "game/levels/34_dalgona/level_34_pin.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/graphics/camera_component.hpp"
#include "game/levels/34_dalgona/level_34.hpp"

namespace fo::game {

bool Level_34_Pin::outOfPlay() const {
    const Level_34* l = level.get();
    // Blue's needle is also out of play while the computer has it.
    return !l || l->currentState == GameState::GameOver || (!isRed && l->playsComputer());
}

bool Level_34_Pin::canBeTaken() const {
    const Level_34* l = level.get();
    const Level_34_Player* player = myPlayer.get();
    if (!l || !player || outOfPlay() || isBeingDragged) return false;
    // Only in a match under way: the mode chosen and nothing over the play.
    if (!l->matchStarted() || !l->InputAllowed()) return false;
    return !player->isPinUsed && !player->candyCleared && !player->candyFailed;
}

void Level_34_Pin::StartDragging(int finger, Vec2 at) {
    Level_34* l = level.get();
    Level_34_Player* player = myPlayer.get();
    const Camera* cam = Camera::main(scene());
    if (!l || !player || !cam) return;
    // A finger holds one needle at most.
    if (auto held = l->activeTouches.find(finger); held != l->activeTouches.end() && held->second.get() &&
                                                   held->second.get() != this)
        return;
    grabPoint_ = cam->screenToWorld(at);
    // With the needle at (1, 2) and the finger at (1.2, 1.5) the offset is (-0.2, 0.5), so the
    // first target is where the needle already stands and it does not jump.
    offset = transform().position() - Vec3{grabPoint_, 0};
    offset.z = 0;
    touchId = finger;
    isBeingDragged = true;
    player->isPinUsed = true;
    l->activeTouches[finger] = Handle<Level_34_Pin>(this);
}

void Level_34_Pin::StopDragging() {
    if (Level_34* l = level.get()) {
        auto held = l->activeTouches.find(touchId);
        // The entry goes only if it still names this needle.
        if (held != l->activeTouches.end() && held->second.get() == this) l->activeTouches.erase(held);
    }
    // The side's button must be pressed again to take it up once more.
    if (touchId == keysFinger()) keys_.forget();
    // StopDragging is also called on needles nobody drags; the guard leaves isPinUsed alone then.
    if (isBeingDragged)
        if (Level_34_Player* player = myPlayer.get()) player->isPinUsed = false;
    isBeingDragged = false;
    touchId = -1;
}

void Level_34_Pin::onPress(const PointerEventData& e) {
    if (canBeTaken()) StartDragging(e.pointerId, e.screenPosition);
}

void Level_34_Pin::onDragTo(const PointerEventData& e) {
    if (!isBeingDragged || e.pointerId != touchId) return;
    grabPoint_ = e.worldPosition;
}

void Level_34_Pin::onRelease(const PointerEventData& e) {
    if (isBeingDragged && e.pointerId == touchId) StopDragging();
}

void Level_34_Pin::readKeys() {
    Runtime& rt = runtime();
    // Asked every frame, so a button held through the countdown or a break counts only once
    // pressed again.
    const bool pressed = keys_.pressed(rt, SideControl::Button);
    const bool held = keys_.held(rt, SideControl::Button);
    const Vec2 move = keys_.direction(rt);
    if (touchId == keysFinger()) {
        if (!held) {
            StopDragging();
            return;
        }
        grabPoint_ += move * (kKeySpeed * time().deltaTime);
        return;
    }
    // The needle's own place serves as the touch point, so the offset comes out near zero.
    if (pressed && canBeTaken())
        if (const Camera* cam = Camera::main(scene())) StartDragging(keysFinger(), cam->worldToScreen(transform().position2D()));
}

void Level_34_Pin::follow() {
    const Level_34_Player* player = myPlayer.get();
    if (!player || player->candyCleared || player->candyFailed) {
        StopDragging();
        return;
    }
    const Vec2 wanted = grabPoint_ + offset.xy();
    // The limits hold the needle, not the finger.
    const Vec2 target{std::clamp(wanted.x, minPos.x, maxPos.x), std::clamp(wanted.y, minPos.y, maxPos.y)};
    const Vec2 at = transform().position2D();
    // A 0.016 s frame covers 0.16 of the gap; from 0.1 s on the cap lands it on the target instead
    // of past it.
    const float t = std::min(1.0f, kFollow * time().deltaTime);
    transform().setPosition(at + (target - at) * t);
}

void Level_34_Pin::update() {
    keys_.setRed(isRed);
    if (outOfPlay()) {
        if (isBeingDragged) StopDragging();
        return;
    }
    readKeys();
    if (isBeingDragged) follow();
}

void Level_34_Pin::inspect(Inspector& out) const {
    out.field("isRed", isRed).field("isBeingDragged", isBeingDragged).field("touchId", touchId).field("offset", offset);
}

}  // namespace fo::game
