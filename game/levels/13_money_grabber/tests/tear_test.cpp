// The tear rule as one table: a coin or a banknote, two lines pulling apart or together, let
// go early, a piece grabbed again, everything let go. A banknote that more than one line has
// held for over 0.6 s tears under a weak pull, and shows it (its collider off, its pieces
// flying apart, the tear sound) before it leaves the table; a coin never tears; and a note
// nobody holds any more lies still however many lines it once had.
#include "game/levels/13_money_grabber/tests/money_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace money;

enum class Play {
    PullApart,          // two fingers pull opposite ways and hold
    PullIntoTheSafe,    // two fingers sweep it into red's safe together
    OneLetsGoEarly,     // one finger lets go at once, the other holds it on a short line
    RegrabbedAndHeld,   // one finger lets go and grabs it again, holding a short line
    RegrabbedLetGo,     // grabbed twice, let go twice
    AllLetGo,           // two fingers pull apart, then both let go
};

struct TearCase {
    const char* name;
    bool cash;
    Play play;
    bool tears;
    bool banked = false;
};
void PrintTo(const TearCase& c, std::ostream* os) { *os << c.name; }

constexpr int kA = HeadlessGameTest::kRedFinger, kB = HeadlessGameTest::kBlueFinger;

class TearRule : public MoneyTest, public ::testing::WithParamInterface<TearCase> {
public:
    // Runs the fingers of `play` on a piece at `where`; about a second and a half in all.
    void run(Play play, Vec2 where, float grip) {
        const Vec2 a = where - Vec2{grip, 0}, b = where + Vec2{grip, 0};
        auto both = [&] {
            down(kA, a);
            down(kB, b);
            step();
        };
        switch (play) {
            case Play::PullApart:
                both();
                slideBoth(a, a - Vec2{3, 0}, b, b + Vec2{3, 0});
                wait(1.2f);
                break;
            case Play::PullIntoTheSafe: {
                both();
                const float low = safe(true).y - 1.3f;
                slideBoth(a, {a.x, low}, b, {b.x, low});
                wait(1.2f);
                break;
            }
            case Play::OneLetsGoEarly:
                both();
                slide(kB, b, b + Vec2{3, 0}, 0.2f);
                fingerUp(kB);
                wait(1.2f);
                break;
            case Play::RegrabbedAndHeld:
                down(kA, a);
                wait(0.2f);
                fingerUp(kA);
                step();
                down(kA, a);
                wait(1.2f);
                break;
            case Play::RegrabbedLetGo:
                for (int i = 0; i < 2; ++i) {
                    down(kA, a);
                    wait(0.2f);
                    fingerUp(kA);
                    step();
                }
                wait(1.5f);
                break;
            case Play::AllLetGo:
                both();
                slideBoth(a, a - Vec2{3, 0}, b, b + Vec2{3, 0});
                fingerUp(kA);
                fingerUp(kB);
                wait(1.5f);
                break;
        }
        fingerUp(kA);
        fingerUp(kB);
        step();
    }
    void slideBoth(Vec2 a0, Vec2 a1, Vec2 b0, Vec2 b1) {
        constexpr int kFrames = 12;
        for (int i = 1; i <= kFrames; ++i) {
            const float t = float(i) / kFrames;
            move(kA, Vec2::lerp(a0, a1, t));
            move(kB, Vec2::lerp(b0, b1, t));
            step();
        }
    }
};

TEST_P(TearRule, TearsOnlyANoteHeldByMoreThanOneLineUnderAWeakPull) {
    const TearCase& c = GetParam();
    quietMatch();
    const Vec2 where = c.play == Play::PullIntoTheSafe ? Vec2{0, safe(true).y + 2} : Vec2{0, 1};
    Level_13_Money& piece = place(c.cash, where);
    const Handle<Level_13_Money> h(&piece);
    const int value = piece.scoreValue;
    const int tearSounds = sounds(game().tearMoney);
    run(c.play, where, c.cash ? 0.3f : 0.15f);
    EXPECT_EQ(sounds(game().tearMoney) - tearSounds, c.tears ? 1 : 0) << "torn once, or not at all";
    EXPECT_EQ(total(true), c.banked ? value : 0);
    if (c.tears) {
        // Shown torn, then gone from the table.
        EXPECT_TRUE(gone(h) || !piece.canMove);
        EXPECT_TRUE(waitFor([&] { return gone(h); }, kTornFor + 0.1f)) << "a torn note leaves the table";
        EXPECT_TRUE(pieces().empty());
    } else if (!c.banked) {
        ASSERT_FALSE(gone(h));
        EXPECT_TRUE(piece.canMove);
        EXPECT_TRUE(piece._collider.get()->enabled());
        EXPECT_EQ(pieces().size(), 1u);
    }
    EXPECT_TRUE(lines().empty() || lines().front()->gameObject().isDestroyed()) << "every line let go";
}

INSTANTIATE_TEST_SUITE_P(
    Money, TearRule,
    ::testing::Values(TearCase{"NotePulledApart", true, Play::PullApart, true},
                      TearCase{"CoinPulledApart", false, Play::PullApart, false},
                      TearCase{"NotePulledIntoTheSafe", true, Play::PullIntoTheSafe, false, true},
                      TearCase{"CoinPulledIntoTheSafe", false, Play::PullIntoTheSafe, false, true},
                      TearCase{"NoteOneLetGoEarly", true, Play::OneLetsGoEarly, true},
                      TearCase{"CoinOneLetGoEarly", false, Play::OneLetsGoEarly, false},
                      TearCase{"NoteRegrabbedAndHeld", true, Play::RegrabbedAndHeld, true},
                      TearCase{"CoinRegrabbedAndHeld", false, Play::RegrabbedAndHeld, false},
                      TearCase{"NoteRegrabbedThenLetGo", true, Play::RegrabbedLetGo, false},
                      TearCase{"NoteAllLetGo", true, Play::AllLetGo, false},
                      TearCase{"CoinAllLetGo", false, Play::AllLetGo, false}),
    [](const auto& info) { return std::string(info.param.name); });

// What a tear looks like, the moment it comes: the note stops, takes no more touches, shows
// its two halves flying apart and plays the tear with a pulse; its lines are gone.
TEST_F(MoneyTest, ATornNoteShowsItsHalvesAndTakesNoMoreTouches) {
    quietMatch();
    Level_13_Money& note = place(true, {0, 1});
    down(kA, {-0.3f, 1});
    down(kB, {0.3f, 1});
    step();
    const uint64_t pulses = count("haptic");
    ASSERT_TRUE(waitFor([&] { return !note.canMove; }, 1.0f));
    EXPECT_FALSE(note._collider.get()->enabled());
    EXPECT_FALSE(shown(note._renderer));
    EXPECT_FALSE(shown(note._shadow));
    ASSERT_TRUE(note._animator.get());
    EXPECT_TRUE(note._animator.get()->gameObject().activeInHierarchy());
    EXPECT_EQ(note.rb.get()->velocity(), Vec2{});
    EXPECT_EQ(note.activeLines(), 0);
    step(2);
    EXPECT_EQ(note._animator.get()->currentState(), "Tear");
    fingerUp(kA);
    fingerUp(kB);
    wait(0.2f);
    EXPECT_GT(count("haptic"), pulses) << "the tear comes with a pulse";
    down(kA, {0, 1});
    step();
    EXPECT_EQ(lineOf(kA), nullptr) << "a torn note cannot be grabbed";
    fingerUp(kA);
    step();
}

}  // namespace
}  // namespace fo::game::testing
