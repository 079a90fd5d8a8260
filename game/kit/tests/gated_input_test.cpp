// Gated input: what a piece hears of a finger depends on the input gate when the finger
// went down, and a finger it took always ends for it, whatever the gate does meanwhile.
#include <string>
#include <vector>

#include "game/kit/gated_input.hpp"
#include "game/kit/tests/own_gate_fixture.hpp"

namespace fo::game::testing {
namespace {

// Writes down what reaches it: "press 1", "drag 1", "lift 1", "cancel 1", "refused 1".
class RecordingPiece : public GatedPointer {
public:
    std::vector<std::string> heard;

protected:
    void onPress(const PointerEventData& e) override { note("press", e); }
    void onDragTo(const PointerEventData& e) override { note("drag", e); }
    void onRelease(const PointerEventData& e) override { note(e.cancelled ? "cancel" : "lift", e); }
    void onRefusedPress(const PointerEventData& e) override { note("refused", e); }

private:
    void note(const char* what, const PointerEventData& e) {
        heard.push_back(std::string(what) + " " + std::to_string(e.pointerId));
    }
};

class GatedInputTest : public OwnGateFixture {
protected:
    void SetUp() override {
        OwnGateFixture::SetUp();
        piece_ = Handle<RecordingPiece>(&rt().scene().createObject("Piece").addComponent<RecordingPiece>());
    }
    RecordingPiece& piece() { return *piece_.get(); }
    static PointerEventData finger(int id, bool cancelled = false) {
        PointerEventData e;
        e.pointerId = id;
        e.cancelled = cancelled;
        return e;
    }
    void down(int id) { piece().onPointerDown(finger(id)); }
    void drag(int id) { piece().onPointerDrag(finger(id)); }
    void up(int id, bool cancelled = false) { piece().onPointerUp(finger(id, cancelled)); }
    std::vector<std::string> heard() const { return piece_.get()->heard; }

private:
    Handle<RecordingPiece> piece_;
};

TEST_F(GatedInputTest, AGateHelperReadsTheGateAndAStickReadsZeroWhileItIsClosed) {
    EXPECT_TRUE(inputGateOpen(rt()));
    gate(false);
    EXPECT_FALSE(inputGateOpen(rt()));
    EXPECT_EQ(readStick(Handle<Joystick>(), rt()), Vec2(0, 0));
}

TEST_F(GatedInputTest, APressRefusedByTheGateGetsNoDragAndNoLiftEvenOnceTheGateOpens) {
    gate(false);
    down(1);
    gate(true);
    drag(1);
    up(1);
    EXPECT_EQ(heard(), (std::vector<std::string>{"refused 1"}));
    EXPECT_TRUE(piece().heldPointers().empty());
}

struct LiftCase {
    const char* name;
    bool gateOpenAtLift;
    bool systemCancelled;
    const char* lift;
};
void PrintTo(const LiftCase& c, std::ostream* os) { *os << c.name; }

class TakenPressTest : public GatedInputTest, public ::testing::WithParamInterface<LiftCase> {};

// A press taken with the gate open gets its lift in every case; only a lift the piece may
// act on arrives uncancelled. Drags under a closed gate are not passed on.
TEST_P(TakenPressTest, AlwaysGetsItsLift) {
    const LiftCase& c = GetParam();
    down(4);
    drag(4);
    gate(c.gateOpenAtLift);
    drag(4);
    up(4, c.systemCancelled);
    std::vector<std::string> expected{"press 4", "drag 4"};
    if (c.gateOpenAtLift) expected.push_back("drag 4");
    expected.push_back(c.lift);
    EXPECT_EQ(heard(), expected);
    EXPECT_TRUE(piece().heldPointers().empty());
    // A second lift of the same finger is nobody's.
    up(4);
    EXPECT_EQ(heard().size(), expected.size());
}

INSTANTIATE_TEST_SUITE_P(
    Lifts, TakenPressTest,
    ::testing::Values(LiftCase{"UnderAnOpenGate", true, false, "lift 4"},
                      LiftCase{"UnderAClosedGateArrivesCancelled", false, false, "cancel 4"},
                      LiftCase{"CancelledByTheSystem", true, true, "cancel 4"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GatedInputTest, FingersAreKeptApartAndASecondPressOfAHeldFingerIsNotANewPress) {
    down(1);
    down(2);
    down(1);
    up(2);
    drag(1);
    EXPECT_EQ(heard(), (std::vector<std::string>{"press 1", "press 2", "lift 2", "drag 1"}));
    EXPECT_EQ(piece().heldPointers(), std::vector<int>{1});
}

// Hidden (the other player started the match under the finger, the piece's object was
// switched off), a piece hears no more lifts: its fingers end there, as cancelled.
TEST_F(GatedInputTest, DisablingThePieceEndsEveryHeldFingerAsCancelled) {
    down(1);
    down(2);
    piece().gameObject().setActive(false);
    EXPECT_EQ(heard(), (std::vector<std::string>{"press 1", "press 2", "cancel 1", "cancel 2"}));
    EXPECT_TRUE(piece().heldPointers().empty());
    piece().gameObject().setActive(true);
    up(1);
    EXPECT_EQ(heard().size(), 4u);
}

}  // namespace
}  // namespace fo::game::testing
