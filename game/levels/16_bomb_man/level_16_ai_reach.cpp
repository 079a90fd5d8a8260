// The computer bomber's sense of the blasts to come: where every ticking bomb (its own and
// the other side's) will reach, with the chains they set off, and the nearest tile it can
// walk to in time that none of them reaches.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "game/levels/16_bomb_man/arena_probe.hpp"
#include "game/levels/16_bomb_man/ground_tilemap.hpp"
#include "game/levels/16_bomb_man/level_16.hpp"
#include "game/levels/16_bomb_man/level_16_ai.hpp"
#include "game/levels/16_bomb_man/level_16_bomb.hpp"
#include "game/levels/16_bomb_man/level_16_bomb_man.hpp"

namespace fo::game {

using namespace bomber;

namespace {
TileCell cellAt(const Level_16* g, Vec2 p) {
    const GroundTilemap* ground = g ? g->_groundTilemap.get() : nullptr;
    return ground ? ground->WorldToCell(p) : TileCell{int(std::lround(p.x)), int(std::lround(p.y))};
}
Vec2 centreOf(const Level_16& g, TileCell c) {
    const GroundTilemap* ground = g._groundTilemap.get();
    return ground ? ground->GetCellCenterWorld(c) : ArenaLayout::centre(c);
}
}  // namespace

TileCell Level_16_AI::myCell() const { return cellAt(game(), myPosition()); }

TileCell Level_16_AI::cellOf(Vec2 p) const { return cellAt(game(), p); }

NodePath Level_16_AI::nodesOf(const std::vector<TileCell>& way) const {
    NodePath path;
    if (Level_16* g = game())
        for (TileCell c : way) path.push_back(g->pathFinder.nearestNode(centreOf(*g, c)));
    return path;
}

TileQuery Level_16_AI::tiles() const {
    auto* world = runtime().findSystem<PhysicsWorld2D>();
    Level_16* g = game();
    if (!world) return [](TileCell) { return Tile::Floor; };
    const std::pair<uint64_t, float> now{time().frameCount, time().fixedTime};
    if (now != tilesReadAt_) {
        tilesRead_.clear();
        tilesReadAt_ = now;
    }
    return [this, read = tilesFromPhysics(*world, g ? g->_groundTilemap.get() : nullptr)](TileCell c) {
        auto [at, fresh] = tilesRead_.try_emplace({c.x, c.y}, Tile::Floor);
        if (fresh) at->second = read(c);
        return at->second;
    };
}

TileQuery Level_16_AI::walkTiles() const {
    Level_16_BombMan* other = targetBomber.get();
    if (!other || other->isDead()) return tiles();
    return [plain = tiles(), at = cellOf(other->position())](TileCell c) { return c == at ? Tile::Wall : plain(c); };
}

BlastForecast Level_16_AI::forecast(bool laidHere) const {
    return laidHere ? forecastWithBombAt(myCell()) : forecastWithBombAt(std::nullopt);
}

BlastForecast Level_16_AI::forecastWithBombAt(std::optional<TileCell> laidAt, bool withOwnTicking, float laidIn) const {
    std::vector<TickingBomb> ticking;
    if (Level_16* g = game())
        for (const auto& side : {g->redBomber, g->blueBomber})
            if (Level_16_BombMan* man = side.get(); man && (withOwnTicking || man != myBomber.get()))
                for (const auto& h : man->deployedBombs)
                    if (Level_16_Bomb* b = h.get(); b && b->initialised() && b->isActive)
                        ticking.push_back({b->tile, b->blastReach, std::max(0.0f, b->explodeTime - b->bombTimer)});
    if (laidAt) ticking.push_back({*laidAt, Level_16_Bomb::kReach, laidIn + Level_16_Bomb::kFuseSeconds});
    return BlastForecast(std::move(ticking), tiles());
}

std::vector<TileCell> Level_16_AI::wayOutOfReach(const BlastForecast& f) const { return wayOutOfReach(myCell(), f); }

std::vector<TileCell> Level_16_AI::wayOutOfReach(TileCell from, const BlastForecast& f) const {
    return bomber::wayOutOfReach(from, f, walkTiles(), 1 / _speed, kEscapeMargin);
}

bool Level_16_AI::inBlastReach() const { return forecast().blastAt(myCell()).has_value(); }

bool Level_16_AI::takeWayOutOfReach() {
    Level_16* g = game();
    if (!g) return false;
    BlastForecast f = forecast();
    if (!f.blastAt(myCell())) return false;
    // Clear of the slimes if it can be done in time, else around the tiles they hold, through
    // their reach only if neither.
    TileCell here = myCell();
    TileQuery plain = walkTiles();
    TileQuery aroundSlimes = [plain, here, nearSlime = slimeSurroundings()](TileCell c) {
        return !(c == here) && nearSlime(c) ? Tile::Wall : plain(c);
    };
    std::vector<TileCell> way = wayOutClearOfSlimes(here, f, slimeReach(f));
    if (way.size() < 2) way = bomber::wayOutOfReach(here, f, aroundSlimes, 1 / _speed, kEscapeMargin);
    if (way.size() < 2) way = wayOutOfReach(f);
    if (way.size() < 2) return false;
    NodePath path = nodesOf(way);
    // The whole way at once: a walk of one tile a decision does not outrun a longer reach.
    StopBomber();
    OnPathFound(path);
    return true;
}

NodePath Level_16_AI::keptOutOfReach(const NodePath& path) const {
    Level_16* g = game();
    if (!g || path.size() < 2) return path;
    BlastForecast f = forecast();
    // A way out of a blast crosses its reach by design.
    if (f.blastAt(myCell())) return path;
    for (size_t i = 1; i < path.size(); ++i) {
        if (!g->pathFinder.contains(path[i])) continue;
        if (f.blastAt(cellAt(g, g->pathFinder.node(path[i]).position))) return NodePath(path.begin(), path.begin() + long(i));
    }
    return path;
}

}  // namespace fo::game
