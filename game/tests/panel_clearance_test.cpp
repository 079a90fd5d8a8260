// The in-game panel's restart and exit buttons sit where no game plays: on every built game
// (a game registered later is covered as soon as it is), on a 9:16 screen and on taller
// ones, neither button's rectangle may overlap a collider or a touch target of the game —
// a pocket, a board cell, a wall, a piece at its start and where it travels during play —
// nor one of the game's own buttons or sticks.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/graphics/camera_component.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {
namespace {

struct Screen {
    const char* name;
    int width, height;
};
const Screen kScreens[] = {{"NineBySixteen", 540, 960}, {"Tall1080x2340", 1080, 2340}, {"Tall720x1600", 720, 1600}};

struct Case {
    int level;
    Screen screen;
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << productLevelList().at(c.level)->key << "_" << c.screen.name;
}

std::vector<Case> cases() {
    std::vector<Case> out;
    const LevelList list = productLevelList();
    for (int i = 0; i < list.size(); ++i)
        if (list.built(i))
            for (const Screen& s : kScreens) out.push_back({i, s});
    return out;
}

Rect unite(Rect a, Vec2 p) {
    const float x0 = std::min(a.x, p.x), y0 = std::min(a.y, p.y);
    const float x1 = std::max(a.x + a.w, p.x), y1 = std::max(a.y + a.h, p.y);
    return {x0, y0, x1 - x0, y1 - y0};
}
bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
std::string describe(const Rect& r) {
    auto n = [](float v) { return std::to_string(int(std::lround(v))); };
    return "(" + n(r.x) + ", " + n(r.y) + " " + n(r.w) + "x" + n(r.h) + ")";
}

// One thing of the game the buttons must keep off, as the screen shows it.
struct Footprint {
    std::string what;
    Rect screen;
};

class PanelClearance : public MiniGameTest, public ::testing::WithParamInterface<Case> {
public:
    std::vector<Footprint> seen;

    // A world box as the main camera puts it on screen (the camera may be turned).
    Rect toScreen(const Rect& world) {
        const Camera* cam = Camera::main(rt().scene());
        const Vec2 corners[] = {{world.x, world.y},
                                {world.x + world.w, world.y},
                                {world.x, world.y + world.h},
                                {world.x + world.w, world.y + world.h}};
        Vec2 first = cam->worldToScreen(corners[0]);
        Rect r{first.x, first.y, 0, 0};
        for (const Vec2& c : corners) r = unite(r, cam->worldToScreen(c));
        return r;
    }
    // Everything the game could be touched or hit at now.
    void look() {
        for (Collider2D* c : rt().scene().findObjectsOfType<Collider2D>())
            if (!wholeSide(toScreen(c->bounds()))) add(c->gameObject().name + " (collider)", c->bounds());
        for (PointerTarget2D* t : rt().scene().findObjectsOfType<PointerTarget2D>()) {
            const Vec2 at = t->transform().position2D() + t->offset;
            const Vec2 half = t->shape == PointerTarget2D::Shape::Circle ? Vec2{t->radius, t->radius} : t->size * 0.5f;
            add(t->gameObject().name + " (touch target)", {at.x - half.x, at.y - half.y, half.x * 2, half.y * 2});
        }
        GameObject* panel = ui().inGamePanel.get();
        auto control = [&](Component& c, const char* kind) {
            if (!c.gameObject().activeInHierarchy() || c.gameObject().isChildOf(*panel)) return;
            seen.push_back({c.gameObject().name + kind, rectOf(c).screenRect()});
        };
        for (Button* b : rt().scene().findObjectsOfType<Button>()) control(*b, " (button)");
        for (Joystick* j : rt().scene().findObjectsOfType<Joystick>()) control(*j, " (stick)");
    }
    // A touch area as wide as the screen is a side's whole half (a hand at rest takes a tap
    // anywhere on it), not a piece: buttons drawn over it take their taps first.
    bool wholeSide(const Rect& r) { return r.x <= 0 && r.x + r.w >= float(GetParam().screen.width); }
    void add(const std::string& what, const Rect& world) { seen.push_back({what, toScreen(world)}); }

    Rect button(const Handle<Button>& b) { return rectOf(*b.get()).screenRect(); }
};

TEST_P(PanelClearance, NeitherButtonCoversAnythingOfTheGame) {
    const Case c = GetParam();
    MiniGameBoot boot;
    boot.width = c.screen.width;
    boot.height = c.screen.height;
    bootProduct(c.level, boot);
    open();
    chooseMode(false);
    wait(kPastTheCountdown);
    ASSERT_TRUE(shown(ui().inGamePanel));
    look();
    // A few seconds of both players tapping the middle of their halves: a hand slaps, a
    // rope is pulled, and what moves is seen where it goes.
    const float w = float(c.screen.width), h = float(c.screen.height);
    for (int i = 0; i < 40; ++i) {
        engine->tap({w / 2, i % 2 ? h / 4 : h * 3 / 4});
        for (int f = 0; f < 6; ++f) {
            step();
            look();
        }
    }
    const Rect restart = button(ui().restartButton), exit = button(ui().resetButton);
    const Rect screen{0, 0, float(c.screen.width), float(c.screen.height)};
    for (const auto& [name, r] : {std::pair{"restart", restart}, std::pair{"exit", exit}}) {
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= screen.w && r.y + r.h <= screen.h)
            << name << " " << describe(r) << " is not all on the screen";
        for (const Footprint& f : seen)
            EXPECT_FALSE(overlaps(r, f.screen)) << name << " " << describe(r) << " covers " << f.what << " " << describe(f.screen);
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltGames, PanelClearance, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return productLevelList().at(info.param.level)->key + "_" + info.param.screen.name;
                         });

}  // namespace
}  // namespace fo::game::testing
