/*
 * Keeps a nail's state and its two looks in step, and passes wall contacts and the phase change to
 * the game controller, which decides what follows.
 */
#include "game/levels/17_rythm_hammer/level_17_nails.hpp"

#include "engine/physics2d/collider2d.hpp"
#include "game/levels/17_rythm_hammer/level_17.hpp"
#include "game/match/ui_manager.hpp"

namespace fo::game {

void Level_17_Nails::Drive() {
    isNailed = true;
    setActive(standing, false);
    setActive(driven, true);
}

void Level_17_Nails::Hide() {
    // isNailed stays as it was: hiding a missed nail does not make it a driven one.
    setActive(standing, false);
    setActive(driven, false);
}

void Level_17_Nails::onTriggerEnter2D(Collider2D& other) {
    // Hammer heads are triggers too; without the tag test a stroke would count as reaching the
    // wall.
    if (other.gameObject().tag != hammer::kWallTag) return;
    if (Level_17* g = _script.get()) g->NailAtWall(*this);
}

void Level_17_Nails::ChangeTurn() {
    if (Level_17* g = _script.get()) g->ChangeTurn(phase);
}

void Level_17_Nails::_ResetCustom() {
    if (Level_17* g = _script.get()) g->HandOverAfterLastNail();
}

void Level_17_Nails::inspect(Inspector& out) const {
    out.field("id", id).field("colId", colId).field("isNailed", isNailed).field("isRed", isRed).field("phase", phase);
}

}  // namespace fo::game
