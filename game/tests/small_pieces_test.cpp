// The layout follower that keeps an object in place when a mini-game resizes its camera,
// and the low-memory warning.
#include "engine/graphics/camera_component.hpp"
#include "game/match/resolution_setting.hpp"
#include "game/services/low_memory_warning.hpp"
#include "game/tests/game_fixture.hpp"

namespace fo::game::testing {
namespace {

struct FollowCase {
    const char* name;
    bool withLevel;
    float camSize;
    float expectedY;  // from y = 2 under a camera of size 6
};
void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class ResolutionSettingTest : public GameFixture, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(ResolutionSettingTest, ScalesYByTheCameraOverTheLevelsSizeOrStaysPut) {
    const FollowCase& c = GetParam();
    Camera::main(rt().scene())->orthographicSize = 6;
    Scene& s = rt().scene();
    // A Level that is never woken: only its camSize is read.
    GameObject& levelObj = s.createObject("SomeLevel");
    levelObj.setActive(false);
    Level& level = levelObj.addComponent<Level>();
    level.camSize = c.camSize;
    GameObject& g = s.createObject("Follower");
    g.transform().localPosition = {1.5f, 2, 3};
    auto& follow = g.addComponent<ResolutionSetting>();
    if (c.withLevel) follow.script = Handle<Level>(&level);
    step();  // it starts
    EXPECT_FLOAT_EQ(g.transform().localPosition.y, 2);
    step(2);
    EXPECT_FLOAT_EQ(g.transform().localPosition.y, c.expectedY);
    EXPECT_FLOAT_EQ(g.transform().localPosition.x, 1.5f);
    EXPECT_FLOAT_EQ(g.transform().localPosition.z, 3);
    EXPECT_EQ(follow.applied(), c.expectedY != 2);
}

INSTANTIATE_TEST_SUITE_P(Levels, ResolutionSettingTest,
                         ::testing::Values(FollowCase{"Follows", true, 5, 2.4f}, FollowCase{"NoLevel", false, 5, 2},
                                           FollowCase{"ZeroSize", true, 0, 2}, FollowCase{"NegativeSize", true, -4, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

class LowMemoryTest : public GameFixture {};

TEST_F(LowMemoryTest, WarningSendsOneEventPerSceneThatListens) {
    engine->platform().lowMemory.raise();
    EXPECT_EQ(countOf("event", "LowMemory"), 1);
    // After a reload only the new scene's listener hears it.
    ui().ResetGame();
    step(2);
    engine->platform().lowMemory.raise();
    EXPECT_EQ(countOf("event", "LowMemory"), 2);
    EXPECT_EQ(component<LowMemory>("LowMemory")->warnings(), 1);
}

}  // namespace
}  // namespace fo::game::testing
