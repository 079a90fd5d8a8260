// One square of the Ludo board. The tokens standing on it are children of its token
// holder; when they change, the square spreads them by its layouts so that every token
// stays in sight and can be tapped. Squares on the shared ring belong to both sides' paths
// (the same object), which is what lets a token land on an opponent.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "game/levels/26_ludo/ludo_board.hpp"

namespace fo::game {

class Level_26_Token;

class Level_26_WayPoint : public Component {
public:
    static constexpr Color kSafeTint{0, 1, 0, 1};
    static constexpr Color kGoalTint{0, 0, 0, 1};

    Handle<ShapeRenderer> renderer;
    bool isSafePlace = false;
    bool isWinPlace = false;
    // Child k - 1 holds k slot objects: where each of k tokens sharing the square stands
    // (relative to the square) and how large it is drawn. The layouts are shared by every
    // square, so a slot's local position is the offset from the square's centre.
    Handle<GameObject> piecesParent;
    Handle<GameObject> tokenParent;
    ludo::Cell cell;  // where the square lies on the board

    // Token i takes the local position and scale of slot i of the layout for k tokens; with
    // more tokens than the largest layout holds, the extra ones share its last slot.
    void ChangeChildPositions();
    std::vector<Level_26_Token*> Tokens() const;
    int TokenCount() const { return static_cast<int>(Tokens().size()); }

    void awake() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_26_WayPoint"; }
};

}  // namespace fo::game
