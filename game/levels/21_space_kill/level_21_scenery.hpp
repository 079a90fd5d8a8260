// A lane's scenery strip: pieces laid `spacing` apart along the lane, one pattern that repeats
// every `pieces x spacing` units. The lane's scroll carries the strip on without end; each
// frame a piece that has left the view on the far side is moved on by a whole pattern, to come
// in again on the near side, and only pieces in view are drawn.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace fo::game {

class Level_21_Scenery : public Component {
public:
    std::vector<Handle<GameObject>> pieces;
    float spacing = 2.7f;
    // The side of the view things scroll out at: -1 the left (red), +1 the right (blue).
    float outward = -1;
    // Half the width of the view, and of a piece.
    float halfView = 3;
    float halfPiece = 1.5f;

    float period() const { return spacing * float(pieces.size()); }
    // Every piece where the builder laid it, as at the start of a match.
    void ResetPieces();

    void awake() override;
    void lateUpdate() override;
    std::string typeName() const override { return "Level_21_Scenery"; }

private:
    std::vector<Vec3> laidAt_;
};

}  // namespace fo::game
