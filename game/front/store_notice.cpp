/*
 * Shows a message left in Services in a box for a limited time. update has two paths: with a
 * message waiting it fills and opens the box, otherwise it counts how long an open box has been up
 * and closes it.
 */
#include "game/front/store_notice.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/harness/services.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/base/ui_style.hpp"

namespace fo::game {

// A message that is already waiting is shown at the start, not an update later.
void StoreNotice::start() { update(); }

void StoreNotice::update() {
    Services* services = runtime().findSystem<Services>();
    if (!services) return;
    if (!services->storeNotice.empty()) {
        // Taken, so it is said once however often the home screen comes back.
        if (Label* l = text.get()) l->text = services->storeNotice;
        services->storeNotice.clear();
        // A message that arrives while the box is open replaces the old text and gets the full ten
        // seconds of its own.
        shownFor_ = 0;
        if (GameObject* b = box.get()) b->setActive(true);
        return;
    }
    GameObject* b = box.get();
    if (!b || !b->activeSelf()) return;
    // Unscaled time keeps the count going while game time is slowed or paused.
    shownFor_ += time().unscaledDeltaTime;
    if (shownFor_ >= kShownSeconds) b->setActive(false);
}

void buildStoreNotice(GameObject& home, float bottom) {
    // The watcher stays active; the box it shows is its child.
    RectTransform& holder = makeUiObject(home, "StoreNotice");
    holder.setAnchored({0.5f, 0}, {0.5f, 0}, {0, bottom}, {980, 130});
    Image& box = makeImage(holder.gameObject(), "Box", style::kShade);
    rectOf(box).setFill();
    // The box lies over the home screen, so it must not catch taps meant for what is under it.
    box.raycastTarget = false;
    Label& l = makeLabel(box.gameObject(), "Text", "", 28, Colors::white);
    rectOf(l).setStretch(24, 12, 24, 12);
    StoreNotice& notice = holder.gameObject().addComponent<StoreNotice>();
    notice.text = Handle<Label>(&l);
    notice.box = box.gameObject().handle();
    box.gameObject().setActive(false);
}

}  // namespace fo::game
