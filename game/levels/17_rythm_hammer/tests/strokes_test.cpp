// Hammer strokes against nails on a moving board. Both are kinematic bodies carried by
// tweened parents (the nail by its board, the head by its hand), and their triggers must
// meet: a nail under a stroke is driven in, counted once however often the head touches
// it, and one stroke drives every nail under it. Only the hammerer's hammer drives nails: a
// placer's hammer is put away with its trigger, and its stroke drives nothing.
#include "engine/tween/tweens.hpp"
#include "game/levels/17_rythm_hammer/tests/hammer_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace hammer;

// The side that hammers in each case, and the nails that come under its hammer.
class Strokes : public HammerTest, public ::testing::WithParamInterface<bool> {
public:
    bool hammererRed() const { return GetParam(); }
    // To the phase where this side hammers; then the placer puts down `count` nails, `gap`
    // seconds apart.
    std::vector<Level_17_Nails*> placed(int count, float gap) {
        play(false);
        if (hammererRed()) toSecondPhase();
        for (int i = 0; i < count; ++i) {
            tapEnd(!hammererRed());
            wait(gap);
        }
        wait(0.15f);
        return nails(!hammererRed());
    }
    void strike() {
        const float before = float(hand(hammererRed()).strokes);
        tapEnd(hammererRed());
        EXPECT_EQ(float(hand(hammererRed()).strokes), before + 1);
    }
    int score() { return hammererRed() ? game().redScore : game().blueScore; }
    std::string scoreText() { return (hammererRed() ? game().RedText : game().BlueText).get()->text; }
};

TEST_P(Strokes, ANailUnderAStrokeIsDrivenInOnceAndShowsIt) {
    std::vector<Level_17_Nails*> ns = placed(1, 0.1f);
    ASSERT_EQ(ns.size(), 1u);
    Level_17_Nails& n = *ns[0];
    Handle<Component> h = n.handle();
    ASSERT_TRUE(untilNailNearsHammer(n, hammererRed()));
    EXPECT_EQ(n.colId, 0) << "the resting hammer is clear of the board";
    strike();
    wait(0.25f);
    ASSERT_TRUE(h.get());
    EXPECT_TRUE(n.isNailed);
    EXPECT_EQ(n.colId, 1);
    EXPECT_FALSE(n.standing.get()->activeSelf());
    EXPECT_TRUE(n.driven.get()->activeSelf()) << "the driven-in look";
    EXPECT_EQ(score(), 1);
    EXPECT_EQ(scoreText(), "1");
    EXPECT_TRUE(hammerHead(hammererRed()).splash.get()->isAlive()) << "the splash plays";
    // Struck again while still under the hammer: touched again, counted no more.
    strike();
    wait(0.25f);
    if (h.get()) {  // it may have reached the wall and gone meanwhile
        EXPECT_GE(n.colId, 1);
    }
    EXPECT_EQ(score(), 1);
    EXPECT_EQ(game().redScore + game().blueScore, 1) << "the other side scores nothing";
    // Driven in, it goes at the wall without a miss.
    ASSERT_TRUE(waitFor([&] { return !h.get(); }, 3));
    EXPECT_EQ(game().redNailLeft, kNailsPerSide);
    EXPECT_EQ(game().blueNailLeft, kNailsPerSide);
}

TEST_P(Strokes, OneStrokeDrivesEveryNailUnderIt) {
    std::vector<Level_17_Nails*> ns = placed(3, 0.08f);
    ASSERT_EQ(ns.size(), 3u);
    // The middle one at the hammer puts the three (within a third of a unit) under it.
    ASSERT_TRUE(untilNailNearsHammer(*ns[1], hammererRed(), 0.05f));
    strike();
    wait(0.25f);
    for (Level_17_Nails* n : ns) EXPECT_TRUE(n->isNailed) << n->id;
    EXPECT_EQ(score(), 3);
    EXPECT_EQ(hand(hammererRed()).strokes, 1);
}

TEST_P(Strokes, AStrokeTooEarlyOrTooLateMisses) {
    std::vector<Level_17_Nails*> ns = placed(1, 0.1f);
    Level_17_Nails& n = *ns[0];
    // Well before it comes: the hammer is back at rest when the nail passes.
    ASSERT_TRUE(untilNailNearsHammer(n, hammererRed(), 1.6f));
    strike();
    wait(0.25f);
    EXPECT_FALSE(n.isNailed);
    EXPECT_EQ(score(), 0);
    EXPECT_NEAR(hand(hammererRed()).transform().localPosition.x, kRestX, 1e-4f) << "back at rest";
    EXPECT_NEAR(hand(hammererRed()).transform().localRotationZ(), 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(EachHammerer, Strokes, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "RedHammers" : "BlueHammers"); });

// A stroke during a stroke takes over from where the hand is, and the hand still comes to
// rest where it belongs; each stroke sounds once, when its turn ends.
TEST_F(HammerTest, AStrokeDuringAStrokeTakesOverAndTheHandComesBackToRest) {
    play(false);
    const int sounds = countOf("sound", "hit");
    tapEnd(false);
    tapEnd(false);  // two frames into the first stroke's turn
    Level17_Player& h = hand(false);
    EXPECT_LE(tween::liveCountOf(h.gameObject()), 2u) << "one stroke's tweens at a time";
    wait(0.4f);
    EXPECT_EQ(h.strokes, 2);
    EXPECT_EQ(countOf("sound", "hit") - sounds, 1) << "the first stroke was cut before its turn ended";
    EXPECT_NEAR(h.transform().localPosition.x, kRestX, 1e-4f);
    EXPECT_NEAR(h.transform().localRotationZ(), 0, 1e-3f);
}

// The placer's hammer is put away, its trigger with it, and even a stroke of it over the
// placer's own nail drives nothing: only the hammerer's hammer counts.
TEST_F(HammerTest, ThePlacersHammerDrivesNothingNotEvenItsOwnSidesNails) {
    play(false);
    tapEnd(true);
    wait(0.3f);
    ASSERT_EQ(nails(true).size(), 1u);
    Level_17_Nails& own = *nails(true)[0];
    EXPECT_FALSE(hand(true).hammerSprite.get()->activeInHierarchy()) << "red places: its hammer is away";
    EXPECT_TRUE(hand(true).placingHand.get()->activeInHierarchy());
    // Bring red's hammer out and over red's own nail, as a stray stroke would.
    hand(true).hammerSprite.get()->setActive(true);
    const Vec3 head = hammerHead(true).transform().position();
    own.transform().setPosition(Vec3{head.x, head.y, 0});
    wait(0.1f);
    EXPECT_EQ(own.colId, 0);
    EXPECT_FALSE(own.isNailed);
    EXPECT_EQ(game().redScore, 0);
    EXPECT_EQ(hammerHead(true).hits, 0);
    step();
    EXPECT_FALSE(hand(true).hammerSprite.get()->activeSelf()) << "put away again at once";
}

}  // namespace
}  // namespace fo::game::testing
