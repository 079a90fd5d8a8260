// The no-network dialog following the platform's reachability: it opens within a check of
// the network going, closes within one of it coming back, leaves a closed dialog alone on a
// working network, and its OK button closes it only once there is a network.
#include "engine/tween/tweens.hpp"
#include "game/services/internet_connectivity_check.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/tests/game_fixture.hpp"

namespace fo::game::testing {
namespace {

constexpr const char* kDialog = "Canvas/InternetConnectivityCheck/NoNetworkDialogue";

class NoNetworkTest : public GameFixture {
protected:
    void start(bool offline) { boot(EngineConfig{.offline = offline}); }
    void setOnline(bool on) { engine->platform().reachability.setOnline(on); }
    InternetConnectivityCheck& check() {
        return *component<InternetConnectivityCheck>("Canvas/InternetConnectivityCheck");
    }
    RectTransform& panel() { return rectOf(*find(std::string(kDialog) + "/Panel")); }
    bool animating() { return tween::isTweening(panel()); }
};

TEST_F(NoNetworkTest, OpensOfflineAndClosesWhenTheNetworkReturns) {
    start(true);
    EXPECT_TRUE(shown(kDialog));
    EXPECT_TRUE(check().isNoNetwrokDialogueOpen);
    EXPECT_EQ(countOf("debug", "OPEN"), 1);
    EXPECT_FALSE(ui().DetectInput());
    wait(0.6f);
    EXPECT_FLOAT_EQ(panel().scale.x, 1.0f);
    // Still offline: the OK button and later checks leave it open, and it does not reopen.
    press(std::string(kDialog) + "/Panel/OkBtn");
    wait(6.0f);
    EXPECT_TRUE(shown(kDialog));
    EXPECT_EQ(countOf("debug", "OPEN"), 1);

    setOnline(true);
    wait(3.0f);  // the next check comes within 3 s
    EXPECT_FALSE(check().isNoNetwrokDialogueOpen);
    wait(0.6f);
    EXPECT_FALSE(shown(kDialog));
    EXPECT_FLOAT_EQ(panel().scale.x, InternetConnectivityCheck::kClosedScale);
    EXPECT_TRUE(ui().DetectInput());

    // Gone again: open within one check.
    setOnline(false);
    wait(3.0f);
    EXPECT_TRUE(shown(kDialog));
    EXPECT_EQ(countOf("debug", "OPEN"), 2);
}

TEST_F(NoNetworkTest, AClosedDialogOnAWorkingNetworkIsLeftAlone) {
    start(false);
    // Frame by frame over several checks: never shown, never animated.
    auto leftAloneFor = [&](float seconds) {
        for (float t = 0; t < seconds; t += Engine::kHeadlessFrame) {
            step();
            if (shown(kDialog) || animating()) return false;
        }
        return true;
    };
    EXPECT_TRUE(leftAloneFor(10.0f));
    EXPECT_EQ(countOf("debug", "OPEN"), 0);
    // And after an open and a close.
    setOnline(false);
    wait(3.1f);
    ASSERT_TRUE(shown(kDialog));
    setOnline(true);
    wait(3.6f);
    ASSERT_FALSE(shown(kDialog));
    EXPECT_TRUE(leftAloneFor(6.5f));
}

TEST_F(NoNetworkTest, OkClosesOnceTheNetworkIsBack) {
    start(true);
    wait(0.6f);
    setOnline(true);
    press(std::string(kDialog) + "/Panel/OkBtn");
    EXPECT_FALSE(check().isNoNetwrokDialogueOpen);
    wait(0.6f);
    EXPECT_FALSE(shown(kDialog));
}

}  // namespace
}  // namespace fo::game::testing
