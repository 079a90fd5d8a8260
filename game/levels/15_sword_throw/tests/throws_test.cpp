// Grabbing, dragging and throwing: every swipe throws at the same speed along its own way,
// a lift without movement (or a cancelled touch) drops the sword and still brings the next
// one, a dragged sword stays in its side's half, and thrown swords are removed past any
// edge.
#include <cmath>
#include <ostream>
#include <string>

#include "game/levels/15_sword_throw/tests/sword_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace sword;
constexpr float kFrame = Engine::kHeadlessFrame;

float normalised(float degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees <= -180) degrees += 360;
    return degrees;
}

struct SwipeCase {
    const char* name;
    bool red;
    Vec2 way;   // world units, from the grip
    int moves;  // frames the finger takes
    int points;  // what the throw scores
};
void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

const SwipeCase kSwipes[] = {
    {"RedShort", true, {0, 0.4f}, 2, 1},
    {"RedLong", true, {0.4f, 6.5f}, 6, 1},
    {"RedDiagonalOutOfTheSide", true, {3, 3}, 4, 0},
    {"RedSlow", true, {-0.5f, 4}, 30, 1},
    {"RedFast", true, {0.3f, 3}, 1, 1},
    {"RedFlickWithinItsFirstFrame", true, {-0.2f, 2}, 0, 1},
    {"RedBackwards", true, {0, -2}, 3, 0},
    {"BlueShort", false, {0, -0.4f}, 2, 1},
    {"BlueDiagonalOutOfTheSide", false, {-2, -2}, 4, 0},
    {"BlueFast", false, {0.5f, -5}, 1, 1},
};

class Swipes : public SwordTest, public ::testing::WithParamInterface<SwipeCase> {};

// Whatever the swipe's length or speed: 30 units a second (one step's push of 1500 on a
// body of 1), along the swipe, the sword turned to fly point first; a bullet, so it scores
// through a strip it crosses in a step; and removed once past an edge.
TEST_P(Swipes, ThrowAtOneSpeedAlongTheSwipePointFirst) {
    const SwipeCase& c = GetParam();
    play(false);
    Sword* s = waiting(c.red);
    ASSERT_TRUE(s);
    const Handle<Sword> thrown(s);
    const Vec2 from = grip(c.red);
    swipe(c.red ? kRedFinger : kBlueFinger, from, from + c.way, c.moves);
    step(2);
    ASSERT_TRUE(thrown.get());
    EXPECT_TRUE(s->isMove);
    EXPECT_FALSE(s->dropped());
    EXPECT_FALSE(s->isSwordMovedRed || s->isSwordMovedBlue) << "no longer held";
    const Rigidbody2D& body = *s->rb.get();
    EXPECT_TRUE(body.isDynamic());
    EXPECT_TRUE(body.isBullet());
    const Vec2 v = body.velocity();
    EXPECT_NEAR(v.length(), kThrowStrength * kThrowStep, 0.01f);
    EXPECT_GT(Vec2::dot(v.normalized(), c.way.normalized()), 0.9999f);
    const float degrees = std::atan2(c.way.y, c.way.x) * kRad2Deg + (c.red ? -90.0f : 90.0f);
    EXPECT_NEAR(normalised(s->transform().rotationZ() - degrees), 0, 0.5f);

    ASSERT_TRUE(waitFor([&] { return !thrown.get(); }, 1.5f)) << "still in the scene past the edge";
    EXPECT_EQ(score(c.red), c.points);
    EXPECT_EQ(score(!c.red), 0);
    EXPECT_EQ(swordsOf(c.red), 1) << "its successor alone is left";
}

INSTANTIATE_TEST_SUITE_P(Table, Swipes, ::testing::ValuesIn(kSwipes),
                         [](const auto& info) { return std::string(info.param.name); });

struct DropCase {
    const char* name;
    bool cancelled;  // the system cancelled the touch, rather than a lift in place
};
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class Drops : public SwordTest, public ::testing::WithParamInterface<DropCase> {};

// A lift where the finger went down, or a touch the system cancelled, drops the sword: no
// throw, no point, no mark left held; it fades, falls off red's own edge and is removed
// when its fall ends; the next sword comes 0.15 s on and takes a finger as the first did.
TEST_P(Drops, DropTheSwordAndBringTheNextShortlyAfter) {
    play(false);
    Sword* s = waiting(true);
    ASSERT_TRUE(s);
    const Handle<Sword> first(s);
    fingerDown(kRedFinger, screenOf(grip(true)));
    step();
    ASSERT_TRUE(s->isSwiping);
    ASSERT_TRUE(s->isSwordMovedRed);
    if (GetParam().cancelled) engine->input().cancelAllPointers();
    else fingerUp(kRedFinger);
    step();
    const float released = now();
    EXPECT_TRUE(s->isMove);
    EXPECT_TRUE(s->dropped());
    EXPECT_FALSE(s->isSwiping);
    EXPECT_EQ(s->touchId, -1);
    EXPECT_FALSE(s->isSwordMovedRed);
    EXPECT_LT(s->rb.get()->velocity().length(), 1e-4f) << "not thrown";

    ASSERT_TRUE(waitForSword(true));
    EXPECT_NEAR(now() - released, kNextAfterThrow, 1.5f * kFrame);
    wait(0.3f);
    ASSERT_TRUE(first.get());
    EXPECT_LT(s->transform().position().y, -7.5f) << "falling away off red's edge";
    const ShapeRenderer* blade = s->sprite.get()->find("Blade")->getComponent<ShapeRenderer>();
    EXPECT_NEAR(blade->color.a, kDropAlpha, 0.01f);
    EXPECT_TRUE(waitFor([&] { return !first.get(); }, kDropFall - 0.45f + 3 * kFrame));
    EXPECT_GT(now() - released, kDropFall - 2 * kFrame) << "removed when its fall ends";
    EXPECT_EQ(score(true), 0);

    // The side is free: its next sword is grabbed and thrown as the first would have been.
    Sword* next = waiting(true);
    ASSERT_TRUE(next);
    throwSword(true, {0, 2});
    EXPECT_TRUE(next->isMove);
    EXPECT_FALSE(next->dropped());
    EXPECT_TRUE(waitFor([&] { return score(true) == 1; }, 1.0f));
}

