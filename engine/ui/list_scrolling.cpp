/*
 * Turns the frame's wheel turns and page keys into scrollBy calls. Each wheel turn finds its own
 * list by hit-testing the point where it happened, while page keys are summed first and sent to a
 * single list.
 */
#include "engine/ui/list_scrolling.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/press_reach.hpp"
#include "engine/ui/scroll_view.hpp"

namespace fo {

ScrollView* listUnder(const InputSystem& input, Vec2 screen) {
    // The topmost hit decides, as for a press: a list under a panel does not scroll.
    for (const PointerHit& hit : input.raycastAll(screen)) {
        // A hit whose object is gone or inactive is passed over, so the next one down decides.
        GameObject* g = hit.object.get();
        if (!g || !g->activeInHierarchy()) continue;
        for (GameObject* a = g; a; a = a->parent())
            if (auto* s = a->getComponent<ScrollView>(); s && s->isActiveAndEnabled()) return s;
        return nullptr;
    }
    return nullptr;
}

ScrollView* onlyReachableList(const InputSystem& input, Scene& scene) {
    ScrollView* found = nullptr;
    for (ScrollView* s : scene.findObjectsOfType<ScrollView>()) {
        auto* r = s->gameObject().getComponent<RectTransform>();
        if (!s->isActiveAndEnabled() || !r || !pressReachesCentre(input, *r)) continue;
        if (found) return nullptr;
        found = s;
    }
    return found;
}

void scrollListsByWheelAndPages(InputSystem& input, Scene& scene, ScrollView* focusedList) {
    // The minus sends positive notches towards the top: one notch scrolls by -120.
    for (const InputSystem::WheelTurn& w : input.wheels())
        if (ScrollView* s = listUnder(input, w.screen)) s->scrollBy(-w.notches * kWheelStep);
    // SDL names them "pageup" / "pagedown"; a replay may spell them with a space.
    int pages = 0;
    // Page up and page down in the same frame cancel to 0 and scroll nothing.
    for (const char* key : {"pageup", "page up"}) pages -= input.keyDown(key);
    for (const char* key : {"pagedown", "page down"}) pages += input.keyDown(key);
    if (pages == 0) return;
    // A disabled focused list falls back to the search too.
    ScrollView* list = focusedList && focusedList->isActiveAndEnabled() ? focusedList : onlyReachableList(input, scene);
    if (list) list->scrollBy(float(pages) * list->pageSize());
}

}  // namespace fo
