/*
 * Checks that a vertical layout group stacks its rows, and that a scroll view built on such a
 * group drags, coasts, springs back and clips. The layout test changes rows and calls
 * canvas->layout() before reading positions. The scrolling tests share a list of ten buttons and
 * move it with simulated fingers, running frames in between because motion after the release needs
 * time to pass.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_mask.hpp"
#include "engine/ui/tests/ui_fixture.hpp"

namespace fo {
namespace {

using Layout = test::UiTest;

// Canvas-unit top edges of the rows, read back through their frames.
std::vector<float> tops(const VerticalLayoutGroup& g) {
    std::vector<float> out;
    const GameObject& o = g.gameObject();
    // Canvas y points up, so each edge is subtracted from the canvas height to get a distance from
    // the top.
    const float canvasTop = 1920;
    for (size_t i = 0; i < o.childCount(); ++i) {
        // Inactive rows are left out, so the result has one entry per visible row, in sibling
        // order.
        if (!o.child(i)->activeSelf()) continue;
        const UiFrame f = rectOf(*o.child(i)->getComponent<RectTransform>()).frame();
        out.push_back(canvasTop - f.toCanvas.apply({0, f.rect.y + f.rect.h}).y);
    }
    return out;
}

TEST_F(Layout, ChildrenStackTopDownInSiblingOrder) {
    RectTransform& list = makeUiObject(root(), "List");
    list.setStretch(100, 0, 100, 0);
    auto& group = list.gameObject().addComponent<VerticalLayoutGroup>();
    group.spacing = 10;
    // Left, right, top, bottom: the rows start at 100 + 20 = 120 and keep 880 - 50 = 830 of the
    // width.
    group.padding = {20, 30, 40, 0};
    RectTransform* rows[3];
    const float heights[3] = {100, 200, 50};
    for (int i = 0; i < 3; ++i) {
        rows[i] = &makeUiObject(list.gameObject(), "row " + std::to_string(i));
        rows[i]->sizeDelta = {123, heights[i]};
        rows[i]->pivot = {0.3f, 0.8f};  // any pivot: rows are placed by their edges
    }
    canvas->layout();
    // Each top is the one before plus that row's height and the spacing: 40, 40 + 100 + 10 = 150,
    // 150 + 200 + 10 = 360.
    EXPECT_EQ(tops(group), (std::vector<float>{40, 150, 360}));
    EXPECT_NEAR(rows[1]->rect().w, 880 - 50, 1e-3f) << "stretched inside the padding";
    EXPECT_NEAR(rows[1]->frame().toCanvas.apply({rows[1]->rect().x, 0}).x, 120, 1e-3f);

    rows[2]->gameObject().setAsFirstSibling();
    canvas->layout();
    EXPECT_EQ(tops(group), (std::vector<float>{40, 100, 210})) << "row 2 moved to the top";
    rows[0]->gameObject().setActive(false);
    canvas->layout();
    EXPECT_EQ(tops(group), (std::vector<float>{40, 100})) << "hidden rows leave no gap";

    group.fitContentHeight = true;
    // Both vertical anchors meet at the top, so the height no longer comes from the parent and can
    // be fitted to padding, two visible rows and one gap: 300.
    list.anchorMin.y = list.anchorMax.y = 1;
    list.pivot.y = 1;
    canvas->layout();
    EXPECT_NEAR(list.rect().h, 40 + 50 + 10 + 200, 1e-3f);
}

struct Scrolling : test::UiTest {
    ScrollView* scroll = nullptr;
    std::vector<Button*> buttons;
    int clicks = 0;
    void SetUp() override {
        UiTest::SetUp();
        scroll = &makeScrollView(root(), "Games");
        rectOf(*scroll).setCentered({800, 1000});  // pixels x 70..470, y 230..730
        auto& rows = *scroll->content->gameObject().getComponent<VerticalLayoutGroup>();
        // Without gaps or padding row i starts i * 200 units down, and ten rows make 2000 units
        // against a viewport of 1000.
        rows.spacing = 0;
        rows.padding = {};
        for (int i = 0; i < 10; ++i) {
            Button& b = makeButton(scroll->content->gameObject(), "Game " + std::to_string(i), "Game", Colors::blue);
            rectOf(b).sizeDelta.y = 200;
            b.onClick.add([this] { ++clicks; });
            buttons.push_back(&b);
        }
        frame();
    }
    // Pixels of the viewport: 1 reference unit is 0.5 px.
    static constexpr Vec2 kMiddle{270, 480};
};

TEST_F(Scrolling, DraggingAButtonScrollsPastTheThresholdAndClicksNothing) {
    EXPECT_NEAR(scroll->maxScroll(), 2000 - 1000, 1e-3f);
    // Under the threshold (12 units = 6 px) the press stays a click.
    down(0, kMiddle);
    // 4 pixels are 8 units, under the limit of 12.
    move(0, kMiddle + Vec2{0, -4});
    up(0);
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(scroll->scrollPosition(), 0);

    down(0, kMiddle);
    frame();
    for (int i = 1; i <= 10; ++i) {
        // Small steps with a frame each, so that the list has a speed to keep at the release. The
        // finger starts 500 units down, on row 2, and the list follows it, so it is still over row
        // 2 at the lift.
        move(0, kMiddle + Vec2{0, -15.0f * float(i)});
        frame();
    }
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_NEAR(scroll->scrollPosition(), 300, 1e-2f) << "150 px up is 300 units, glued to the finger";
    EXPECT_FALSE(buttons[2]->isPressed());
    up(0);
    frame();
    EXPECT_EQ(clicks, 1) << "a drag is not a click, even lifted over the button";
    EXPECT_FALSE(scroll->isDragging());
    EXPECT_GT(scroll->velocity(), 0) << "the release keeps the list moving";
}

TEST_F(Scrolling, FlingsCoastToRestAndOverscrollSpringsBack) {
    down(0, kMiddle);
    frame();
    for (int i = 1; i <= 6; ++i) {
        move(0, kMiddle + Vec2{0, -20.0f * float(i)});
        frame();
    }
    up(0);
    frame();
    const float released = scroll->scrollPosition();
    frame(10);
    const float coasting = scroll->scrollPosition();
    EXPECT_GT(coasting, released + 50) << "inertia carries it on";
    frame(600);
    // An exact zero: the coasting has to end, not just become ever slower.
    EXPECT_EQ(scroll->velocity(), 0);
    const float rest = scroll->scrollPosition();
    EXPECT_GE(rest, 0);
    EXPECT_LE(rest, scroll->maxScroll());

    // Pull down from the top: the list follows less than the finger, then springs home.
    scroll->setScrollPosition(0);
    down(1, {270, 300});
    frame();
    // The finger goes 200 pixels down, and a negative position means the list is pulled past its
    // top.
    move(1, {270, 500});  // 400 units past the top
    frame();
    const float pulled = scroll->scrollPosition();
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -400) << "rubber band";
    up(1);
    frame(60);
    EXPECT_NEAR(scroll->scrollPosition(), 0, 0.01f);
}

TEST_F(Scrolling, RowsScrolledOutOfTheViewportCannotBePressed) {
    // Row 6 starts 1200 units down: below the 1000-unit viewport, under the bottom edge.
    const Vec2 hidden = rectOf(*buttons[6]).screenCenter();
    EXPECT_GT(hidden.y, 730);
    EXPECT_EQ(input->handlerUnder(hidden), nullptr);
    // Row 6 now covers 400..600 units of the viewport. No frame is run before the hit test, so the
    // new position must count at once.
    scroll->setScrollPosition(800);
    const Vec2 shown = rectOf(*buttons[6]).screenCenter();
    EXPECT_EQ(input->handlerUnder(shown), &buttons[6]->gameObject());
    EXPECT_EQ(input->handlerUnder({270, 229}), nullptr) << "row 1 now sits above the viewport";
}

}  // namespace
}  // namespace fo
