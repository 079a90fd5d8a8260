// A bite: what it swallows and what each swallow brings (points, a ball owed, a pop-up, a
// sound), how long it lasts, and what it must pass over: anything on the balls' layer that
// is not a ball, and a ball already on its way into a mouth. A swallowed ball and its pop-up
// go on their own, however long a frame is.
#include "engine/physics2d/shape_colliders2d.hpp"
#include "engine/tween/tweens.hpp"
#include "game/levels/31_happy_dragons/tests/dragons_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace dragons;

struct BiteCase {
    const char* name;
    bool ownColour;
    float distance;
    bool swallowed;
};
void PrintTo(const BiteCase& c, std::ostream* os) { *os << c.name; }

const BiteCase kBiteCases[] = {
    {"OwnColourJustInside", true, kJustInside, true},
    {"OtherColourJustInside", false, kJustInside, true},
    {"OwnColourJustOutside", true, kJustOutside, false},
    {"OtherColourJustOutside", false, kJustOutside, false},
};

class Bite : public DragonsTest, public ::testing::WithParamInterface<std::tuple<bool, BiteCase>> {};

TEST_P(Bite, SwallowsWhatIsInReachOnceAndScoresIt) {
    const auto& [red, c] = GetParam();
    play(false);
    emptyArena();
    const bool ballRed = c.ownColour ? red : !red;
    Level_31_Ball& ball = placeBall(ballRed, besideMouth(red, red ? c.distance : -c.distance));
    Handle<GameObject> ballObject = ball.gameObject().handle();
    const Vec2 placed = ball.transform().position2D();
    const int sounds = eatSounds(ballRed);

    biteKey(red);
    wait(kBiteTime + 0.1f);

    const int gain = c.swallowed ? (c.ownColour ? kOwnBallPoints : kOtherBallPoints) : 0;
    EXPECT_EQ(points(red), gain);
    EXPECT_EQ(points(!red), 0) << "the other side's points are untouched";
    EXPECT_EQ(countText(red), std::to_string(gain));
    EXPECT_EQ(dragon(red).swallowed, c.swallowed ? 1 : 0) << "counted once over the whole bite";
    EXPECT_EQ(owed(ballRed), c.swallowed ? 1 : 0);
    EXPECT_EQ(owed(!ballRed), 0);
    EXPECT_EQ(eatSounds(ballRed) - sounds, c.swallowed ? 1 : 0);
    EXPECT_EQ(eatSounds(!ballRed), 0);
    if (c.swallowed) {
        EXPECT_FALSE(ballObject.get()) << "a swallowed ball is gone";
    } else {
        ASSERT_TRUE(ballObject.get());
        EXPECT_FALSE(ball.isHit);
        EXPECT_TRUE(ball.gameObject().getComponent<CircleCollider2D>()->enabled());
        EXPECT_EQ(ball.transform().position2D(), placed) << "a ball out of reach is not touched";
    }
    EXPECT_EQ(rt().log().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(EachDragon, Bite, ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(kBiteCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Red_" : "Blue_") + std::get<1>(info.param).name;
                         });

// The swallows of the table above.
class BitePopUp : public Bite {};

TEST_P(BitePopUp, ShowsThePopUpOfTheSwallowTurnedToTheSide) {
    const auto& [red, c] = GetParam();
    play(false);
    emptyArena();
    const bool ballRed = c.ownColour ? red : !red;
    const Vec2 ballAt = besideMouth(red, red ? c.distance : -c.distance);
    placeBall(ballRed, ballAt);
    biteKey(red);
    const char* shown = c.ownColour ? "Plus2" : "Minus1";
    EXPECT_EQ(popups(red, shown), 1);
    EXPECT_EQ(popups(red, c.ownColour ? "Minus1" : "Plus2"), 0);
    EXPECT_EQ(popups(!red, "Plus2") + popups(!red, "Minus1"), 0);
    GameObject* holder = dragon(red).gameObject().parent();
    for (size_t i = 0; i < holder->childCount(); ++i) {
        GameObject* p = holder->child(i);
        if (p->name != shown) continue;
        EXPECT_NEAR(std::fabs(p->transform().rotationZ()), red ? 0.0f : 180.0f, 0.5f) << "read from the side's own end";
        EXPECT_NEAR(p->transform().position().x, ballAt.x, 1e-3f) << "where the ball was";
        EXPECT_LT(std::fabs(p->transform().localPosition.y), std::fabs(holder->transform().inverseTransformPoint(Vec3{ballAt, 0}).y))
            << "drifting toward the dragon's line";
    }
    wait(kPopupTime + 0.1f);
    EXPECT_EQ(popups(red, shown), 0) << "gone once it has drifted";
}

INSTANTIATE_TEST_SUITE_P(EachDragon, BitePopUp,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(kBiteCases[0], kBiteCases[1])),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Red_" : "Blue_") + std::get<1>(info.param).name;
                         });

