// The computer's blue side: its reaction to each of the first six pieces at each difficulty,
// the grab it makes even of a piece red holds, and whole matches against it to their one
// decision, with red idle or playing as a quick player would.
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "game/levels/13_money_grabber/tests/money_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace money;

struct ReactionCase {
    Difficulty difficulty;
    const char* pattern;  // F fast, S slow, for pieces 1 to 6
};
void PrintTo(const ReactionCase& c, std::ostream* os) { *os << difficultyName(c.difficulty); }

class Reaction : public MoneyTest, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(Reaction, GrabsEachNewPieceAfterItsReaction) {
    const ReactionCase& c = GetParam();
    play(true, c.difficulty);
    struct Seen {
        Level_13_Money* piece;
        float spawned, timer;
        int a;
        float grabbed = -1;
    };
    std::vector<Seen> seen;
    const float started = now();
    while (now() - started < 25 && !(seen.size() >= 6 && seen[5].grabbed >= 0)) {
        step();
        for (Level_13_Money* p : pieces())
            if (std::none_of(seen.begin(), seen.end(), [&](const Seen& s) { return s.piece == p; }))
                seen.push_back({p, now(), ai().timer, ai().a});
        for (Level_13_Line* l : lines())
            for (Seen& s : seen)
                if (l->isAILine && s.grabbed < 0 && l->_TargetMoney.get() == s.piece) s.grabbed = now();
    }
    ASSERT_GE(seen.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE("piece " + std::to_string(i + 1));
        const Seen& s = seen[i];
        EXPECT_EQ(s.a, int(i) + 1);
        const bool fast = c.pattern[i] == 'F';
        EXPECT_GE(s.timer, fast ? kFastMin : kSlowMin);
        EXPECT_LE(s.timer, fast ? kFastMax : kSlowMax);
        ASSERT_GE(s.grabbed, 0) << "never grabbed";
        EXPECT_NEAR(s.grabbed - s.spawned, s.timer, 1.5f * Engine::kHeadlessFrame);
    }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, Reaction,
                         ::testing::Values(ReactionCase{Difficulty::Easy, "SSFSSF"},
                                           ReactionCase{Difficulty::Medium, "SFSFSF"},
                                           ReactionCase{Difficulty::Hard, "FFFFFF"}),
                         [](const auto& info) { return std::string(difficultyName(info.param.difficulty)); });

// A piece banked or torn before the computer reacts is not grabbed; one red holds is.
TEST_F(MoneyTest, TheComputerGrabsWhatRedHoldsButNotWhatIsGone) {
    quietMatch(true, Difficulty::Hard);
    Level_13_Money& held = place(false, {1, 0});
    down(kRedFinger, {1, 0});
    step();
    ai().MakeMove(held);
    Level_13_Money& torn = place(true, {-2, 2});
    wait(ai().timer + 0.1f);
    ASSERT_EQ(held.draggingLines.size(), 2u);
    EXPECT_TRUE(held.draggingLines[1].get()->isAILine);
    fingerUp(kRedFinger);
    step();
    ai().MakeMove(torn);
    torn.TearMoney();
    wait(ai().timer + 0.1f);
    EXPECT_TRUE(torn.draggingLines.empty()) << "no line to a torn note";
}

// A quick red player, as a keen person plays the computer: a fifth of a second after a piece
// appears in red's half it grabs it and flicks its finger down past red's safe; a coin the
// computer has taken over is let go (it cannot be won back), and a banknote the computer holds
// is grabbed to tear it. It holds on for two seconds at most.
class QuickRed {
public:
    explicit QuickRed(MoneyTest& t) : t_(t) {}
    float reaction = 0.2f, flick = 0.05f;

