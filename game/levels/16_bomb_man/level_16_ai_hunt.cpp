// The computer bomber going after the other bomber: a bomb where its cross would reach
// them, a walk toward them, and on the way the bricks that stand between. Each move is only
// made where it can be carried out (a bomb only with a way out of its blast); otherwise the
// computer goes on with its other tasks this tile and looks again at the next.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/game_object.hpp"
#include "game/levels/16_bomb_man/level_16.hpp"
#include "game/levels/16_bomb_man/level_16_ai.hpp"

#include <map>
#include <memory>
#include <utility>
#include "game/levels/16_bomb_man/level_16_bomb.hpp"
#include "game/levels/16_bomb_man/level_16_bomb_man.hpp"
#include "game/levels/16_bomb_man/level_16_brick.hpp"
#include "game/levels/16_bomb_man/level_16_slime.hpp"
#include "game/levels/16_bomb_man/level_16_slime_controller.hpp"

namespace fo::game {

using namespace bomber;

bool Level_16_AI::opponentUnderCrossHere() const {
    Level_16_BombMan* other = targetBomber.get();
    if (!other) return false;
    TileCell here = myCell();
    return underCross(here, blastArms(here, Level_16_Bomb::kReach, tiles()), cellOf(other->position()));
}

Handle<GameObject> Level_16_AI::brickOn(TileCell c) const {
    GameObject* parent = bricksParent.get();
    if (!parent) return {};
    for (size_t i = 0; i < parent->childCount(); ++i) {
        GameObject* child = parent->child(i);
        if (child->getComponent<Level_16_Brick>() && cellOf(child->transform().position2D()) == c) return child->handle();
    }
    return {};
}

std::function<bool(TileCell)> Level_16_AI::slimeSurroundings() const {
    std::vector<TileCell> cells;
    Level_16* g = game();
    if (auto* sc = g ? g->slimeController.get() : nullptr)
        for (Level_16_Slime* s : sc->liveSlimes()) cells.push_back(cellOf(s->transform().position2D()));
    return [cells](TileCell c) {
        return std::any_of(cells.begin(), cells.end(),
                           [c](TileCell s) { return std::abs(s.x - c.x) + std::abs(s.y - c.y) <= 1; });
    };
}

RouteRules Level_16_AI::routeRules() const {
    RouteRules rules;
    rules.tileAt = tiles();
    std::vector<TileCell> spawns;
    Level_16* g = game();
    if (auto* sc = g ? g->slimeController.get() : nullptr)
        for (Vec2 p : sc->slimePositions) spawns.push_back(cellOf(p));
    auto ticking = std::make_shared<BlastForecast>(forecast());
    // Off the slimes and the tiles one could be on before it: a tile n steps off counts as
    // reached no sooner than n tiles' walk from now.
    auto slimes = std::make_shared<SlimeReach>(slimeReach(*ticking));
    rules.keepOff = [nearSlime = slimeSurroundings(), ticking, slimes, here = myCell(), pace = 1 / _speed](TileCell c) {
        float walk = float(std::abs(c.x - here.x) + std::abs(c.y - here.y)) * pace + kEscapeMargin;
        return nearSlime(c) || ticking->bombOn(c) || slimes->touchAt(c).value_or(walk + 1) <= walk;
    };
    // Its own ticking bomb has gone off by the time it may lay the next one there.
    // The route search asks it of a tile again on every way that reaches the tile.
    rules.canBombFrom = [this, known = std::make_shared<std::map<std::pair<int, int>, bool>>()](TileCell c) {
        auto [at, fresh] = known->try_emplace({c.x, c.y}, false);
        if (fresh) at->second = !wayOutOfReach(c, forecastWithBombAt(c, false)).empty();
        return at->second;
    };
    // A slime killed anywhere comes back on a spawn point: it is crossed, never lingered on.
    rules.extraCost = [spawns](TileCell c) { return std::find(spawns.begin(), spawns.end(), c) != spawns.end() ? 4 : 0; };
    return rules;
}

bool Level_16_AI::huntOpponent() {
    Level_16_BombMan* other = targetBomber.get();
    if (!other || other->isDead()) return false;
    // With its one bomb ticking it can only walk on toward them.
    bool safeBomb = canDeploy && !wayOutOfReach(forecast(true)).empty() && slimeSafeBombAt(myCell());
    if (opponentUnderCrossHere()) {
        if (!safeBomb) return false;
        bombHere("Deploy Opponent Bomb");
        return true;
    }
    std::optional<OpponentRoute> route = routeThroughBricks(myCell(), cellOf(other->position()), routeRules());
    if (!route || route->tiles.size() < 3) return false;
    const std::vector<TileCell>& way = route->tiles;
    if (route->firstBrick == size_t{1}) {
        if (!safeBomb) return false;
        lastBrick = brickOn(way[1]);
        bombHere("Deploy Brick Bomb");
        return true;
    }
    // Up to the tile before the first brick, or beside the other bomber.
    size_t end = route->firstBrick.value_or(way.size() - 1);
    bool toBrick = route->firstBrick.has_value();
    decide(toBrick ? "Follow Brick Path" : "Follow Opponent Path");
    AiTowards = toBrick ? AITowards::Bricks : AITowards::Opponent;
    OnPathFound(nodesOf(keptInRoom(std::vector<TileCell>(way.begin(), way.begin() + long(end)))));
    return true;
}

}  // namespace fo::game
