// The computer bomber's sense of the slimes: how soon one could touch it on each tile (the
// ticking bombs turn them back), whether a bomb laid on a tile leaves a way out of its blast
// that no slime closes while it ticks, and when the slimes are about to corner it, the
// nearest tile where a bomb of its own shuts them out.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/core/game_object.hpp"
#include "game/levels/16_bomb_man/level_16.hpp"
#include "game/levels/16_bomb_man/level_16_ai.hpp"
#include "game/levels/16_bomb_man/level_16_bomb.hpp"
#include "game/levels/16_bomb_man/level_16_bomb_man.hpp"
#include "game/levels/16_bomb_man/level_16_slime.hpp"
#include "game/levels/16_bomb_man/level_16_slime_controller.hpp"

namespace fo::game {

using namespace bomber;

float Level_16_AI::slimeSecondsPerTile() const {
    Level_16* g = game();
    auto* sc = g ? g->slimeController.get() : nullptr;
    float speed = sc ? sc->slimeSpeed : 1;
    return speed > kEpsilon ? 1 / speed : 1;
}

std::optional<float> Level_16_AI::slimeSetsOffIn(const Level_16_Slime& slime, const BlastForecast& blasts) const {
    // A slime after the other bomber with no way to them stands where it is and tries again
    // now and then; one after this bomber, or fleeing, or on its way, may come at once.
    Level_16_BombMan* hunted = slime.targetBomber.get();
    if (!hunted || hunted == myBomber.get() || slime.towardsSafPos || !slime.pathPoints.empty()) return 0.0f;
    TileCell at = cellOf(slime.transform().position2D()), goal = cellOf(hunted->position());
    if (SlimeReach({at}, tiles(), BlastForecast({}, tiles()), 1, 0).touchAt(goal)) return 0.0f;
    // Shut in, it stays put until a coming blast breaks a brick that opens its way, and then
    // it sets off past whoever stands on it; no sooner than the first of those blasts. Where
    // this bomber stands has no part in it, so walking up to a slime does not change what it
    // will do.
    if (!SlimeReach({at}, tiles(), blasts, 1, 0).touchAt(goal)) return std::nullopt;
    const std::vector<float>& booms = blasts.explodesAt();
    return booms.empty() ? 0.0f : *std::min_element(booms.begin(), booms.end());
}

bool Level_16_AI::slimeStandsStill(const Level_16_Slime& slime, const BlastForecast& blasts) const {
    return !slimeSetsOffIn(slime, blasts).has_value();
}

SlimeReach Level_16_AI::slimeReach(const BlastForecast& blasts) const {
    std::vector<SlimeStart> at;
    Level_16* g = game();
    if (auto* sc = g ? g->slimeController.get() : nullptr) {
        for (Level_16_Slime* s : sc->liveSlimes())
            if (std::optional<float> off = slimeSetsOffIn(*s, blasts))
                at.push_back({cellOf(s->transform().position2D()), *off});
        // A slime killed a moment ago comes back out of a spawn point, which one no one can
        // say, nor whom it will hunt: from the earliest it may, each spawn point is a slime.
        if (std::optional<float> due = sc->nextReplacementIn())
            for (Vec2 p : sc->slimePositions) at.push_back({cellOf(p), *due});
    }
    if (at.empty()) return {};
    return SlimeReach(at, tiles(), blasts, slimeSecondsPerTile(), kSlimeTouchTiles);
}

TileQuery Level_16_AI::tilesClearOfStandingSlimes(const BlastForecast& blasts) const {
    std::vector<TileCell> standing;
    Level_16* g = game();
    if (auto* sc = g ? g->slimeController.get() : nullptr)
        for (Level_16_Slime* s : sc->liveSlimes())
            if (slimeStandsStill(*s, blasts)) standing.push_back(cellOf(s->transform().position2D()));
    // A slime standing still is walked round like a wall, one tile off; its own tile and
    // the ones beside it are where its touch reaches.
    return [plain = walkTiles(), standing, here = myCell()](TileCell c) {
        for (TileCell s : standing)
            if (!(c == here) && std::abs(s.x - c.x) + std::abs(s.y - c.y) <= 1) return Tile::Wall;
        return plain(c);
    };
}

ClearanceRules Level_16_AI::clearance(const BlastForecast& blasts) const {
    ClearanceRules rules;
    rules.tileAt = tilesClearOfStandingSlimes(blasts);
    // Neither onto a bomb nor into a blast still to come: the room is where it can wait.
    auto f = std::make_shared<BlastForecast>(blasts);
    rules.shut = [f](TileCell c) { return f->bombOn(c) || f->blastAt(c).has_value(); };
    rules.secondsPerTile = 1 / _speed;
    rules.margin = kEscapeMargin;
    return rules;
}

std::vector<TileCell> Level_16_AI::wayOutClearOfSlimes(TileCell from, const BlastForecast& blasts,
                                                       const SlimeReach& slimes, float delay) const {
    ClearanceRules rules = clearance(blasts);
    WayOutRules clear = clearOfSlimes(slimes, rules, kRoomHoldSeconds);
    // Set off `delay` seconds from now: every time the slimes are weighed at comes later.
    WayOutRules later;
    later.canPass = [clear, delay](TileCell c, float leaves) { return clear.canPass(c, leaves + delay); };
    later.canEndAt = [clear, delay](TileCell c, float arrives) { return clear.canEndAt(c, arrives + delay); };
    return bomber::wayOutOfReach(from, blasts, rules.tileAt, 1 / _speed, kEscapeMargin, later);
}

bool Level_16_AI::slimeSafeBombAt(TileCell at, float delay) const {
    // The slimes meet the bomb from when it is laid, the blast counts from then too.
    SlimeReach slimes = slimeReach(forecastWithBombAt(at, true, delay));
    return !wayOutClearOfSlimes(at, forecastWithBombAt(at), slimes, delay).empty();
}

Room Level_16_AI::roomHere() const {
    BlastForecast f = forecast();
    return roomAhead(myCell(), 0, slimeReach(f), clearance(f));
}

std::vector<TileCell> Level_16_AI::wayToShield() const {
    BlastForecast f = forecast();
    SlimeReach slimes = slimeReach(f);
    ClearanceRules rules = clearance(f);
    TileCell from = myCell();
    auto steps = walkSteps(from, rules);
    std::vector<std::pair<int, TileCell>> byDistance;
    for (auto& [c, n] : steps) byDistance.emplace_back(n, c);
    std::stable_sort(byDistance.begin(), byDistance.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [n, c] : byDistance) {
        float arrives = float(n) * rules.secondsPerTile;
        // It must be there, and the bomb down, before a slime could be.
        if (!(arrives + rules.margin < slimes.touchAt(c).value_or(std::numeric_limits<float>::infinity()))) continue;
        if (!slimeSafeBombAt(c, arrives)) continue;
        // Back from the shield tile to here, one step nearer each time.
        std::vector<TileCell> way{c};
        while (!(way.back() == from)) {
            TileCell here = way.back();
            for (TileCell s : {TileCell{0, 1}, TileCell{0, -1}, TileCell{-1, 0}, TileCell{1, 0}}) {
                TileCell back{here.x + s.x, here.y + s.y};
                auto it = steps.find(back);
                if (it != steps.end() && it->second == steps[here] - 1) {
                    way.push_back(back);
                    break;
                }
            }
        }
        std::reverse(way.begin(), way.end());
        return way;
    }
    return {};
}

std::vector<TileCell> Level_16_AI::keptInRoom(const std::vector<TileCell>& way) const {
    if (way.size() < 2) return way;
    BlastForecast f = forecast();
    SlimeReach slimes = slimeReach(f);
    ClearanceRules rules = clearance(f);
    for (size_t i = 1; i < way.size(); ++i) {
        float arrives = float(i) * rules.secondsPerTile;
        bool ahead = arrives + rules.margin < slimes.touchAt(way[i]).value_or(std::numeric_limits<float>::infinity());
        if (!ahead || roomAhead(way[i], arrives, slimes, rules).lasts < arrives + kCorneredSeconds)
            return std::vector<TileCell>(way.begin(), way.begin() + long(i));
    }
    return way;
}

NodePath Level_16_AI::keptInRoom(const NodePath& path) const {
    Level_16* g = game();
    if (!g || path.size() < 2) return path;
    std::vector<TileCell> way;
    for (int id : path) {
        if (!g->pathFinder.contains(id)) break;
        way.push_back(cellOf(g->pathFinder.node(id).position));
    }
    return NodePath(path.begin(), path.begin() + long(keptInRoom(way).size()));
}

bool Level_16_AI::cornered() const {
    BlastForecast f = forecast();
    return roomAhead(myCell(), kRetrySeconds, slimeReach(f), clearance(f)).lasts < kRetrySeconds + kCorneredSeconds;
}

bool Level_16_AI::keepClearOfSlimes() {
    if (!cornered()) return false;
    BlastForecast f = forecast();
    TileCell here = myCell();
    TileCell step = roomiestStep(here, slimeReach(f), clearance(f));
    if (step == here) return false;
    decide("Keep Clear Of Slimes");
    AiTowards = AITowards::SafePos;
    OnPathFound(nodesOf({here, step}));
    return true;
}

bool Level_16_AI::shieldFromSlimes() {
    if (!canDeploy || !cornered()) return false;
    std::vector<TileCell> way = wayToShield();
    if (way.size() == 1) {
        bombHere("Deploy Shield Bomb");
        return true;
    }
    if (way.size() >= 2) {
        decide("Follow Shield Path");
        AiTowards = AITowards::SafePos;
        OnPathFound(nodesOf(way));
        return true;
    }
    return keepClearOfSlimes();
}

}  // namespace fo::game
