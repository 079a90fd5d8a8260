// Keys and pads: the live side turns its aim with left and right, draws the throw back
// while its button is held and throws when it lets go, through the same throw a swipe
// makes; a key held over from before does nothing; the arrow shows the throw to come.
#include "game/kit/side_keys.hpp"
#include "game/levels/32_bowling/tests/bowling_fixture.hpp"

namespace fo::game::testing {
namespace {

class ControlsTest : public BowlingTest {
public:
    Level_32_Keys& keys() { return *find(piece("Keys"))->getComponent<Level_32_Keys>(); }
    void hold(const std::string& name, float seconds) {
        key(name, true);
        wait(seconds);
        key(name, false);
        step();
    }
};

TEST_F(ControlsTest, TheButtonDrawsBackAndLettingGoThrowsAlongTheAim) {
    struct Case {
        const char* button;
        const char* left;
        bool red;
    } cases[] = {{"space", "a", true}, {"pad0 a", "pad0 dpleft", true}, {"return", "left", false}, {"pad1 a", "pad1 dpleft", false}};
    for (const Case& c : cases) {
        SetUp();
        Level_32& g = play(false);
        if (!c.red) {
            bowlStraight();
            waitForTheNextTurn();
        }
        ASSERT_EQ(g.activeBall(), &ball(c.red));
        keys().aimDeg = 0;
        hold(c.left, 0.5f);  // about 17 degrees to the screen's left
        EXPECT_NEAR(keys().aimDeg, -Level_32_Keys::kTurnSpeed * 0.5f, 1.5f) << c.button;
        key(c.button, true);
        wait(0.5f);
        EXPECT_TRUE(keys().drawing) << c.button;
        EXPECT_TRUE(find(piece("AimArrow"))->activeSelf()) << "the arrow shows the throw to come";
        EXPECT_FALSE(ball(c.red).hasThrown) << "held, not yet thrown";
        const float pulled = keys().pull;
        EXPECT_NEAR(pulled, Level_32_BallPlayer::kMinSwipe + Level_32_Keys::kDrawSpeed * 0.5f, 15) << c.button;
        key(c.button, false);
        step();
        Level_32_BallPlayer& b = ball(c.red);
        ASSERT_TRUE(b.hasThrown) << c.button;
        const Vec2 d = b.endTouchPosition - b.startTouchPosition;
        EXPECT_NEAR(d.length(), pulled, 10) << c.button;
        EXPECT_LT(d.x, 0) << c.button << ": to the screen's left";
        EXPECT_LT(b.ballRigidbody.get()->velocity().x, 0) << c.button << ": and so to world -x";
        EXPECT_EQ(c.red, d.y < 0) << c.button << ": towards its own pins";
        EXPECT_FALSE(find(piece("AimArrow"))->activeSelf());
    }
}

TEST_F(ControlsTest, AButtonHeldFromBeforeDoesNothingUntilPressedAgain) {
    Level_32& g = play(false);
    key("space", true);  // held through the countdown's end and a whole turn
    bowlStraight(400, kBlueFinger);
    wait(Level_32_BallPlayer::kScoreDelay + Level_32::kChangeTime + 0.1f);
    bowlStraight(400, kBlueFinger);
    wait(Level_32_BallPlayer::kScoreDelay + Level_32::kChangeTime + 0.1f);
    ASSERT_EQ(g.activeBall(), &ball(true));
    ASSERT_FALSE(ball(true).hasThrown);
    key("space", false);
    step();
    EXPECT_FALSE(ball(true).hasThrown) << "a lift of a press from another turn throws nothing";
    hold("space", 0.3f);
    EXPECT_TRUE(ball(true).hasThrown);
}

TEST_F(ControlsTest, OnlyTheLiveSideKeysPlay) {
    Level_32& g = play(false);
    hold("return", 0.3f);  // blue's button on red's turn
    EXPECT_FALSE(ball(true).hasThrown);
    EXPECT_FALSE(ball(false).hasThrown);
    hold("space", 0.3f);
    EXPECT_TRUE(ball(true).hasThrown);
    EXPECT_EQ(g.activeBall(), &ball(true));
}

TEST_F(ControlsTest, AFingersSwipeShowsItsThrowOnTheArrow) {
    play(false);
    GameObject& arrow = *find(piece("AimArrow"));
    fingerDown(kRedFinger, kFrom);
    step();
    fingerMove(kRedFinger, kFrom + Vec2{0, -30});
    step();
    EXPECT_FALSE(arrow.activeSelf()) << "too short to throw yet";
    fingerMove(kRedFinger, kFrom + Vec2{120, -300});
    step();
    ASSERT_TRUE(arrow.activeSelf());
    const Vec3 ahead = arrow.transform().rotation().rotate({0, 0, 1});
    EXPECT_GT(ahead.x, 0.2f) << "leaning right as the swipe does";
    EXPECT_GT(ahead.z, 0.5f) << "up red's lane";
    fingerUp(kRedFinger);
    step();
    EXPECT_FALSE(arrow.activeSelf());
    EXPECT_TRUE(ball(true).hasThrown);
}

TEST_F(ControlsTest, TheModePanelShowsHowToPlay) {
    // As the product registers it, how-to-play line included.
    engine.reset();
    bootProduct(*productLevelList().indexOfKey("Bowling"));
    open();
    EXPECT_EQ(labelText("Canvas/choicePanel/Card/howToPlay").rfind("Swipe towards the pins", 0), 0u);
    EXPECT_EQ(labelText("Canvas/choicePanel/Card/controlsLine"), controlsLine());
}

}  // namespace
}  // namespace fo::game::testing
