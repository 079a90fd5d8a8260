/*
 * Moves a point over the table by keys or pad and holds at most one line with it. Each update
 * reads the keys, moves the point, then handles press and release in that order. The line reads
 * point() and holding() from here for as long as it lives, so dropping line_ is enough for it to
 * end itself.
 */
#include "game/levels/13_money_grabber/level_13_key_hand.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"
#include "engine/core/time.hpp"
#include "game/levels/13_money_grabber/level_13.hpp"
#include "game/levels/13_money_grabber/level_13_drag_controller.hpp"
#include "game/levels/13_money_grabber/level_13_line.hpp"

namespace fo::game {

namespace {
// The hand stays this far inside the edges of the view.
constexpr float kInside = 0.25f;
}  // namespace

Level_13_Line* Level_13_KeyHand::holding() const {
    Level_13_Line* l = line_.get();
    // A line can end on its own, for example when its piece is gone, so the handle alone does not
    // prove a hold.
    return l && l->_active ? l : nullptr;
}

bool Level_13_KeyHand::plays() const {
    const Level_13* l = level.get();
    return l && l->playing() && (isRed || !l->playsComputer());
}

void Level_13_KeyHand::start() {
    keys_.setRed(isRed);
    Reset();
}

void Level_13_KeyHand::Reset() {
    letGo();
    keys_.forget();
    // Taken from the current view: an aspect of 0.5 and a size of 5 give 2.25 by 4.75.
    if (const Level_13* l = level.get())
        bounds = {l->CurrentAspectRatio() * l->AdjustedSize() - kInside, l->AdjustedSize() - kInside};
    point_ = home;
    show(false);
}

void Level_13_KeyHand::letGo() {
    Level_13_Line* l = line_.get();
    // Forgotten before it is ended, so holding() already answers null while the line closes down.
    line_ = {};
    if (l && l->_active) l->EndDragging();
}

void Level_13_KeyHand::show(bool on) {
    shown_ = on;
    if (GameObject* m = marker.get()) {
        if (m->activeSelf() != on) m->setActive(on);
        if (on) m->transform().setPosition(Vec3{point_, m->transform().position().z});
    }
}

void Level_13_KeyHand::update() {
    Runtime& rt = runtime();
    // Asked every frame, so a key held through the countdown or a decided match counts only
    // once pressed again.
    Vec2 way = keys_.direction(rt);
    const bool pressed = keys_.pressed(rt, SideControl::Button);
    const bool held = keys_.held(rt, SideControl::Button);
    if (!plays()) {
        keys_.forget();
        letGo();
        return;
    }
    // Two directions at once give (1, 1), about 1.41 long, which would move the hand faster on
    // diagonals. Shorter vectors stay as they are, so a half-tilted stick moves it at half speed.
    if (way.length() > 1) way = way.normalized();
    if (way != Vec2{}) {
        point_ += way * (kSpeed * time().deltaTime);
        point_ = {std::clamp(point_.x, -bounds.x, bounds.x), std::clamp(point_.y, -bounds.y, bounds.y)};
    }
    if (pressed) {
        // A new press drops the old line first, even if the new one finds no money.
        letGo();
        if (Level_13_DragController* d = dragController.get())
            if (Level_13_Line* l = d->GrabWithKeys(*this, point_, kReach)) line_ = Handle<Level_13_Line>(l);
    }
    // Comes after the press, so a button pressed and released within one frame does not leave a
    // line held.
    if (line_ && !held) letGo();
    if (way != Vec2{} || pressed || shown_) show(true);
}

void Level_13_KeyHand::inspect(Inspector& out) const {
    out.field("isRed", isRed).field("point", point_).field("shown", shown_).field("holding", holding() != nullptr);
}

}  // namespace fo::game
