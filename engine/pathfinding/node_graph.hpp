// A graph of walkable places for actors that plan their walks: nodes with a world position,
// an open flag and neighbours, the node nearest to a point, and the shortest walk between
// two nodes through open nodes only (A* with a straight-line estimate, so the walk is as
// short as Dijkstra's search would find). Nodes are opened and closed at once, so a door or
// a broken wall changes the next query. Queries reuse scratch space held by the graph: the
// graph belongs to the main thread, like everything else in the game.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"

namespace fo {

// The nodes of a walk, start and end included, in walking order.
using NodePath = std::vector<int>;

class NodeGraph {
public:
    struct Node {
        int id = -1;
        Vec2 position;
        bool open = true;  // a closed node is not walkable
        std::vector<int> neighbours;
    };

    // How a path query hands over its result. Only the synchronous mode exists: the callback
    // runs before the query returns.
    enum class Execution { Synchronous };

    // Adds a node and returns its id (ids count up from 0). Throws std::invalid_argument
    // for a position that is not finite.
    int addNode(Vec2 position, bool open = true);
    // Joins two nodes both ways (joining twice changes nothing). Throws std::out_of_range
    // naming the id that is not in the graph, std::invalid_argument for a node joined to
    // itself.
    void connect(int a, int b);

    int nodeCount() const { return static_cast<int>(nodes_.size()); }
    bool contains(int id) const { return id >= 0 && id < nodeCount(); }
    // Throws std::out_of_range naming the id when it is not in the graph.
    const Node& node(int id) const;
    bool isOpen(int id) const { return node(id).open; }
    // Opens or closes a node for every later query.
    void enableNode(int id, bool open);

    // The node nearest to `point`, closed nodes included (the first added on ties); -1 for
    // an empty graph.
    int nearestNode(Vec2 point) const;

    // The shortest walk from `start` to `end` through open nodes, or none when there is no
    // route (a closed start or end has none; a walk from a node to itself is that node).
    // Throws std::out_of_range naming an id that is not in the graph.
    std::optional<NodePath> shortestPath(int start, int end) const;
    // The same, told to `onFound`; with no route nothing is told.
    void findPath(int start, int end, Execution mode, const std::function<void(const NodePath&)>& onFound) const;
    // Sum of the straight-line lengths between consecutive nodes of a walk.
    float pathLength(const NodePath& path) const;

private:
    const Node& checked(int id, const char* what, const char* call) const;

    std::vector<Node> nodes_;

    // Scratch for the searches, stamped per query so nothing is cleared between them.
    struct Scratch {
        float cost = 0;
        int from = -1;
        uint32_t seen = 0;    // query stamp when first reached
        uint32_t closed = 0;  // query stamp when settled
    };
    struct QueueEntry {
        float estimate;
        float cost;
        int id;
    };
    mutable std::vector<Scratch> scratch_;
    mutable std::vector<QueueEntry> queue_;
    mutable uint32_t stamp_ = 0;
};

}  // namespace fo
