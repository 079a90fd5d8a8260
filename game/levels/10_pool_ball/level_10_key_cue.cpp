#include "game/levels/10_pool_ball/level_10_key_cue.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/runtime.hpp"
#include "game/levels/10_pool_ball/level_10.hpp"
#include "game/levels/10_pool_ball/level_10_cue_ball.hpp"

namespace fo::game {

namespace {
// Each side first aims at the other end of the table.
float towardsTheOtherEnd(bool red) { return red ? std::numbers::pi_v<float> / 2 : -std::numbers::pi_v<float> / 2; }
}  // namespace

Vec2 Level_10_KeyCue::aim() const { return {std::cos(angle_), std::sin(angle_)}; }

bool Level_10_KeyCue::sideToShoot(bool& red) const {
    const Level_10_CueBall* c = cue.get();
    const Level_10* g = c ? c->level.get() : nullptr;
    if (!g || !c->mayAim() || c->aimingPointer()) return false;
    if (g->currentState == GameState::Player1Turn) red = true;
    else if (g->currentState == GameState::Player2Turn && g->currentPlayer != Player::AI) red = false;
    else return false;
    return true;
}

void Level_10_KeyCue::stop() {
    // Our lines go; a finger that has taken the cue meanwhile keeps its aim.
    Level_10_CueBall* c = cue.get();
    if ((drawing_ || shown_) && c && !c->aimingPointer()) c->CancelAim();
    drawing_ = false;
    shown_ = false;
    pull_ = 0;
}

void Level_10_KeyCue::update() {
    Level_10_CueBall* c = cue.get();
    Level_10* g = c ? c->level.get() : nullptr;
    if (!g) return;
    Runtime& rt = runtime();
    bool red = true;
    const bool shooting = sideToShoot(red);
    SideKeys& keys = red ? redKeys_ : blueKeys_;
    (red ? blueKeys_ : redKeys_).forget();
    if (g->matchGeneration() != generation_ || (shooting && red != lastRed_)) {
        // A new match or a new shooter: the aim starts over towards the other end.
        generation_ = g->matchGeneration();
        lastRed_ = red;
        angle_ = towardsTheOtherEnd(red);
        keys.forget();
        stop();
    }
    if (!shooting) {
        keys.forget();
        stop();
        return;
    }
    const float dt = time().deltaTime;
    const float turn = (keys.held(rt, SideControl::Left) ? 1.0f : 0.0f) - (keys.held(rt, SideControl::Right) ? 1.0f : 0.0f);
    // Blue aims down the screen: its left is the other way round.
    angle_ += turn * (red ? 1.0f : -1.0f) * kTurnSpeed * dt;
    if (turn != 0 || keys.pressed(rt, SideControl::Button)) shown_ = true;
    if (keys.pressed(rt, SideControl::Button)) {
        drawing_ = true;
        pull_ = 0;
    }
    if (drawing_ && keys.released(rt, SideControl::Button)) {
        const Vec2 back = aim() * -pull_;
        drawing_ = false;
        shown_ = false;
        pull_ = 0;
        c->ShootPull(back);
        return;
    }
    if (drawing_ && !keys.held(rt, SideControl::Button)) {
        // The hold ended without a lift of ours (a panel came up): the cue goes down unshot.
        stop();
        return;
    }
    if (drawing_) pull_ = std::min(pull_ + kPullSpeed * dt, std::min(std::fabs(c->maxPower.x), std::fabs(c->maxPower.y)));
    if (shown_) c->ShowPull(aim() * -(drawing_ ? pull_ : kAimPreview));
}

void Level_10_KeyCue::inspect(Inspector& out) const {
    out.field("aim", aim()).field("pull", pull_).field("drawing", drawing_);
}

}  // namespace fo::game
