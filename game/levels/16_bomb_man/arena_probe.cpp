/*
 * Answers what stands on a tile by testing its centre point against the physics world, afresh on
 * every call.
 */
#include "game/levels/16_bomb_man/arena_probe.hpp"

#include "engine/physics2d/physics2d.hpp"
#include "game/levels/16_bomb_man/arena_tags.hpp"
#include "game/levels/16_bomb_man/ground_tilemap.hpp"

namespace fo::game::bomber {

TileQuery tilesFromPhysics(PhysicsWorld2D& world, const GroundTilemap* ground) {
    return [&world, ground](TileCell c) {
        Vec2 p = ground ? ground->GetCellCenterWorld(c) : ArenaLayout::centre(c);
        // Walls are tested first and win over bricks; bombs, slimes and bombers lie on other
        // layers and read as floor.
        if (world.overlapPoint(p, {bit(kWallLayer), false})) return Tile::Wall;
        if (world.overlapPoint(p, {bit(kBrickLayer), false})) return Tile::Brick;
        return Tile::Floor;
    };
}

}  // namespace fo::game::bomber
