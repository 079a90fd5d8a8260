/*
 * Carries out what the grid's event asks of one tile: it shows the mine and switches the box on,
 * makes the mine pulse, or swaps it for the blast and hides that after a delay. Init must run
 * before the tile can hear the event, and disabling the tile takes it off again.
 */
#include "game/levels/20_mines_are_coming/level_20_tile.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "game/levels/20_mines_are_coming/level_20_grid.hpp"
#include "game/match/ui_manager.hpp"

namespace fo::game {

void Level_20_Tile::Init(Level_20_Grid& grid, int order) {
    m_Grid = Handle<Level_20_Grid>(&grid);
    drawingOrder = order;
    grid.Subscribe(*this);
}

void Level_20_Tile::onDisable() {
    if (Level_20_Grid* g = m_Grid.get()) g->Unsubscribe(*this);
}

void Level_20_Tile::CallBack(int value) {
    switch (value) {
        case kArm: ActivateMine(); break;
        case kExplode: Explode(); break;
        default: AnimateMine(); break;
    }
}

void Level_20_Tile::ActivateMine() {
    setActive(_mine, true);
    if (BoxCollider2D* c = _boxCollider.get()) c->setEnabled(true);
}

void Level_20_Tile::AnimateMine() {
    GameObject* mine = _mine.get();
    if (!mine) return;
    // This puts the scale back to 1 before it is read below, so the pulse grows to 1.15. Read in
    // mid-pulse at 1.1, it would give a target of 1.265.
    stopPulse();
    const Vec3 s = mine->transform().localScale;
    tween::scaleTo(*mine, s * (1 + kPulseGrowth), kPulseTime).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo);
}

void Level_20_Tile::stopPulse() {
    if (GameObject* mine = _mine.get()) {
        tween::killTweensOf(*mine);
        mine->transform().localScale = Vec3{1, 1, 1};
    }
}

void Level_20_Tile::Explode() {
    stopPulse();
    setActive(_mine, false);
    setActive(_explosion, true);
    // A timer left from an earlier explosion would hide this blast too soon. The timer hides the
    // mine as well, so a tile armed again within 0.6 s of exploding would lose its mine picture.
    cancelInvoke("SetEnable");
    invoke("SetEnable", kBlastShown, [this] { SetEnable(); });
}

void Level_20_Tile::SetEnable() {
    setActive(_mine, false);
    setActive(_explosion, false);
}

Vec2 Level_20_Tile::AIPosition() const {
    const BoxCollider2D* c = _boxCollider.get();
    return c ? c->transform().position2D() : transform().position2D();
}

// The box alone decides this, and neither Explode nor SetEnable touches it, so the blast by itself
// does not disarm a tile.
bool Level_20_Tile::armed() const {
    const BoxCollider2D* c = _boxCollider.get();
    return c && c->enabled();
}

bool Level_20_Tile::pulsing() const {
    const GameObject* mine = _mine.get();
    return mine && mine->activeInHierarchy() && tween::isTweening(*mine);
}

bool Level_20_Tile::exploding() const {
    const GameObject* blast = _explosion.get();
    return blast && blast->activeInHierarchy();
}

void Level_20_Tile::inspect(Inspector& out) const {
    out.field("drawingOrder", drawingOrder).field("armed", armed()).field("exploding", exploding());
}

}  // namespace fo::game