// One bite may take several balls and drive the side below zero; the count shows the sign.
TEST_F(DragonsTest, OneBiteSwallowsEveryBallInReachAndPointsMayGoBelowZero) {
    play(false);
    emptyArena();
    const Vec2 m = mouth(true);
    placeBall(false, m + Vec2{-1.2f, 0});
    placeBall(false, m + Vec2{1.2f, 0});
    placeBall(false, m + Vec2{0, 0.9f});
    placeBall(true, m + Vec2{2.6f, 1.2f});  // out of reach all through the lunge
    biteKey(true);
    wait(kBiteTime + 0.1f);
    EXPECT_EQ(points(true), -3);
    EXPECT_EQ(countText(true), "-3");
    EXPECT_EQ(owed(false), 3);
    EXPECT_EQ(owed(true), 0);
    EXPECT_EQ(liveBalls(true), 1);
}

// The lunge carries the mouth into play: a ball the resting mouth could not reach, ahead of
// the dragon, is caught on the way out.
TEST_F(DragonsTest, TheLungeReachesBallsAheadOfTheRestingMouth) {
    play(false);
    emptyArena();
    Level_31_Ball& ahead = placeBall(true, mouth(true) + Vec2{0, kJustOutside + 0.8f});
    Handle<GameObject> h = ahead.gameObject().handle();
    biteKey(true);
    wait(kBiteTime);
    EXPECT_FALSE(h.get());
    EXPECT_EQ(points(true), kOwnBallPoints);
}

TEST_F(DragonsTest, ABiteLastsItsTimeAndAPressDuringItIsIgnored) {
    play(false);
    emptyArena();
    Level_31_Dragon& d = dragon(true);
    const Vec3 rest = d.transform().localPosition;
    const float pressed = now();
    biteKey(true);
    EXPECT_TRUE(d.isAttack);
    EXPECT_TRUE(d.attackDragon.get()->activeSelf());
    EXPECT_FALSE(d.idleDragon.get()->activeSelf());
    wait(kLungeTime - 0.1f);
    tapHalf(true);  // a finger as well as the key, mid-bite
    biteKey(true);
    EXPECT_EQ(d.bites, 1);
    ASSERT_TRUE(waitFor([&] { return !d.isAttack; }, 1));
    EXPECT_NEAR(now() - pressed, kBiteTime, 3 * Engine::kHeadlessFrame);
    EXPECT_EQ(d.transform().localPosition, rest);
    EXPECT_TRUE(d.idleDragon.get()->activeSelf());
    EXPECT_FALSE(d.attackDragon.get()->activeSelf());
    EXPECT_EQ(countOf("sound", "swoosh"), 1) << "one bite, one splash";
    tapHalf(true);
    EXPECT_EQ(d.bites, 2) << "once back, the dragon bites again";
}

// A finger anywhere on a side's half is its button, a ball under the finger included; the
// other side's half bites the other dragon.
TEST_F(DragonsTest, EachHalfBitesItsOwnDragon) {
    play(false);
    wait(1.0f);
    tapHalf(false);
    EXPECT_EQ(dragon(false).bites, 1);
    EXPECT_EQ(dragon(true).bites, 0);
    emptyArena();
    placeBall(true, {0.5f, -2.0f});
    engine->tap(*engine->screenPositionOf(liveBalls().front()->gameObject().path()));
    step();
    EXPECT_EQ(dragon(true).bites, 1);
}

