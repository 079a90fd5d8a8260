#include "engine/ui/layout.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/vertical_layout_group.hpp"

namespace fo {

namespace {

VerticalLayoutGroup* activeGroup(const GameObject& g) {
    auto* group = g.getComponent<VerticalLayoutGroup>();
    return group && group->enabled() ? group : nullptr;
}

void fitDeepestFirst(GameObject& g) {
    for (size_t i = 0; i < g.childCount(); ++i)
        if (g.child(i)->activeSelf()) fitDeepestFirst(*g.child(i));
    if (VerticalLayoutGroup* group = activeGroup(g)) group->fitHeight();
}

void arrangeTopFirst(GameObject& g) {
    if (VerticalLayoutGroup* group = activeGroup(g)) group->arrange();
    for (size_t i = 0; i < g.childCount(); ++i)
        if (g.child(i)->activeSelf()) arrangeTopFirst(*g.child(i));
}

}  // namespace

void layoutSubtree(GameObject& root) {
    // Layout follows the objects' own active flags, not activeInHierarchy: a panel that is
    // hidden is still laid out when asked, so it is right the moment it is shown.
    fitDeepestFirst(root);
    arrangeTopFirst(root);
}

}  // namespace fo
