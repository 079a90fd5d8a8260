/*
 * Keeps one card's two looks, its collider and the finger that turned it up. A press asks the
 * controller first, and only an accepted one records the finger, which is held until its release
 * arrives or update finds it gone.
 */
#include "game/levels/24_card_pairs/level_24_player.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/input/input_system.hpp"
#include "game/levels/24_card_pairs/level_24.hpp"

namespace fo::game {

bool Level24_Player::isUp() const {
    // Reads the face itself, so a card shown by ShowFace in the preview also counts as up although
    // its collider is still on.
    const GameObject* f = face.get();
    return f && f->activeSelf();
}

void Level24_Player::ShowFace(bool up) {
    if (GameObject* f = face.get()) f->setActive(up);
    if (GameObject* b = back.get()) b->setActive(!up);
}

void Level24_Player::TurnUp() {
    ShowFace(true);
    if (BoxCollider2D* c = box.get()) c->setEnabled(false);
}

void Level24_Player::TurnDown() {
    ShowFace(false);
    if (BoxCollider2D* c = box.get()) c->setEnabled(true);
}

void Level24_Player::ReleaseFinger() {
    canTapRed = canTapBlue = false;
    touchId = -1;
}

void Level24_Player::start() {
    // The builder normally sets the controller; the search upward serves a card made without one.
    if (!_script) _script = Handle<Level24>(gameObject().getComponentInParent<Level24>());
    if (!_script) log().debug("Level24_Player: no Level24 above card " + gameObject().path());
}

void Level24_Player::update() {
    if (touchId < 0) return;
    const InputSystem* input = runtime().findSystem<InputSystem>();
    // A pointer that is no longer known counts as lifted, because no release may come for it.
    const PointerState* p = input ? input->pointer(touchId) : nullptr;
    if (!p || p->phase == PointerPhase::Ended) ReleaseFinger();
}

void Level24_Player::onPress(const PointerEventData& e) {
    Level24* g = _script.get();
    if (!g || !g->CardTouched(*this)) return;
    (isRed ? canTapRed : canTapBlue) = true;
    touchId = e.pointerId;
    startPos = e.pressWorldPosition;
}

void Level24_Player::onRelease(const PointerEventData& e) {
    // Another finger's release must not end the hold of the one that turned the card up.
    if (e.pointerId != touchId) return;
    endPos = e.worldPosition;
    ReleaseFinger();
}

void Level24_Player::inspect(Inspector& out) const {
    out.field("cardIDRed", cardIDRed)
        .field("cardIDBlue", cardIDBlue)
        .field("isRed", isRed)
        .field("up", isUp())
        .field("touchId", touchId)
        .field("fingerHeld", fingerHeld());
}

}  // namespace fo::game
