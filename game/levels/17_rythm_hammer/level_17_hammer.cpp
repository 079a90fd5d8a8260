/*
 * Turns a hammer head's touch on a nail into a hit: it checks the contact, plays the splash at the
 * nail, has the level score it and then drives the nail.
 */
#include "game/levels/17_rythm_hammer/level_17_hammer.hpp"

#include "engine/physics2d/collider2d.hpp"
#include "game/levels/17_rythm_hammer/level_17.hpp"
#include "game/levels/17_rythm_hammer/level_17_nails.hpp"

namespace fo::game {

void Level_17_Hammer::onTriggerEnter2D(Collider2D& other) {
    if (other.gameObject().tag != hammer::kNailTag) return;
    Level_17* g = _script.get();
    Level_17_Nails* nail = other.gameObject().getComponent<Level_17_Nails>();
    // Only the hammerer's hammer drives nails, and only while the match is played.
    if (!g || !nail || !g->inPlay() || !g->IsHammerer(isRed) || nail->atWall) return;
    // Counts accepted contacts, so a nail scores only on the one that brings colId to 1; touching
    // it again changes nothing else.
    if (++nail->colId != 1) return;
    if (ParticleSystem* s = splash.get()) {
        s->transform().setPosition(nail->transform().position());
        s->play();
    }
    ++hits;
    g->NailDriven(isRed);
    nail->Drive();
}

void Level_17_Hammer::inspect(Inspector& out) const { out.field("isRed", isRed).field("hits", hits); }

}  // namespace fo::game
