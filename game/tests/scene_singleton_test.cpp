// The scene-singleton lookup: found while inactive, never made up, duplicates remove only
// themselves, and nothing dangles after a reload.
#include <gtest/gtest.h>

#include "engine/core/runtime.hpp"
#include "game/base/scene_singleton.hpp"

namespace fo::game {
namespace {

// A singleton that is looked up but not created, as it leaves creation at the base's default. The
// wake counter shows how often the base ran the hook, which lets the tests tell a registered
// instance from one taken for a duplicate.
class Manager : public AbstractSingleton<Manager> {
public:
    static constexpr const char* kSingletonName = "Manager";
    int wakes = 0;

protected:
    void singletonAwake() override { ++wakes; }
};

// The opposite setting: a lookup that finds nothing makes the instance itself.
class OnDemand : public AbstractSingleton<OnDemand> {
public:
    static constexpr const char* kSingletonName = "OnDemand";
    static constexpr bool kCreateWhenMissing = true;
};

class SingletonTest : public ::testing::Test {
protected:
    Runtime rt{1};
    // Registers the scene under its name and loads it at once, so a test can later load the same
    // name again to get freshly built objects.
    void load(const std::string& name, SceneBuilder b) {
        rt.registerScene(name, std::move(b));
        rt.loadScene(name);
    }
};

TEST_F(SingletonTest, FindsAnInactiveInstanceAndNeverCreatesAConfiguredOne) {
    load("A", [](Scene& s) {
        auto& panel = s.createObject("Panel");
        // The manager sits below a switched-off panel, so the lookup has to search inactive
        // objects as well.
        panel.setActive(false);
        s.createObject("UIManager", &panel).addComponent<Manager>();
    });
    Manager* m = Manager::Instance(rt);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject().name, "UIManager");

    load("Empty", [](Scene&) {});
    // Counted before the lookup, so an object created by the lookup would show as a difference.
    size_t objects = rt.scene().objectCount();
    EXPECT_EQ(Manager::Instance(rt), nullptr);
    EXPECT_EQ(rt.scene().objectCount(), objects);  // no blank object made up
    EXPECT_TRUE(rt.log().contains("debug", "Manager: no instance in the scene"));

    OnDemand* d = OnDemand::Instance(rt);
    ASSERT_NE(d, nullptr);
    // The second call must return the object made by the first and not make another.
    EXPECT_EQ(OnDemand::Instance(rt), d);
}

// Real is created first and is the one that must be kept. The duplicate loses its component only:
// its object stays active and its child panel stays in place, since other things may hang on them.
TEST_F(SingletonTest, ADuplicateRemovesOnlyItselfAndKeepsItsPanel) {
    load("A", [](Scene& s) {
        s.createObject("Real").addComponent<Manager>();
        auto& dup = s.createObject("Second");
        dup.addComponent<Manager>();
        s.createObject("Panel", &dup);
    });
    // A frame passes first, so the checks see the scene after the duplicate has been dealt with.
    rt.step(1 / 60.0f);
    Manager* m = Manager::Instance(rt);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject().name, "Real");
    EXPECT_EQ(m->wakes, 1);
    GameObject* second = rt.scene().find("Second");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->activeInHierarchy());
    EXPECT_EQ(second->getComponent<Manager>(), nullptr);
    EXPECT_NE(rt.scene().find("Second/Panel"), nullptr);
}

// The first pointer is not used after the reload, because its scene is gone. Comparing the two
// addresses would prove nothing either, as the new object may be given the same memory.
TEST_F(SingletonTest, AReloadFindsTheNewSceneInstance) {
    load("A", [](Scene& s) { s.createObject("M").addComponent<Manager>(); });
    Manager* first = Manager::Instance(rt);
    ASSERT_NE(first, nullptr);
    rt.loadScene("A");
    Manager* second = Manager::Instance(rt);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(Handle<Component>(second), Handle<Component>(static_cast<Component*>(nullptr)));
    EXPECT_TRUE(second->isInstance());
    EXPECT_EQ(second->wakes, 1);  // the new one registered itself, not taken for a duplicate
}

// Two runtimes are alive at once in one process, so an instance has to be looked up per runtime.
TEST_F(SingletonTest, AnotherRuntimesInstanceIsNotThisOnes) {
    load("A", [](Scene& s) { s.createObject("M").addComponent<Manager>(); });
    ASSERT_NE(Manager::Instance(rt), nullptr);
    Runtime other{2};
    other.registerScene("E", [](Scene&) {});
    other.loadScene("E");
    EXPECT_EQ(Manager::Instance(other), nullptr);
    // The failed lookup in the other runtime must not have cleared this one's instance.
    EXPECT_NE(Manager::Instance(rt), nullptr);
}

}  // namespace
}  // namespace fo::game
