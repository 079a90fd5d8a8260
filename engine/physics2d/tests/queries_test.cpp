/*
 * Checks the physics world's ray and overlap queries against a small fixed row of colliders. The
 * fixture builds the row anew for each test, and the tests then move, disable, tag or add objects
 * before querying. No test runs a step, so the answers come from syncing transforms inside the
 * queries themselves. Expected numbers follow from the layout: a unit box centred at 2 spans 1.5
 * to 2.5. Queries that return lists are reduced to object names, or to small records, so that
 * whole results can be compared at once.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics2d/tests/physics_scene.hpp"

namespace fo {
namespace {

// Along the x axis: a box at 2, a trigger box at 4, a box on the "Far" layer at 6 and a
// disc at 8, each one unit wide.
struct Queries : test::PhysicsScene {
    // The mask cases work only while this differs from the layer the other objects are created on.
    static constexpr int kFar = 5;
    GameObject *near = nullptr, *zone = nullptr, *far = nullptr, *disc = nullptr;
    void SetUp() override {
        // Must come first: it creates the physics system and loads the scene that box() and
        // object() build into.
        PhysicsScene::SetUp();
        near = &box("near", {2, 0}, {1, 1});
        zone = &box("zone", {4, 0}, {1, 1});
        zone->getComponent<BoxCollider2D>()->setTrigger(true);
        far = &box("far", {6, 0}, {1, 1});
        far->layer = kFar;
        disc = &object("disc", {8, 0});
        disc->addComponent<CircleCollider2D>().setRadius(0.5f);
    }
    // Keeps the order of the hits, because the raycastAll tests check that order too.
    static std::vector<std::string> names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.gameObject()->name);
        return out;
    }
};

TEST_F(Queries, RaycastFindsTheNearestWithPointNormalAndDistance) {
    // The direction is three units long, yet the distance comes back in world units: the near face
    // of the box is at x = 1.5, so 1.5 is expected and not 1.5 / 3 = 0.5.
    RaycastHit2D hit = physics->raycast({0, 0}, {3, 0});  // direction need not be unit
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near->getComponent<BoxCollider2D>());
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    // The face at 1.5 lies just beyond a reach of 1.4.
    EXPECT_FALSE(physics->raycast({0, 0}, {1, 0}, 1.4f)) << "stops at its max distance";
    EXPECT_FALSE(physics->raycast({0, 0}, {-1, 0}));
}

// A batch syncs the transforms at its first query only; outside one, every query sees a
// collider where its transform was last put.
TEST_F(Queries, ABatchSyncsOnceAndAfterItEveryQuerySyncsAgain) {
    // The three places used here, 2, 12 and 14, are further apart than the box is wide, so a point
    // query at one cannot hit the box standing at another.
    near->transform().setPosition({12, 0, 0});
    {
        PhysicsWorld2D::QueryBatch batch(*physics);
        EXPECT_TRUE(physics->overlapPoint({12, 0})) << "the first query of a batch syncs";
        near->transform().setPosition({14, 0, 0});
        // The move to 14 came after the batch had synced, so the box is still found where that
        // sync put it.
        EXPECT_TRUE(physics->overlapPoint({12, 0})) << "later ones in the batch do not";
        {
            PhysicsWorld2D::QueryBatch inner(*physics);
            EXPECT_FALSE(physics->overlapPoint({14, 0})) << "nor do those of a batch inside it";
        }
        // The inner batch has ended but the outer one has not, so closing a nested batch must not
        // bring syncing back early.
        EXPECT_FALSE(physics->overlapPoint({14, 0}));
    }
    EXPECT_TRUE(physics->overlapPoint({14, 0})) << "the batch over, queries sync again";
    EXPECT_FALSE(physics->overlapPoint({12, 0}));
}

TEST_F(Queries, RaycastAllIsOrderedAndFilteredByTriggersAndMask) {
    struct Case {
        const char* what;
        QueryFilter2D filter;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"default skips triggers", {}, {"near", "far", "disc"}},
        {"with triggers", {Layers2D::kAllLayers, true}, {"near", "zone", "far", "disc"}},
        {"only the far layer", {Layers2D::bit(Queries::kFar), true}, {"far"}},
        {"all but the far layer", {~Layers2D::bit(Queries::kFar), false}, {"near", "disc"}},
    };
    // A reach of 100 covers the whole row, so the filter alone decides what is missing. The lists
    // are compared unsorted: nearest first is part of what is tested.
    for (const Case& c : cases) EXPECT_EQ(names(physics->raycastAll({0, 0}, {1, 0}, 100, c.filter)), c.expected) << c.what;
    // Only the mask is given here. The ray has to pass through the near box, which the mask leaves
    // out, to reach the one at 6.
    RaycastHit2D masked = physics->raycast({0, 0}, {1, 0}, 100, {Layers2D::bit(Queries::kFar)});
    EXPECT_EQ(masked.gameObject(), far);
}

TEST_F(Queries, ZeroDirectionIsAPointQueryAndAStartInsideHitsAtZero) {
    RaycastHit2D inside = physics->raycast({2, 0.2f}, {0, 0});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.gameObject(), near);
    EXPECT_EQ(inside.distance, 0);
    EXPECT_EQ(inside.normal, Vec2{}) << "no direction, no normal, and never NaN";
    // x = 3 lies in the gap between the near box, which ends at 2.5, and the zone, which starts at
    // 3.5.
    EXPECT_FALSE(physics->raycast({3, 0}, {0, 0}));
    // Scaled up to unit length, this direction would give a ray that hits the far box at 5.5.
    // Finding nothing shows that it was treated as zero.
    EXPECT_FALSE(physics->raycast({3, 0}, {1e-9f, 0})) << "too short to have a direction";

    // Starting at the centre of the near box, the ray reports that box first at distance 0 and
    // still goes on to the others; the trigger zone is skipped by default.
    auto hits = physics->raycastAll({2, 0}, {1, 0});
    EXPECT_EQ(names(hits), (std::vector<std::string>{"near", "far", "disc"}));
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-6f) << "against the ray";
}

TEST_F(Queries, OverlapsTestTheShapeNotItsBox) {
    // (8.45, 0.45) is inside the disc's box but outside the disc.
    EXPECT_EQ(physics->overlapPoint({8.45f, 0.45f}), nullptr);
    // Offsets from the disc's centre decide: (0.3, 0.3) is about 0.42 away, inside the radius of
    // 0.5, while (0.45, 0.45) above is about 0.64 away.
    EXPECT_EQ(physics->overlapPoint({8.3f, 0.3f}), disc->getComponent<CircleCollider2D>());
    // The centres are about 0.71 apart and the radii add up to 0.6, so the circles miss, although
    // this one reaches into the disc's bounding box.
    EXPECT_EQ(physics->overlapCircle({8.5f, 0.5f}, 0.1f), nullptr);
    // Sizes are full widths: the nearest corner is (8.425, 0.425), about 0.60 from the disc's
    // centre and so outside it.
    EXPECT_EQ(physics->overlapBox({8.5f, 0.5f}, {0.15f, 0.15f}, 0), nullptr);
    EXPECT_EQ(physics->overlapBox({8.5f, 0}, {0.2f, 0.2f}, 45), disc->getComponent<CircleCollider2D>());
}

TEST_F(Queries, OverlapAllVariantsListEachColliderOnce) {
    GameObject& cap = object("capsule", {2, 0});
    cap.addComponent<CapsuleCollider2D>().setSize({0.5f, 2});
    // Sorting removes any dependence on the order of overlap results, but a collider listed twice
    // would still show as an extra name.
    auto sorted = [](std::vector<Collider2D*> cs) {
        std::vector<std::string> out;
        for (Collider2D* c : cs) out.push_back(c->gameObject().name);
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(sorted(physics->overlapPointAll({2, 0})), (std::vector<std::string>{"capsule", "near"}));
    EXPECT_EQ(sorted(physics->overlapCircleAll({3, 0}, 1.2f, {Layers2D::kAllLayers, true})),
              (std::vector<std::string>{"capsule", "near", "zone"}));
    // The box spans x from 1.9 to 6.1, which reaches the near and far boxes but not the disc,
    // starting at 7.5. It covers the zone as well, which the default filter drops.
    EXPECT_EQ(sorted(physics->overlapBoxAll({4, 0}, {4.2f, 0.5f}, 0)),
              (std::vector<std::string>{"capsule", "far", "near"}));
    EXPECT_TRUE(physics->overlapBoxAll({5, 3}, {1, 1}, 0).empty());
}

// A probe that sorts what it touches by kind: the circle's hits name each collider's shape,
// its object's tag and its state; trigger zones come only when asked for, and a collider
// switched off (a probe's own, or a zone disarmed) is not among them.
TEST_F(Queries, OverlapCircleHitsTellShapeTagAndState) {
    GameObject& cap = object("capsule", {3, 0.4f});
    cap.tag = "Boundary";
    // Equal width and height make this as round as a circle, so only the reported shape kind can
    // tell the two apart.
    cap.addComponent<CapsuleCollider2D>().setSize({0.3f, 0.3f}, CapsuleCollider2D::Direction::Horizontal);
    GameObject& probe = object("probe", {3, 0});
    auto& own = probe.addComponent<CircleCollider2D>();
    own.setRadius(1.2f);
    zone->tag = "Mine";
    struct Seen {
        std::string name;
        ColliderShape2D shape;
        std::string tag;
        bool enabled, trigger;
        bool operator==(const Seen&) const = default;
    };
    auto seen = [](const std::vector<OverlapHit2D>& hits) {
        std::vector<Seen> out;
        for (const OverlapHit2D& h : hits)
            out.push_back({h.collider->gameObject().name, h.shape, h.tag, h.enabled, h.isTrigger});
        // Ordering by name makes the whole-list comparisons stable and puts the probe third, after
        // capsule and near, for the index used below.
        std::sort(out.begin(), out.end(), [](const Seen& a, const Seen& b) { return a.name < b.name; });
        return out;
    };
    // The probe's circle coincides with the query circle, so it would be in every result around
    // (3, 0) if it were left on.
    own.setEnabled(false);
    const QueryFilter2D withTriggers{Layers2D::kAllLayers, true};
    EXPECT_EQ(seen(physics->overlapCircleHits({3, 0}, 1.2f, withTriggers)),
              (std::vector<Seen>{{"capsule", ColliderShape2D::Capsule, "Boundary", true, false},
                                 {"near", ColliderShape2D::Box, "Untagged", true, false},
                                 {"zone", ColliderShape2D::Box, "Mine", true, true}}));
    EXPECT_EQ(seen(physics->overlapCircleHits({3, 0}, 1.2f)),
              (std::vector<Seen>{{"capsule", ColliderShape2D::Capsule, "Boundary", true, false},
                                 {"near", ColliderShape2D::Box, "Untagged", true, false}}))
        << "no trigger zone unless asked";
    zone->getComponent<BoxCollider2D>()->setEnabled(false);
    own.setEnabled(true);
    // This small circle lies wholly inside the disc and crosses no edge, and it must still count
    // as a hit.
    EXPECT_EQ(seen(physics->overlapCircleHits({8, 0}, 0.1f, withTriggers)),
              (std::vector<Seen>{{"disc", ColliderShape2D::Circle, "Untagged", true, false}}));
    auto mine = seen(physics->overlapCircleHits({3, 0}, 1.2f, withTriggers));
    EXPECT_EQ(mine.size(), 3u) << "the probe's own circle, on again, and no disabled zone";
    EXPECT_EQ(mine[2].name, "probe");
    EXPECT_EQ(mine[2].shape, ColliderShape2D::Circle);
    EXPECT_TRUE(physics->overlapCircleHits({20, 20}, 0.5f, withTriggers).empty());
}

TEST_F(Queries, QueriesSeeATransformWrittenThisFrame) {
    near->transform().setPosition(Vec2{2, 10});
    EXPECT_EQ(physics->overlapPoint({2, 10}), near->getComponent<BoxCollider2D>());
    // With the near box lifted off the axis and the zone skipped as a trigger, the far box is the
    // first thing on the ray.
    EXPECT_EQ(physics->raycast({0, 0}, {1, 0}).gameObject(), far);
}

TEST_F(Queries, BadArgumentsNameTheQuery) {
    struct Case {
        std::function<void()> call;
        const char* mentions;
    };
    // One case for each kind of bad value: NaN, a negative distance, a negative radius, and a box
    // with just one side of zero.
    const Case cases[] = {
        {[&] { physics->raycast({NAN, 0}, {1, 0}); }, "raycast: origin"},
        {[&] { physics->raycast({0, 0}, {1, 0}, -1); }, "raycast: maxDistance"},
        {[&] { physics->overlapCircle({0, 0}, -0.5f); }, "overlapCircle: radius"},
        {[&] { physics->overlapBoxAll({0, 0}, {1, 0}, 0); }, "overlapBoxAll: size"},
    };
    for (const Case& c : cases) {
        // Caught by hand rather than with EXPECT_THROW, because the message has to name both the
        // query and the argument.
        try {
            c.call();
            ADD_FAILURE() << "no error mentioning " << c.mentions;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace fo
