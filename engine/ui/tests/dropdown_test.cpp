/*
 * Checks a dropdown's value, caption, change events and pop-up list. The fixture makes one with
 * three options and records its events; the tests either set the value from code or tap the
 * control, find a row in the open list and tap that. Event totals run on through each test.
 */
#include <gtest/gtest.h>

#include "engine/ui/tests/ui_fixture.hpp"

namespace fo {
namespace {

struct Dropdowns : test::UiTest {
    Dropdown* dropdown = nullptr;
    test::Calls<int> changed;
    Label* caption() const { return dropdown->captionText.get(); }
    void SetUp() override {
        UiTest::SetUp();
        dropdown = &makeDropdown(root(), "Rounds", {"3 rounds", "5 rounds", "7 rounds"});
        dropdown->onValueChanged.add(changed.listener());
    }
    // Returns null while the list is closed, so a caller that dereferences the row must have
    // opened the list first. The list is asked for on each call, which matters because every
    // opening may build a new one.
    GameObject* item(int i) const {
        GameObject* list = dropdown->openList();
        return list ? list->find("Item " + std::to_string(i)) : nullptr;
    }
};

TEST_F(Dropdowns, SameValueFiresNothingNewValueFiresOnceAndValuesClamp) {
    struct Case {
        int set;
        int value;
        int events;  // total so far
    };
    // Values are clamped before they are compared with the present one: 9 becomes 2, which is
    // already set, so the total stays at 1, while -4 becomes 0 and raises it to 2.
    const Case steps[] = {{0, 0, 0}, {2, 2, 1}, {2, 2, 1}, {9, 2, 1}, {-4, 0, 2}, {1, 1, 3}};
    for (const Case& s : steps) {
        SCOPED_TRACE("setValue(" + std::to_string(s.set) + ")");
        dropdown->setValue(s.set);
        EXPECT_EQ(dropdown->value(), s.value);
        EXPECT_EQ(changed.count, s.events);
        EXPECT_EQ(caption()->text, dropdown->options()[size_t(s.value)]);
    }
    EXPECT_EQ(changed.last, 1);

    dropdown->setValueWithoutNotify(2);
    EXPECT_EQ(caption()->text, "7 rounds");
    EXPECT_EQ(changed.count, 3);
    // The value was 2, and the last index of two options is 1.
    dropdown->setOptions({"short", "long"});
    EXPECT_EQ(dropdown->value(), 1) << "clamped into the shorter list";
    EXPECT_EQ(caption()->text, "long");
    EXPECT_EQ(changed.count, 3) << "nobody chose anything";
    // With no options the value is still 0, so it is not a valid index into options() in this
    // state.
    dropdown->setOptions({});
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption()->text, "");
    tap(*dropdown);
    EXPECT_FALSE(dropdown->isOpen()) << "nothing to choose from";
}

TEST_F(Dropdowns, TappingOpensAListThatClosesOnAChoiceOrOnATapOutside) {
    Button& under = makeButton(root(), "Under", "Under", Colors::grey);
    // Sits near the bottom edge, y 850..910 in pixels, clear of the open list, so a tap at its
    // centre counts as outside.
    rectOf(under).setAnchored({0.5f, 0}, {0.5f, 0}, {0, 100}, {400, 120});
    int underClicks = 0;
    under.onClick.add([&] { ++underClicks; });

    tap(*dropdown);
    ASSERT_TRUE(dropdown->isOpen());
    ASSERT_NE(item(2), nullptr);
    tap(rectOf(*item(2)).screenCenter());
    EXPECT_FALSE(dropdown->isOpen());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(caption()->text, "7 rounds");
    frame();
    EXPECT_EQ(rt.scene().findByName("Rounds Blocker"), nullptr) << "the list is destroyed, not piled up";

    tap(*dropdown);
    ASSERT_TRUE(dropdown->isOpen());
    tap(rectOf(under).screenCenter());
    EXPECT_FALSE(dropdown->isOpen());
    EXPECT_EQ(underClicks, 0) << "the tap that closes the list goes no further";
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(changed.count, 1);

    // Choosing the option already chosen closes the list without an event.
    tap(*dropdown);
    tap(rectOf(*item(2)).screenCenter());
    EXPECT_FALSE(dropdown->isOpen());
    EXPECT_EQ(changed.count, 1);
}

TEST_F(Dropdowns, TheTopPlayersDropdownOpensTurnedTheirWay) {
    RectTransform& side = makeUiObject(root(), "Blue");
    side.setStretch(0, 960, 0, 0);
    side.rotation = 180;
    dropdown->gameObject().setParent(&side.gameObject(), false);
    // Centred in the top half, around pixel (270, 240), since the new parent covers only that
    // half.
    rectOf(*dropdown).setCentered({520, 120});

    tap(*dropdown);
    ASSERT_TRUE(dropdown->isOpen());
    RectTransform& list = rectOf(*dropdown->openList());
    // A half turn may be stored as 180 or -180, so only its size is compared.
    EXPECT_NEAR(std::fabs(list.rotation), 180, 1e-3f);
    // "Below" for the top player is towards the top of the screen.
    EXPECT_LT(list.screenRect().y + list.screenRect().h, rectOf(*dropdown).screenRect().y + 1);
    tap(rectOf(*item(1)).screenCenter());
    EXPECT_EQ(dropdown->value(), 1);
}

}  // namespace
}  // namespace fo
