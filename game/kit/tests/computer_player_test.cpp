// The computer-player base: the difficulty it takes from the mode panel's index, and its one
// activity at a time, whichever way the activity was started.
#include "game/match/computer_player.hpp"
#include "game/tests/game_fixture.hpp"

namespace fo::game::testing {
namespace {

class ComputerPlayerTest : public GameFixture {
protected:
    ComputerPlayer& computer() {
        if (!computer_) computer_ = Handle<ComputerPlayer>(&rt().scene().createObject("Computer").addComponent<ComputerPlayer>());
        return *computer_.get();
    }
    Routine countFrames(int& frames) {
        while (true) {
            ++frames;
            co_await nextFrame();
        }
    }

private:
    Handle<ComputerPlayer> computer_;
};

TEST_F(ComputerPlayerTest, TakesTheThreeDifficultiesAndKeepsItsOwnOnAnyOtherIndex) {
    ComputerPlayer& c = computer();
    c.setDifficulty(2);
    EXPECT_EQ(c.currentDifficulty, Difficulty::Hard);
    for (int bad : {-1, 3, 99}) {
        c.setDifficulty(bad);
        EXPECT_EQ(c.currentDifficulty, Difficulty::Hard) << bad;
    }
    EXPECT_TRUE(logged("debug", "difficulty 3 is not Easy, Medium or Hard; kept Hard"));
    c.setDifficulty(0);
    EXPECT_EQ(c.currentDifficulty, Difficulty::Easy);
}

// Two set-ups close together (a move asked twice, a routine started over a waiting move)
// leave one activity: the last.
TEST_F(ComputerPlayerTest, ANewActivityReplacesTheOnePendingOrRunning) {
    ComputerPlayer& c = computer();
    int first = 0, second = 0;
    c.schedule("_MakeMove", 0.5f, [&] { ++first; });
    c.schedule("_Other", 0.5f, [&] { ++second; });
    wait(0.6f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(c.busy());

    c.schedule("_MakeMove", 0.5f, [&] { ++first; });
    int frames = 0;
    RoutineId r = c.play(countFrames(frames));
    EXPECT_TRUE(c.isRoutineRunning(r));
    wait(0.6f);
    EXPECT_EQ(first, 0);
    EXPECT_GT(frames, 0);
    EXPECT_TRUE(c.busy());

    // And a move asked while the routine plays stops the routine.
    c.schedule("_MakeMove", 0.1f, [&] { ++first; });
    EXPECT_FALSE(c.isRoutineRunning(r));
    int before = frames;
    wait(0.2f);
    EXPECT_EQ(frames, before);
    EXPECT_EQ(first, 1);
}

TEST_F(ComputerPlayerTest, StoppedItHasNothingLeftAndAnExternalCancelEndsItsBusiness) {
    ComputerPlayer& c = computer();
    int moves = 0, frames = 0;
    c.schedule("_MakeMove", 0.2f, [&] { ++moves; });
    EXPECT_TRUE(c.busy());
    c.stopActivity();
    EXPECT_FALSE(c.busy());
    c.play(countFrames(frames));
    c.stopActivity();
    int before = frames;
    wait(0.3f);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(frames, before);
    // A restart cancels every delayed call under the controller, this one's included.
    c.schedule("_MakeMove", 0.2f, [&] { ++moves; });
    c.cancelInvoke();
    EXPECT_FALSE(c.busy());
    c.stopActivity();  // nothing left to stop: no fault
    EXPECT_FALSE(c.busy());
}

}  // namespace
}  // namespace fo::game::testing
