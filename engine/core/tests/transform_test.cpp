/*
 * Checks the transform hierarchy, sibling order and a few maths helpers against values worked out
 * by hand. The hierarchy tests build a small scene, change local values or parents, and read world
 * values back. Comparisons use small tolerances because rotations go through float trigonometry.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.hpp"

namespace fo {
namespace {

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, ChildFollowsParentAndReparentingKeepsWorldPose) {
    Runtime rt;
    rt.registerScene("main", [](Scene&) {});
    rt.loadScene("main");
    GameObject& parent = rt.scene().createObject("parent");
    GameObject& child = rt.scene().createObject("child", &parent);
    parent.transform().localPosition = {2, 0, 0};
    parent.transform().setLocalRotationZ(90);
    parent.transform().localScale = {2, 2, 1};
    child.transform().localPosition = {1, 0, 0};
    // Scale comes first, then rotation, then translation: (1,0,0) doubles to (2,0,0), turns to
    // (0,2,0), and moves by (2,0,0) to (2,2,0).
    expectNear(child.transform().position(), {2, 2, 0});
    EXPECT_NEAR(child.transform().rotationZ(), 90, 1e-3f);

    child.transform().setPosition(Vec3{0, 0, 0});
    expectNear(child.transform().position(), {0, 0, 0});

    // With no parent left, the local values must take over what the parent supplied: its 90 degree
    // turn and its scale of 2.
    child.setParent(nullptr);
    expectNear(child.transform().position(), {0, 0, 0});
    EXPECT_NEAR(child.transform().rotationZ(), 90, 1e-3f);
    EXPECT_NEAR(child.transform().localScale.x, 2, 1e-4f);

    GameObject& other = rt.scene().createObject("other");
    other.transform().localPosition = {5, 5, 0};
    child.setParent(&other);
    expectNear(child.transform().position(), {0, 0, 0});
    // World (0,0,0) seen from a parent at (5,5,0) is (-5,-5,0).
    expectNear(child.transform().localPosition, {-5, -5, 0});
    // No cycles: a parent cannot go under its own child.
    other.setParent(&child);
    EXPECT_EQ(other.parent(), nullptr);
}

TEST(Transform, SiblingOrderCanBeChanged) {
    Runtime rt;
    rt.registerScene("main", [](Scene&) {});
    rt.loadScene("main");
    GameObject& list = rt.scene().createObject("list");
    for (const char* n : {"a", "b", "c"}) rt.scene().createObject(n, &list);
    // Creation order was a, b, c, so this gives c, a, b.
    list.find("c")->setAsFirstSibling();
    EXPECT_EQ(list.child(0)->name, "c");
    EXPECT_EQ(list.child(1)->name, "a");
    EXPECT_EQ(list.find("a")->siblingIndex(), 1);
}

TEST(Maths, ModIsNonNegativeAndNormalisingTinyVectorsGivesZero) {
    // The built-in % would give -1 here.
    EXPECT_EQ(mathf::mod(-1, 3), 2);
    EXPECT_EQ(mathf::mod(7, 3), 1);
    // A zero divisor yields 0 and does not divide.
    EXPECT_EQ(mathf::mod(5, 0), 0);
    EXPECT_EQ(Vec2(1e-9f, 0).normalized(), Vec2());
    // Turn and uneven scale together make the round trip depend on the inverse undoing the steps
    // in reverse order.
    Affine2 m = Affine2::trs({3, 4}, 30, {2, 0.5f});
    Vec2 p = m.inverse().apply(m.apply({1, 2}));
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.y, 2, 1e-4f);
}

}  // namespace
}  // namespace fo