    void frame() {
        const float now = t_.now();
        const std::vector<Level_13_Money*> live = t_.pieces();
        auto isLive = [&](const Level_13_Money* p) { return std::find(live.begin(), live.end(), p) != live.end(); };
        // A piece gone from the table is forgotten, so a new one in its memory is new to us.
        std::erase_if(born_, [&](const auto& e) { return !isLive(e.first); });
        std::erase_if(tried_, [&](const Level_13_Money* p) { return !isLive(p); });
        for (Level_13_Money* p : live)
            if (!born_.count(p)) born_[p] = now;
        if (holding_) {
            Level_13_Money* m = target_.get();
            const bool lost = m && !m->isCash() && computerHolds(*m) && m->rb.get()->velocity().y > 0;
            if (!m || !m->canMove || lost || now - since_ > 2.0f) {
                t_.fingerUp(HeadlessGameTest::kRedFinger);
                holding_ = false;
                return;
            }
            t_.move(HeadlessGameTest::kRedFinger, Vec2::lerp(from_, to_, std::min(1.0f, (now - since_) / flick)));
            return;
        }
        Level_13_Money* best = nullptr;
        for (Level_13_Money* p : live) {
            if (!p->canMove || tried_.count(p) || now - born_[p] < reaction) continue;
            const float y = p->transform().position().y;
            const bool race = y < 0.5f && !computerHolds(*p);
            const bool spoil = p->isCash() && computerHolds(*p);
            if ((race || spoil) && (!best || y < best->transform().position().y)) best = p;
        }
        if (!best) return;
        tried_.insert(best);
        target_ = Handle<Level_13_Money>(best);
        from_ = best->transform().position2D();
        to_ = {from_.x * 0.3f, t_.safe(true).y - 1.4f};
        since_ = now;
        holding_ = true;
        t_.down(HeadlessGameTest::kRedFinger, from_);
    }

private:
    static bool computerHolds(const Level_13_Money& m) {
        for (const Handle<Level_13_Line>& h : m.draggingLines)
            if (const Level_13_Line* l = h.get(); l && l->_active && l->isAILine) return true;
        return false;
    }
    MoneyTest& t_;
    std::map<const Level_13_Money*, float> born_;
    std::set<const Level_13_Money*> tried_;
    Handle<Level_13_Money> target_;
    Vec2 from_, to_;
    float since_ = 0;
    bool holding_ = false;
};

// Whole matches to their one decision at each difficulty against a quick red: red wins the
// races for pieces in its half only while the computer is slow to react, so on Hard it
// banks next to nothing.
TEST_F(MoneyTest, MatchesAgainstTheComputerEndAndHardIsHarderThanEasy) {
    int redBanked[3] = {0, 0, 0}, margin[3] = {0, 0, 0};
    float length[3] = {0, 0, 0};
    constexpr int kSeeds = 3;
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(std::string(difficultyName(d)) + " seed " + std::to_string(seed));
            boot(seed);
            play(true, d);
            QuickRed red(*this);
            const float started = now();
            while (!decided() && now() - started < 400) {
                red.frame();
                step();
            }
            ASSERT_TRUE(decided()) << "the match never ended: red " << total(true) << ", blue " << total(false);
            EXPECT_TRUE(total(true) >= kWinCount || total(false) >= kWinCount);
            EXPECT_EQ(winScreens(), 1);
            redBanked[int(d)] += total(true);
            margin[int(d)] += total(false) - total(true);
            length[int(d)] += now() - started;
            fingerUp(kRedFinger);
        }
    }
    std::printf("red banked: Easy %d, Medium %d, Hard %d; blue's margins %d %d %d; match seconds %.0f %.0f %.0f\n",
                redBanked[0], redBanked[1], redBanked[2], margin[0], margin[1], margin[2], length[0] / kSeeds,
                length[1] / kSeeds, length[2] / kSeeds);
    EXPECT_GT(redBanked[0], redBanked[2] + 10);
    EXPECT_GT(redBanked[1], redBanked[2]);
    EXPECT_GT(margin[2], margin[0]);
}

TEST_F(MoneyTest, AnIdleRedSideStillMeetsAnEndAtEveryDifficulty) {
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        SCOPED_TRACE(difficultyName(d));
        boot(uint64_t(d) + 5);
        play(true, d);
        ASSERT_TRUE(waitFor([&] { return decided(); }, 300)) << "blue " << total(false);
        EXPECT_GE(total(false), kWinCount);
        EXPECT_EQ(total(true), 0);
        EXPECT_EQ(winScreens(), 1);
        EXPECT_TRUE(shown(ui().BlueWinScreen));
    }
}

}  // namespace
}  // namespace fo::game::testing
