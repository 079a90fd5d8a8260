// The arena's tiles as its physics holds them at this moment: a wall, a standing brick, or
// floor. Bricks break during a match, so the bombs' blasts and the computer bomber's
// escapes read the tiles from the colliders rather than from the starting map.
#pragma once

#include "game/levels/16_bomb_man/blast_forecast.hpp"

namespace fo {
class PhysicsWorld2D;
}

namespace fo::game {

class GroundTilemap;

namespace bomber {

// Reads tile centres through `ground` when there is one (else whole coordinates). The
// world must outlive the query.
TileQuery tilesFromPhysics(PhysicsWorld2D& world, const GroundTilemap* ground);

}  // namespace bomber
}  // namespace fo::game
