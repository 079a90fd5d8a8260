/*
 * Moves a slime through a repeating cycle: plan a path to a point, walk it node by node in the
 * fixed step, then decide on arrival whether to plan again. A hunt and a flight share the same
 * planning and walking code; the flag towardsSafPos alone tells them apart, and it decides what
 * happens on arrival. An empty pathPoints means the slime is standing. Death stops the cycle for
 * good, and the delayed steps test for it because they can come due after it.
 */
#include "game/levels/16_bomb_man/level_16_slime.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "game/levels/16_bomb_man/arena_renderers.hpp"
#include "game/levels/16_bomb_man/arena_tags.hpp"
#include "game/levels/16_bomb_man/level_16.hpp"
#include "game/levels/16_bomb_man/level_16_bomb_man.hpp"

namespace fo::game {

using namespace bomber;

namespace {
// The order is also the order of preference when a flight has to pick another way.
const Vec2 kDirections[4] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};  // up, down, left, right
}

void Level_16_Slime::later(const char* name, float seconds, void (Level_16_Slime::*step)()) {
    invoke(name, seconds, [this, step] {
        if (!dead_) (this->*step)();
    });
}

void Level_16_Slime::Init(Level_16* game, Level_16_BombMan* target, float speed) {
    _speed = speed;
    level = Handle<Level_16>(game);
    targetBomber = Handle<Level_16_BombMan>(target);
    // A body already wired by whoever built the slime is kept; only a missing one is looked up.
    if (!rb) rb = Handle<Rigidbody2D>(gameObject().getComponent<Rigidbody2D>());
    currTarget = targetBomber;
    // Without a target no path is planned, so the slime stands where it was built.
    if (target) ChangeTarget(target->position());
}

// Also restores currTarget, which a flight clears. If the bomber no longer exists, nothing new is
// planned.
void Level_16_Slime::Hunt() {
    currTarget = targetBomber;
    if (Level_16_BombMan* t = targetBomber.get()) ChangeTarget(t->position());
}

void Level_16_Slime::ChangeTarget(Vec2 point) {
    // Cleared for every new plan, even a flight's; GetSafe therefore sets it again after planning.
    towardsSafPos = false;
    Level_16* g = level.get();
    if (dead_ || !g) return;
    const NodeGraph& graph = g->pathFinder;
    int from = graph.nearestNode(transform().position2D()), to = graph.nearestNode(point);
    std::optional<NodePath> path;
    if (from >= 0 && to >= 0) path = graph.shortestPath(from, to);
    // A path of one node means start and goal share the same nearest node, so there is nothing to
    // walk.
    if (path && path->size() >= 2) {
        OnPathFound(*path);
        return;
    }
    // No walk from here (the way is bricked up, or the slime is there already): stand and
    // try the hunt again shortly, unless a flight has begun by then.
    if (Rigidbody2D* body = rb.get()) body->setVelocity({0, 0});
    pathPoints.clear();
    invoke("RetryHunt", kRetrySeconds, [this] {
        if (!dead_ && !towardsSafPos && pathPoints.empty()) Hunt();
    });
}

// Takes over a new path, either from a stand or in mid-walk. Index 0 is never walked to in either
// case. From a stand the slime is set onto the first node and heads for the second. In mid-walk an
// extra entry is put in front, so the slime walks to the first node of the new path instead of
// jumping: old path 4, 5, 6 and new path 5, 8, 9 give 6, 5, 8, 9, and index 1 is node 5.
void Level_16_Slime::OnPathFound(const NodePath& path) {
    if (path.empty()) return;
    Level_16* g = level.get();
    if (!g) return;
    if (pathPoints.empty()) {
        if (g->pathFinder.contains(path.front())) transform().setPosition(g->pathFinder.node(path.front()).position);
        pathPoints = path;
    } else {
        NodePath joined;
        joined.reserve(path.size() + 1);
        joined.push_back(pathPoints.back());
        joined.insert(joined.end(), path.begin(), path.end());
        pathPoints = std::move(joined);
    }
    currentTargetIndex = 1;
}

void Level_16_Slime::fixedUpdate() {
    if (dead_ || pathPoints.empty()) return;
    Level_16* g = level.get();
    Rigidbody2D* body = rb.get();
    if (!g || !body) return;
    if (currentTargetIndex >= int(pathPoints.size())) {
        // Cleared before the arrival step, since that may plan at once and OnPathFound would take
        // leftover points for a walk still under way.
        pathPoints.clear();
        OnReachDestination();
        return;
    }
    int id = pathPoints[size_t(currentTargetIndex)];
    // A node that is no longer in the graph ends the walk as if the goal were reached, which leads
    // to a new plan.
    if (!g->pathFinder.contains(id)) {
        pathPoints.clear();
        OnReachDestination();
        return;
    }
    Vec2 d = g->pathFinder.node(id).position - transform().position2D();
    body->setVelocity(d.normalized() * _speed);
    // With no distance left the angle would come out as 0 and flick the picture to the right, so
    // the last heading is kept.
    if (d.sqrLength() > kEpsilon * kEpsilon)
        if (GameObject* b = _base.get()) b->transform().setLocalRotationZ(std::atan2(d.y, d.x) * kRad2Deg);
    // Close enough counts as reached; an exact hit could be stepped over. Passing the last node is
    // noticed on the next fixed step.
    if (d.length() < kArriveDistance) ++currentTargetIndex;
}

