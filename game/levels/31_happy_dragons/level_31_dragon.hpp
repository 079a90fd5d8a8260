// A side's dragon. A bite (its side's button, or the computer's beat) swaps the idle look for
// the open jaws, lunges the dragon out of its nest and back, and breathes a flame halfway.
// From the press until the dragon is back, every frame swallows each ball that comes within
// reach of the mouth: one of the dragon's colour is worth two points to its side, one of the
// other colour costs one. A swallowed ball flies into the mouth and is gone; a "+2" or "-1"
// drifts from where it was toward the dragon; the spawner owes a new ball of its colour.
// Once the match is over a bite still plays out, but swallows nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/effects/particle_system.hpp"
#include "game/levels/31_happy_dragons/level_31_ball.hpp"

namespace fo::game {

class Level_31;

// Makes a "+2" or "-1" under the dragon's holder; the dragon places it.
using PopupTemplate = std::function<GameObject&(GameObject& holder)>;

class Level_31_Dragon : public Component {
public:
    bool isRed = true;
    Handle<Level_31> level;
    // The balls' layer, as a mask: what a bite looks for.
    uint32_t triggerLayer = 0;
    Handle<GameObject> idleDragon, attackDragon;
    // The mouth, a child of the dragon: where reach is measured from and balls fly to.
    Handle<GameObject> _eatColliderPos;
    bool isAttack = false;
    // Where the dragon rests in its holder; a lunge goes to the holder's line (local y 0).
    Vec3 localPos;
    Handle<ParticleSystem> myHitParticles;
    PopupTemplate plus_2, minus_1;
    float reach = 1.6f;

    // Bites started and balls swallowed this match, for the dump and tests.
    int bites = 0;
    int swallowed = 0;

    // The bite; ignored (false) while one is running.
    bool JumpAndAttack();
    // The flame and the bite's sound.
    void VFX();
    // Back at rest in the idle look with no bite running, nothing of a bite pending and no
    // pop-up left, for a new match.
    void Rest();

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_31_Dragon"; }

private:
    // Every ball within reach of the mouth now.
    void SwallowInReach();
    void Swallow(Level_31_Ball& ball, Collider2D& collider);
    void ShowPopup(bool own, Vec2 at);
    void showLook(bool attacking);
    void endBite();
    Vec2 mouth() const;
};

}  // namespace fo::game
