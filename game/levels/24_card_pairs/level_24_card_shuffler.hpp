// One grid's cards and its deal: a few swaps of two cards drawn at random, so the faces
// sit somewhere new each match. A swap exchanges where the two cards lie (position,
// rotation and scale), never what they are.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace fo::game {

class Level24;
class Level24_Player;

class Level24_CardShuffler : public Component {
public:
    static constexpr int kSwaps = 3;

    std::vector<Handle<GameObject>> cards;  // the grid's cards, each with a Level24_Player
    Handle<Level24> _script;

    // kSwaps swaps of two cards drawn uniformly (a card may be drawn twice, a swap with
    // itself changing nothing).
    void Deal();
    // Indices outside the grid, or a card missing, log the error and change nothing.
    void SwapCards(int index1, int index2);
    Level24_Player* card(size_t i) const;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level24_CardShuffler"; }
};

}  // namespace fo::game