void Level_16_Slime::OnReachDestination() {
    if (Rigidbody2D* body = rb.get()) body->setVelocity({0, 0});
    if (towardsSafPos) return;  // waits at its flight point for the bomb's time to run out
    Level_16_BombMan* t = targetBomber.get();
    // The limit lets a side neighbour, 1 tile away, count as near, but not a diagonal one at about
    // 1.41. Near its target the slime waits and looks again instead of planning a walk of no
    // length.
    if (t && Vec2::distance(t->position(), transform().position2D()) <= kNearTarget) {
        later("OnReachDestination", kRecheckSeconds, &Level_16_Slime::OnReachDestination);
        return;
    }
    Hunt();
}

// Looks one tile ahead for a bomb or its blast; walls are not considered. With no level or physics
// world the way counts as free.
bool Level_16_Slime::IsBlocked(Vec2 direction) const {
    Level_16* g = level.get();
    auto* world = runtime().findSystem<PhysicsWorld2D>();
    if (!g || !world) return false;
    for (const RaycastHit2D& hit :
         world->raycastAll(transform().position2D(), direction, 1, {g->bombLayer, true})) {
        const std::string& tag = hit.collider->gameObject().tag;
        if (tag == kBombTag || tag == kWaterTag) return true;
    }
    return false;
}

Vec2 Level_16_Slime::GetAvailableDirection() const {
    for (Vec2 d : kDirections)
        if (!IsBlocked(d)) return d;
    return {0, 0};
}

void Level_16_Slime::SetRandomPosition(Vec2 pos, Vec2 direction, float minDist, float maxDist, float angle) {
    // The turn is about the world's up axis while the arena lies in x-y: it shortens the
    // sideways part of the flight and leaves the up-down part whole.
    float turn = random().range(-angle / 2, angle / 2) * kDeg2Rad;
    Vec2 d = direction.normalized();
    Vec2 offset = Vec2{d.x * std::cos(turn), d.y} * random().range(minDist, maxDist);
    ChangeTarget(pos + offset);
}

void Level_16_Slime::GetSafe(Vec2 direction, float time) {
    if (dead_) return;
    currTarget.reset();
    Vec2 d = direction.normalized();
    // If all four ways are blocked the direction is zero, the goal is the slime's own place, and
    // it stands still.
    if (IsBlocked(d)) d = GetAvailableDirection();
    SetRandomPosition(transform().position2D(), d, 2.5f, 3.0f, 90.0f);
    // Has to follow the planning, which clears the flag. It also keeps a pending RetryHunt from
    // ending the flight early.
    towardsSafPos = true;
    // The level runs this wait, so cancelInvoke cannot stop it; the handle covers a slime
    // destroyed in the meantime.
    Handle<Level_16_Slime> self(this);
    if (Level_16* g = level.get())
        g->WaitAndInvoke(time, [self] {
            if (auto* s = self.get(); s && !s->dead_) s->Hunt();
        });
}

void Level_16_Slime::Die() {
    if (dead_) return;
    // Set first, so that a second blast and all later steps find the slime dead.
    dead_ = true;
    pathPoints.clear();
    cancelInvoke();
    if (Rigidbody2D* body = rb.get()) body->setVelocity({0, 0});
    // The body stays visible for a moment, but can no longer touch a bomber.
    if (BoxCollider2D* c = _collider.get()) c->setEnabled(false);
    if (RecipeRenderer* r = _renderer.get()) r->sprite = dieSp;
    // The removal holds a handle and not a pointer, since the object may already be gone when the
    // wait ends.
    Handle<GameObject> self = gameObject().handle();
    auto gone = [self] {
        if (GameObject* g = self.get()) {
            g->setActive(false);
            g->scene().destroy(*g);
        }
    };
    if (Level_16* g = level.get()) g->WaitAndInvoke(kDieSeconds, gone);
    else gone();
}

void Level_16_Slime::inspect(Inspector& out) const {
    Level_16_BombMan* t = targetBomber.get();
    out.field("dead", dead_)
        .field("huntsRed", t ? t->isRedBomber : false)
        .field("towardsSafPos", towardsSafPos)
        .field("pathPoints", pathPoints)
        .field("currentTargetIndex", currentTargetIndex);
}

}  // namespace fo::game
