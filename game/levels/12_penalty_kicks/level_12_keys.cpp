/*
 * Turns both sides' held and pressed keys into the same calls on the level that swipes make. Each
 * frame update works out who shoots and who keeps, skips the computer's side, and hands the rest
 * to shoot and keep with a sign that maps screen left and right to world x. aimIndex outlives a
 * kick, so the next shooter starts from the last aim point.
 */
#include "game/levels/12_penalty_kicks/level_12_keys.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "game/levels/12_penalty_kicks/level_12.hpp"
#include "game/levels/12_penalty_kicks/level_12_swipe.hpp"

namespace fo::game {

void Level_12_Keys::update() {
    Level_12* g = level.get();
    Level_12_Swipe* s = _Swipe.get();
    // Both asked every frame, so a key held through a kick or a decided match counts only
    // once pressed again.
    red_.direction(runtime());
    blue_.direction(runtime());
    if (!g || !s || g->currentState == GameState::GameOver || g->matchDecided()) {
        showAim(false);
        return;
    }
    // Red's turn is seen the right way round, blue's turned: screen right is world left.
    const bool redShoots = g->redShoots();
    const float toWorld = redShoots ? 1.0f : -1.0f;
    SideKeys& shooter = redShoots ? red_ : blue_;
    SideKeys& keeper = redShoots ? blue_ : red_;
    const bool shooterIsComputer = !redShoots && g->playsComputer();
    const bool keeperIsComputer = redShoots && g->playsComputer();
    // The marker is hidden while a kick is under way or the computer shoots.
    if (!shooterIsComputer && !g->isFootBallShoot) shoot(shooter, toWorld);
    else showAim(false);
    if (!keeperIsComputer) keep(keeper, toWorld);
}

void Level_12_Keys::shoot(SideKeys& keys, float toWorld) {
    Level_12_Swipe* s = _Swipe.get();
    Runtime& rt = runtime();
    const bool left = keys.pressed(rt, SideControl::Left), right = keys.pressed(rt, SideControl::Right);
    if (left || right || keys.held(rt, SideControl::Button)) aiming_ = true;
    if (left || right) {
        // The next aim point along the player's own left or right.
        const float from = s->arrayGoal.empty() ? 0 : s->arrayGoal[size_t(std::clamp(aimIndex, 0, int(s->arrayGoal.size()) - 1))];
        const float way = (right ? 1.0f : -1.0f) * toWorld;
        // Picks the closest point strictly further along the chosen way; the 0.01 margin skips the
        // present point. From x 0 with points at -2, 1 and 3 and way +1, it takes 1. At the
        // outermost point nothing qualifies and the aim stays.
        int best = -1;
        for (int i = 0; i < int(s->arrayGoal.size()); ++i) {
            const float d = (s->arrayGoal[size_t(i)] - from) * way;
            if (d > 0.01f && (best < 0 || d < (s->arrayGoal[size_t(best)] - from) * way)) best = i;
        }
        if (best >= 0) aimIndex = best;
    }
    showAim(aiming_);
    // The kick comes on release, so the aim can still change while the button is held.
    if (keys.released(rt, SideControl::Button)) {
        if (auto aim = s->aimPoint(aimIndex)) level.get()->TriggerClicked(*aim);
        aiming_ = false;
        showAim(false);
    }
}

void Level_12_Keys::keep(SideKeys& keys, float toWorld) {
    Level_12* g = level.get();
    Level_12_Swipe* s = _Swipe.get();
    Runtime& rt = runtime();
    // Only the press itself counts, so the direction must already be held when the button goes
    // down.
    if (!keys.pressed(rt, SideControl::Button)) return;
    const float lean = keys.direction(rt).x * toWorld;
    if (std::abs(lean) < SideKeys::kStickDeadZone) return;
    // The dive on that side of the keeper's middle.
    const float x = g->goalKeeperDefaultPos.x + (lean > 0 ? 1.0f : -1.0f) * 100.0f;
    // The point lies 100 units to one side, so only the sign of the lean picks the dive, not its
    // strength. On blue's turn red keeps, and a lean to screen right gives a negative x.
    if (auto dive = s->GetGoalKeeperPosition({x, 0})) g->TriggerClickedForGoalKeeper(*dive);
}

void Level_12_Keys::showAim(bool shown) {
    GameObject* m = aimMarker.get();
    Level_12_Swipe* s = _Swipe.get();
    if (!m || !s) return;
    // The marker is moved before it is switched on, so it does not appear at its old place first.
    if (shown)
        if (auto aim = s->aimPoint(aimIndex)) m->transform().setPosition(aim->position);
    if (m->activeSelf() != shown) m->setActive(shown);
}

void Level_12_Keys::inspect(Inspector& out) const { out.field("aimIndex", aimIndex).field("aiming", aiming_); }

}  // namespace fo::game
