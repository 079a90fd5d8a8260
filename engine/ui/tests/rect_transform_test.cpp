#include <gtest/gtest.h>

#include "engine/ui/tests/ui_fixture.hpp"

namespace fo {
namespace {

using RectLayout = test::UiTest;

void expectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.w, want.w, 0.01f);
    EXPECT_NEAR(got.h, want.h, 0.01f);
}

struct PlacementCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect screen;  // 540 x 960 pixels: half of each reference unit, y down
};

TEST_F(RectLayout, AnchoredAndStretchedChildrenOfAFullCanvas) {
    const PlacementCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {220, 455, 100, 50}},
        {"offset up and right", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 200}, {200, 100}, {270, 355, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 50}, {480, 15, 50, 25}},
        {"bottom edge, pivot below", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {300, 60}, {195, 910, 150, 30}},
        // left 10, bottom 20, right 30, top 40: sizeDelta = -(l+r), -(b+t); position (l-r)/2, (b-t)/2.
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60}, {5, 20, 520, 930}},
        {"top band", {0, 0.9f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 540, 96}},
    };
    RectTransform& r = makeUiObject(root(), "box");
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.anchoredPosition = c.position;
        r.sizeDelta = c.sizeDelta;
        expectRect(r.screenRect(), c.screen);
    }
}

TEST_F(RectLayout, ChildrenFollowTheirParentsRectAndHelpersKeepAnchors) {
    RectTransform& panel = makeUiObject(root(), "panel");
    panel.setStretch(40, 0, 40, 960);  // the bottom half, 1000 wide
    RectTransform& child = makeUiObject(panel.gameObject(), "child");
    child.setStretch(0, 0, 0, 0);
    child.setWidth(400);
    EXPECT_NEAR(child.rect().w, 400, 1e-3f);
    EXPECT_EQ(child.anchorMin, Vec2(0, 0));
    EXPECT_EQ(child.anchorMax, Vec2(1, 1)) << "setWidth keeps the stretch";
    expectRect(child.screenRect(), {170, 480, 200, 480});

    // The parent grows: the stretched child grows with it, by the same amount.
    panel.setStretch(0, 0, 0, 960);
    EXPECT_NEAR(child.rect().w, 480, 1e-3f);
}

TEST_F(RectLayout, RotatedAndScaledButtonIsHitWhereItIsDrawn) {
    Button& b = makeButton(root(), "blue play", "Play", Colors::blue);
    RectTransform& r = rectOf(b);
    // Pivot at the bottom-left corner, so turning it moves the button across the pivot.
    r.setAnchored({0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 100});
    r.rotation = 180;
    r.scale = {1.5f, 1.5f};
    // Canvas: x 240..540, y 810..960 -> pixels x 120..270, y 480..555.
    expectRect(r.screenRect(), {120, 480, 150, 75});
    int clicks = 0;
    b.onClick.add([&] { ++clicks; });

    EXPECT_EQ(input->handlerUnder({130, 550}), &b.gameObject());
    EXPECT_EQ(input->handlerUnder({300, 460}), nullptr) << "where it would be without the turn";
    EXPECT_EQ(input->handlerUnder({280, 500}), nullptr) << "just past its scaled edge";
    tap(r.screenCenter());
    EXPECT_EQ(clicks, 1);

    // A turn of 90 about the centre swaps width and height on screen.
    r.setCentered({200, 100});
    r.rotation = 90;
    r.scale = {1, 1};
    expectRect(r.screenRect(), {245, 430, 50, 100});
    EXPECT_EQ(input->handlerUnder({270, 440}), &b.gameObject());
    EXPECT_EQ(input->handlerUnder({230, 480}), nullptr);
}

}  // namespace
}  // namespace fo
