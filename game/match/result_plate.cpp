#include "game/match/result_plate.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace fo::game {

void ResultPlate::lateUpdate() {
    GameObject* p = plate.get();
    Label* l = line.get();
    if (!p) return;
    const bool saying = l && !l->text.empty();
    if (p->activeSelf() != saying) p->setActive(saying);
    if (!saying) return;
    // A game may move its result line (to red's end, say): the plate stays under it.
    auto* at = l->gameObject().getComponent<RectTransform>();
    auto* under = p->getComponent<RectTransform>();
    if (!at || !under) return;
    under->anchorMin = at->anchorMin;
    under->anchorMax = at->anchorMax;
    under->pivot = at->pivot;
    under->anchoredPosition = at->anchoredPosition;
    under->rotation = at->rotation;
}

}  // namespace fo::game
