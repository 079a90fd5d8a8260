// The follower on a running scene: speed times scaled time along uneven segments, round a
// closed path, to the end of an open one, held by stop and by a time scale of 0, its
// object's z and rotation untouched, and nothing left behind when it goes.
#include <gtest/gtest.h>

#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/path/path_follower.hpp"

namespace fo {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Follower : ::testing::Test {
    Runtime rt{1};
    void SetUp() override {
        rt.registerScene("main", [](Scene&) {});
        rt.loadScene("main");
    }
    PathFollower& make(Path path, float speed) {
        GameObject& g = rt.scene().createObject("Needle");
        g.transform().localPosition = {5, 5, -2};
        g.transform().setLocalRotationZ(30);
        PathFollower& f = g.addComponent<PathFollower>();
        f.setPath(std::move(path));
        f.speed = speed;
        return f;
    }
    void run(float seconds) {
        const int frames = int(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) rt.step(kFrame);
    }
    static Vec2 at(const PathFollower& f) { return f.transform().position2D(); }
};

// A short leg, a long one and back: 1 + 3 + sqrt(10).
const std::vector<Vec2> kL = {{0, 0}, {1, 0}, {1, 3}};

TEST_F(Follower, AddsSpeedTimesFrameTimeAlongUnevenSegments) {
    PathFollower& f = make(Path(kL), 1.5f);
    run(0.5f);
    EXPECT_EQ(at(f), (Vec2{5, 5})) << "stopped until started";
    f.startMoving();
    run(1.0f);
    EXPECT_NEAR(f.distance(), 1.5f, 1e-3f);
    EXPECT_NEAR(at(f).x, 1, 1e-3f);
    EXPECT_NEAR(at(f).y, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(f.transform().position().z, -2);
    EXPECT_NEAR(f.transform().rotationZ(), 30, 1e-3f);
}

TEST_F(Follower, GoesRoundAClosedPathAndStopsAtTheEndOfAnOpenOne) {
    PathFollower& round = make(Path(kL, true), 2);
    PathFollower& open = make(Path(kL), 2);
    const float loop = round.path().length();
    round.startMoving();
    open.startMoving();
    run(loop / 2 + 0.5f);  // once round and a second more
    EXPECT_TRUE(round.running());
    EXPECT_NEAR(round.distance(), 1, 1e-2f);
    EXPECT_NEAR(at(round).x, 1, 1e-2f);
    EXPECT_FALSE(open.running()) << "an open path ends the run";
    EXPECT_FLOAT_EQ(open.distance(), 4);
    EXPECT_EQ(at(open), (Vec2{1, 3}));
    // Backwards, an open path ends at its start.
    open.speed = -4;
    open.startMoving();
    run(1.5f);
    EXPECT_FALSE(open.running());
    EXPECT_EQ(at(open), (Vec2{0, 0}));
}

TEST_F(Follower, StopAndATimeScaleOfZeroHoldItWhereItIs) {
    PathFollower& f = make(Path(kL, true), 1);
    f.startMoving();
    run(0.5f);
    const Vec2 held = at(f);
    f.stop();
    run(1);
    EXPECT_EQ(at(f), held);
    f.startMoving();
    rt.time().timeScale = 0;
    run(1);
    EXPECT_EQ(at(f), held);
    EXPECT_NEAR(f.distance(), 0.5f, 1e-3f);
    rt.time().timeScale = 1;
    run(0.5f);
    EXPECT_NEAR(f.distance(), 1, 1e-3f);
}

TEST_F(Follower, DistanceIsSetAndReadAsThePathReadsIt) {
    PathFollower& f = make(Path(kL, true), 1);
    const float loop = f.path().length();
    f.setDistance(loop + 2);
    EXPECT_NEAR(f.distance(), 2, 1e-4f);
    EXPECT_EQ(at(f), (Vec2{5, 5})) << "setting the distance moves nothing by itself";
    f.place();
    EXPECT_NEAR(at(f).y, 1, 1e-4f);
    f.setPath(Path(kL));  // the same distance on an open path of length 4
    EXPECT_NEAR(f.distance(), 2, 1e-4f);
    f.setDistance(-3);
    EXPECT_FLOAT_EQ(f.distance(), 0);
}

TEST_F(Follower, WithoutAPathOrWithOneOfNoLengthNothingMoves) {
    PathFollower& none = make(Path(), 3);
    none.startMoving();
    EXPECT_FALSE(none.running());
    none.setDistance(4);
    EXPECT_FLOAT_EQ(none.distance(), 0);
    PathFollower& spot = make(Path({{2, 2}, {2, 2}}, true), 3);
    spot.startMoving();
    run(0.5f);
    EXPECT_EQ(at(none), (Vec2{5, 5}));
    EXPECT_EQ(at(spot), (Vec2{2, 2}));
    EXPECT_EQ(rt.callbackErrors(), 0u);
    // A path taken away while running stops it.
    PathFollower& f = make(Path(kL, true), 1);
    f.startMoving();
    f.setPath(Path());
    EXPECT_FALSE(f.running());
}

TEST_F(Follower, RemovingItMidRunLeavesItsObjectWhereItWasAndNothingBehind) {
    PathFollower& f = make(Path(kL, true), 1);
    Handle<Component> follower = f.handle();
    GameObject& needle = f.gameObject();
    f.startMoving();
    run(0.5f);
    const Vec2 left = needle.transform().position2D();
    rt.scene().destroy(f);
    run(1);
    EXPECT_EQ(follower.get(), nullptr);
    EXPECT_EQ(needle.transform().position2D(), left);
    EXPECT_EQ(rt.scheduler().pendingInvokes(), 0u);
    EXPECT_EQ(rt.scheduler().liveRoutines(), 0u);
    // And with its object.
    PathFollower& g = make(Path(kL, true), 1);
    Handle<Component> other = g.handle();
    g.startMoving();
    rt.scene().destroy(g.gameObject());
    run(0.5f);
    EXPECT_EQ(other.get(), nullptr);
    EXPECT_EQ(rt.callbackErrors(), 0u);
}

}  // namespace
}  // namespace fo