// Each side's button key and its pad's A bite its own dragon, through the same bite as a
// finger; a key held through the countdown bites only once pressed again.
TEST_F(DragonsTest, EachSidesKeyAndPadBiteItsOwnDragon) {
    struct Case {
        const char* key;
        bool red;
    };
    const Case cases[] = {{"space", true}, {"return", false}, {"pad0 a", true}, {"pad1 a", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        boot();
        open();
        chooseMode(false);
        key(c.key, true);
        wait(kPastTheCountdown);
        EXPECT_EQ(dragon(c.red).bites, 0) << "held through the countdown";
        key(c.key, false);
        step();
        key(c.key, true);
        step();
        key(c.key, false);
        step();
        EXPECT_EQ(dragon(c.red).bites, 1);
        EXPECT_EQ(dragon(!c.red).bites, 0);
    }
}

// Against the computer blue's half and keys bite nothing: blue's button is hidden.
TEST_F(DragonsTest, BlueTakesNoFingerOrKeyAgainstTheComputer) {
    play(true, Difficulty::Easy);
    wait(0.1f);
    const int bites = dragon(false).bites;
    EXPECT_FALSE(shown(game().blueBtn));
    tapHalf(false);
    biteKey(false);
    EXPECT_EQ(dragon(false).bites, bites);
    biteKey(true);
    EXPECT_EQ(dragon(true).bites, 1);
}

// Whatever shares the balls' layer without being a ball is passed over, and a ball already
// being swallowed is not counted again, even with its collider somehow still on.
TEST_F(DragonsTest, ABitePassesOverWhatIsNotABallAndBallsAlreadySwallowed) {
    play(false);
    emptyArena();
    GameObject& stray = rt().scene().createObject("StrayPiece", &game().gameObject());
    stray.layer = kBallLayer;
    stray.transform().setPosition(Vec3{mouth(true) + Vec2{0.8f, 0.3f}, 0});
    BoxCollider2D& strayCollider = stray.addComponent<BoxCollider2D>();
    strayCollider.setSize({0.4f, 0.4f});
    strayCollider.setTrigger(true);
    Level_31_Ball& taken = placeBall(true, besideMouth(true, -1.0f));
    taken.isHit = true;
    Level_31_Ball& fresh = placeBall(false, besideMouth(true, 1.2f));
    Handle<GameObject> freshObject = fresh.gameObject().handle();

    biteKey(true);
    wait(kBiteTime + 0.1f);
    EXPECT_EQ(rt().log().errorCount(), 0u);
    EXPECT_EQ(points(true), kOtherBallPoints) << "only the fresh ball counted";
    EXPECT_EQ(dragon(true).swallowed, 1);
    EXPECT_FALSE(freshObject.get());
    EXPECT_TRUE(strayCollider.enabled()) << "not a ball: left alone";
    EXPECT_TRUE(taken.gameObject().getComponent<CircleCollider2D>()->enabled());
}

// A swallowed ball's flight and removal, and its pop-up's drift and removal, are bound to
// those objects: a frame long enough to run the removal before the flight ends, or an object
// taken away early, leaves nothing acting on what is gone.
TEST_F(DragonsTest, SwallowedBallsAndPopUpsGoCleanlyThroughLongFrames) {
    struct Case {
        const char* name;
        bool removeEarly;
    };
    for (const Case c : {Case{"LongFrames", false}, Case{"RemovedEarly", true}}) {
        SCOPED_TRACE(c.name);
        boot();
        play(false);
        emptyArena();
        Level_31_Ball& ball = placeBall(false, besideMouth(true, 1.0f));
        Handle<GameObject> b = ball.gameObject().handle();
        biteKey(true);  // its second frame already carries the ball toward the mouth
        ASSERT_TRUE(b.get()) << "still flying in";
        GameObject* holder = dragon(true).gameObject().parent();
        Handle<GameObject> popup;
        for (size_t i = 0; i < holder->childCount(); ++i)
            if (holder->child(i)->name == "Minus1") popup = holder->child(i)->handle();
        ASSERT_TRUE(popup.get());
        if (c.removeEarly) {
            rt().scene().destroy(*b.get());
            rt().scene().destroy(*popup.get());
        }
        for (int i = 0; i < 4; ++i) engine->frame(Time::kMaxDeltaTime);
        EXPECT_FALSE(b.get());
        EXPECT_FALSE(popup.get());
        EXPECT_EQ(tween::killTweensOf(b), 0u);
        EXPECT_EQ(tween::killTweensOf(popup), 0u);
        EXPECT_EQ(rt().log().errorCount(), 0u);
        EXPECT_EQ(points(true), kOtherBallPoints);
        EXPECT_EQ(owed(false), 1);
    }
}

}  // namespace
}  // namespace fo::game::testing
