/*
 * Stores nodes in a vector indexed by id and answers nearest-node and shortest-walk queries on it.
 * The ids passed to the functions here go through checked, which throws before anything is
 * changed. A search keeps its working values in scratch_, one entry per node, and marks them with
 * the current stamp_, so values left from earlier queries are ignored. Since the const searches
 * write to this shared space, two of them must not run at once on one graph.
 */
#include "engine/pathfinding/node_graph.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace fo {

namespace {

// The heap keeps the smallest estimate on top; on equal estimates the walk that got further
// goes first (fewer nodes reopened), then the lower id, so every run settles alike.
bool later(float estimateA, float costA, int idA, float estimateB, float costB, int idB) {
    // True means A leaves the heap after B. With equal estimates of 6 and costs of 2 and 4, the
    // entry with cost 4 goes first.
    if (estimateA != estimateB) return estimateA > estimateB;
    if (costA != costB) return costA < costB;
    return idA > idB;
}

}  // namespace

const NodeGraph::Node& NodeGraph::checked(int id, const char* what, const char* call) const {
    if (!contains(id))
        throw std::out_of_range(std::string("NodeGraph::") + call + ": " + what + " node " + std::to_string(id) +
                                " is not in the graph (" +
                                (nodes_.empty() ? std::string("it has no nodes")
                                                : "ids run 0.." + std::to_string(nodeCount() - 1)) +
                                ")");
    return nodes_[size_t(id)];
}

int NodeGraph::addNode(Vec2 position, bool open) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y))
        throw std::invalid_argument("NodeGraph::addNode: the position is not finite");
    Node n;
    n.id = nodeCount();
    n.position = position;
    n.open = open;
    nodes_.push_back(std::move(n));
    // scratch_ must grow with nodes_, as a search indexes both by node id.
    scratch_.emplace_back();
    return nodes_.back().id;
}

void NodeGraph::connect(int a, int b) {
    checked(a, "first", "connect");
    checked(b, "second", "connect");
    if (a == b) throw std::invalid_argument("NodeGraph::connect: node " + std::to_string(a) + " joined to itself");
    auto join = [this](int from, int to) {
        auto& list = nodes_[size_t(from)].neighbours;
        if (std::find(list.begin(), list.end(), to) == list.end()) list.push_back(to);
    };
    join(a, b);
    join(b, a);
}

const NodeGraph::Node& NodeGraph::node(int id) const { return checked(id, "the", "node"); }

void NodeGraph::enableNode(int id, bool open) {
    checked(id, "the", "enableNode");
    nodes_[size_t(id)].open = open;
}

int NodeGraph::nearestNode(Vec2 point) const {
    int best = -1;
    float bestDistance = 0;
    for (const Node& n : nodes_) {
        float d = (n.position - point).sqrLength();
        if (best < 0 || d < bestDistance) {
            best = n.id;
            bestDistance = d;
        }
    }
    return best;
}

std::optional<NodePath> NodeGraph::shortestPath(int start, int end) const {
    const Node& from = checked(start, "start", "shortestPath");
    const Node& to = checked(end, "end", "shortestPath");
    if (!from.open || !to.open) return std::nullopt;
    if (start == end) return NodePath{start};

    // Fresh scratch entries carry stamp 0, so 0 may never mark a running query, or untouched nodes
    // would count as seen and closed.
    if (++stamp_ == 0) {
        // The stamp wrapped: forget every old mark once.
        for (Scratch& s : scratch_) s = Scratch{};
        stamp_ = 1;
    }
    const Vec2 goal = to.position;
    auto push = [this](float estimate, float cost, int id) {
        queue_.push_back({estimate, cost, id});
        std::push_heap(queue_.begin(), queue_.end(), [](const QueueEntry& x, const QueueEntry& y) {
            return later(x.estimate, x.cost, x.id, y.estimate, y.cost, y.id);
        });
    };
    auto pop = [this] {
        std::pop_heap(queue_.begin(), queue_.end(), [](const QueueEntry& x, const QueueEntry& y) {
            return later(x.estimate, x.cost, x.id, y.estimate, y.cost, y.id);
        });
        QueueEntry e = queue_.back();
        queue_.pop_back();
        return e;
    };

    queue_.clear();
    Scratch& s0 = scratch_[size_t(start)];
    s0.cost = 0;
    s0.from = -1;
    s0.seen = stamp_;
    push(Vec2::distance(from.position, goal), 0, start);
    bool found = false;
    while (!queue_.empty()) {
        QueueEntry e = pop();
        Scratch& here = scratch_[size_t(e.id)];
        // A cheaper route pushes a node again instead of changing its old entry, so outdated
        // entries surface here. A settled node stays settled, because the straight-line estimate
        // never exceeds the walk that remains, rounding aside.
        if (here.closed == stamp_ || e.cost > here.cost) continue;  // a stale entry
        here.closed = stamp_;
        // The end counts when it leaves the heap, not when first reached, since a shorter route to
        // it may still be waiting.
        if (e.id == end) {
            found = true;
            break;
        }
        const Node& n = nodes_[size_t(e.id)];
        for (int next : n.neighbours) {
            const Node& m = nodes_[size_t(next)];
            if (!m.open) continue;
            Scratch& there = scratch_[size_t(next)];
            if (there.closed == stamp_) continue;
            float cost = e.cost + Vec2::distance(n.position, m.position);
            // The stored cost means something only under this query's stamp. Equal costs keep the
            // earlier predecessor.
            if (there.seen == stamp_ && cost >= there.cost) continue;
            there.seen = stamp_;
            there.cost = cost;
            there.from = e.id;
            push(cost + Vec2::distance(m.position, goal), cost, next);
        }
    }
    // clear keeps the capacity, so later searches can reuse the memory.
    queue_.clear();
    if (!found) return std::nullopt;
    NodePath path;
    // The start has from = -1, which ends the walk back.
    for (int at = end; at >= 0; at = scratch_[size_t(at)].from) path.push_back(at);
    std::reverse(path.begin(), path.end());
    return path;
}

void NodeGraph::findPath(int start, int end, Execution, const std::function<void(const NodePath&)>& onFound) const {
    std::optional<NodePath> path = shortestPath(start, end);
    if (path && onFound) onFound(*path);
}

float NodeGraph::pathLength(const NodePath& path) const {
    float total = 0;
    // Starting at 1 gives a length of 0 for an empty or one-node walk.
    for (size_t i = 1; i < path.size(); ++i)
        total += Vec2::distance(node(path[i - 1]).position, node(path[i]).position);
    return total;
}

}  // namespace fo
