/*
 * Tints a square when it wakes and, on request, spreads its tokens over the layout for their
 * number. No list of tokens is kept: the holder's children are read afresh at each call, so a
 * token must be reparented before ChangeChildPositions runs.
 */
#include "game/levels/26_ludo/level_26_waypoint.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/levels/26_ludo/level_26_token.hpp"

namespace fo::game {

void Level_26_WayPoint::awake() {
    // The board reads at a glance: where no capture happens, and where the race ends.
    if (ShapeRenderer* r = renderer.get()) {
        if (isSafePlace) r->color = kSafeTint;
        // Tested second, so a square flagged both safe and goal ends with the goal tint.
        if (isWinPlace) r->color = kGoalTint;
    }
}

std::vector<Level_26_Token*> Level_26_WayPoint::Tokens() const {
    std::vector<Level_26_Token*> out;
    GameObject* holder = tokenParent.get();
    if (!holder) return out;
    for (size_t i = 0; i < holder->childCount(); ++i)
        if (auto* t = holder->child(i)->getComponent<Level_26_Token>()) out.push_back(t);
    return out;
}

void Level_26_WayPoint::ChangeChildPositions() {
    std::vector<Level_26_Token*> tokens = Tokens();
    GameObject* layouts = piecesParent.get();
    if (tokens.empty()) return;
    if (!layouts || layouts->childCount() == 0) {
        log().debug("Level_26_WayPoint: no layouts for " + gameObject().path());
        return;
    }
    // Capped so that k - 1 stays a valid child: with four layouts, six tokens use child 3.
    size_t k = std::min(tokens.size(), layouts->childCount());
    GameObject* layout = layouts->child(k - 1);
    // With no slots, childCount() - 1 below would wrap round, being unsigned.
    if (layout->childCount() == 0) return;
    for (size_t i = 0; i < tokens.size(); ++i) {
        GameObject* slot = layout->child(std::min(i, layout->childCount() - 1));
        tokens[i]->PlaceAt(slot->transform().localPosition, slot->transform().localScale);
    }
}

void Level_26_WayPoint::inspect(Inspector& out) const {
    out.field("column", cell.column)
        .field("row", cell.row)
        .field("isSafePlace", isSafePlace)
        .field("isWinPlace", isWinPlace)
        .field("tokens", TokenCount());
}

}  // namespace fo::game
