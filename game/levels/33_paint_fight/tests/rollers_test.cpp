// Driving the rollers: each side from its keys, its pad and its joystick; a roller let go
// stops at the next physics step and stops painting by the next tick; the edges hold it;
// the computer's roller takes no keys.
#include <cmath>

#include "engine/ui/ui_builder.hpp"
#include "game/levels/33_paint_fight/tests/paint_fight_fixture.hpp"

namespace fo::game::testing {
namespace {

class RollersTest : public PaintFightTest {};

// The way is a unit vector along one axis, so a dot product with it gives the distance driven that
// way and a cross product gives the drift to the side.
struct DriveCase {
    const char* input;
    bool red;
    Vec2 way;
};

TEST_F(RollersTest, EachSidesKeysAndPadDriveItsOwnRollerThatWay) {
    start(false);
    for (const DriveCase& c : {DriveCase{"d", true, {1, 0}}, DriveCase{"w", true, {0, 1}},
                               DriveCase{"pad0 dpleft", true, {-1, 0}}, DriveCase{"left", false, {-1, 0}},
                               DriveCase{"down", false, {0, -1}}, DriveCase{"pad1 dpright", false, {1, 0}}}) {
        SCOPED_TRACE(c.input);
        Level_33_PaintRoller& mine = roller(c.red);
        const Vec2 from = mine.position(), theirs = roller(!c.red).position();
        // At five units a second, 0.3 s covers about 1.5 units, so the bound of 1.0 below leaves
        // room for the start and the last step.
        hold(c.input, 0.3f);
        const Vec2 moved = mine.position() - from;
        EXPECT_GT(Vec2::dot(moved, c.way), 1.0f) << "five units a second";
        // For a move of (1.5, 0.02) along (1, 0) the cross product is -0.02, which passes; its
        // sign only tells the side, hence the fabs.
        EXPECT_LT(std::fabs(Vec2::cross(moved, c.way)), 0.05f) << "along the key's line";
        EXPECT_LT(Vec2::distance(roller(!c.red).position(), theirs), 0.01f) << "the other roller stands";
        // The roller comes to rest before it is put back, so each case sets off standing from the
        // same spot and the distances don't add up towards an edge.
        wait(0.2f);
        teleport(mine, mine.startPosition);
    }
    // The pad's stick.
    const Vec2 at = blue().position();
    engine->input().setStick(1, {0.9f, -0.2f});
    wait(0.3f);
    // The stick has to be centred by hand: unlike hold(), setStick() has no release of its own.
    engine->input().setStick(1, {0, 0});
    EXPECT_GT(blue().position().x, at.x + 1.0f);
}

TEST_F(RollersTest, AJoystickDrivesItsRollerWhereTheKnobPoints) {
    start(false);
    Joystick& stick = *red()._joystick.get();
    const Rect zone = rectOf(stick).screenRect();
    const Vec2 centre{zone.x + zone.w / 2, zone.y + zone.h / 2};
    const Vec2 from = red().position();
    fingerDown(kRedFinger, centre);
    // The press gets a step of its own at the zone's centre, so the move that follows is a drag
    // away from it.
    step();
    fingerMove(kRedFinger, centre + Vec2{120, 0});  // screen right
    wait(0.4f);
    fingerUp(kRedFinger);
    step();
    EXPECT_GT(red().position().x, from.x + 1.0f);
    EXPECT_NEAR(red().position().y, from.y, 0.05f);
}

// How a side lets go of its roller: the key, the pad's stick, the finger on the joystick.
enum class LetGo { Key, Stick, Finger };

TEST_F(RollersTest, ALetGoRollerStopsAtTheNextStepAndStopsPaintingByTheNextTick) {
    for (LetGo how : {LetGo::Key, LetGo::Stick, LetGo::Finger}) {
        SCOPED_TRACE(static_cast<int>(how));
        // A fresh game for each way of letting go keeps earlier paint out of the share. The roller
        // and joystick belong to that game, so they are fetched after this call.
        boot();
        Level_33& g = start(false);
        Joystick& stick = *red()._joystick.get();
        const Rect zone = rectOf(stick).screenRect();
        const Vec2 centre{zone.x + zone.w / 2, zone.y + zone.h / 2};
        switch (how) {
            case LetGo::Key: key("w", true); break;
            case LetGo::Stick: engine->input().setStick(0, {0, 1}); break;
            case LetGo::Finger:
                fingerDown(kRedFinger, centre);
                step();
                // Screen y grows downwards, so -120 drags the knob up, the same way as the key and
                // the stick above.
                fingerMove(kRedFinger, centre + Vec2{0, -120});
                break;
        }
        wait(0.5f);
        ASSERT_TRUE(red().moving());
        ASSERT_TRUE(red()._paint.get()->gameObject().activeSelf()) << "a moving roller paints";
        switch (how) {
            case LetGo::Key: key("w", false); break;
            case LetGo::Stick: engine->input().setStick(0, {0, 0}); break;
            case LetGo::Finger: fingerUp(kRedFinger); break;
        }
        const float letGo = now();
        EXPECT_TRUE(waitFor([&] { return !red().moving(); }, 0.04f)) << "no coasting";
        EXPECT_LE(now() - letGo, 0.04f);
        // A match has ten ticks a second, so the next one is at most 0.1 s off; 0.11 s adds a
        // small margin.
        EXPECT_TRUE(waitFor([&] { return !red()._paint.get()->gameObject().activeSelf(); }, 0.11f))
            << "the brush is off by the next tick";
        // Read only once the brush is off, since a last dab before that tick would break the exact
        // comparison below.
        const double painted = share(true);
        const Vec2 at = red().position();
        wait(1.0f);
        EXPECT_EQ(share(true), painted) << "a standing roller paints nothing more";
        EXPECT_EQ(red().position(), at);
        EXPECT_TRUE(g.playing());
    }
}

TEST_F(RollersTest, TheEdgesHoldARollerAndSoundWhenItHitsThem) {
    start(false);
    // Pulses are counted from here, so any logged on the way into the match don't matter.
    const int pulses = countOf("haptic", "");
    hold("s", 1.2f);
    // The roller's centre stops half a unit short of the edge.
    EXPECT_NEAR(red().position().y, -game()->AdjustedSize() + 0.5f, 0.05f) << "stopped by the bottom edge";
    EXPECT_EQ(countOf("sound", "bounce"), 1) << "once, however long it pushes";
    EXPECT_EQ(countOf("haptic", ""), pulses + 1) << "with a pulse";
    hold("a", 1.2f);
    // The floor's half width is its half height times the aspect ratio: 5 and 0.5 would give 2.5,
    // with the centre stopping at -2.
    EXPECT_NEAR(red().position().x, -game()->AdjustedSize() * game()->CurrentAspectRatio() + 0.5f, 0.05f);
    // One more for the left edge; sliding along the bottom on the way there adds none.
    EXPECT_EQ(countOf("sound", "bounce"), 2);
}

TEST_F(RollersTest, TheRollerTurnsToFaceTheWayItDrives) {
    start(false);
    GameObject& base = *red()._base.get();
    EXPECT_NEAR(base.transform().localRotationZ(), 0, 1e-3f) << "red starts facing up the screen";
    hold("d", 1.0f);
    // Zero is up and angles grow counter-clockwise, so facing right is -90.
    EXPECT_NEAR(red().rotationAngle, -90, 1e-3f);
    EXPECT_NEAR(base.transform().localRotationZ(), -90, 1.0f);
    // Compared as a difference of angles, because 180 and -180 are the same heading.
    EXPECT_NEAR(mathf::deltaAngle(blue()._base.get()->transform().localRotationZ(), 180), 0, 1e-3f)
        << "blue faces down";
}

TEST_F(RollersTest, TheComputersRollerTakesNoKeys) {
    start(true);
    const Vec2 way = blue()._moveDir;
    // A zero direction here would let the final comparison pass for a computer that never moved.
    ASSERT_NEAR(way.length(), 1.0f, 1e-4f) << "the computer set off at once";
    // Slowed right down, so no edge turns it while the keys are tried.
    blue().currSpeed = 0.1f;
    // Both holds together take 0.6 s, well inside the 1.8 s before the computer's own clock may
    // turn it.
    hold("left", 0.3f);
    hold("pad1 dpup", 0.3f);
    EXPECT_EQ(blue()._moveDir, way);
}

}  // namespace
}  // namespace fo::game::testing
