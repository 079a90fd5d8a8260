// Play resumed once the input gate opens: at once when it is open, in the first frame it
// opens when it is closed, once, and never when the owner's routines were stopped (a
// further restart) or the owner was hidden first.
#include <gtest/gtest.h>

#include "game/kit/resume_play.hpp"
#include "game/kit/tests/own_gate_fixture.hpp"

namespace fo::game::testing {
namespace {

// The game's controller, as far as the wait is concerned: the component that owns it.
struct Owner : Component {};

class ResumePlayTest : public OwnGateFixture {
protected:
    void SetUp() override {
        OwnGateFixture::SetUp();
        owner_ = Handle<Owner>(&rt().scene().createObject("Owner").addComponent<Owner>());
    }
    Component& owner() { return *owner_.get(); }
    GameObject& ownerObject() { return owner_.get()->gameObject(); }
    // Asks for a resume that counts its calls.
    void resume() {
        resumeOnceGateOpens(owner(), [this] { ++resumed; });
    }
    int resumed = 0;

private:
    Handle<Owner> owner_;
};

TEST_F(ResumePlayTest, AnOpenGateResumesAtOnceAndAClosedOneInTheFirstFrameItOpens) {
    resume();
    EXPECT_EQ(resumed, 1) << "open: before any frame";

    gate(false);
    resume();
    step(10);
    EXPECT_EQ(resumed, 1) << "nothing while the gate is closed";
    gate(true);
    step();
    EXPECT_EQ(resumed, 2);
    gate(false);
    gate(true);
    step(10);
    EXPECT_EQ(resumed, 2) << "once only";
}

TEST_F(ResumePlayTest, AWaitEndedBeforeTheGateOpensNeverResumes) {
    struct Case {
        const char* what;
        void (*end)(GameObject& owner, Component& c);
    };
    const Case cases[] = {
        {"a restart stops the owner's routines", [](GameObject&, Component& c) { c.stopAllRoutines(); }},
        {"the owner is hidden", [](GameObject& g, Component&) { g.setActive(false); }},
    };
    for (const Case& c : cases) {
        ownerObject().setActive(true);
        resumed = 0;
        gate(false);
        resume();
        step();
        c.end(ownerObject(), owner());
        ownerObject().setActive(true);
        gate(true);
        step(5);
        EXPECT_EQ(resumed, 0) << c.what;
    }
}

}  // namespace
}  // namespace fo::game::testing
