/*
 * Draws the duel's swords and target strips as flat shapes. The blade, stub, point and hilt share
 * one frame, with the pommel near the origin and the tip at y 4.35, so pieces line up without
 * offsets of their own. A sword gets its whole and broken looks together when built; a clash only
 * switches which is active, and the broken state is read back from that switch. The picture's
 * sword reuses the blade outlines but transforms the points itself.
 */
#include "game/levels/15_sword_throw/sword_drawing.hpp"

#include <vector>

#include "engine/physics2d/collider2d.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"

namespace fo::game {

namespace {

constexpr Color kSteel = Color::rgb(222, 228, 238);
constexpr Color kSteelLight = Color::rgb(250, 252, 255);
constexpr Color kSteelEdge = Color::rgb(98, 106, 124);
constexpr Color kFuller = Color::rgb(168, 178, 196);
constexpr Color kBrass = Color::rgb(240, 184, 52);
constexpr Color kBrassDeep = Color::rgb(176, 120, 30);
constexpr Color kWrap = Color::rgb(40, 34, 46, 150);

// The blade from the guard (y 1.3) to the point (y 4.35): its dark rim, its face and its
// lit half.
std::vector<Vec2> bladeRim() { return {{-0.33f, 1.26f}, {0.33f, 1.26f}, {0.33f, 3.76f}, {0, 4.46f}, {-0.33f, 3.76f}}; }
// The rim is 0.07 wider on each side and 0.11 longer at the tip, so it shows as a dark edge around
// this face.
std::vector<Vec2> blade() { return {{-0.26f, 1.3f}, {0.26f, 1.3f}, {0.26f, 3.75f}, {0, 4.35f}, {-0.26f, 3.75f}}; }
std::vector<Vec2> bladeLit() { return {{0, 1.3f}, {0.26f, 1.3f}, {0.26f, 3.75f}, {0, 4.35f}}; }
// What a clash leaves of the blade: a jagged stub on the hilt, and the point flying off.
std::vector<Vec2> stub() { return {{-0.26f, 1.3f}, {0.26f, 1.3f}, {0.26f, 2.15f}, {0.08f, 2.4f}, {-0.06f, 2.1f}, {-0.26f, 2.35f}}; }
std::vector<Vec2> point() {
    return {{-0.26f, 2.6f}, {-0.06f, 2.35f}, {0.08f, 2.65f}, {0.26f, 2.5f}, {0.26f, 3.75f}, {0, 4.35f}, {-0.26f, 3.75f}};
}

// Widens an outline sideways only: x moves away from the centre line, while y and points at x 0
// stay. By 0.07, a corner at -0.26 goes to -0.33, the half-width of the whole blade's rim.
std::vector<Vec2> grown(std::vector<Vec2> pts, float by) {
    for (Vec2& p : pts) p = {p.x + (p.x > 0 ? by : p.x < 0 ? -by : 0), p.y};
    return pts;
}

// The hilt: pommel, grip with its wraps, and the cross-guard.
void hilt(GameObject& g, Color grip, int order) {
    roundedBox(child(g, "Grip", {0, 0.68f}), {}, {0.36f, 0.92f}, 0.1f, grip, order + 1);
    for (float y : {0.42f, 0.64f, 0.86f}) bar(g, {-0.17f, y - 0.05f}, {0.17f, y + 0.05f}, 0.05f, kWrap, order + 2);
    disc(child(g, "Pommel", {0, 0.12f}), {}, 0.21f, kBrassDeep, order + 2);
    disc(g, {0, 0.12f}, 0.14f, kBrass, order + 3);
    // Spans y 1.07 to 1.33 and is drawn above blade and grip, hiding where the two meet.
    roundedBox(child(g, "Guard", {0, 1.2f}), {}, {1.5f, 0.26f}, 0.12f, kBrassDeep, order + 3);
    roundedBox(g, {0, 1.22f}, {1.36f, 0.14f}, 0.07f, kBrass, order + 4);
    disc(g, {0, 1.2f}, 0.12f, grip, order + 5);
}

}  // namespace

void buildSwordLooks(GameObject& sword, Color grip, bool tipDown, int order) {
    GameObject& broken = child(sword, "Broken");
    GameObject& whole = child(sword, "Sprite");
    // Turning the two drawings leaves the sword object's own rotation alone, and the shapes below
    // need no mirrored coordinates.
    if (tipDown) {
        broken.transform().setLocalRotationZ(180);
        whole.transform().setLocalRotationZ(180);
    }

    polygon(child(whole, "BladeRim"), bladeRim(), kSteelEdge, order);
    polygon(child(whole, "Blade"), blade(), kSteel, order + 1);
    polygon(child(whole, "BladeLit"), bladeLit(), kSteelLight, order + 1);
    bar(whole, {0, 1.5f}, {0, 3.55f}, 0.08f, kFuller, order + 2);
    hilt(whole, grip, order);

    polygon(child(broken, "StubRim"), grown(stub(), 0.07f), kSteelEdge, order);
    polygon(child(broken, "Stub"), stub(), kSteel, order + 1);
    hilt(broken, grip, order);
    // The point keeps the whole blade's coordinates, so it turns about the pommel end: 20 degrees
    // carries its tip about 1.5 units sideways (4.35 * sin 20).
    GameObject& tip = child(broken, "Point", {0.5f, 0.3f});
    tip.transform().setLocalRotationZ(-20);
    polygon(child(tip, "PointRim"), grown(point(), 0.07f), kSteelEdge, order);
    polygon(child(tip, "Point"), point(), kSteel, order + 1);
    // The spark where the blade snapped.
    polygon(child(broken, "Spark", {0.1f, 2.45f}), {{0, -0.4f}, {0.12f, 0}, {0, 0.4f}, {-0.12f, 0}}, style::kGold, order + 6);
    // Crosses the first diamond to make a four-pointed star, one order above the hilt's topmost
    // disc.
    polygon(child(broken, "Spark2", {0.1f, 2.45f}), {{-0.4f, 0}, {0, 0.12f}, {0.4f, 0}, {0, -0.12f}}, style::kGold, order + 6);
    broken.setActive(false);
}

// The children are found by the names given when the sword was built, so a rename must be made in
// both places. Without them the colliders are still switched off.
void showBrokenSword(GameObject& sword) {
    if (GameObject* broken = sword.find("Broken")) broken->setActive(true);
    if (GameObject* whole = sword.find("Sprite")) whole->setActive(false);
    for (Collider2D* c : sword.getComponents<Collider2D>()) c->setEnabled(false);
}

bool swordIsBroken(const GameObject& sword) {
    const GameObject* broken = sword.find("Broken");
    // A sword with no such child counts as unbroken.
    return broken && broken->activeSelf();
}

void buildTargetStrip(GameObject& strip, Color deep, Color face, int order) {
    box(strip, {}, {40, 1.2f}, deep, order);
    box(strip, {0, 0.52f}, {40, 0.08f}, Colors::white.withAlpha(0.7f), order + 1);
    box(strip, {0, -0.52f}, {40, 0.08f}, Colors::white.withAlpha(0.7f), order + 1);
    // Seven eyes, 2 apart: i = -3 gives "Eye 0" at x -6, i = 3 gives "Eye 6" at x 6. Their 0.46
    // radius stays inside the white lines, which begin 0.48 from the middle.
    for (int i = -3; i <= 3; ++i) {
        GameObject& eye = child(strip, "Eye " + std::to_string(i + 3), {2.0f * float(i), 0});
        disc(eye, {}, 0.46f, Colors::white, order + 2);
        disc(eye, {}, 0.34f, face, order + 3);
        disc(eye, {}, 0.2f, Colors::white, order + 4);
        disc(eye, {}, 0.09f, deep, order + 5);
    }
}

void addSwordToPicture(SpriteRecipe& r, Vec2 at, float degrees, float scale, Color grip) {
    const Affine2 m = Affine2::trs(at, degrees, {scale, scale});
    auto place = [&](std::vector<Vec2> pts) {
        for (Vec2& p : pts) p = m.apply(p);
        return pts;
    };
    r.add(SpritePolygon{place(bladeRim()), kSteelEdge});
    r.add(SpritePolygon{place(blade()), kSteel});
    r.add(SpritePolygon{place(bladeLit()), kSteelLight});
    r.add(SpritePolygon{place({{-0.18f, 0.2f}, {0.18f, 0.2f}, {0.18f, 1.12f}, {-0.18f, 1.12f}}), grip});
    r.add(SpritePolygon{place({{-0.75f, 1.07f}, {0.75f, 1.07f}, {0.75f, 1.33f}, {-0.75f, 1.33f}}), kBrass});
    // The transform places only the centre, so the radius is scaled by hand: at scale 0.5 it is
    // 0.1.
    r.add(SpriteCircle{m.apply({0, 0.12f}), 0.2f * scale, kBrass});
}

}  // namespace fo::game
