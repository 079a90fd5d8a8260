// The view: the main camera looks straight down on the lanes in perspective while the game
// is open, placed once and never moved, with screen right the world's +x on both lanes; on
// every screen the in-game buttons keep clear of the lanes' pieces and the scores stand at
// their sides' ends, blue's turned to read from the top.
#include "engine/graphics/camera_component.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/levels/32_bowling/tests/bowling_fixture.hpp"

namespace fo::game::testing {
namespace {

TEST_F(BowlingTest, TheCameraLooksStraightDownAndStaysPutAcrossAChange) {
    play(false);
    Camera& cam = *Camera::main(rt().scene());
    EXPECT_FALSE(cam.orthographic);
    const Vec3 at = cam.transform().position();
    const Quat turn = cam.transform().rotation();
    EXPECT_EQ(at, (Vec3{0, bowling::kCameraHeight, 0}));
    const PerspectiveLens l = lens().lens();
    EXPECT_NEAR(l.forward().y, -1, 1e-5f);
    EXPECT_NEAR(l.verticalFovDeg(), bowling::kVerticalFieldAtNineBySixteen, 0.05f);
    // Red's pins up the screen, blue's ball at the top; world +x to the right on both lanes.
    const Vec2 middle = lens().worldToScreen({0, 0, 0});
    EXPECT_LT(lens().worldToScreen({0, 0, 6}).y, middle.y);
    EXPECT_GT(lens().worldToScreen({1, 0, 0}).x, middle.x);
    bowlStraight();
    waitForTheNextTurn();
    ASSERT_EQ(game()->activeLane(), &lane(false));
    EXPECT_EQ(cam.transform().position(), at);
    EXPECT_NEAR(Quat::dot(cam.transform().rotation(), turn), 1.0f, 1e-7f);
    EXPECT_GT(lens().worldToScreen({1, 0, 0}).x, middle.x);
    // So a swipe to the screen's right sends blue's ball to world +x, as red's.
    swipe(kFrom, kFrom + Vec2{150, 400}, kBlueFinger);
    ASSERT_TRUE(ball(false).hasThrown);
    EXPECT_GT(ball(false).ballRigidbody.get()->velocity().x, 0);
}

TEST_F(BowlingTest, LeavingTheGameGivesTheCameraItsFlatViewBack) {
    play(false);
    Camera& cam = *Camera::main(rt().scene());
    ASSERT_FALSE(cam.orthographic);
    game()->gameObject().setActive(false);
    EXPECT_TRUE(cam.orthographic);
    game()->gameObject().setActive(true);
    EXPECT_FALSE(cam.orthographic);
}

struct Screen {
    const char* name;
    int width, height;
};

class Layout : public BowlingTest, public ::testing::WithParamInterface<Screen> {
public:
    void SetUp() override {
        bootGame("Bowling", buildLevel32, drawLevel32, {.width = GetParam().width, .height = GetParam().height});
    }
    Rect onScreen(std::initializer_list<Vec3> corners) {
        Rect r{};
        bool first = true;
        for (const Vec3& c : corners) {
            const Vec2 p = lens().worldToScreen(c);
            if (first) r = {p.x, p.y, 0, 0};
            const float x0 = std::min(r.x, p.x), y0 = std::min(r.y, p.y);
            const float x1 = std::max(r.x + r.w, p.x), y1 = std::max(r.y + r.h, p.y);
            r = {x0, y0, x1 - x0, y1 - y0};
            first = false;
        }
        return r;
    }
    static bool overlaps(const Rect& a, const Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
};

TEST_P(Layout, TheButtonsAndScoresKeepClearOfTheLanesAndBlueReadsFromTheTop) {
    play(false);
    using namespace bowling;
    // Everything a ball or a pin can reach: the lane, its gutters and walls, from the
    // approach to the cushion, as high as a pin stands.
    const Rect lanes = onScreen({{-kWallOuter, kPinHeight, kApproachEnd}, {kWallOuter, kPinHeight, kPitEnd},
                                 {-kWallOuter, kPinHeight, -kPitEnd}, {kWallOuter, kPinHeight, -kApproachEnd}});
    const Rect screen{0, 0, float(GetParam().width), float(GetParam().height)};
    for (const std::string& path : {std::string("Canvas/inGamePanel/restartButton"), std::string("Canvas/inGamePanel/resetButton"),
                                    piece("Controls/RedScore"), piece("Controls/BlueScore")}) {
        const Rect r = rectOf(*find(path)).screenRect();
        EXPECT_FALSE(overlaps(r, lanes)) << path;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= screen.w && r.y + r.h <= screen.h) << path;
    }
    const Rect red = rectOf(*find(piece("Controls/RedScore"))).screenRect();
    const Rect blue = rectOf(*find(piece("Controls/BlueScore"))).screenRect();
    EXPECT_GT(red.y, screen.h * 0.75f) << "red's score at the bottom";
    EXPECT_LT(blue.y + blue.h, screen.h * 0.25f) << "blue's at the top";
    EXPECT_EQ(find(piece("Controls/BlueScore"))->getComponent<RectTransform>()->rotation, 180);
    EXPECT_EQ(find(piece("Controls/RedScore"))->getComponent<RectTransform>()->rotation, 0);
    // The change's plate, turned for whoever bowls next.
    bowlStraight();
    wait(Level_32_BallPlayer::kScoreDelay + 0.3f);
    GameObject* plate = find(piece("Controls/TurnBanner/Plate"));
    ASSERT_TRUE(plate && plate->activeInHierarchy());
    EXPECT_EQ(plate->getComponent<RectTransform>()->rotation, 180);
    EXPECT_EQ(labelText(plate->path() + "/Caption"), "BLUE TO BOWL");
    wait(Level_32::kChangeTime);
    EXPECT_FALSE(plate->activeInHierarchy()) << "gone by the end of the change";
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout,
                         ::testing::Values(Screen{"NineBySixteen", 540, 960}, Screen{"Tall1080x2340", 1080, 2340},
                                           Screen{"Tall720x1600", 720, 1600}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fo::game::testing
