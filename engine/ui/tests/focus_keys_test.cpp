// The keyboard in menus: Tab and the arrows move a focus ring over what a finger could
// press, Enter and Space press it, a touch hides it, and nothing moves while the game has
// the keys. The wheel and the page keys scroll lists.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/image.hpp"
#include "engine/ui/list_scrolling.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/tests/ui_fixture.hpp"

namespace fo {
namespace {

// A list of ten rows (pixels x 70..470, y 230..730; a row is 100 px) with two buttons
// under it, as the home screen has them.
struct Menu : test::UiTest {
    ScrollView* list = nullptr;
    std::vector<std::string> pressed;

    void SetUp() override {
        UiTest::SetUp();
        // The focus keys work only while this is set; DuringPlayTheKeysAreLeftToTheGame clears it.
        ui->menuNavigation = true;
        list = &makeScrollView(root(), "Games");
        rectOf(*list).setCentered({800, 1000});
        auto& rows = *list->content->gameObject().getComponent<VerticalLayoutGroup>();
        rows.spacing = 0;
        rows.padding = {};
        // Ten rows of 200 units make 2000 of content in a view of 1000, so the scroll position
        // runs from 0 to 1000. The zero width tells addButton() to set just the height.
        for (int i = 0; i < 10; ++i) addButton(list->content->gameObject(), "Game " + std::to_string(i), {0, 200}, {});
        addButton(root(), "Tournament", {300, 150}, {-200, -700});
        addButton(root(), "Settings", {300, 150}, {200, -700});
        frame();
    }
    Button& addButton(GameObject& parent, const std::string& name, Vec2 size, Vec2 at) {
        Button& b = makeButton(parent, name, name, Colors::blue);
        if (size.x > 0) rectOf(b).setCentered(size, at);
        else rectOf(b).sizeDelta.y = size.y;
        // The name is captured by copy because the click comes after the caller's string may be
        // gone.
        b.onClick.add([this, name] { pressed.push_back(name); });
        return b;
    }
    // A key tapped: down on one frame, up on the next. "shift+tab" holds a shift round it.
    void key(const std::string& name) {
        const bool shifted = name.starts_with("shift+");
        const std::string k = shifted ? name.substr(6) : name;
        if (shifted) input->keyEvent("left shift", true);
        input->keyEvent(k, true);
        // The frame between down and up lets the systems see the press before the release; a shift
        // is already down by then and is let go after the key.
        frame();
        input->keyEvent(k, false);
        if (shifted) input->keyEvent("left shift", false);
        frame();
    }
    void keys(const std::vector<std::string>& names) {
        for (const std::string& n : names) key(n);
    }
    std::string focused() const {
        // A hidden focus keeps its object, so visibility is checked as well: after a touch this
        // gives "(none)", though the next key returns to the same button.
        GameObject* g = ui->focus().focused();
        return ui->focus().visible() && g ? g->name : "(none)";
    }
    bool wholeInList(const std::string& row) {
        const Rect r = rectOf(*rt.scene().find("Canvas/Games/Content/" + row)).screenRect();
        const Rect v = rectOf(*list).screenRect();
        return r.y >= v.y - 0.01f && r.y + r.h <= v.y + v.h + 0.01f;
    }
};

struct KeyWalk {
    std::vector<std::string> keys;
    const char* focus;
};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<std::string> kNineDowns(9, "down");

struct MenuKeys : Menu, ::testing::WithParamInterface<KeyWalk> {};

TEST_P(MenuKeys, TabAndArrowsMoveTheFocusAndKeepItsRowInView) {
    keys(GetParam().keys);
    const std::string want = GetParam().focus;
    EXPECT_EQ(focused(), want);
    // Tournament and Settings sit outside the list, where wholeInList() would not find them.
    if (want.starts_with("Game")) {
        EXPECT_TRUE(wholeInList(want)) << "scrolled into view";
    }
    EXPECT_TRUE(pressed.empty());
}

// The first key only shows the ring on Game 0, so three tabs end on Game 2. In the walk that ends
// in three tabs, nine downs reach Game 9 and the tabs go on to Tournament, Settings and round to
// Game 0.
INSTANTIATE_TEST_SUITE_P(Walks, MenuKeys,
                         ::testing::Values(KeyWalk{{"tab"}, "Game 0"},  // the first key shows the ring
                                           KeyWalk{{"down"}, "Game 0"},
                                           KeyWalk{{"tab", "tab", "tab"}, "Game 2"},
                                           KeyWalk{{"tab", "down", "down"}, "Game 2"},
                                           KeyWalk{{"tab", "up"}, "Game 0"},  // nothing above: it stays
                                           KeyWalk{{"tab", "shift+tab"}, "Settings"},  // wraps backwards
                                           KeyWalk{std::vector<std::string>{"tab"} + kNineDowns, "Game 9"},
                                           KeyWalk{std::vector<std::string>{"tab"} + kNineDowns + std::vector<std::string>{"down"}, "Tournament"},
                                           KeyWalk{std::vector<std::string>{"tab"} + kNineDowns + std::vector<std::string>{"down", "right"}, "Settings"},
                                           KeyWalk{std::vector<std::string>{"tab"} + kNineDowns + std::vector<std::string>{"tab", "tab", "tab"}, "Game 0"},
                                           KeyWalk{std::vector<std::string>{"tab"} + kNineDowns + std::vector<std::string>{"down", "up"}, "Game 9"}));

TEST_F(Menu, EnterAndSpacePressTheFocusedButtonAsAClickDoes) {
    key("return");
    EXPECT_TRUE(pressed.empty()) << "no ring shown, nothing pressed";
    // Disabled before the ring appears: the first tab shows Game 0 and the second passes over Game
    // 1 to Game 2, where each of the three press keys clicks once.
    rt.scene().find("Canvas/Games/Content/Game 1")->getComponent<Button>()->setInteractable(false);
    keys({"tab", "tab", "return", "space", "keypad enter"});
    EXPECT_EQ(pressed, (std::vector<std::string>{"Game 2", "Game 2", "Game 2"})) << "Game 1 cannot be pressed, so is skipped";
    nlohmann::json dump;
    ui->dump(dump);
    EXPECT_EQ(dump["uiFocus"], "Canvas/Games/Content/Game 2");
}

TEST_F(Menu, ATouchHidesTheRingAndTheNextKeyShowsItWhereItWas) {
    keys({"tab", "tab"});
    ASSERT_EQ(focused(), "Game 1");
    // This corner is outside the list and both buttons, so the tap hides the ring without clicking
    // anything itself, and pressed can still show what the return key does.
    tap({5, 5});
    EXPECT_EQ(focused(), "(none)");
    key("return");
    EXPECT_TRUE(pressed.empty()) << "a hidden focus presses nothing";
    key("tab");
    EXPECT_EQ(focused(), "Game 1");
    key("tab");
    EXPECT_EQ(focused(), "Game 2");
}

TEST_F(Menu, DuringPlayTheKeysAreLeftToTheGame) {
    key("tab");
    ASSERT_EQ(focused(), "Game 0");
    ui->menuNavigation = false;
    keys({"tab", "down", "return", "space"});
    EXPECT_EQ(focused(), "(none)");
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(list->scrollPosition(), 0);
}

TEST_F(Menu, APanelOnTopKeepsTheFocusOnItsOwnButtons) {
    key("tab");
    // Added last under the root and stretched over it, the panel covers the list and both buttons,
    // including the focused Game 0.
    Image& panel = makeImage(root(), "Panel", Colors::black);
    rectOf(panel).setFill();
    addButton(panel.gameObject(), "Two players", {400, 200}, {0, 200});
    addButton(panel.gameObject(), "Computer", {400, 200}, {0, -200});
    frame();
    EXPECT_EQ(focused(), "Two players") << "the ring leaves what the panel covers";
    // From Two players the tabs go to Computer and wrap back, then down moves to Computer again,
    // so return presses just that one.
    keys({"tab", "tab", "down", "return"});
    EXPECT_EQ(focused(), "Computer");
    EXPECT_EQ(pressed, std::vector<std::string>{"Computer"});
    key("pagedown");
    EXPECT_EQ(list->scrollPosition(), 0) << "the covered list does not scroll";
}

TEST_F(Menu, AFocusedSliderTakesLeftAndRightAsSteps) {
    Slider& s = makeSlider(root(), "Volume", 0, 1, 0.5f);
    // The slider is last under the root and below both buttons, so going back from Game 0 wraps to
    // it.
    rectOf(s).setCentered({600, 100}, {0, -850});
    frame();
    keys({"tab", "shift+tab"});
    ASSERT_EQ(focused(), "Volume");
    keys({"right", "right"});
    // With keyStep 0 a step is a tenth of the range: 0.5 plus two steps of 0.1, compared loosely
    // because the sums are floats.
    EXPECT_NEAR(s.value(), 0.7f, 1e-5f);
    s.keyStep = 0.5f;
    // 0.7 goes to 0.2, then to -0.3, which is clamped to 0.
    keys({"left", "left"});
    EXPECT_EQ(s.value(), 0) << "clamped at its end";
    EXPECT_EQ(focused(), "Volume");
}

TEST_F(Menu, TheWheelScrollsTheListUnderThePointer) {
    struct Case {
        Vec2 at;
        float notches;
        float expected;
    };
    const Case cases[] = {
        {{270, 480}, -1, kWheelStep},  // over a row: the row's list
        {{270, 480}, -3, 3 * kWheelStep},
        {{75, 235}, -20, 1000},   // at most to the end
        {{270, 480}, 2, 0},       // away from the player: back up the list
        {{270, 830}, -1, 0},      // over a button outside the list
        {{270, 900}, -1, 0},      // over nothing
    };
    for (const Case& c : cases) {
        // Each case starts from the top, so the positions do not add up, and scrolling up has
        // nowhere to go.
        list->setScrollPosition(0);
        input->wheel(c.at, c.notches);
        frame();
        EXPECT_FLOAT_EQ(list->scrollPosition(), c.expected) << c.at.x << "," << c.at.y << " by " << c.notches;
    }
}

TEST_F(Menu, PageKeysScrollTheOnlyListOrTheFocusedOneByAPage) {
    const float page = list->pageSize();
    EXPECT_FLOAT_EQ(page, 850);
    key("pagedown");
    EXPECT_FLOAT_EQ(list->scrollPosition(), page);
    // A second page would reach 1700 and stops at the end, 1000; one page back from there is 150.
    // The key name works with or without the space.
    key("page down");
    EXPECT_FLOAT_EQ(list->scrollPosition(), 1000);
    key("pageup");
    EXPECT_FLOAT_EQ(list->scrollPosition(), 1000 - page);

    // With a second list on screen, only the focused one moves.
    ScrollView& other = makeScrollView(root(), "Other");
    // At pixels y 30..130 it is clear of the first list, and its 600 units of content in a view of
    // 200 leave it room to scroll, so its staying at 0 means something.
    rectOf(other).setCentered({200, 200}, {0, 800});
    addButton(other.content->gameObject(), "Other row", {0, 600}, {});
    frame();
    list->setScrollPosition(0);
    key("pagedown");
    EXPECT_EQ(list->scrollPosition(), 0) << "two lists and no focus: which one is meant is unclear";
    key("tab");
    ASSERT_EQ(focused(), "Game 0");
    key("pagedown");
    EXPECT_FLOAT_EQ(list->scrollPosition(), page);
    EXPECT_EQ(other.scrollPosition(), 0);
}

}  // namespace
}  // namespace fo
