// The road and the controls: the road scrolling from the moment the game opens, never past
// a tile; the traffic setting off two seconds after the choice and sliding across again and
// again; each side steering from its keys, its pad and its joystick in screen terms, the
// body leaning as it goes; and nothing steering before the countdown is over.
#include <cmath>
#include <ostream>
#include <string>

#include "game/levels/08_traffic_jam/drive_rules.hpp"
#include "game/levels/08_traffic_jam/tests/clash_fixture.hpp"

namespace fo::game::testing {
namespace {

TEST_F(ClashTest, TheRoadScrollsFromTheStartAndNeverPastATile) {
    open();
    ASSERT_TRUE(shown(ui().choicePanel));
    const float a = game()->roadOffset;
    wait(0.1f);
    const float moved = drive_rules::scrolled(a, 0.1f * 0.5f * game()->roadSpeed, game()->roadTile);
    EXPECT_NEAR(game()->roadOffset, moved, 0.02f) << "half the road speed, while the panel waits";
    // A long wait on the panel: the road keeps scrolling within one tile.
    for (int i = 0; i < 30; ++i) {
        wait(10.0f + 0.013f * float(i));
        EXPECT_GE(game()->roadOffset, 0);
        EXPECT_LT(game()->roadOffset, game()->roadTile);
        EXPECT_EQ(game()->Road.get()->transform().localPosition.x, game()->roadOffset);
    }
}

TEST_F(ClashTest, TheTrafficSetsOffTwoSecondsAfterTheChoiceAndSlidesAcrossAgainAndAgain) {
    open();
    wait(3.0f);
    EXPECT_EQ(trafficX(), car_clash::kTrafficStartX) << "no traffic before the choice";
    chooseMode(false);
    ASSERT_TRUE(waitFor([this] { return game()->trafficTween.isActive(); }, 0.2f));
    const float chosenAt = now();
    ASSERT_TRUE(waitFor([this] { return trafficX() > car_clash::kTrafficStartX; }, 2.5f));
    EXPECT_NEAR(now() - chosenAt, Level_08::kTrafficDelay, 0.05f);
    const float speed = (car_clash::kTrafficEndX - car_clash::kTrafficStartX) / Level_08::kTrafficPass;
    auto expectAt = [&](float sinceChoice) {
        wait(chosenAt + sinceChoice - now());
        float into = sinceChoice - Level_08::kTrafficDelay;
        into -= Level_08::kTrafficPass * float(int(into / Level_08::kTrafficPass));
        EXPECT_NEAR(trafficX(), car_clash::kTrafficStartX + speed * into, 0.05f) << sinceChoice << " s after the choice";
    };
    expectAt(12);  // halfway over
    expectAt(21);  // the second pass from the start, with no wait between
    expectAt(32);
    expectAt(75);
}

struct Steer {
    const char* name;
    bool red;
    const char* key;  // a direction key held, or none for the pad
    Vec2 stick;       // the side's pad's stick when no key
    Vec2 way;         // the way the car goes on the screen
};
void PrintTo(const Steer& s, std::ostream* os) { *os << s.name; }

class Steering : public ClashTest, public ::testing::WithParamInterface<Steer> {};

TEST_P(Steering, EachSideSteersItsCarTheWayItPushesOnTheScreen) {
    const Steer& c = GetParam();
    play(false);
    holdTraffic(-20);
    place(c.red, c.red ? Vec2{0, -2} : Vec2{0, 2});
    const Vec2 from = carAt(c.red);
    const Vec2 other = carAt(!c.red);
    if (c.key[0]) key(c.key, true);
    else engine->input().setStick(c.red ? 0 : 1, c.stick);
    wait(0.5f);
    const Vec2 went = carAt(c.red) - from;
    EXPECT_GT(Vec2::dot(went, c.way), 1.6f) << "about 4 units a second";
    EXPECT_LT(went.length(), 2.05f);
    EXPECT_LT(std::abs(Vec2::cross(went, c.way)), 0.05f);
    EXPECT_LT((carAt(!c.red) - other).length(), 1e-4f) << "the other car stays put";
    // Pushing up the screen leans the nose up, down leans it down, across keeps it level.
    const float lean = c.way.y > 0 ? -15.0f : c.way.y < 0 ? 15.0f : 0.0f;
    EXPECT_NEAR(carObject(c.red).transform().localRotationZ(), lean, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, Steering,
    ::testing::Values(Steer{"RedUp", true, "w", {}, {0, 1}}, Steer{"RedLeft", true, "a", {}, {-1, 0}},
                      Steer{"RedDown", true, "s", {}, {0, -1}}, Steer{"BlueUpTheScreen", false, "up", {}, {0, 1}},
                      Steer{"BlueRight", false, "right", {}, {1, 0}}, Steer{"BlueDown", false, "down", {}, {0, -1}},
                      Steer{"RedPad", true, "", {1, 0}, {1, 0}}, Steer{"BluePad", false, "", {0, -1}, {0, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClashTest, NothingSteersUntilTheCountdownIsOverAndAHeldKeyIsPressedAgain) {
    open();
    chooseMode(false);
    EXPECT_FALSE(shown(game()->canvas)) << "the joysticks come with the end of the countdown";
    key("w", true);
    key("up", true);
    wait(kPastTheCountdown);
    EXPECT_TRUE(shown(game()->canvas));
    EXPECT_TRUE(shown(game()->_bluejoystick));
    wait(0.5f);
    EXPECT_EQ(carAt(true), car_clash::kRedStart);
    EXPECT_EQ(carAt(false), car_clash::kBlueStart);
    key("w", false);
    key("up", false);
    step();
    key("w", true);
    wait(0.25f);
    EXPECT_GT(carAt(true).y, car_clash::kRedStart.y + 0.8f);
}

TEST_F(ClashTest, AgainstTheComputerBluesKeysDoNothing) {
    play(true, Difficulty::Easy);
    parkComputer();
    wait(1.0f);
    const Vec2 stood = carAt(false);
    key("up", true);
    engine->input().setStick(1, {1, 0});
    wait(0.5f);
    EXPECT_LT((carAt(false) - stood).length(), 1e-4f);
}

// A thumb anywhere in its own half: the ring appears under it and the car goes the way the
// thumb then moves, as the screen shows it, for blue as for red.
TEST_F(ClashTest, EachSidesThumbSteersOnItsOwnHalf) {
    play(false);
    holdTraffic(-20);
    const Vec2 redFrom = carAt(true), blueFrom = carAt(false);
    const Vec2 redThumb = screenOf({-1, -4.5f}), blueThumb = screenOf({1, 4.5f});
    fingerDown(kRedFinger, redThumb);
    fingerDown(kBlueFinger, blueThumb);
    step();
    // Red pushes right, blue pushes toward the screen's top (away from blue's own edge).
    fingerMove(kRedFinger, redThumb + Vec2{80, 0});
    fingerMove(kBlueFinger, blueThumb + Vec2{0, -80});
    wait(0.4f);
    EXPECT_GT(carAt(true).x - redFrom.x, 1.2f);
    EXPECT_NEAR(carAt(true).y, redFrom.y, 0.05f);
    EXPECT_GT(carAt(false).y - blueFrom.y, 1.2f);
    EXPECT_NEAR(carAt(false).x, blueFrom.x, 0.05f);
    fingerUp(kRedFinger);
    fingerUp(kBlueFinger);
    step();
    const Vec2 redStood = carAt(true);
    wait(0.3f);
    EXPECT_LT((carAt(true) - redStood).length(), 1e-4f) << "a lifted thumb stops the car";
}

}  // namespace
}  // namespace fo::game::testing
