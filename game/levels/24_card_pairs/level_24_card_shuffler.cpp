/*
 * Deals a grid by exchanging the transforms of cards and leaving the `cards` list in its order. An
 * index therefore names the same card before and after the deal, and only a card's position tells
 * which slot it lies in.
 */
#include "game/levels/24_card_pairs/level_24_card_shuffler.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/levels/24_card_pairs/level_24_player.hpp"

namespace fo::game {

Level24_Player* Level24_CardShuffler::card(size_t i) const {
    GameObject* g = i < cards.size() ? cards[i].get() : nullptr;
    return g ? g->getComponent<Level24_Player>() : nullptr;
}

void Level24_CardShuffler::Deal() {
    const int n = static_cast<int>(cards.size());
    // Three swaps move at most six cards, so a deal can leave some where the builder put them.
    for (int i = 0; i < kSwaps; ++i) {
        const int a = random().range(0, n);
        const int b = random().range(0, n);
        SwapCards(a, b);
    }
}

void Level24_CardShuffler::SwapCards(int index1, int index2) {
    const int n = static_cast<int>(cards.size());
    GameObject* a = index1 >= 0 && index1 < n ? cards[size_t(index1)].get() : nullptr;
    GameObject* b = index2 >= 0 && index2 < n ? cards[size_t(index2)].get() : nullptr;
    if (!a || !b) {
        log().error("Invalid indices for swapping cards.");
        return;
    }
    Transform& ta = a->transform();
    Transform& tb = b->transform();
    // Local values can be exchanged directly because the cards of a grid share one parent.
    std::swap(ta.localPosition, tb.localPosition);
    std::swap(ta.localRotation, tb.localRotation);
    std::swap(ta.localScale, tb.localScale);
}

void Level24_CardShuffler::inspect(Inspector& out) const {
    std::vector<int> ids;
    // Ids come in list order, so this output does not change with the deal.
    for (size_t i = 0; i < cards.size(); ++i)
        if (const Level24_Player* p = card(i)) ids.push_back(p->pairId());
    out.field("cardIds", ids);
}

}  // namespace fo::game