INSTANTIATE_TEST_SUITE_P(Table, Drops, ::testing::Values(DropCase{"LiftInPlace", false}, DropCase{"CancelledTouch", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DragCase {
    const char* name;
    bool redFinger;
    bool redSword;  // whose sword the finger takes
    Vec2 to;        // where the finger is dragged (world)
    Vec2 expected;  // where the sword's pommel comes to rest
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

// The grips lie 0.7 from the pommel, toward each side's edge: the pommel follows the finger
// at that offset, its height kept in the sword's own half.
const DragCase kDrags[] = {
    {"RedIntoBluesHalf", true, true, {1.5f, 6}, {1.5f, -kHalfNear}},
    {"RedPastItsEdge", true, true, {-2, -20}, {-2, -kHalfFar}},
    {"RedWithinItsHalf", true, true, {2, -5.7f}, {2, -5}},
    {"BlueIntoRedsHalf", false, false, {1, -6}, {1, kHalfNear}},
    {"BluePastItsEdge", false, false, {0, 30}, {0, kHalfFar}},
    {"RedFingerOnBluesSword", true, false, {-1, -5}, {-1, kHalfNear}},
};

class Drags : public SwordTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(Drags, AHeldSwordStaysInItsOwnHalf) {
    const DragCase& c = GetParam();
    play(false);
    Sword* s = waiting(c.redSword);
    ASSERT_TRUE(s);
    const int finger = c.redFinger ? kRedFinger : kBlueFinger;
    const Vec2 from = grip(c.redSword);
    fingerDown(finger, screenOf(from));
    step();
    ASSERT_TRUE(s->isSwiping);
    for (int i = 1; i <= 10; ++i) {
        fingerMove(finger, screenOf(from + (c.to - from) * (float(i) / 10)));
        step();
    }
    wait(1.0f);  // the finger still: the sword catches up with it
    const Vec2 at = s->transform().position2D();
    EXPECT_NEAR(at.x, c.expected.x, 0.02f);
    EXPECT_NEAR(at.y, c.expected.y, 0.02f);
    EXPECT_NEAR(normalised(s->transform().rotationZ()), 0, 0.01f) << "held upright";
    EXPECT_FALSE(s->swordCollider.get()->isTrigger()) << "solid while held";
    fingerUp(finger);
    step();
    EXPECT_TRUE(s->isMove);
}

INSTANTIATE_TEST_SUITE_P(Table, Drags, ::testing::ValuesIn(kDrags),
                         [](const auto& info) { return std::string(info.param.name); });

// A second finger landing on a held sword takes nothing, and the first finger's lift still
// throws it; a press on a widget over the play never takes a sword.
TEST_F(SwordTest, OnlyTheHoldingFingerThrowsTheSword) {
    play(false);
    Sword* s = waiting(true);
    ASSERT_TRUE(s);
    fingerDown(kRedFinger, screenOf(grip(true)));
    step();
    fingerDown(kBlueFinger, screenOf(grip(true)));  // lands on the same sword
    fingerMove(kRedFinger, screenOf(grip(true) + Vec2{0, 1}));
    step();
    EXPECT_EQ(s->touchId, kRedFinger);
    fingerUp(kRedFinger);
    step();
    EXPECT_TRUE(s->isMove);
    EXPECT_FALSE(s->dropped());
    fingerUp(kBlueFinger);
    step(3);
    EXPECT_FALSE(s->dropped());
    EXPECT_GT(s->rb.get()->velocity().y, 29.0f);
}

// The countdown holds no sword back (keys wait for play); the decided match takes no
// finger.
TEST_F(SwordTest, SwordsAreTakenInTheCountdownAndNotOnceDecided) {
    open();
    chooseMode(false);
    step(5);
    ASSERT_FALSE(ui().DetectInput());
    Sword* s = waiting(true);
    ASSERT_TRUE(s);
    throwSword(true, {0, 2});
    EXPECT_TRUE(s->isMove);
    wait(kPastTheCountdown);
    score(false) = kPointsToWin - 1;
    throwSword(false, {0, -2});
    ASSERT_TRUE(waitFor([&] { return decided(); }, 1.0f));
    ASSERT_TRUE(waitForSword(true));
    Sword* late = waiting(true);
    fingerDown(kRedFinger, screenOf(grip(true)));
    step(3);
    EXPECT_FALSE(late->isSwiping);
    EXPECT_FALSE(late->isSwordMovedRed);
}

}  // namespace
}  // namespace fo::game::testing
