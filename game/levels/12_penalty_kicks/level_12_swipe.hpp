// The goal's aim points and the keeper's dive positions, and the choice of the one nearest
// a swipe's release. Only the release's x counts: a swipe is read as "this far left or right".
//
// Aim points 0, 1 and 2 lie inside the goal (0 straight ahead of the keeper's middle), 3 and
// 4 outside it and never score. Dive position 0 is the one the Hard keeper takes against aim
// points 1 and 3, dive position 1 the one it takes against 2 and 4.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace fo::game {

// An aim point or dive position chosen: its index and where it lies.
struct SwipeTarget {
    int index = -1;
    Vec3 position;
};

class Level_12_Swipe : public Component {
public:
    static constexpr int kAimPoints = 5;
    static constexpr int kMinDivePositions = 2;

    std::vector<Handle<GameObject>> allGoalPoints;
    std::vector<Handle<GameObject>> allGoalKeeperPoints;
    std::vector<float> arrayGoal;        // the x of each aim point
    std::vector<float> arrayGoalKeeper;  // the x of each dive position

    // The input gate.
    bool IsSwipe() const;
    // The aim point (dive position) nearest the release's x; none, with the log line, when
    // there is nothing to choose from.
    std::optional<SwipeTarget> GetGoalPosition(Vec2 releaseWorld) const;
    std::optional<SwipeTarget> GetGoalKeeperPosition(Vec2 releaseWorld) const;
    // The aim point or dive position at an index, by its place in the scene.
    std::optional<SwipeTarget> aimPoint(int index) const;
    std::optional<SwipeTarget> divePosition(int index) const;

    // The index of the value nearest `target`, the earlier on a tie; none for an empty array
    // (logged as "Array cannot be empty").
    std::optional<int> GetClosest(const std::vector<float>& array, float target) const;

    // Reads the x of every point; called when the component starts.
    void readPoints();
    void start() override { readPoints(); }
    std::string typeName() const override { return "Level_12_Swipe"; }

private:
    std::optional<SwipeTarget> pick(const std::vector<Handle<GameObject>>& points, const std::vector<float>& xs,
                                    float x) const;
};

}  // namespace fo::game
