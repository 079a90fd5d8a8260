#include "game/levels/22_deffend_the_earth/level_22_hand.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/levels/22_deffend_the_earth/level_22.hpp"

namespace fo::game {

void Level_22_Hand::Init() {
    missleBlockCount = 0;
    rotationChange = 0;
    canMove = true;
    keys_.forget();
}

void Level_22_Hand::ResetHand() {
    missleBlockCount = 0;
    rotationChange = 0;
    canMove = false;
    setRotation(startRotation);
    keys_.forget();
}

void Level_22_Hand::SetEnable(bool on) {
    for (const Handle<TurnButton>& b : {leftTrigger, rightTrigger})
        if (TurnButton* t = b.get()) t->gameObject().setActive(on);
}

float Level_22_Hand::rotation() const { return transform().localRotationZ(); }

void Level_22_Hand::setRotation(float degrees) {
    // The kinematic body follows its transform at the next step.
    transform().setLocalRotationZ(degrees);
}

// Red's counter-clockwise button is at its bottom left; blue's set is turned half a turn,
// so its counter-clockwise one is at the screen's top right, blue's own left.
TurnButton* Level_22_Hand::screenLeft() const { return (isRedHand ? leftTrigger : rightTrigger).get(); }
TurnButton* Level_22_Hand::screenRight() const { return (isRedHand ? rightTrigger : leftTrigger).get(); }

void Level_22_Hand::update() {
    keys_.setRed(isRedHand);
    // Asked every frame, so a key held through the countdown stays spent.
    const bool keyLeft = keys_.held(runtime(), SideControl::Left);
    const bool keyRight = keys_.held(runtime(), SideControl::Right);
    rotationChange = 0;
    Level_22* l = level.get();
    if (!l || !canMove || !l->playing() || !inputGateOpen(runtime())) return;
    if (!isRedHand && l->playsComputer()) return;
    const TurnButton* ccw = leftTrigger.get();
    const TurnButton* cw = rightTrigger.get();
    const bool onScreenLeft = keyLeft || (screenLeft() && screenLeft()->held());
    const bool onScreenRight = keyRight || (screenRight() && screenRight()->held());
    const bool turnCcw = (screenLeft() == ccw && onScreenLeft) || (screenRight() == ccw && onScreenRight);
    const bool turnCw = (screenLeft() == cw && onScreenLeft) || (screenRight() == cw && onScreenRight);
    if (turnCcw == turnCw) return;
    rotationChange = turnCcw ? rotationSpeed : -rotationSpeed;
    setRotation(rotation() + rotationChange);
}

void Level_22_Hand::onTriggerEnter2D(Collider2D& other) {
    if (other.gameObject().tag != "Missile") return;
    if (Level_22* l = level.get()) l->MissileBlocked(*this, other);
}

void Level_22_Hand::inspect(Inspector& out) const {
    out.field("isRedHand", isRedHand)
        .field("canMove", canMove)
        .field("missleBlockCount", missleBlockCount)
        .field("rotation", rotation())
        .field("rotationChange", rotationChange);
}

}  // namespace fo::game
