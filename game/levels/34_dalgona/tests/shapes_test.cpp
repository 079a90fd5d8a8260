// Every shape as a needle meets it: an outline of 20 to 40 convex pieces no shorter than
// 0.15 ringing an inside that fills the rest, all of it on the candy, and a middle line
// that passes within reach of every outline piece while keeping clear of every inside one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics2d/polygon_pieces.hpp"
#include "game/levels/34_dalgona/candy_shapes.hpp"

namespace fo::game::testing {
namespace {

using namespace dalgona;

std::vector<Vec2> placed(const Level_34_Piece& p) {
    std::vector<Vec2> out = p.points;
    for (Vec2& q : out) q += p.at;
    return out;
}

// Distance from a point to a convex counter-clockwise polygon (0 inside).
float distanceTo(const std::vector<Vec2>& poly, Vec2 p) {
    bool inside = true;
    float best = 1e9f;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        if (Vec2::cross(b - a, p - a) < 0) inside = false;
        const Vec2 ab = b - a;
        const float t = std::clamp(Vec2::dot(p - a, ab) / std::max(ab.sqrLength(), 1e-12f), 0.0f, 1.0f);
        best = std::min(best, Vec2::distance(p, a + ab * t));
    }
    return inside ? 0 : best;
}

// The tip cuts within 0.05; the physics adds its polygons' skin of 0.01 to that.
constexpr float kReach = 0.05f + 0.01f;

TEST(CandyShapes, SixShapesInTheirOrder) {
    std::vector<std::string> names;
    for (const auto& s : candyShapes()) names.push_back(s.levelName);
    EXPECT_EQ(names, (std::vector<std::string>{"star", "circle", "square", "pumpkin", "squid", "umberella"}));
}

TEST(CandyShapes, OutlinePiecesAreConvexAndRingAnInsideThatFillsTheRest) {
    for (const auto& s : candyShapes()) {
        SCOPED_TRACE(s.levelName);
        const int count = int(s.outSprites.size());
        EXPECT_GE(count, kFewestPieces);
        EXPECT_LE(count, kMostPieces);
        float pieces = 0;
        for (const auto& p : s.outSprites) {
            const auto pts = placed(p);
            EXPECT_TRUE(phys::isConvex(pts)) << p.name;
            EXPECT_EQ(phys::polygonProblem(pts), "") << p.name;
            EXPECT_GT(phys::signedArea(pts), 0) << p.name << " runs clockwise";
            // Along the line: between the middles of its two ends.
            const float along = Vec2::distance((pts[0] + pts[3]) / 2, (pts[1] + pts[2]) / 2);
            EXPECT_GE(along, kShortestPiece) << p.name;
            pieces += phys::signedArea(pts);
        }
        for (const auto& p : s.inSprites) {
            const auto pts = placed(p);
            EXPECT_EQ(phys::polygonProblem(pts), "") << p.name;
            EXPECT_GT(phys::signedArea(pts), 1e-4f) << p.name;
            pieces += phys::signedArea(pts);
        }
        // Pieces that neither overlap nor leave gaps add up to the outline's outer edge.
        EXPECT_EQ(phys::polygonProblem(s.floor), "");
        EXPECT_NEAR(pieces, phys::signedArea(s.floor), 1e-3f * phys::signedArea(s.floor));
        for (Vec2 p : s.floor) EXPECT_LT(p.length(), kCandyRadius - 0.15f) << "off the candy at " << p.x << ", " << p.y;
    }
}

TEST(CandyShapes, TheMiddleLineReachesEveryOutlinePieceAndNoInsidePiece) {
    for (const auto& s : candyShapes()) {
        SCOPED_TRACE(s.levelName);
        std::vector<Vec2> along;
        for (size_t i = 0; i < s.line.size(); ++i) {
            along.push_back(s.line[i]);
            along.push_back((s.line[i] + s.line[(i + 1) % s.line.size()]) / 2);
        }
        float closestInside = 1e9f;
        for (const auto& p : s.inSprites) {
            const auto pts = placed(p);
            for (Vec2 q : along) closestInside = std::min(closestInside, distanceTo(pts, q));
        }
        EXPECT_GT(closestInside, kReach + 0.02f);
        for (const auto& p : s.outSprites) {
            const auto pts = placed(p);
            float closest = 1e9f;
            for (Vec2 q : along) closest = std::min(closest, distanceTo(pts, q));
            EXPECT_EQ(closest, 0) << p.name << " is never under the line";
        }
        std::cout << s.levelName << ": " << s.outSprites.size() << " outline pieces, " << s.inSprites.size()
                  << " inside, line " << s.line.size() * 0.04f << " long, inside kept " << closestInside
                  << " from it\n";
    }
}

}  // namespace
}  // namespace fo::game::testing
