/*
 * Turns a swipe's release into a target by comparing its x with x values cached from the points,
 * then reading the chosen point's current position. Choices by release go through pick, which asks
 * GetClosest for an index, while lookups by index go straight to the points. readPoints must run
 * before a release can choose anything, and a point that moves later is still chosen by its old x
 * until it runs again.
 */
#include "game/levels/12_penalty_kicks/level_12_swipe.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/kit/gated_input.hpp"

namespace fo::game {

bool Level_12_Swipe::IsSwipe() const { return inputGateOpen(runtime()); }

void Level_12_Swipe::readPoints() {
    auto xs = [](const std::vector<Handle<GameObject>>& points) {
        std::vector<float> out;
        for (const auto& p : points)
            if (GameObject* g = p.get()) out.push_back(g->transform().position().x);
        return out;
    };
    arrayGoal = xs(allGoalPoints);
    arrayGoalKeeper = xs(allGoalKeeperPoints);
}

std::optional<int> Level_12_Swipe::GetClosest(const std::vector<float>& array, float target) const {
    if (array.empty()) {
        log().error("Array cannot be empty");
        return std::nullopt;
    }
    int best = 0;
    // The strict comparison keeps the earlier index on a tie: for {-2.3, 2.3} and target 0 both
    // lie 2.3 away, so index 0 stays.
    for (int i = 1; i < int(array.size()); ++i)
        if (std::abs(target - array[size_t(i)]) < std::abs(target - array[size_t(best)])) best = i;
    return best;
}

std::optional<SwipeTarget> Level_12_Swipe::pick(const std::vector<Handle<GameObject>>& points,
                                                const std::vector<float>& xs, float x) const {
    std::optional<int> i = GetClosest(xs, x);
    // The x values are a separate copy, so an index valid there can lie past the end of a point
    // list that has since shrunk.
    if (!i || *i >= int(points.size())) return std::nullopt;
    GameObject* g = points[size_t(*i)].get();
    if (!g) return std::nullopt;
    return SwipeTarget{*i, g->transform().position()};
}

std::optional<SwipeTarget> Level_12_Swipe::GetGoalPosition(Vec2 releaseWorld) const {
    return pick(allGoalPoints, arrayGoal, releaseWorld.x);
}

std::optional<SwipeTarget> Level_12_Swipe::GetGoalKeeperPosition(Vec2 releaseWorld) const {
    return pick(allGoalKeeperPoints, arrayGoalKeeper, releaseWorld.x);
}

namespace {
std::optional<SwipeTarget> at(const std::vector<Handle<GameObject>>& points, int index) {
    if (index < 0 || index >= int(points.size())) return std::nullopt;
    GameObject* g = points[size_t(index)].get();
    if (!g) return std::nullopt;
    return SwipeTarget{index, g->transform().position()};
}
}  // namespace

std::optional<SwipeTarget> Level_12_Swipe::aimPoint(int index) const { return at(allGoalPoints, index); }
std::optional<SwipeTarget> Level_12_Swipe::divePosition(int index) const { return at(allGoalKeeperPoints, index); }

}  // namespace fo::game
