/*
 * Checks which collision and trigger notices listeners receive, in what number and with what data,
 * as pairs touch, rest, part or change. ContactLog components write each notice as text such as
 * "enter:floor", while the small listeners defined here keep the full collision data or run a
 * hook. The tests step the world, act on the scene between steps or from inside a callback, then
 * compare counts. Since a notice is counted per step, the exact number of steps run matters to
 * most expected values. Journals are held separately wherever a listener may be destroyed before
 * its record is read.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics2d/tests/physics_scene.hpp"

namespace fo {
namespace {

using test::ContactLog;
using test::PhysicsScene;
using Contacts = PhysicsScene;

// Follows one contact from landing to parting and compares both sides' view of it: the partner,
// normal and relative velocity are each told from the listener's own side.
TEST_F(Contacts, LandingEntersStaysAndExitsWithDataSeenFromEachSide) {
    GameObject& fl = floor();
    ContactLog& floorLog = logOn(fl);
    GameObject& b = ball("ball", {0, 1.25f});
    ContactLog& ballLog = logOn(b);
    // Stops at the first notice of any kind, so the assertion below also proves that the landing
    // step brings an enter and no stay.
    int guard = 0;
    while (ballLog.calls().empty() && ++guard < 200) steps(1);
    ASSERT_EQ(ballLog.calls(), (std::vector<std::string>{"enter:floor"}));
    EXPECT_EQ(floorLog.calls(), (std::vector<std::string>{"enter:ball"}));

    const Collision2D& seenByBall = ballLog.enters.front();
    EXPECT_EQ(seenByBall.gameObject, &fl);
    EXPECT_EQ(seenByBall.rigidbody, nullptr) << "the floor has no body";
    EXPECT_EQ(seenByBall.ownRigidbody, b.getComponent<Rigidbody2D>());
    EXPECT_NEAR(seenByBall.normal.y, 1, 1e-4f) << "from the floor into the ball";
    // The value is the partner's velocity minus the listener's own: a still floor minus a falling
    // ball gives a positive y. A fall of about half a metre already exceeds 3 m/s.
    EXPECT_GT(seenByBall.relativeVelocity.y, 3) << "the floor closes on the ball from below";
    ASSERT_GE(seenByBall.contacts().size(), 1u);
    EXPECT_NEAR(seenByBall.contacts()[0].point.y, 0, 0.05f);
    const Collision2D& seenByFloor = floorLog.enters.front();
    EXPECT_NEAR(seenByFloor.normal.y, -1, 1e-4f);
    EXPECT_NEAR(seenByFloor.relativeVelocity.y, -seenByBall.relativeVelocity.y, 1e-4f);

    steps(10);
    // Ten steps bring exactly ten stays because the enter step had none. That is 0.2 s, too short
    // for Box2D to put the ball to sleep and silence it.
    EXPECT_EQ(ballLog.count("stay:floor"), 10) << "one stay a step while touching";
    // Moving the transform ends the contact only when the world next steps, so one step is run
    // before the exits are checked.
    b.transform().setPosition(Vec2{0, 5});
    steps(1);
    EXPECT_EQ(ballLog.count("exit:floor"), 1);
    EXPECT_EQ(floorLog.count("exit:ball"), 1);
    steps(5);
    EXPECT_EQ(ballLog.count("stay:floor"), 10);
}

// A ball that has come to rest on the floor falls asleep and stops being told it touches;
// woken, it is told again each step, without a second enter.
TEST_F(Contacts, ASettledPairIsNotToldItStillTouchesUntilItWakes) {
    floor();
    GameObject& b = ball("ball", {0, 0.6f});
    ContactLog& log = logOn(b);
    Rigidbody2D& rb = *b.getComponent<Rigidbody2D>();
    steps(1);  // the body is made on the first step
    int guard = 0;
    while (rb.isAwake() && ++guard < 2000) steps(1);
    ASSERT_FALSE(rb.isAwake()) << "the ball never settled";
    // The number of stays before sleep depends on how the ball settles, so it is recorded as a
    // baseline rather than predicted.
    const int staysWhileSettling = log.count("stay:floor");
    EXPECT_GT(staysWhileSettling, 0);
    steps(30);
    EXPECT_EQ(log.count("stay:floor"), staysWhileSettling) << "asleep on a static floor";
    rb.wakeUp();
    steps(3);
    // Asks for at least one new stay in three steps, leaving open which of them first reports the
    // contact after waking.
    EXPECT_GE(log.count("stay:floor"), staysWhileSettling + 1);
    EXPECT_EQ(log.count("enter:floor"), 1);
    EXPECT_EQ(log.count("exit:floor"), 0);
}

// A collider on a child belongs to the body of its parent, so the contact is told to both the
// child's object and the body's object. Each must hear one enter, however many pieces of the shape
// touch the floor.
TEST_F(Contacts, MultiPieceShapesAndChildCollidersCountAsOnePairAndReachTheBody) {
    floor();
    GameObject& cart = object("cart", {0, 0.6f});
    body(cart).setFreezeRotation(true);
    ContactLog& cartLog = logOn(cart);
    GameObject& wheel = object("wheel", {0, 0.25f}, &cart);
    wheel.addComponent<CapsuleCollider2D>().setSize({0.5f, 3}, CapsuleCollider2D::Direction::Horizontal);
    ContactLog& wheelLog = logOn(wheel);
    steps(20);
    EXPECT_EQ(wheelLog.count("enter:floor"), 1) << "three pieces, one pair";
    EXPECT_EQ(cartLog.count("enter:floor"), 1) << "the body's object hears about its child's contacts";
}

struct TriggerCase {
    const char* what;
    BodyType2D mover;       // moves right through the zone
    bool zoneHasBody;       // the zone is kinematic rather than a bare static shape
    bool moverIsTrigger;    // else the zone is the trigger
    // When false, the mover column is not read and the object is moved through its transform
    // instead.
    bool moverHasBody;
    int expected;           // enters (and exits) each side sees
};

class Triggers : public PhysicsScene, public ::testing::WithParamInterface<TriggerCase> {};

// Sends the mover from x = -2 to 2 through a zone centred at 0 and counts what both sides hear.
// The same expected number serves for enters and exits, since the mover starts and ends outside.
TEST_P(Triggers, EnterOnceStayWhileInsideExitOnceOnLeaving) {
    const TriggerCase& c = GetParam();
    // Without gravity a dynamic mover stays level and crosses the zone on the same path as a
    // kinematic one.
    physics->setGravity({0, 0});
    GameObject& zone = object("zone", {0, 0});
    if (c.zoneHasBody) body(zone, BodyType2D::Kinematic);
    // Exactly one of the two shapes is a trigger in each case: the zone here, or the mover below.
    zone.addComponent<BoxCollider2D>().setTrigger(!c.moverIsTrigger);
    ContactLog& zoneLog = logOn(zone);

    GameObject& mover = object("mover", {-2, 0});
    Rigidbody2D* rb = c.moverHasBody ? &body(mover, c.mover) : nullptr;
    mover.addComponent<CircleCollider2D>().setTrigger(c.moverIsTrigger);
    ContactLog& moverLog = logOn(mover);
    for (int i = 0; i < 40; ++i) {  // 4 m at 0.1 m a step, right through the zone
        // Both branches cover the same ground: 5 m/s for 0.02 s is the 0.1 m that the transform is
        // shifted by.
        if (rb) {
            rb->setVelocity({5, 0});
        } else {
            mover.transform().translate({0.1f, 0, 0});
        }
        steps(1);
    }
    EXPECT_EQ(moverLog.count("tenter:zone"), c.expected) << c.what;
    EXPECT_EQ(moverLog.count("texit:zone"), c.expected) << c.what;
    EXPECT_EQ(zoneLog.count("tenter:mover"), c.expected) << c.what;
    EXPECT_EQ(zoneLog.count("texit:mover"), c.expected) << c.what;
    if (c.expected > 0) {
        // The default circle of radius 0.5 overlaps the 1 m box while its centre is within 1 m,
        // about 20 steps, so more than 5 stays is a loose lower bound.
        EXPECT_GT(moverLog.count("tstay:zone"), 5) << c.what;
    }
    EXPECT_EQ(moverLog.countKind("enter"), 0) << "triggers never collide";
}

// Four rows have no dynamic body on either side and still expect a report. Only the last row,
// where neither side has a body at all, expects none.
INSTANTIATE_TEST_SUITE_P(
    Pairs, Triggers,
    ::testing::Values(TriggerCase{"dynamic through static trigger", BodyType2D::Dynamic, false, false, true, 1},
                      TriggerCase{"kinematic through static trigger", BodyType2D::Kinematic, false, false, true, 1},
                      TriggerCase{"kinematic trigger over static shape", BodyType2D::Kinematic, false, true, true, 1},
                      TriggerCase{"kinematic through kinematic trigger", BodyType2D::Kinematic, true, false, true, 1},
                      TriggerCase{"kinematic trigger through kinematic", BodyType2D::Kinematic, true, true, true, 1},
                      TriggerCase{"bare static shape by static trigger", BodyType2D::Dynamic, false, false, false, 0}),
    test::CaseName());

// What a callback does to the pair it is told about.
struct ActionCase {
    const char* what;
    bool actOnOther;  // else on itself
    bool destroy;     // else deactivate
};

class CallbackActions : public PhysicsScene, public ::testing::WithParamInterface<ActionCase> {};

// The actor's enter callback removes one of the two balls while the pair's notices are still being
// delivered. Afterwards the removed one must hear nothing further, and the one that stays must get
// balanced notices and still land on the floor.
TEST_P(CallbackActions, ChangingThePairInsideACallbackIsSafeAndFinal) {
    const ActionCase& c = GetParam();
    floor();
    GameObject& actor = ball("actor", {0, 0.5f});
    GameObject& other = ball("other", {0.3f, 0.5f});  // the two balls start overlapping
    ContactLog& actorLog = logOn(actor);
    ContactLog& otherLog = logOn(other);
    actorLog.onEnter = [&](GameObject& who) {
        // The actor may meet the floor as well; only the contact with the other ball triggers the
        // change.
        if (who.name != "other") return;
        GameObject& target = c.actOnOther ? who : actor;
        if (c.destroy) {
            rt.scene().destroy(target);
        } else {
            target.setActive(false);
        }
    };
    // The shared pointers keep the records alive after a destroyed object's ContactLog is gone.
    // The log of the ball that stays can be used by reference, as that ball is never removed.
    std::shared_ptr<test::Journal> actorSaw = actorLog.journal;
    std::shared_ptr<test::Journal> goneSaw = c.actOnOther ? otherLog.journal : actorLog.journal;
    ContactLog& keptLog = c.actOnOther ? actorLog : otherLog;
    steps(30);
    std::string gone = c.actOnOther ? "other" : "actor", kept = c.actOnOther ? "actor" : "other";
    // Which of the two hears the enter first is Box2D's order; either way the pair ends
    // once: the partner hears an exit exactly when it heard the enter, and nothing between.
    EXPECT_EQ(actorSaw->count("enter:other"), 1) << c.what;
    // Zero is allowed because the removal can come before the partner's own enter is delivered. In
    // that case the next check demands zero exits too.
    EXPECT_LE(keptLog.count("enter:" + gone), 1) << c.what;
    EXPECT_EQ(keptLog.count("exit:" + gone), keptLog.count("enter:" + gone)) << c.what;
    EXPECT_EQ(keptLog.count("stay:" + gone), 0) << c.what;
    // These counts are not tied to a partner's name, so a stay or exit with the floor would fail
    // the check as well.
    EXPECT_EQ(goneSaw->countKind("stay") + goneSaw->countKind("exit"), 0) << c.what << ": nothing reaches it once gone";
    EXPECT_EQ(keptLog.count("enter:floor"), 1) << c.what << ": the partner carries on";
    // A throwing callback ends up as an error in the log, so an empty log shows that nothing
    // failed quietly during delivery.
    EXPECT_EQ(rt.log().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Actions, CallbackActions,
                         ::testing::Values(ActionCase{"destroy the other", true, true},
                                           ActionCase{"deactivate the other", true, false},
                                           ActionCase{"destroy itself", false, true},
                                           ActionCase{"deactivate itself", false, false}),
                         test::CaseName());

TEST_F(Contacts, DeactivatingAnObjectGivesItsPartnersAnExitAtOnce) {
    GameObject& fl = floor();
    ContactLog& floorLog = logOn(fl);
    GameObject& b = ball("ball", {0, 0.24f});
    ContactLog& ballLog = logOn(b);
    steps(5);
    ASSERT_EQ(ballLog.count("enter:floor"), 1);
    fl.setActive(false);
    // No step runs between the deactivation and this check, so the exit has to be sent from inside
    // setActive.
    EXPECT_EQ(ballLog.count("exit:floor"), 1) << "delivered as the floor leaves";
    EXPECT_EQ(floorLog.countKind("exit"), 0) << "the floor itself hears nothing more";
    steps(5);
    EXPECT_EQ(ballLog.count("exit:floor"), 1);
    // The first of the five steps brought the enter and the other four a stay each. The total must
    // not grow after the floor has left.
    EXPECT_EQ(ballLog.countKind("stay"), 4);
}

// The floor is solid throughout, so the ball's flag alone decides the kind of notice. Switching it
// must close the trigger pair with one exit and open a collision with one enter, though the shapes
// overlapped all along.
TEST_F(Contacts, ATriggerThatBecomesSolidLeavesAsTriggerAndEntersAsCollision) {
    floor();
    GameObject& b = ball("ball", {0, 0.2f});
    auto& shape = *b.getComponent<CircleCollider2D>();
    shape.setTrigger(true);
    // With no gravity the ball stays at its height inside the floor's reach while it is a trigger
    // and nothing holds it up.
    b.getComponent<Rigidbody2D>()->setGravityScale(0);
    ContactLog& log = logOn(b);
    steps(3);
    ASSERT_EQ(log.count("tenter:floor"), 1);
    shape.setTrigger(false);
    steps(3);
    EXPECT_EQ(log.count("texit:floor"), 1);
    EXPECT_EQ(log.count("enter:floor"), 1);
}

// The exception must stop at the listener that threw it: the step completes, its text is written
// to the log as an error, and the ball on the other side still gets its enter.
TEST_F(Contacts, AThrowingCallbackIsLoggedAndTheOtherSideStillHears) {
    struct Thrower : Component, CollisionListener2D {
        void onCollisionEnter2D(const Collision2D&) override { throw std::runtime_error("kaboom"); }
    };
    GameObject& fl = floor();
    fl.addComponent<Thrower>();
    GameObject& b = ball("ball", {0, 0.3f});
    ContactLog& log = logOn(b);
    steps(5);
    EXPECT_EQ(log.count("enter:floor"), 1);
    EXPECT_TRUE(rt.log().contains("error", "kaboom"));
}

// The world keeps each object's listeners rather than searching its components per contact;
// these are the changes that must reach it.
TEST_F(Contacts, ListenersThatJoinLeaveOrPauseAreHeardFromTheNextNotice) {
    struct Bystander : Component {};  // no listener: changes the component list, hears nothing
    floor();
    GameObject& b = ball("ball", {0, 0.3f});
    steps(20);  // resting: one stay a step from here on
    ContactLog& late = logOn(b);
    // Adding a component that doesn't listen still changes the object's component list, and the
    // log added just before must be heard all the same.
    b.addComponent<Bystander>();
    steps(1);
    EXPECT_EQ(late.count("stay:floor"), 1) << "a listener added while touching hears the next stay";

    late.setEnabled(false);
    steps(2);
    // Stays missed while disabled are not made up later: the count holds at 1 here and goes to 2
    // after one enabled step.
    EXPECT_EQ(late.count("stay:floor"), 1) << "a disabled listener hears nothing";
    late.setEnabled(true);
    steps(1);
    EXPECT_EQ(late.count("stay:floor"), 2);

    // Holds the record on its own, because destroying the component takes the log with it but the
    // count must still be read.
    auto journal = late.journal;
    rt.scene().destroy(late);
    steps(3);
    EXPECT_EQ(journal->count("stay:floor"), 2) << "a destroyed listener hears nothing more";
    ContactLog& again = logOn(b);
    steps(1);
    // The new log starts with an empty record, so one step gives 1 and not 3.
    EXPECT_EQ(again.count("stay:floor"), 1);
}

// The listener list grows while it is being delivered to. The newcomer must be reached by the same
// enter, and the first listener must not be told twice.
TEST_F(Contacts, AListenerAddedInsideACallbackHearsThatSameNotice) {
    floor();
    GameObject& b = ball("ball", {0, 0.3f});
    ContactLog& first = logOn(b);
    ContactLog* second = nullptr;
    first.onEnter = [&](GameObject&) {
        // The check for null keeps a further enter from adding another log and moving the pointer
        // away from the first one.
        if (!second) second = &logOn(b);
    };
    steps(5);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->count("enter:floor"), 1);
    EXPECT_EQ(first.count("enter:floor"), 1);
}

TEST_F(Contacts, AChildColliderTakenOnByANewBodyReachesThatBodysListeners) {
    floor();
    GameObject& cart = object("cart", {0, 0.6f});
    ContactLog& cartLog = logOn(cart);
    GameObject& wheel = object("wheel", {0, 0.25f}, &cart);
    wheel.addComponent<CircleCollider2D>().setRadius(0.25f);
    steps(2);  // a static shape of its own, resting on nothing
    EXPECT_EQ(cartLog.countKind("enter"), 0);
    // Giving the parent a body turns the wheel from a static shape into part of that body. From
    // then on its contact with the floor is reported, and reaches the parent's object too.
    body(cart).setFreezeRotation(true);
    steps(30);
    EXPECT_EQ(cartLog.count("enter:floor"), 1) << "the body's object hears once the wheel is on its body";
}


// Keeps every collision it is told of, stays included.
struct CollisionKeeper : Component, CollisionListener2D {
    // Collisions are stored by value so they can be compared long after the callbacks have
    // returned.
    std::vector<Collision2D> enters, stays;
    void onCollisionEnter2D(const Collision2D& c) override { enters.push_back(c); }
    void onCollisionStay2D(const Collision2D& c) override { stays.push_back(c); }
};

// Compares with exact equality, since a stay repeats the stored contact and does not measure it
// again. The two rigidbody fields are left out because they follow the present bodies; callers
// check them separately.
void expectSameContact(const Collision2D& stay, const Collision2D& enter) {
    EXPECT_EQ(stay.collider, enter.collider);
    EXPECT_EQ(stay.ownCollider, enter.ownCollider);
    EXPECT_EQ(stay.gameObject, enter.gameObject);
    EXPECT_EQ(stay.normal, enter.normal);
    EXPECT_EQ(stay.relativeVelocity, enter.relativeVelocity);
    // A mismatch leaves this helper here, before the loop could index past the shorter list of
    // points.
    ASSERT_EQ(stay.pointCount, enter.pointCount);
    for (int i = 0; i < stay.pointCount; ++i) EXPECT_EQ(stay.contacts()[i].point, enter.contacts()[i].point);
}

// Goes through three stages of one pair: a first landing, a second from higher up, and a change of
// body while at rest. After each, the stays must carry the data of the latest beginning of the
// contact.
TEST_F(Contacts, StaysTellTheContactAsItLastBeganAndTheBodiesAsTheyAreNow) {
    GameObject& fl = floor();
    auto& floorHears = fl.addComponent<CollisionKeeper>();
    GameObject& holder = object("holder", {0, 1.25f});
    Rigidbody2D& held = body(holder);
    GameObject& b = object("ball", {0, 1.25f}, &holder);
    b.addComponent<CircleCollider2D>().setRadius(0.25f);
    auto& ballHears = b.addComponent<CollisionKeeper>();
    int guard = 0;
    while (ballHears.stays.size() < 5 && ++guard < 200) steps(1);
    ASSERT_EQ(ballHears.enters.size(), 1u);
    for (const Collision2D& s : ballHears.stays) expectSameContact(s, ballHears.enters[0]);
    for (const Collision2D& s : floorHears.stays) expectSameContact(s, floorHears.enters[0]);
    // The collider sits on the child, yet the body reported to the floor is the one on the parent
    // holding it.
    EXPECT_EQ(floorHears.stays.back().rigidbody, &held);

    // Landing again from higher: the stays after it tell the new landing, not the old one.
    holder.transform().setPosition(Vec2{0, 4});
    guard = 0;
    while (ballHears.enters.size() < 2 && ++guard < 200) steps(1);
    ASSERT_EQ(ballHears.enters.size(), 2u);
    // The second fall is several times longer, so its impact is faster. Without this difference
    // the checks below couldn't tell new data from old.
    EXPECT_NE(ballHears.enters[1].relativeVelocity, ballHears.enters[0].relativeVelocity);
    // Drops the stays of the first landing, which would rightly differ from the second enter.
    ballHears.stays.clear();
    floorHears.stays.clear();
    steps(3);
    ASSERT_EQ(ballHears.stays.size(), 3u);
    for (const Collision2D& s : ballHears.stays) expectSameContact(s, ballHears.enters[1]);
    for (const Collision2D& s : floorHears.stays) expectSameContact(s, floorHears.enters[1]);

    // The ball takes a body of its own while resting: its shape is rebuilt and touches
    // anew without parting (stays, no enter), as it rests now and on that body.
    Rigidbody2D& own = body(b);
    floorHears.stays.clear();
    ballHears.stays.clear();
    steps(3);
    ASSERT_FALSE(floorHears.stays.empty());
    ASSERT_FALSE(ballHears.stays.empty());
    EXPECT_EQ(ballHears.enters.size(), 2u);
    EXPECT_EQ(floorHears.stays.back().rigidbody, &own);
    EXPECT_EQ(ballHears.stays.back().ownRigidbody, &own);
    // The contact began anew with the ball at rest, so its relative velocity must be far below
    // landing speed. Stays still repeating the old landing would fail this.
    EXPECT_LT(ballHears.stays.back().relativeVelocity.length(), ballHears.enters[1].relativeVelocity.length() / 2);
}


// Resting stays are delivered on the word of the runtime's structure generation; a change
// made by a callback in the middle of that pass must be honoured at once, as when every call
// checked in full. The hook hears the wheel's stay with the floor and changes a listener
// elsewhere: later on the same object, on the body's object, on the partner, or on
// another pair's object.
enum class StayAct { Disable, Enable, Destroy, Add };
// The order matters: the value is used as an index into the places array in the test, so Wheel is
// 0 and Other is 3.
enum class Place { Wheel, Cart, Floor, Other };

struct StayChangeCase {
    const char* what;
    StayAct act;
    Place where;
    // Counted from the "act" entry on, so anything the target heard earlier in that step is left
    // out.
    int sameStep;     // how often the target hears between the change and the step's end
    bool hearsLater;  // whether it hears the steps after
};

class StayChanges : public PhysicsScene, public ::testing::WithParamInterface<StayChangeCase> {};

// Writes its name into a shared list each stay it hears.
struct Ear : Component, CollisionListener2D {
    // Ears in one test share the caller's list by reference, which gives a single order of
    // delivery across objects. The list has to outlive every stay they hear.
    Ear(std::vector<std::string>& out, std::string n) : heard(out), name(std::move(n)) {}
    std::vector<std::string>& heard;
    std::string name;
    std::function<void()> onStay;
    void onCollisionStay2D(const Collision2D&) override {
        // The name goes in before the hook runs, so an entry made by the hook follows the stay
        // that caused it.
        heard.push_back(name);
        if (onStay) onStay();
    }
};

// Lets everything come to rest, then has the wheel's hook make one change during a single step.
// The shared list shows what the target heard after the change in that step, and three more steps
// show whether the change lasted.
TEST_P(StayChanges, AChangeMadeInsideAStayIsHonouredAtOnce) {
    const StayChangeCase& c = GetParam();
    std::vector<std::string> heard;
    GameObject& fl = floor();
    GameObject& cart = object("cart", {0, 0.6f});
    body(cart).setFreezeRotation(true);
    GameObject& wheel = object("wheel", {0, 0.25f}, &cart);
    wheel.addComponent<CircleCollider2D>().setRadius(0.25f);
    GameObject& other = ball("other", {2, 0.25f});
    auto& hook = wheel.addComponent<Ear>(heard, "hook");
    GameObject* places[] = {&wheel, &cart, &fl, &other};
    GameObject& at = *places[static_cast<int>(c.where)];
    // Added after the hook, so on the wheel itself the target comes later in the same object's
    // listeners. For Add it does not exist until the hook creates it.
    Ear* target = c.act == StayAct::Add ? nullptr : &at.addComponent<Ear>(heard, "target");
    if (c.act == StayAct::Enable) target->setEnabled(false);
    steps(20);  // everything at rest: only stays from here on

    // Makes the change happen once. The hook hears further stays, and a second run would add
    // another ear or use a target already destroyed.
    bool armed = true;
    hook.onStay = [&] {
        if (!armed) return;
        armed = false;
        switch (c.act) {
            case StayAct::Disable: target->setEnabled(false); break;
            case StayAct::Enable: target->setEnabled(true); break;
            case StayAct::Destroy: rt.scene().destroy(*target); break;
            case StayAct::Add: at.addComponent<Ear>(heard, "target"); break;
        }
        // Marks the moment of the change in the list, after the hook's own name.
        heard.push_back("act");
    };
    // Removes the entries from settling, so the counts below cover exactly one step.
    heard.clear();
    steps(1);
    ASSERT_FALSE(armed) << c.what;
    auto act = std::find(heard.begin(), heard.end(), "act");
    // With a list of "target", "hook", "act" the count is 0: the target was heard before the
    // change, which is allowed. One "target" after "act" gives 1. The assertion above guarantees
    // that "act" is in the list.
    EXPECT_EQ(std::count(act, heard.end(), "target"), c.sameStep) << c.what;
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "hook"), 1) << c.what << ": the hook hears its own stay once";

    heard.clear();
    steps(3);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "target") > 0, c.hearsLater) << c.what;
    // Three steps give three stays, so the hook itself is neither dropped nor repeated because of
    // the change it made.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "hook"), 3) << c.what;
    EXPECT_EQ(rt.log().errorCount(), 0u);
}

// The partner and the other pair have only disable and destroy rows. Their expected 0 holds
// whichever object is told first, whereas the count after enabling or adding there would depend on
// that order.
INSTANTIATE_TEST_SUITE_P(
    Changes, StayChanges,
    ::testing::Values(StayChangeCase{"disable a later listener of the same object", StayAct::Disable, Place::Wheel, 0, false},
                      StayChangeCase{"destroy a later listener of the same object", StayAct::Destroy, Place::Wheel, 0, false},
                      StayChangeCase{"enable a later listener of the same object", StayAct::Enable, Place::Wheel, 1, true},
                      StayChangeCase{"add a listener to the same object", StayAct::Add, Place::Wheel, 1, true},
                      StayChangeCase{"disable a listener of the body's object", StayAct::Disable, Place::Cart, 0, false},
                      StayChangeCase{"destroy a listener of the body's object", StayAct::Destroy, Place::Cart, 0, false},
                      StayChangeCase{"enable a listener of the body's object", StayAct::Enable, Place::Cart, 1, true},
                      StayChangeCase{"add a listener to the body's object", StayAct::Add, Place::Cart, 1, true},
                      StayChangeCase{"disable the partner's listener", StayAct::Disable, Place::Floor, 0, false},
                      StayChangeCase{"destroy the partner's listener", StayAct::Destroy, Place::Floor, 0, false},
                      StayChangeCase{"disable a listener of another pair", StayAct::Disable, Place::Other, 0, false},
                      StayChangeCase{"destroy a listener of another pair", StayAct::Destroy, Place::Other, 0, false}),
    test::CaseName());

}  // namespace
}  // namespace fo
