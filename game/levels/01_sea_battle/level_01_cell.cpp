/*
 * Finds out which ships cover a cell and shows the cell's state through its tint and its marks.
 * While ships are placed, CheckStatus and ChangeStatus run the same point test and store its
 * result, differing only in the tint for a single ship. In the fight a press is passed to the
 * level, and the landing later reads the stored isUsed to tell a hit from a miss. ResetCell undoes
 * both phases.
 */
#include "game/levels/01_sea_battle/level_01_cell.hpp"

#include "engine/effects/particle_system.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/tween/tweens.hpp"
#include "game/levels/01_sea_battle/level_01.hpp"
#include "game/levels/01_sea_battle/level_01_item.hpp"
#include "game/match/ui_manager.hpp"

namespace fo::game {

bool Level_01_Cell::lookForShips() {
    // The old result is cleared first, so a cell without a physics world reads as empty and not as
    // it last was.
    isUsed = isOverride = false;
    myItem = {};
    auto* physics = runtime().findSystem<PhysicsWorld2D>();
    if (!physics) return false;
    QueryFilter2D filter;
    filter.layerMask = itemLayer;
    int found = 0;
    for (Collider2D* c : physics->overlapPointAll(transform().position2D(), filter)) {
        Level_01_Item* ship = c->gameObject().getComponent<Level_01_Item>();
        if (!ship) continue;
        // The first ship found becomes myItem. One ship gives isUsed alone, two give isOverride as
        // well, and a layout in that state cannot be saved.
        if (found++ == 0) myItem = Handle<Level_01_Item>(ship);
    }
    isUsed = found > 0;
    isOverride = found > 1;
    return isUsed;
}

void Level_01_Cell::CheckStatus(bool isAi) {
    const bool any = lookForShips();
    // The result is stored but not tinted for the computer, since the colours would give its fleet
    // away.
    if (isAi) return;
    SetTint(!any ? kPlain : isOverride ? kOverlap : kOneShip);
}

void Level_01_Cell::ChangeStatus(bool isAi) {
    const bool any = lookForShips();
    if (isAi) return;
    SetTint(!any ? kPlain : isOverride ? kOverlap : kPlaced);
}

void Level_01_Cell::ChangeForFight() { SetTint(kPlain); }

void Level_01_Cell::SetTint(Color c) {
    tint = c;
    // The colour is worked out from baseColor each time, so repeated tints do not build up.
    if (ShapeRenderer* r = render.get()) r->color = baseColor * c;
}

void Level_01_Cell::ResetCell() {
    isUsed = isOverride = isHit = false;
    myItem = {};
    SetTint(kPlain);
    if (ShapeRenderer* r = render.get()) r->setEnabled(true);
    for (const auto* mark : {&crossHair, &crossImg, &Blacktile, &firePar, &hitPar, &ringPar, &findPar}) {
        if (GameObject* g = mark->get()) {
            // The flames loop without end, so hiding them is not enough; their tween has to be
            // killed as well.
            tween::killTweensOf(*g);
            g->setActive(false);
        }
    }
}

void Level_01_Cell::ShowLanding(bool hit) {
    // The marks take the place of the cell's picture, which stays off until ResetCell turns it on
    // again.
    if (ShapeRenderer* r = render.get()) r->setEnabled(false);
    setActive(crossHair, false);
    setActive(hitPar, true);
    if (GameObject* g = hitPar.get())
        if (auto* p = g->getComponent<ParticleSystem>()) p->play();
    if (GameObject* g = ringPar.get()) {
        // A ring that spreads from the impact and fades.
        g->setActive(true);
        tween::killTweensOf(*g);
        g->transform().localScale = {0.3f, 0.3f, 1};
        tween::scaleTo(*g, 1.4f, 0.45f).setEase(Ease::OutQuad).onComplete([h = g->handle()] { setActive(h, false); });
    }
    if (hit) {
        setActive(Blacktile, true);
        if (GameObject* g = firePar.get()) {
            // The flames flicker as long as the ship is afloat.
            g->setActive(true);
            tween::killTweensOf(*g);
            g->transform().localScale = {1, 1, 1};
            // A loop count of -1 repeats until ShowFound, ResetCell or a new landing kills the
            // tween.
            tween::scaleTo(*g, Vec3{1.12f, 1.3f, 1}, 0.22f).setLoops(-1, LoopType::Yoyo).setEase(Ease::InOutSine);
        }
    } else {
        setActive(crossImg, true);
    }
}

void Level_01_Cell::ShowFound() {
    setActive(Blacktile, false);
    if (GameObject* g = firePar.get()) {
        tween::killTweensOf(*g);
        g->setActive(false);
    }
    setActive(findPar, true);
}

// Every press is passed on; CellTapped decides whether it is a legal shot.
void Level_01_Cell::onPress(const PointerEventData&) {
    if (Level_01* l = level.get()) l->CellTapped(*this);
}

void Level_01_Cell::inspect(Inspector& out) const {
    out.field("column", column)
        .field("row", row)
        .field("isUsed", isUsed)
        .field("isOverride", isOverride)
        .field("isHit", isHit)
        .field("tint", tint);
}

}  // namespace fo::game
