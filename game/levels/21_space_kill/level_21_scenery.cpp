#include "game/levels/21_space_kill/level_21_scenery.hpp"

#include <cmath>

namespace fo::game {

void Level_21_Scenery::awake() {
    laidAt_.clear();
    for (const Handle<GameObject>& h : pieces) laidAt_.push_back(h.get() ? h.get()->transform().localPosition : Vec3{});
}

void Level_21_Scenery::ResetPieces() {
    for (size_t i = 0; i < pieces.size() && i < laidAt_.size(); ++i)
        if (GameObject* g = pieces[i].get()) g->transform().localPosition = laidAt_[i];
    lateUpdate();
}

void Level_21_Scenery::lateUpdate() {
    const float whole = period();
    if (whole <= 0) return;
    for (const Handle<GameObject>& h : pieces) {
        GameObject* g = h.get();
        if (!g) continue;
        Vec3 p = g->transform().position();
        // Gone out on the far side by more than its own width: round again by whole patterns
        // (a long frame may have carried it further than one).
        const float beyond = outward * p.x - (halfView + halfPiece);
        if (beyond > 0) {
            p.x -= outward * whole * std::ceil(beyond / whole);
            g->transform().setPosition(p);
        }
        const bool inView = std::fabs(p.x) < halfView + halfPiece;
        if (g->activeSelf() != inView) g->setActive(inView);
    }
}

}  // namespace fo::game
