#include "game/levels/16_bomb_man/level_16_ai.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "game/levels/16_bomb_man/arena_tags.hpp"
#include "game/levels/16_bomb_man/level_16.hpp"
#include "game/levels/16_bomb_man/level_16_bomb.hpp"
#include "game/levels/16_bomb_man/level_16_bomb_man.hpp"
#include "game/levels/16_bomb_man/level_16_brick.hpp"
#include "game/levels/16_bomb_man/level_16_slime.hpp"
#include "game/levels/16_bomb_man/level_16_slime_controller.hpp"

namespace fo::game {

using namespace bomber;

Level_16* Level_16_AI::game() const { return level.get(); }

Vec2 Level_16_AI::myPosition() const {
    Level_16_BombMan* me = myBomber.get();
    return me ? me->position() : Vec2{};
}

int Level_16_AI::myNode() const {
    Level_16* g = game();
    return g ? g->pathFinder.nearestNode(myPosition()) : -1;
}

void Level_16_AI::StartPlaying() {
    canMove = true;
    StopBomber();
    GetNextTask();
}

// Ends the walk and restarts both measurements made from this spot: the distance until the next
// replan and the stuck timer. Emptying pathPoints makes fixedUpdate leave the body alone and lets
// the next OnPathFound begin a fresh path.
void Level_16_AI::StopBomber() {
    lastPosition = myPosition();
    progressMark_ = lastPosition;
    stuckFor_ = 0;
    if (Level_16_BombMan* me = myBomber.get()) {
        if (Rigidbody2D* rb = me->_rb.get()) rb->setVelocity({0, 0});
        if (!me->isDead()) me->SetAnimation(PlayerState::Idle);
    }
    pathPoints.clear();
}

bool Level_16_AI::DeployBomb() {
    Level_16_BombMan* me = myBomber.get();
    if (!canDeploy || !me) return false;
    if (wayOutOfReach(forecast(true)).empty()) {
        log().debug("Level_16_AI: no bomb here: no way out of its blast in time");
        return false;
    }
    canDeploy = false;
    Handle<Level_16_AI> self(this);
    // Told false at once when the arena refuses the bomb, true when it explodes: either way
    // the computer may lay its next one.
    return me->DeployBomb([self](bool) {
        if (auto* ai = self.get()) ai->canDeploy = true;
    });
}

std::optional<NodePath> Level_16_AI::GetPath(Vec2 start, Vec2 end) const {
    Level_16* g = game();
    if (!g) return std::nullopt;
    int from = g->pathFinder.nearestNode(start), to = g->pathFinder.nearestNode(end);
    if (from < 0 || to < 0) return std::nullopt;
    return g->pathFinder.shortestPath(from, to);
}

std::optional<NodePath> Level_16_AI::GetRandomPath(Vec2 direction) {
    Vec2 d = direction.normalized();
    // Turned about the world's up axis, as the slimes' flight is: the sideways part shrinks.
    float turn = random().range(-45.0f, 45.0f) * kDeg2Rad;
    // For a sideways (1, 0) with a 45 degree turn and length 1.5, the offset is about (1.06, 0),
    // roughly one tile. For (0, 1) the turn changes nothing, as the sideways part is 0. GetPath
    // then snaps the target to the nearest node.
    Vec2 offset = Vec2{d.x * std::cos(turn), d.y} * random().range(1.0f, 1.5f);
    return GetPath(myPosition(), myPosition() + offset);
}

void Level_16_AI::OnPathFound(const NodePath& planned) {
    if (planned.empty()) return;
    NodePath path = keptOutOfReach(planned);
    Level_16* g = game();
    Level_16_BombMan* me = myBomber.get();
    if (!g || !me) return;
    if (path.size() < 2) {
        // A walk cut short where it stands goes nowhere, but a bomber left between two tiles
        // (a walk given up on the way) reaches into the next one with its body, where a
        // blast may yet come: it steps onto its own tile's centre first. Standing there, it
        // decides again shortly.
        if (g->pathFinder.contains(path.front()) &&
            Vec2::distance(g->pathFinder.node(path.front()).position, me->position()) > kArriveDistance) {
            pathPoints = {path.front(), path.front()};
            currentTargetIndex = 1;
            lastNode = path.front();
            progressMark_ = me->position();
            stuckFor_ = 0;
            me->SetAnimation(PlayerState::Run);
            return;
        }
        retryLater();
        return;
    }
    if (pathPoints.empty()) {
        if (g->pathFinder.contains(path.front())) me->transform().setPosition(g->pathFinder.node(path.front()).position);
        pathPoints = path;
    } else {
        NodePath joined{pathPoints.back()};
        joined.insert(joined.end(), path.begin(), path.end());
        pathPoints = std::move(joined);
    }
    currentTargetIndex = 1;
    lastNode = path.back();
    progressMark_ = me->position();
    stuckFor_ = 0;
    me->SetAnimation(PlayerState::Run);
}

Collider2D* Level_16_AI::HitEnemy(Vec2 direction, uint32_t layerMask, Level_16_Bomb** bombOut) const {
    Level_16* g = game();
    auto* world = runtime().findSystem<PhysicsWorld2D>();
    if (!g || !world) return nullptr;
    // The mask is compared as a whole: it must be exactly the bomb mask or the slime mask. A
    // combination of the two finds nothing.
    const char* tag = layerMask == g->bombLayer ? kBombTag : layerMask == g->slimeLayer ? kSlimeTag : nullptr;
    if (!tag) return nullptr;
    const QueryFilter2D filter{layerMask, true};
    Collider2D* found = nullptr;
    if (direction.sqrLength() < kEpsilon * kEpsilon) {
        // What lies right here: a point query, which also sees a bomb laid this very step.
        for (Collider2D* c : world->overlapPointAll(myPosition(), filter))
            if (c->gameObject().tag == tag) {
                found = c;
                break;
            }
    } else {
        for (const RaycastHit2D& hit : world->raycastAll(myPosition(), direction, kNearby, filter))
            if (hit.collider->gameObject().tag == tag) {
                found = hit.collider;
                break;
            }
    }
    if (found && bombOut) *bombOut = found->gameObject().getComponent<Level_16_Bomb>();
    return found;
}

bool Level_16_AI::OnBomb() const {
    Level_16* g = game();
    return g && HitEnemy({0, 0}, g->bombLayer) != nullptr;
}

bool Level_16_AI::EnemyArround(uint32_t layerMask) {
    Level_16* g = game();
    for (Vec2 d : directions) {
        Level_16_Bomb* bomb = nullptr;
        if (HitEnemy(d, layerMask, &bomb)) {
            // Remembered so that GetNextTask can read this bomb's remaining time. The search stops
            // at the first direction with a hit, which need not be the nearest bomb.
            if (g && layerMask == g->bombLayer) _bomb = Handle<Level_16_Bomb>(bomb);
            return true;
        }
    }
    return false;
}

RaycastHit2D Level_16_AI::firstHit(Vec2 direction, float length, uint32_t layerMask) const {
    auto* world = runtime().findSystem<PhysicsWorld2D>();
    if (!world) return {};
    // What the bomber stands in (its own fresh bomb) is no obstacle to walking off it.
    for (const RaycastHit2D& hit : world->raycastAll(myPosition(), direction, length, {layerMask, true}))
        if (hit.distance > 0) return hit;
    return {};
}

bool Level_16_AI::IsBlocked(Vec2 direction, uint32_t layerMask) const {
    return bool(firstHit(direction, _blockageRaycastLength, layerMask));
}

float Level_16_AI::HitDistance(Vec2 direction, uint32_t layerMask) const {
    RaycastHit2D hit = firstHit(direction, kUnlimitedRayDistance, layerMask);
    // 0 means that nothing was hit, not that something touches the bomber; firstHit has already
    // dropped hits at distance 0.
    return hit ? hit.distance : 0;
}

// Sorts the bricks by straight distance and returns the first one that can be reached, with its
// path. A brick 2 units away behind a long detour therefore beats one 3 units away with a short
// walk. lastBrick is passed over, so the brick just bombed is not chosen again while it still
// stands.
Level_16_Brick* Level_16_AI::GetClosestBrick(NodePath& path) {
    path.clear();
    Level_16* g = game();
    GameObject* parent = bricksParent.get();
    if (!g || !parent) return nullptr;
    // Standing bricks only: the container itself and broken bricks are no targets.
    std::vector<std::pair<float, Level_16_Brick*>> candidates;
    Vec2 me = myPosition();
    for (size_t i = 0; i < parent->childCount(); ++i) {
        GameObject* child = parent->child(i);
        if (!child->activeInHierarchy() || child->handle() == lastBrick) continue;
        auto* brick = child->getComponent<Level_16_Brick>();
        if (!brick || brick->broken()) continue;
        candidates.emplace_back(Vec2::distance(me, child->transform().position2D()), brick);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    int from = myNode();
    if (from < 0) return nullptr;
    NodeGraph& graph = g->pathFinder;
    for (auto& [distance, brick] : candidates) {
        int node = graph.contains(brick->myNode) ? brick->myNode : graph.nearestNode(brick->transform().position2D());
        if (node < 0) continue;
        // The brick's own tile is the walk's end, so it is opened for this one query.
        bool wasOpen = graph.isOpen(node);
        graph.enableNode(node, true);
        std::optional<NodePath> way = graph.shortestPath(from, node);
        // Put back at once, whether or not a way was found; a node left open would let later walks
        // lead through a standing brick.
        graph.enableNode(node, wasOpen);
        // A brick the bomber cannot reach is no target; the next nearest may be.
        if (way) {
            path = std::move(*way);
            return brick;
        }
    }
    return nullptr;
}

// Shortest path first, which GetNextTask relies on when it takes the front. Sizes count nodes
// including the start: 1 means the same tile, 2 a neighbouring one. Slimes without a path are left
// out.
std::vector<NodePath> Level_16_AI::slimePaths() const {
    std::vector<NodePath> out;
    Level_16* g = game();
    auto* sc = g ? g->slimeController.get() : nullptr;
    if (!sc) return out;
    for (Level_16_Slime* s : sc->liveSlimes())
        if (auto p = GetPath(myPosition(), s->transform().position2D())) out.push_back(std::move(*p));
    std::stable_sort(out.begin(), out.end(), [](const NodePath& a, const NodePath& b) { return a.size() < b.size(); });
    return out;
}

bool Level_16_AI::nearestSlimeStandsStill() const {
    Level_16* g = game();
    auto* sc = g ? g->slimeController.get() : nullptr;
    if (!sc) return false;
    const Level_16_Slime* nearest = nullptr;
    size_t shortest = SIZE_MAX;
    for (Level_16_Slime* s : sc->liveSlimes())
        if (auto p = GetPath(myPosition(), s->transform().position2D()); p && p->size() < shortest) {
            shortest = p->size();
            nearest = s;
        }
    return nearest && slimeStandsStill(*nearest, forecast());
}

void Level_16_AI::decide(const char* task) {
    lastTask_ = task;
    ++decisions_;
    log().debug(std::string("<color=cyan>Task </color> = ") + task);
}

void Level_16_AI::retryLater() {
    // Dropping the pending call first leaves one timer however often this is asked for.
    cancelInvoke("GetNextTask");
    invoke("GetNextTask", kRetrySeconds, [this] { GetNextTask(); });
}

void Level_16_AI::bombHere(const char* task) {
    decide(task);
    Level_16* g = game();
    if (!g) return;
    if (canDeploy && wayOutOfReach(forecast(true)).empty()) {
        // Its own blast would catch it here: it goes elsewhere rather than wait.
        escape(g->wallLayerMask | g->bombLayer | g->slimeLayer, true);
        return;
    }
    // When one was laid it decides again at once (which normally finds it standing on that
    // bomb); a refused bomb waits for the next step.
    bool laid = DeployBomb();
    StopBomber();
    if (laid) GetNextTask();
    else decideNextStep_ = true;
}

void Level_16_AI::escape(uint32_t layerMask, bool canCheckBombPaths) {
    AiTowards = AITowards::SafePos;
    if (escapeRoutine_) stopRoutine(escapeRoutine_);
    escapeRoutine_ = 0;
    if (takeWayOutOfReach()) return;
    escapeRoutine_ = startRoutine(GetAvailableDirection(layerMask, canCheckBombPaths));
}

void Level_16_AI::GetNextTask() {
    if (!canMove) {
        StopBomber();
        return;
    }
    // A decision reads the arena tile by tile and moves nothing until it is made.
    std::optional<PhysicsWorld2D::QueryBatch> reading;
    if (auto* world = runtime().findSystem<PhysicsWorld2D>()) reading.emplace(*world);
    Level_16* g = game();
    if (!g || !myBomber.get()) return;
    const uint32_t walls = g->wallLayerMask, bombs = g->bombLayer, slimes = g->slimeLayer;

    NodePath toBrick;
    Level_16_Brick* brick = GetClosestBrick(toBrick);
    brickPath = brick ? toBrick : NodePath{};
    std::vector<NodePath> slimeWays = slimePaths();

    if (OnBomb()) {
        decide("OnBomb Get Safe");
        escape(walls | slimes, false);
        return;
    }
    if (EnemyArround(bombs)) {
        Level_16_Bomb* near = _bomb.get();
        bool busy = AiTowards == AITowards::Bricks || AiTowards == AITowards::SafePos;
        if (!busy || (near && near->remainingTime() < 1.0f)) {
            decide("Bomb Arround Get Safe");
            escape(walls | bombs | slimes, true);
            return;
        }
    }
    // A blast the rays above do not see (further off, or set off through a chain).
    if (inBlastReach()) {
        decide("Blast Reach Get Safe");
        escape(walls | bombs | slimes, true);
        return;
    }
    // Its bomb is ticking and no blast reaches it: it walks on toward the other bomber (the
    // walk stops short of every coming blast) and wanders only when that way is shut.
    if (!canDeploy) {
        if (keepClearOfSlimes()) return;
        if (huntOpponent()) return;
        decide("Set Random Position");
        escape(walls | bombs | slimes, true);
        return;
    }
    if (EnemyArround(slimes)) {
        decide("Slime Arround Get Safe");
        DeployBomb();
        escape(walls | slimes, false);
        return;
    }
    // A slime two tiles off is bombed where the bomb leaves a way out clear of the slimes;
    // not one standing still, shut in from its bomber: it stays put for the bomb, or dies
    // only to come back at once on a spawn point beside it.
    if (!slimeWays.empty() && slimeWays.front().size() <= 3 && !nearestSlimeStandsStill() && slimeSafeBombAt(myCell())) {
        bombHere("Deploy Slime Bomb");
        return;
    }
    if (shieldFromSlimes()) return;
    // A slime that could be here within a fuse walks into the bomb or turns back from it.
    if (auto touch = slimeReach(forecast()).touchAt(myCell());
        touch && *touch < Level_16_Bomb::kFuseSeconds && slimeSafeBombAt(myCell())) {
        bombHere("Deploy Slime Bomb");
        return;
    }
    // With no slime to bomb right now it goes for the other bomber, through the bricks
    // between if need be; slimes that merely trail it no longer keep it from the match.
    if (huntOpponent()) return;
    if (!slimeWays.empty() && (slimeWays.front().size() <= 4 || !brick)) {
        const NodePath& nearest = slimeWays.front();
        decide("Follow Slime Path");
        AiTowards = AITowards::Slime;
        size_t keep = (nearest.size() + 2) / 3;
        OnPathFound(keptInRoom(NodePath(nearest.begin(), nearest.begin() + long(keep))));
        return;
    }
    if (brick) {
        if (brickPath.size() <= 2 && slimeSafeBombAt(myCell())) {
            lastBrick = brick->gameObject().handle();
            bombHere("Deploy Brick Bomb");
            return;
        }
        // Beside the brick, but the slimes would shut it in with its bomb: it waits elsewhere.
        if (brickPath.size() > 2) {
            decide("Follow Brick Path");
            AiTowards = AITowards::Bricks;
            OnPathFound(keptInRoom(NodePath(brickPath.begin(), brickPath.end() - 1)));
            return;
        }
    }
    decide("");
    escape(walls | bombs | slimes, true);
}

Routine Level_16_AI::GetAvailableDirection(uint32_t layerMask, bool canCheckBombPaths) {
    auto* world = runtime().findSystem<PhysicsWorld2D>();
    std::vector<HitData> records;
    for (size_t i = 0; i < directions.size(); ++i) {
        uint64_t step = world ? world->stepCount() : 0;
        co_await waitUntil([world, step] { return !world || world->stepCount() > step; });
        if (!canMove) co_return;
        Vec2 d = directions[i];
        bool blocked = IsBlocked(d, layerMask);
        RaycastHit2D first = firstHit(d, kUnlimitedRayDistance, layerMask);
        float distance = first ? first.distance : 0;
        if (distance > kNearby || !blocked)
            records.push_back({directionNames[i], d, distance, first ? first.collider->gameObject().name : ""});
    }
    // The other bomber's body blocks the tile it stands on as a wall does; the rays above
    // do not look for it.
    if (Level_16_BombMan* other = targetBomber.get(); other && !other->isDead()) {
        TileCell at = cellOf(other->position()), here = myCell();
        std::erase_if(records, [&](const HitData& h) {
            return TileCell{here.x + int(std::lround(h.direction.x)), here.y + int(std::lround(h.direction.y))} == at;
        });
    }
    hitDataArray = records;
    co_await nextFrame();
    if (!canMove) co_return;
    if (records.empty()) {
        retryLater();
        co_return;
    }

    Level_16* g = game();
    Level_16_BombMan* me = myBomber.get();
    if (!g || !me) co_return;
    std::vector<NodePath> threats = slimePaths();
    bool slimeWay = !threats.empty();
    if (auto* sc = g->slimeController.get())
        for (Vec2 spawn : sc->slimePositions)
            if (Vec2::distance(spawn, myPosition()) >= kNearby)
                if (auto p = GetPath(myPosition(), spawn)) threats.push_back(std::move(*p));
    if (canCheckBombPaths)
        for (const auto& h : me->deployedBombs)
            if (Level_16_Bomb* b = h.get())
                if (auto p = GetPath(myPosition(), b->transform().position2D())) threats.push_back(std::move(*p));

    if (!slimeWay && brickPath.empty()) {
        std::optional<HitData> pick = random().pick(records);
        std::optional<NodePath> way = pick ? GetRandomPath(pick->direction) : std::nullopt;
        if (way && way->size() >= 2) OnPathFound(*way);
        else retryLater();
        co_return;
    }

    // A threat on its own tile (its own fresh bomb) makes every way out acceptable; else the
    // first step must not lead toward the nearest threat, unless no other way is left.
    bool threatHere = std::any_of(threats.begin(), threats.end(), [](const NodePath& p) { return p.size() == 1; });
    const NodePath* nearest = nullptr;
    for (const NodePath& p : threats)
        if (p.size() >= 2 && (!nearest || p.size() < nearest->size())) nearest = &p;
    for (size_t i = 0; i < records.size(); ++i) {
        std::optional<NodePath> way = GetRandomPath(records[i].direction);
        if (!way || way->size() < 2) continue;
        bool fallback = records.size() == 1 || i + 1 == records.size();
        if (threatHere || !nearest || (*way)[1] != (*nearest)[1] || fallback) {
            OnPathFound(*way);
            co_return;
        }
    }
    retryLater();
}

void Level_16_AI::fixedUpdate() {
    Level_16* g = game();
    Level_16_BombMan* me = myBomber.get();
    if (!canMove || !g || !me || !g->vsComputer()) return;
    Rigidbody2D* rb = me->_rb.get();
    if (!rb) return;
    if (decideNextStep_) {
        decideNextStep_ = false;
        GetNextTask();
    }
    // Measured from the last stop, not along the path, so a long walk is cut into stretches and
    // each new decision sees where bombs and slimes are now. StopBomber moves the mark; without it
    // this would fire on every step.
    if (Vec2::distance(me->position(), lastPosition) > kReplanDistance) {
        StopBomber();
        GetNextTask();
    }
    if (pathPoints.empty()) return;
    // The index has passed the last node, so the walk is complete.
    if (currentTargetIndex >= int(pathPoints.size())) {
        StopBomber();
        GetNextTask();
        return;
    }
    int id = pathPoints[size_t(currentTargetIndex)];
    if (!g->pathFinder.contains(id)) {
        StopBomber();
        retryLater();
        return;
    }
    Vec2 d = g->pathFinder.node(id).position - me->position();
    // Normalizing keeps the speed the same however near the node is. On the node itself there is
    // no direction, so the turn below is skipped and the old heading stays.
    rb->setVelocity(d.normalized() * _speed);
    // The 90 degrees are taken off because atan2 measures from the right while the unrotated
    // picture counts as facing up: moving up gives 90 - 90 = 0, moving right gives -90.
    if (d.sqrLength() > kEpsilon * kEpsilon)
        if (GameObject* b = me->_base.get()) b->transform().setLocalRotationZ(std::atan2(d.y, d.x) * kRad2Deg - 90);
    if (d.length() < kArriveDistance) ++currentTargetIndex;

    // Walking into a solid bomb or the other bomber gets nowhere: give the walk up.
    if (Vec2::distance(me->position(), progressMark_) > 0.05f) {
        progressMark_ = me->position();
        stuckFor_ = 0;
    } else if ((stuckFor_ += time().fixedDeltaTime) >= kStuckSeconds) {
        log().debug("Level_16_AI: the way is blocked; deciding again");
        StopBomber();
        GetNextTask();
    }
}

void Level_16_AI::inspect(Inspector& out) const {
    out.field("currentDifficulty", currentDifficulty)
        .field("AiTowards", AiTowards)
        .field("canMove", canMove)
        .field("canDeploy", canDeploy)
        .field("task", lastTask_)
        .field("decisions", decisions_)
        .field("pathPoints", pathPoints)
        .field("currentTargetIndex", currentTargetIndex);
}

}  // namespace fo::game
