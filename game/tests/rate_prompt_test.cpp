// The rating prompt after a won match: when it comes, what its two buttons do, and how the
// scene reload waits for a review the player asked for — but not for ever.
#include "engine/platform/link_opener.hpp"
#include "game/services/in_app_review_manager.hpp"
#include "game/services/review_service.hpp"
#include "game/tests/game_fixture.hpp"

namespace fo::game::testing {
namespace {

// A review service whose answers the test gives, when it wants.
class FakeReviewService final : public ReviewService {
public:
    int requests = 0, flows = 0;
    InfoDone pendingInfo;
    std::function<void()> pendingFlow;

    void requestReviewFlow(InfoDone done) override {
        ++requests;
        pendingInfo = std::move(done);
    }
    void launchReviewFlow(const ReviewInfo&, std::function<void()> done) override {
        ++flows;
        pendingFlow = std::move(done);
    }
    void answer(bool ok) {
        auto d = std::move(pendingInfo);
        pendingInfo = nullptr;
        if (d) d(ok ? std::optional<ReviewInfo>(ReviewInfo{"https://review.example/"}) : std::nullopt,
                 ok ? "" : "service unavailable");
    }
    void finishFlow() {
        auto d = std::move(pendingFlow);
        pendingFlow = nullptr;
        if (d) d();
    }
};

class RatePromptTest : public GameFixture {
protected:
    std::shared_ptr<FakeReviewService> review = std::make_shared<FakeReviewService>();

    void SetUp() override {
        levels = testLevelListWithTheFirstGamesTraits;
        boot();
        installReviewService(rt(), review);
    }
    // A won match of `level`, and the three seconds of win screen after it.
    void winIn(int level) {
        Level_Dummy* l = playing(level);
        ASSERT_NE(l, nullptr);
        l->ShowWinner(Player::Player1);
        wait(3.1f);
    }
    bool prompt() { return shown("Canvas/rateUsScreen"); }
};

struct BranchCase {
    const char* name;
    int level;
    int rated;  // stored "RateUs"
    bool prompt;
};
void PrintTo(const BranchCase& c, std::ostream* os) { *os << c.name; }

class RateBranchTest : public RatePromptTest, public ::testing::WithParamInterface<BranchCase> {};

TEST_P(RateBranchTest, PromptOnlyAfterTheFirstGameUntilRated) {
    const BranchCase& c = GetParam();
    prefs().setInt("RateUs", c.rated);
    winIn(c.level);
    EXPECT_EQ(prompt(), c.prompt);
    EXPECT_EQ(shown("AdsManager/LoadingPanel"), !c.prompt);
    // The prompt takes the win screen's place; the loading panel lies over it until the reload.
    EXPECT_EQ(shown("Canvas/RedWinScreen"), !c.prompt);
}

INSTANTIATE_TEST_SUITE_P(Wins, RateBranchTest,
                         ::testing::Values(BranchCase{"FirstGameNotRated", 0, 0, true},
                                           BranchCase{"FirstGameRated", 0, 1, false},
                                           BranchCase{"OtherGameNotRated", 4, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RatePromptTest, RateActsOnceAndTheReloadWaitsForTheReview) {
    winIn(0);
    ASSERT_TRUE(prompt());
    uint64_t loads = rt().sceneLoadCount();
    press("Canvas/rateUsScreen/Card/RateBtn");
    press("Canvas/rateUsScreen/Card/RateBtn");  // a double tap
    press("Canvas/rateUsScreen/Card/LaterBtn");  // and a change of mind
    wait(0.8f);
    EXPECT_TRUE(prompt());
    EXPECT_EQ(prefs().getInt("RateUs"), 0);
    wait(0.3f);
    EXPECT_FALSE(prompt());
    EXPECT_EQ(prefs().getInt("RateUs"), 1);
    EXPECT_EQ(review->requests, 1);
    // The request is still out: no reload yet.
    wait(2.0f);
    EXPECT_EQ(rt().sceneLoadCount(), loads);
    EXPECT_TRUE(InAppReviewManager::Instance(rt())->pending());
    review->answer(true);
    EXPECT_EQ(review->flows, 1);
    wait(0.5f);
    EXPECT_EQ(rt().sceneLoadCount(), loads);  // the flow is running
    review->finishFlow();
    wait(0.2f);
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    EXPECT_TRUE(shown("Canvas/HomeSCreen"));
    EXPECT_EQ(review->requests, 1);
}

TEST_F(RatePromptTest, AReviewThatNeverAnswersHoldsTheReloadFiveSecondsAtMost) {
    winIn(0);
    uint64_t loads = rt().sceneLoadCount();
    press("Canvas/rateUsScreen/Card/RateBtn");
    wait(1.1f);
    ASSERT_FALSE(prompt());
    wait(4.7f);
    EXPECT_EQ(rt().sceneLoadCount(), loads);
    wait(0.4f);
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    // A late answer finds its manager gone and changes nothing.
    review->answer(true);
    EXPECT_EQ(review->flows, 0);
}

TEST_F(RatePromptTest, AFailedReviewLetsTheReloadGoAtOnce) {
    winIn(0);
    uint64_t loads = rt().sceneLoadCount();
    press("Canvas/rateUsScreen/Card/RateBtn");
    wait(1.1f);
    review->answer(false);
    EXPECT_FALSE(InAppReviewManager::Instance(rt())->pending());
    wait(0.2f);
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    EXPECT_EQ(review->flows, 0);
    EXPECT_EQ(prefs().getInt("RateUs"), 1);
}

TEST_F(RatePromptTest, NotNowClosesWithoutRatingOrReview) {
    winIn(0);
    uint64_t loads = rt().sceneLoadCount();
    press("Canvas/rateUsScreen/Card/LaterBtn");
    tapWhere("Canvas/rateUsScreen/Card/RateBtn");  // too late: the prompt is answered
    wait(0.3f);
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    EXPECT_EQ(prefs().getInt("RateUs"), 0);
    EXPECT_EQ(review->requests, 0);
}

// The product's service: the review page in the browser, or a quiet failure offline.
TEST_F(RatePromptTest, ProductReviewOpensTheReviewPageWhenOnline) {
    auto& links = dynamic_cast<RecordingLinkOpener&>(*engine->platform().links);
    installReviewService(rt(), std::make_shared<BrowserReviewService>(rt()));
    InAppReviewManager* m = InAppReviewManager::Instance(rt());
    ASSERT_NE(m, nullptr);
    engine->platform().reachability.setOnline(false);
    m->Review();
    EXPECT_FALSE(m->pending());
    EXPECT_TRUE(links.opened().empty());
    EXPECT_TRUE(logged("debug", "review: the request failed (no network)"));
    engine->platform().reachability.setOnline(true);
    m->Review();
    EXPECT_FALSE(m->pending());
    ASSERT_EQ(links.opened().size(), 1u);
    EXPECT_EQ(links.opened()[0], kReviewPage);
}

}  // namespace
}  // namespace fo::game::testing
