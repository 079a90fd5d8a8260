/*
 * Checks the object and component lifecycle by driving a real Runtime: waking, enabling, starting,
 * destroying, scene loads, lookups and errors in callbacks. Most tests attach Recorder components,
 * change the scene or step frames, and compare the calls collected in the shared trace. The trace
 * keeps growing unless a test clears it, so later expectations include earlier calls. The
 * parameterized tests at the end run one structural change each and compare the structure
 * generation seen by the callbacks with the one read just before the change.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>

#include "engine/core/runtime.hpp"
#include "engine/core/tests/recorder.hpp"

namespace fo {
namespace {

using test::Recorder;
using test::Trace;
using Calls = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60.0f;

// A runtime with one empty scene loaded.
struct World : ::testing::Test {
    Trace trace;  // outlives the runtime, whose teardown still reports onDisable / onDestroy
    Runtime rt;
    void SetUp() override {
        rt.registerScene("main", [](Scene&) {});
        rt.loadScene("main");
    }
    // Whether the Recorder wakes depends on the state of the object and its parents, so tests that
    // need a sleeping object deactivate the parent before calling this.
    GameObject& make(const std::string& name, GameObject* parent = nullptr) {
        GameObject& g = rt.scene().createObject(name, parent);
        g.addComponent<Recorder>(trace);
        return g;
    }
};

TEST_F(World, NestedActivationWakesParentsFirstAndOnlyOnce) {
    GameObject& root = rt.scene().createObject("root");
    // Deactivated before it has children, so that nothing below it has a chance to wake early.
    root.setActive(false);
    GameObject& a = make("a", &root);
    make("b", &a);
    GameObject& c = make("c", &root);
    // c is switched off itself, so activating root later must leave it asleep; that is why it is
    // missing from each list below.
    c.setActive(false);
    EXPECT_TRUE(trace.calls.empty()) << "nothing wakes under an inactive parent";

    root.setActive(true);
    EXPECT_EQ(trace.only("awake"), (Calls{"a", "b"}));
    EXPECT_EQ(trace.only("onEnable"), (Calls{"a", "b"}));

    // A second round trip adds another onEnable for a and b but no awake. The trace was not
    // cleared, so the onEnable list holds both rounds.
    root.setActive(false);
    root.setActive(true);
    EXPECT_EQ(trace.only("awake"), (Calls{"a", "b"})) << "awake runs once";
    EXPECT_EQ(trace.only("onDisable"), (Calls{"a", "b"}));
    EXPECT_EQ(trace.only("onEnable"), (Calls{"a", "b", "a", "b"}));
}

TEST_F(World, BuilderConfiguresEverythingBeforeAnythingWakes) {
    // The builder and the component write here through a reference and a pointer, so it has to
    // outlive the load.
    std::vector<int> seenAtAwake;
    struct Configured : Component {
        std::vector<int>* out = nullptr;
        int value = 0;
        // Were this called inside addComponent, out would still be null and value still 0; seeing
        // 42 proves that the whole builder ran first.
        void awake() override { out->push_back(value); }
    };
    rt.registerScene("built", [&](Scene& s) {
        auto& g = s.createObject("g");
        auto& c = g.addComponent<Configured>();
        c.out = &seenAtAwake;
        c.value = 42;  // set after addComponent, as every builder does
    });
    rt.loadScene("built");
    EXPECT_EQ(seenAtAwake, (std::vector<int>{42}));
}

TEST_F(World, StartRunsBeforeFirstUpdateAndLateEnabledStartsNextFrame) {
    GameObject& a = make("a");
    rt.step(kFrame);
    // The whole trace is compared, which pins the order across kinds of call: start comes between
    // onEnable and the first update.
    EXPECT_EQ(trace.calls, (Calls{"awake:a", "onEnable:a", "start:a", "update:a"}));

    // A component enabled while a frame runs starts at the next frame, not this one.
    struct Enabler : Component {
        Handle<GameObject> target;
        void update() override {
            if (target) target->setActive(true);
        }
    };
    GameObject& late = make("late");
    // No frame has run since late was created, so its start is still owed when it goes to sleep.
    late.setActive(false);
    a.addComponent<Enabler>().target = late.handle();
    // Drops the calls from creating and deactivating late, so that the onEnable seen next can only
    // come from Enabler.
    trace.calls.clear();
    rt.step(kFrame);
    EXPECT_EQ(trace.only("start"), (Calls{})) << "late was enabled during this frame";
    EXPECT_EQ(trace.only("onEnable"), (Calls{"late"}));
    rt.step(kFrame);
    EXPECT_EQ(trace.only("start"), (Calls{"late"}));
}

TEST_F(World, DestroyDuringUpdateIsDeferredAndHandlesGoNull) {
    GameObject& victim = make("victim");
    GameObject& child = make("child", &victim);
    // After the step, the references to victim and child dangle; from there on only these handles
    // may be asked.
    Handle<GameObject> hv = victim.handle(), hc = child.handle();
    Handle<Recorder> hr(victim.getComponent<Recorder>());

    struct Killer : Component {
        Handle<GameObject> target;
        bool sawAliveAfterDestroy = false;
        void update() override {
            if (GameObject* t = target.get()) {
                scene().destroy(*t);
                // Asked right after the destroy call, in the same update: the handle must still
                // resolve, as the object lives until the end of the frame.
                sawAliveAfterDestroy = target.get() != nullptr;
            }
        }
    };
    auto& killer = rt.scene().createObject("killer").addComponent<Killer>();
    killer.target = hv;
    rt.step(kFrame);
    EXPECT_TRUE(killer.sawAliveAfterDestroy) << "destroy waits for the end of the frame";
    EXPECT_FALSE(hv);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    auto destroyed = trace.only("onDestroy");
    // One call from the Recorder on victim and one from the child's: destroying a parent takes its
    // subtree along. The order between the two is left open.
    EXPECT_EQ(destroyed.size(), 2u);
    EXPECT_EQ(rt.scene().find("victim"), nullptr);
    // A destroyed object's slot is reused; the old handle must still read as null.
    GameObject& fresh = rt.scene().createObject("fresh");
    EXPECT_FALSE(hv);
    EXPECT_TRUE(fresh.handle());
    EXPECT_FALSE(Handle<GameObject>());
}

TEST_F(World, SceneReloadDestroysAllButSurvivors) {
    GameObject& keep = make("keep");
    keep.dontDestroyOnLoad();
    GameObject& gone = make("gone");
    Handle<GameObject> hk = keep.handle(), hg = gone.handle();
    rt.loadScene("main");
    EXPECT_TRUE(hk);
    EXPECT_FALSE(hg);
    // The survivor is moved into the new scene: it can be found there as a root, and its own
    // scene() refers to that scene.
    EXPECT_EQ(rt.scene().find("keep"), hk.get());
    EXPECT_EQ(&hk->scene(), &rt.scene());
    EXPECT_EQ(trace.only("onDestroy"), (Calls{"gone"}));
    // Reloading by the current scene's own name: the load destroys the string it was given.
    EXPECT_TRUE(rt.loadScene(rt.scene().name()));
    EXPECT_EQ(rt.scene().name(), "main");
}

TEST_F(World, FindByPathTagAndType) {
    GameObject& canvas = rt.scene().createObject("Canvas");
    GameObject& home = rt.scene().createObject("Home", &canvas);
    GameObject& play = make("Play", &home);
    play.tag = "Button";
    // Play stays active itself; only its parent is switched off. The lookups below therefore
    // depend on the state of the whole chain, not on the object's own flag.
    home.setActive(false);
    EXPECT_EQ(rt.scene().find("Canvas/Home/Play"), &play) << "paths find inactive objects";
    EXPECT_EQ(rt.scene().find("Canvas/Nope"), nullptr);
    EXPECT_EQ(rt.scene().findWithTag("Button"), nullptr) << "tags find active objects only";
    EXPECT_EQ(rt.scene().findObjectOfType<Recorder>(false), nullptr);
    EXPECT_NE(rt.scene().findObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(play.path(), "Canvas/Home/Play");
}

TEST_F(World, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void update() override { throw std::runtime_error("boom"); }
    };
    rt.scene().createObject("bad").addComponent<Thrower>();
    make("good");
    rt.step(kFrame);
    rt.step(kFrame);
    // Only good carries a Recorder, so two updates mean that it ran in both frames despite the
    // throw. Two errors show that the throwing component is also still called in the second frame.
    EXPECT_EQ(trace.only("update").size(), 2u);
    EXPECT_EQ(rt.callbackErrors(), 2u);
    EXPECT_TRUE(rt.log().contains("error", "boom"));
}


// Every change of which components are live moves the structure generation, before any
// callback the change brings runs: code that trusts what it learnt while the count stood
// still (the physics contact delivery) must never miss one.
struct StructureCase {
    // Used in failure messages and, through the name generator at the end, as the test's name, so
    // it must stay unique after its other characters become underscores.
    const char* what;
    std::function<void(Runtime&, GameObject& a, GameObject& b)> prepare;  // not counted
    std::function<void(Runtime&, GameObject& a, GameObject& b)> change;
    bool callbacks;  // the change tells `a`'s component (onEnable, onDisable or onDestroy)
};

class StructureGeneration : public ::testing::TestWithParam<StructureCase> {};

// Writes down the generation each callback sees, into a list that outlives it (some
// changes destroy the witness).
struct GenerationWitness : Component {
    std::shared_ptr<std::vector<uint64_t>> seen = std::make_shared<std::vector<uint64_t>>();
    void note() { seen->push_back(runtime().structureGeneration()); }
    void onEnable() override { note(); }
    void onDisable() override { note(); }
    void onDestroy() override { note(); }
};

TEST_P(StructureGeneration, MovesBeforeTheCallbacksOfTheChange) {
    const StructureCase& c = GetParam();
    Runtime rt;
    rt.registerScene("main", [](Scene&) {});
    rt.loadScene("main");
    GameObject& a = rt.scene().createObject("a");
    GameObject& b = rt.scene().createObject("b");
    // Copies the shared pointer, not the component: several cases destroy the witness, and the
    // list must still be readable afterwards.
    const std::shared_ptr<std::vector<uint64_t>> seen = a.addComponent<GenerationWitness>().seen;
    // An empty function means there is nothing to set up.
    if (c.prepare) c.prepare(rt, a, b);
    // Clearing the list and reading the generation both come after prepare, so that callbacks and
    // bumps from the setup cannot satisfy the checks.
    seen->clear();
    const uint64_t before = rt.structureGeneration();
    c.change(rt, a, b);
    if (c.callbacks) {
        // Without this, a change that stopped sending callbacks would leave front() reading an
        // empty list.
        ASSERT_FALSE(seen->empty()) << c.what;
        // Checking the first callback rather than the final value catches a bump that comes too
        // late, after callbacks have begun.
        EXPECT_GT(seen->front(), before) << c.what << ": the first callback already sees it moved";
    } else {
        EXPECT_GT(rt.structureGeneration(), before) << c.what;
    }
}

// Each case names a change, an optional setup and whether a's witness hears of it. A witness added
// to b writes to its own list, so the cases acting only on b's components pass false and check
// just the final generation. Destruction is covered in two parts, the destroy call and the removal
// in processDestroys, as both must move the count. The delayed case steps 0.1 s to get past its
// 0.05 s delay.
INSTANTIATE_TEST_SUITE_P(
    Changes, StructureGeneration,
    ::testing::Values(
        StructureCase{"disable a component", nullptr,
                      [](Runtime&, GameObject& a, GameObject&) { a.getComponent<GenerationWitness>()->setEnabled(false); },
                      true},
        StructureCase{"enable a component",
                      [](Runtime&, GameObject& a, GameObject&) { a.getComponent<GenerationWitness>()->setEnabled(false); },
                      [](Runtime&, GameObject& a, GameObject&) { a.getComponent<GenerationWitness>()->setEnabled(true); },
                      true},
        StructureCase{"add a component", nullptr,
                      [](Runtime&, GameObject&, GameObject& b) { b.addComponent<GenerationWitness>(); }, false},
        StructureCase{"destroy a component", nullptr,
                      [](Runtime& rt, GameObject& a, GameObject&) {
                          // Expects callbacks from this call itself, with no step or
                          // processDestroys after it.
                          rt.scene().destroy(*a.getComponent<GenerationWitness>());
                      },
                      true},
        StructureCase{"remove a destroyed component at the frame's end",
                      [](Runtime& rt, GameObject&, GameObject& b) { rt.scene().destroy(b.addComponent<GenerationWitness>()); },
                      [](Runtime& rt, GameObject&, GameObject&) { rt.scene().processDestroys(); }, false},
        StructureCase{"deactivate an object", nullptr, [](Runtime&, GameObject& a, GameObject&) { a.setActive(false); },
                      true},
        StructureCase{"activate an object", [](Runtime&, GameObject& a, GameObject&) { a.setActive(false); },
                      [](Runtime&, GameObject& a, GameObject&) { a.setActive(true); }, true},
        StructureCase{"deactivate a parent", [](Runtime&, GameObject& a, GameObject& b) { a.setParent(&b); },
                      [](Runtime&, GameObject&, GameObject& b) { b.setActive(false); }, true},
        StructureCase{"move under an inactive parent", [](Runtime&, GameObject&, GameObject& b) { b.setActive(false); },
                      [](Runtime&, GameObject& a, GameObject& b) { a.setParent(&b); }, true},
        StructureCase{"destroy an object", nullptr, [](Runtime& rt, GameObject& a, GameObject&) { rt.scene().destroy(a); },
                      true},
        StructureCase{"free destroyed objects at the frame's end",
                      [](Runtime& rt, GameObject&, GameObject& b) { rt.scene().destroy(b); },
                      [](Runtime& rt, GameObject&, GameObject&) { rt.scene().processDestroys(); }, false},
        StructureCase{"a delayed destroy comes due",
                      [](Runtime& rt, GameObject& a, GameObject&) { rt.scene().destroy(a, 0.05f); },
                      [](Runtime& rt, GameObject&, GameObject&) { rt.step(0.1f); }, true},
        StructureCase{"unload the scene", nullptr, [](Runtime& rt, GameObject&, GameObject&) { rt.loadScene("main"); },
                      true}),
    [](const ::testing::TestParamInfo<StructureCase>& info) {
        // GoogleTest does not accept spaces or punctuation in parameter names, so "disable a
        // component" becomes "disable_a_component" and the apostrophe in "frame's" turns into an
        // underscore too.
        std::string out;
        // The cast matters because std::isalnum is undefined for negative values, which a plain
        // char can hold.
        for (char ch : std::string(info.param.what)) out += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return out;
    });

}  // namespace
}  // namespace fo
