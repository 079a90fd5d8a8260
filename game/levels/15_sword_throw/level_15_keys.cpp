#include "game/levels/15_sword_throw/level_15_keys.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/time.hpp"
#include "game/levels/15_sword_throw/level_15.hpp"
#include "game/levels/15_sword_throw/sword.hpp"

namespace fo::game {

namespace {
// The marker stands this far out from the sword's pommel, past its point.
constexpr float kMarkerOut = 5.2f;
}  // namespace

Vec2 Level_15_Keys::aimDirection(bool red) const {
    const float a = aim(red) * kDeg2Rad;
    return {-std::sin(a), red ? std::cos(a) : -std::cos(a)};
}

void Level_15_Keys::update() {
    Runtime& rt = runtime();
    // Both asked every frame, so a key held through a decided match counts only once
    // pressed again.
    red_.keys.direction(rt);
    blue_.keys.direction(rt);
    Level_15* l = level.get();
    if (!l || !l->playing() || l->isWinnerDecided) {
        for (Side* s : {&red_, &blue_}) {
            s->holding = {};
            showAim(*s, s == &red_, nullptr);
        }
        return;
    }
    if (generation_ != l->matchGeneration()) {
        // A new match: straight aim, and nothing held from the last one counts.
        generation_ = l->matchGeneration();
        for (Side* s : {&red_, &blue_}) {
            s->aim = 0;
            s->aiming = false;
            s->holding = {};
            s->keys.forget();
        }
    }
    play(red_, true);
    if (l->playerVSAi) {
        letGo(blue_);
        showAim(blue_, false, nullptr);
    } else {
        play(blue_, false);
    }
}

void Level_15_Keys::play(Side& s, bool red) {
    Runtime& rt = runtime();
    Level_15* l = level.get();
    const float dt = time().deltaTime;
    const Vec2 way = s.keys.direction(rt);
    if (std::fabs(way.x) >= SideKeys::kStickDeadZone) {
        s.aiming = true;
        // Left on the screen leans the tip left, for both sides.
        s.aim = std::clamp(s.aim - way.x * kTurnSpeed * dt, -kMaxAim, kMaxAim);
    }
    Sword* held = s.holding.get();
    // Thrown, broken or taken by a finger meanwhile: no longer the keys'.
    if (held && (held->isMove || held->broken() || !held->isSwiping || held->touchId != Sword::kKeysFinger)) {
        s.holding = {};
        held = nullptr;
    }
    if (!held && s.keys.pressed(rt, SideControl::Button)) {
        Sword* waiting = l->waitingSword(red);
        if (waiting && waiting->Grab(waiting->transform().position2D(), Sword::kKeysFinger)) {
            held = waiting;
            s.holding = Handle<Sword>(waiting);
            s.drawn = 0;
            s.aiming = true;
        }
    }
    if (held) {
        if (s.keys.held(rt, SideControl::Button)) {
            // Drawn back toward the side's own edge while the button stays down.
            s.drawn = std::min(kDrawReach, s.drawn + kDrawSpeed * dt);
            held->DragTo(held->startPos + Vec2{0, red ? -s.drawn : s.drawn});
            held->Tilt(Sword::angleFor(red, aimDirection(red)));
        } else if (s.keys.released(rt, SideControl::Button)) {
            held->Release(held->startPos + aimDirection(red));
            s.holding = {};
            held = nullptr;
        } else {
            // The gate closed under the press: let go without a throw.
            held->Cancel();
            s.holding = {};
            held = nullptr;
        }
    }
    showAim(s, red, held ? held : l->waitingSword(red));
}

void Level_15_Keys::letGo(Side& s) {
    if (Sword* held = s.holding.get()) held->Cancel();
    s.holding = {};
}

void Level_15_Keys::showAim(Side& s, bool red, const Sword* sword) {
    GameObject* marker = (red ? redAim : blueAim).get();
    if (!marker) return;
    const bool shown = s.aiming && sword;
    if (shown) {
        const Vec2 dir = aimDirection(red);
        marker->transform().setPosition(Vec3{sword->transform().position2D() + dir * kMarkerOut, 0});
        marker->transform().setRotationZ(std::atan2(dir.y, dir.x) * kRad2Deg - 90);
    }
    if (marker->activeSelf() != shown) marker->setActive(shown);
}

void Level_15_Keys::inspect(Inspector& out) const {
    out.field("redAim", red_.aim)
        .field("blueAim", blue_.aim)
        .field("redHolds", bool(red_.holding.get()))
        .field("blueHolds", bool(blue_.holding.get()));
}

}  // namespace fo::game
