/*
 * Sorts a list's child objects in two passes: it copies them into rows, then writes the sibling
 * indices back from the sorted rows, so no child moves while the list is being read. A request
 * just sets a flag, so several requests before the next check cost one sort.
 */
#include "game/front/level_list_order.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.hpp"
#include "game/front/level_button.hpp"

namespace fo::game {

void LevelListOrder::arrangeIfDirty() {
    if (dirty_) arrange();
}

void LevelListOrder::arrange() {
    dirty_ = false;
    struct Row {
        GameObject* object;
        int group;  // 0 favourite, 1 other button, 2 not a button
        int level;
    };
    GameObject& list = gameObject();
    std::vector<Row> rows;
    for (size_t i = 0; i < list.childCount(); ++i) {
        GameObject* c = list.child(i);
        if (!c) continue;
        if (auto* b = c->getComponent<LevelButton>()) rows.push_back({c, b->favourite() ? 0 : 1, b->level});
        else rows.push_back({c, 2, 0});
    }
    // Two rows of group 2 compare as equal, so the stable sort leaves them in their child order.
    // Favourite level 7 with others 5 and 2 gives 7, 2, 5.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.group != b.group) return a.group < b.group;
        return a.group < 2 && a.level < b.level;
    });
    for (size_t i = 0; i < rows.size(); ++i) rows[i].object->setSiblingIndex(static_cast<int>(i));
}

}  // namespace fo::game
