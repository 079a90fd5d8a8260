/*
 * Moves one side's frame over its grid and turns up the card under it. Each update first starts
 * afresh if the match has changed, then reads the keys if this side may play, and last places the
 * frame, so the frame reflects whatever the key press just did. The chosen slot is a place on the
 * screen, and cardHere searches the grid for the card lying there, since the deal moves cards
 * between slots.
 */
#include "game/levels/24_card_pairs/level_24_key_cursor.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "game/levels/24_card_pairs/level_24.hpp"
#include "game/levels/24_card_pairs/level_24_player.hpp"

namespace fo::game {

namespace {
// Far below the 1.15 between neighbouring columns, so at most one slot can match a card.
constexpr float kSameSlot = 0.05f;  // cards lie exactly on their slots
}

bool Level24_KeyCursor::plays() const {
    const Level24* g = gameController.get();
    return g && g->racing() && g->InputAllowed() && (red || !g->PlayerVsAI);
}

Level24_Player* Level24_KeyCursor::cardHere() const {
    // Slots run column by column: column 2, row 1 is 2 * 2 + 1 = 5. The builder must fill `slots`
    // in this order.
    const size_t at = size_t(column * kRows + row);
    const Level24* g = gameController.get();
    const Level24_CardShuffler* grid = g ? (red ? g->redShuffler : g->blueShuffler).get() : nullptr;
    if (!grid || at >= slots.size()) return nullptr;
    for (size_t i = 0; i < grid->cards.size(); ++i) {
        Level24_Player* p = grid->card(i);
        // Cards of a found pair are inactive, so their slot counts as empty and the button does
        // nothing there.
        if (p && p->gameObject().activeInHierarchy() &&
            Vec2::distance(p->gameObject().transform().position2D(), slots[at]) < kSameSlot)
            return p;
    }
    return nullptr;
}

void Level24_KeyCursor::update() {
    keys_.setRed(red);
    // A new match starts from the first slot, with nothing held from the last.
    if (const Level24* g = gameController.get(); g && g->matchGeneration() != generation_) {
        generation_ = g->matchGeneration();
        column = row = 0;
        used_ = false;
        keys_.forget();
    }
    Runtime& rt = runtime();
    if (plays()) {
        auto step = [&](SideControl c) { return keys_.pressed(rt, c) ? 1 : 0; };
        // Opposite keys pressed together cancel out. The move is applied before the button, so a
        // direction and the button in one frame turn up the card in the new slot.
        const int dx = step(SideControl::Right) - step(SideControl::Left);
        const int dy = step(SideControl::Up) - step(SideControl::Down);
        const bool turn = keys_.pressed(rt, SideControl::Button);
        if (dx || dy || turn) used_ = true;
        column = std::clamp(column + dx, 0, kColumns - 1);
        row = std::clamp(row + dy, 0, kRows - 1);
        if (turn) {
            Level24* g = gameController.get();
            if (Level24_Player* card = cardHere(); g && card) g->CardTouched(*card);
        }
    } else {
        keys_.forget();
    }
    place();
}

void Level24_KeyCursor::place() {
    GameObject* h = highlight.get();
    if (!h) return;
    h->setActive(used_ && plays());
    const size_t at = size_t(column * kRows + row);
    if (at < slots.size()) h->transform().setPosition(slots[at]);
}

void Level24_KeyCursor::inspect(Inspector& out) const {
    out.field("column", column).field("row", row).field("shown", highlight.get() && highlight.get()->activeSelf());
}

}  // namespace fo::game
