/*
 * Runs the turn plate as one tween sequence on its RectTransform: it grows, holds, shrinks and is
 * then switched off, so the plate's active flag alone tells whether it shows.
 */
#include "game/levels/32_bowling/level_32_turn_banner.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace fo::game {

void Level_32_TurnBanner::Play(bool redNext) {
    GameObject* g = plate.get();
    auto* r = g ? g->getComponent<RectTransform>() : nullptr;
    if (!r) return;
    // A sequence left from an earlier Play would keep writing the scale and could switch the plate
    // off during this one.
    tween::killTweensOf(*r);
    g->setActive(true);
    r->rotation = redNext ? 0.0f : 180.0f;
    r->scale = {0.2f, 0.2f};
    if (auto* face = g->getComponent<Image>()) face->color = redNext ? redColor : blueColor;
    if (Label* l = caption.get()) l->text = redNext ? "RED TO BOWL" : "BLUE TO BOWL";
    auto get = [r] { return r->scale; };
    auto set = [r](Vec2 s) { r->scale = s; };
    // Held as a handle so the callback can find the plate gone.
    Handle<GameObject> self = plate;
    // In all 0.22 + 0.55 + 0.22 = 0.99 seconds.
    tween::sequence(*r)
        .append(tween::to<Vec2>(*r, get, set, Vec2{1, 1}, kIn).setEase(Ease::OutBack))
        .appendInterval(kHold)
        .append(tween::to<Vec2>(*r, get, set, Vec2{0.2f, 0.2f}, kOut).setEase(Ease::InQuad))
        .onComplete([self] {
            if (GameObject* p = self.get()) p->setActive(false);
        });
}

void Level_32_TurnBanner::Hide() {
    GameObject* g = plate.get();
    if (!g) return;
    if (auto* r = g->getComponent<RectTransform>()) tween::killTweensOf(*r);
    g->setActive(false);
}

bool Level_32_TurnBanner::showing() const {
    const GameObject* g = plate.get();
    return g && g->activeSelf();
}

}  // namespace fo::game
