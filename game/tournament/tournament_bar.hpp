// The star bar between tournament games: one star per game won, in the winner's row, and
// the side ahead shown by its icon a quarter larger. Read from the store each time the
// bar is shown (after every game the scene is built afresh).
#pragma once

#include <array>
#include <string>

#include "engine/ui/rect_transform.hpp"

namespace fo::game {

class TournamentBar : public Component {
public:
    static constexpr float kLeaderScale = 1.25f;

    Handle<RectTransform> redIcon, blueIcon;
    std::array<Handle<GameObject>, 3> redStars, blueStars;  // by tournament game

    void onEnable() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "TournamentBar"; }
};

}  // namespace fo::game
