/*
 * Assembles the whole level in code: table, two candies on their tins, two needles, the counts,
 * the computer's paths and the row of shape buttons, and also draws the level's picture for the
 * list. buildLevel34 fills the level's shape list first, because the paths and the buttons are
 * made from it. The helpers then create objects and link them by handles, with side making a
 * player and needle completing its links. Blue's objects are red's turned by 180 degrees, so the
 * same local layout serves both owners.
 */
#include "game/levels/34_dalgona/level_34_scene.hpp"

#include <cmath>
#include <string>

#include "engine/effects/particle_settings.hpp"
#include "engine/physics2d/layers2d.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/base/multi_rez.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/34_dalgona/candy_shapes.hpp"
#include "game/levels/34_dalgona/level_34.hpp"

namespace fo::game {

using namespace dalgona_table;
using dalgona::kCandyRadius;

namespace {

constexpr Color kRedTable = Color::rgb(86, 46, 42);
constexpr Color kBlueTable = Color::rgb(38, 50, 88);
constexpr Color kMiddleStrip = Color::rgb(44, 36, 36);
constexpr Color kTin = Color::rgb(164, 170, 180);
constexpr Color kTinRim = Color::rgb(128, 134, 146);
constexpr Color kHole = Color::rgb(92, 88, 90);  // the tin seen through a cut
constexpr Color kCandyRim = Color::rgb(204, 140, 58);
constexpr Color kCandyFace = Color::rgb(230, 174, 84);
constexpr Color kBubble = Color::rgb(240, 194, 112);
constexpr Color kGroove = Color::rgb(186, 116, 44);
constexpr Color kInside = Color::rgb(238, 186, 98);
constexpr Color kSteel = Color::rgb(214, 220, 228);
constexpr Color kSteelShade = Color::rgb(140, 148, 160);
constexpr Color kShadow = Color::rgb(0, 0, 0, 70);
constexpr Color kPaper = Color::rgb(248, 240, 226);

// Sorting orders, back to front.
enum Order {
    kTableOrder = -100,
    kTinOrder = 0,
    kCandyOrder = 2,
    kFloorOrder = 3,
    // The pieces (4) and the crumbs (8) are the candy's own.
    kNeedleShadow = 19,
    kNeedleOrder = 20,
    kCountOrder = 30,
};

// Bubbles in the candy's margin, outside every shape.
constexpr Vec2 kBubbles[] = {{1.5f, 1.45f}, {-1.85f, 0.95f}, {-1.3f, -1.6f}, {1.95f, -0.7f}, {0.2f, -2.0f},
                             {-0.5f, 1.98f}, {1.75f, 1.05f}};

// Each half is 30 high with its middle 15 away from the camera's, so the two meet exactly at the
// camera's height. The strip reaches 1.3 to either side of that seam and is one order higher to
// cover it.
void buildTable(GameObject& root) {
    GameObject& table = child(root, "Table");
    box(child(table, "RedHalf", {0, kCamAt.y - 15}), {}, {40, 30}, kRedTable, kTableOrder);
    box(child(table, "BlueHalf", {0, kCamAt.y + 15}), {}, {40, 30}, kBlueTable, kTableOrder);
    box(child(table, "Middle", kCamAt), {}, {40, 2.6f}, kMiddleStrip, kTableOrder + 1);
}

// The crumbs that fly off where a piece cracks.
ParticleSettings crumbs() {
    ParticleSettings s;
    s.duration = 0.1f;
    s.looping = false;
    s.rateOverTime = 0;
    // One burst of seven at the start with no steady flow, and room for just those seven. As the
    // effect does not loop it comes to an end, which crackOff relies on to have the crumbs object
    // removed.
    s.bursts = {{0, 7}};
    s.maxParticles = 7;
    s.shape = EmitterShape::Point;
    s.startLifetime = {0.3f, 0.6f};
    s.startSpeed = {0.8f, 2.2f};
    s.startSize = {0.06f, 0.13f};
    s.palette = {kGroove, kCandyFace, kCandyRim};
    s.drag = 4;
    s.look = ParticleLook::Diamond;
    s.startRotation = {0, 90};
    s.angularVelocity = {-200, 200};
    // Crumbs keep their full colour for the first 70 percent of their life and fade out over the
    // rest.
    s.colorOverLifetime = {{0, Colors::white}, {0.7f, Colors::white}, {1, Colors::white.withAlpha(0)}};
    return s;
}

// A side's tin and the candy on it, its middle at the side's object; blue's is turned to
// face its player.
Level_34_Player& side(GameObject& root, Level_34& level, bool red) {
    GameObject& g = child(root, red ? "RedSide" : "BlueSide", red ? kRedCandy : kBlueCandy);
    // Turning the side's object turns all that hangs under it, so the slide to local x -15 goes
    // left as each owner sees it: towards -x for red and +x for blue.
    if (!red) g.transform().setLocalRotationZ(180);
    GameObject& tin = child(g, "Tin");
    // Each disc is smaller than the one before and leaves a band of it in view. The side's colour
    // shows from 0.22 to 0.32 beyond the candy, and blue's white ring, from 0.24 to 0.29, lies
    // inside that band.
    disc(tin, {}, kCandyRadius + 0.32f, red ? style::kRed : style::kBlue, kTinOrder);
    disc(tin, {}, kCandyRadius + 0.22f, kTinRim, kTinOrder);
    disc(tin, {}, kCandyRadius + 0.14f, kTin, kTinOrder);
    // Blue's tin carries a white band too: the sides differ by more than their colour.
    if (!red) ring(tin, {}, kCandyRadius + 0.24f, kCandyRadius + 0.29f, Colors::white, kTinOrder);

    // Everything that must slide away with a broken candy goes under this object, while the tin is
    // its sibling and stays. Inside has to be a direct child, because the player finds the candy
    // as that object's parent.
    GameObject& candy = child(g, "Candy");
    disc(candy, {0.06f, -0.08f}, kCandyRadius, kShadow, kCandyOrder);
    disc(candy, {}, kCandyRadius, kCandyRim, kCandyOrder);
    disc(candy, {}, kCandyRadius - 0.13f, kCandyFace, kCandyOrder);
    // The radius steps through 0.05, 0.07 and 0.09 and starts over.
    for (size_t i = 0; i < std::size(kBubbles); ++i)
        disc(candy, kBubbles[i], 0.05f + 0.02f * float(i % 3), kBubble, kCandyOrder);
    // Starts with no points; CreateCandyLevel gives it the loaded shape's floor.
    ShapeRenderer& floor = polygon(child(candy, "Floor"), {}, kHole, kFloorOrder);
    GameObject& outline = child(candy, "Outline");
    GameObject& inside = child(candy, "Inside");

    // The player's needle and start point are not set here; needle() fills them in, and until then
    // update does nothing.
    Level_34_Player& p = g.addComponent<Level_34_Player>();
    p.level = Handle<Level_34>(&level);
    p.isRed = red;
    // Each side has its own layer for inside and for outline pieces, so one query at the tip
    // returns a single kind. The player keeps them as masks, and makePiece turns them back into
    // indices.
    p.insideLayer = Layers2D::bit(red ? kRedInsideLayer : kBlueInsideLayer);
    p.outsideLayer = Layers2D::bit(red ? kRedOutsideLayer : kBlueOutsideLayer);
    p.candyOutSideParent = outline.handle();
    p.candyInSideParent = inside.handle();
    p.candyFloor = Handle<ShapeRenderer>(&floor);
    p.insideColor = kInside;
    p.outsideColor = kGroove;
    p.particleEffect = crumbs();
    return p;
}

// The needle, held at its bead, its tip ahead of it (up its own y axis).
Level_34_Pin& needle(GameObject& root, Level_34& level, Level_34_Player& player, bool red) {
    const Vec2 start = red ? kRedNeedleStart : kBlueNeedleStart;
    // A sibling of the needle and not its child, so it stays in place when the needle moves and
    // can serve as the spot to return to.
    GameObject& startPoint = child(root, red ? "RedNeedleStart" : "BlueNeedleStart", start);
    GameObject& g = child(root, red ? "RedNeedle" : "BlueNeedle", start, -1);
    if (!red) g.transform().setLocalRotationZ(180);
    g.layer = red ? kRedNeedleLayer : kBlueNeedleLayer;
    // The grab area is centred on the object's origin, where the bead is drawn, and not on the
    // tip.
    CircleCollider2D& grab = g.addComponent<CircleCollider2D>();
    grab.setRadius(kGrabRadius);
    grab.setTrigger(true);

    const Color bead = red ? style::kRed : style::kBlue;
    const Color beadDeep = red ? style::kRedDeep : style::kBlueDeep;
    bar(g, {0.06f, -0.78f}, {0.06f, kTipAhead - 0.1f}, 0.12f, kShadow, kNeedleShadow);
    bar(g, {0, -0.8f}, {0, kTipAhead - 0.22f}, 0.11f, kSteelShade, kNeedleOrder);
    bar(g, {-0.015f, -0.78f}, {-0.015f, kTipAhead - 0.24f}, 0.05f, kSteel, kNeedleOrder);
    // The drawn point ends at kTipAhead, the same spot as the Tip object below, so what the player
    // sees touching the candy is what cuts. Move one and the other must move too.
    polygon(g, {{-0.055f, kTipAhead - 0.26f}, {0.055f, kTipAhead - 0.26f}, {0, kTipAhead}}, kSteelShade, kNeedleOrder);
    polygon(g, {{-0.03f, kTipAhead - 0.26f}, {0.005f, kTipAhead - 0.26f}, {0, kTipAhead - 0.03f}}, kSteel, kNeedleOrder);
    ring(g, {0, -0.64f}, 0.05f, 0.11f, kSteelShade, kNeedleOrder);  // the eye
    disc(g, {0.04f, -0.04f}, 0.32f, kShadow, kNeedleShadow);
    disc(g, {}, 0.32f, beadDeep, kNeedleOrder + 1);
    disc(g, {}, 0.26f, bead, kNeedleOrder + 1);
    if (!red) ring(g, {}, 0.13f, 0.18f, Colors::white, kNeedleOrder + 1);
    disc(g, {-0.09f, 0.09f}, 0.07f, Colors::white.withAlpha(0.7f), kNeedleOrder + 1);
    // As a child it turns with the needle: red's tip lies above its bead, blue's below.
    GameObject& tip = child(g, "Tip", {0, kTipAhead});

    Level_34_Pin& pin = g.addComponent<Level_34_Pin>();
    pin.level = Handle<Level_34>(&level);
    pin.myPlayer = Handle<Level_34_Player>(&player);
    pin.myNeedlePoint = tip.handle();
    // The object holds a layer index, the pin wants a mask.
    pin.myLayer = Layers2D::bit(g.layer);
    pin.isRed = red;
    pin.minPos = red ? kRedMin : kBlueMin;
    pin.maxPos = red ? kRedMax : kBlueMax;
    // The links must run both ways: the needle asks the player whether it may be taken, and the
    // player reads the tip through the needle.
    player.myPin = Handle<Level_34_Pin>(&pin);
    player.myPinStartPoint = startPoint.handle();
    return pin;
}

// A side's count of cracked pieces, in the corner at its owner's left hand.
Handle<TextRenderer> count(GameObject& root, bool red) {
    // The two places mirror each other through the point (0, 2), so each owner sees the badge in
    // the same corner.
    GameObject& badge = child(root, red ? "RedCount" : "BlueCount", red ? Vec2{-2.9f, -5.05f} : Vec2{2.9f, 9.05f});
    if (!red) badge.transform().setLocalRotationZ(180);
    roundedBox(badge, {}, {2.4f, 0.72f}, 0.36f, red ? style::kRed : style::kBlue, kCountOrder);
    // A little candy with its star before the number.
    disc(badge, {-0.86f, 0}, 0.24f, kCandyFace, kCountOrder + 1);
    polygon(badge, {{-0.86f, 0.14f}, {-0.73f, -0.1f}, {-0.99f, -0.1f}}, kGroove, kCountOrder + 2);
    GameObject& number = child(badge, "Count", {0.3f, 0});
    TextRenderer& t = text(number, "0", 0.4f, Colors::white, kCountOrder + 2);
    zoomsOnTrigger(number);
    return Handle<TextRenderer>(&t);
}

// --- The shape buttons ----------------------------------------------------------------------

constexpr float kButtonSize = 120, kButtonGap = 16;
constexpr float kSlot = kButtonSize + kButtonGap;

// Centres six slots on the row: with a slot of 136, slot 0 lies at -340, slot 2 at -68 and slot 5
// at 340.
float slotX(int slot) { return (float(slot) - 2.5f) * kSlot; }

// Draws a candy of radius `scale` around `at`. Shape points are divided by kCandyRadius, so a
// point on the real candy's rim lands on the picture's rim. The inner area is laid over the floor,
// which leaves just the groove between them in the darker colour.
SpriteRecipe shapePicture(const Level_34_DalgonaData& shape, Vec2 at = {}, float scale = 1) {
    auto placed = [&](const std::vector<Vec2>& pts) {
        std::vector<Vec2> out;
        for (Vec2 p : pts) out.push_back(at + p * (scale / kCandyRadius));
        return out;
    };
    SpriteRecipe r;
    r.add(SpriteCircle{at, scale, kCandyRim});
    r.add(SpriteCircle{at, scale * 0.93f, kCandyFace});
    r.add(SpritePolygon{placed(shape.floor), kGroove});
    r.add(SpritePolygon{placed(shape.inner), kInside});
    return r;
}

// The rewarded ad's mark: a gold disc with a play sign.
SpriteRecipe adMark() {
    SpriteRecipe r;
    r.add(SpriteCircle{{}, 1, style::kGold});
    r.add(SpriteCircle{{}, 0.84f, Color::rgb(232, 160, 30)});
    r.add(SpritePolygon{{{-0.3f, -0.45f}, {0.5f, 0}, {-0.3f, 0.45f}}, Colors::white});
    return r;
}

Image& face(GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    Image& img = makeImage(parent, name, kPaper, ImageShape::RoundedRect);
    img.cornerRadius = 26;
    rectOf(img).setCentered(size, at);
    return img;
}

Image& picture(GameObject& parent, const std::string& name, SpriteRecipe sprite, Vec2 at, Vec2 size) {
    Image& img = makeImage(parent, name, Colors::white, ImageShape::Sprite);
    img.sprite = std::move(sprite);
    // Pictures let presses through to the face beneath, which carries the Button.
    img.raycastTarget = false;
    rectOf(img).setCentered(size, at);
    return img;
}

// The badge's centre is 14 in from the top right corner. On a 120 button that is (46, 46), and
// with a size of 46 the mark sticks out 9 past both edges.
GameObject& adBadge(GameObject& button, Vec2 buttonSize) {
    Image& mark = picture(button, "adIcon", adMark(), {buttonSize.x / 2 - 14, buttonSize.y / 2 - 14}, {46, 46});
    return mark.gameObject();
}

// The level's shape list must be filled before this is called, since the picture is drawn from it.
Level_34_Button& shapeButton(GameObject& row, Level_34& level, int shape) {
    Image& img = face(row, "Shape " + std::to_string(shape), {slotX(shape), 0}, {kButtonSize, kButtonSize});
    GameObject& g = img.gameObject();
    Image& mark = makeImage(g, "selectedIcon", style::kGold, ImageShape::Ring);
    mark.ringThickness = 9;
    mark.raycastTarget = false;
    // At 132 across, the ring stands 6 outside the button on every side.
    rectOf(mark).setCentered({kButtonSize + 12, kButtonSize + 12});
    picture(g, "Picture", shapePicture(level.allLevels[size_t(shape)]), {}, {kButtonSize - 22, kButtonSize - 22});
    GameObject& ad = adBadge(g, {kButtonSize, kButtonSize});

    Button& b = g.addComponent<Button>();
    Level_34_Button& s = g.addComponent<Level_34_Button>();
    s.mylevel = shape;
    s.myLevel = Handle<Level_34>(&level);
    s.adIcon = ad.handle();
    s.selectedIcon = mark.gameObject().handle();
    // The click holds a handle and not a reference, so it does nothing if the button is gone by
    // then.
    Handle<Level_34_Button> h(&s);
    b.onClick.add([h] {
        if (Level_34_Button* button = h.get()) button->ONPressed();
    });
    // shapeRow calls this in shape order, so a button's place in allButtons equals its shape's
    // index.
    level.allButtons.push_back(h);
    return s;
}

// Stands over the two slots of the shapes it unlocks.
void bundleButton(GameObject& row, Level_34& level, int bundle, Level_34_Button& first, Level_34_Button& second) {
    // Two buttons and the gap between them make 256, so the face covers both from outer edge to
    // outer edge. For slots 2 and 3 its middle is (-68 + 68) / 2 = 0.
    const Vec2 size{2 * kButtonSize + kButtonGap, kButtonSize};
    Image& img = face(row, "Bundle " + std::to_string(bundle), {(slotX(first.mylevel) + slotX(second.mylevel)) / 2, 0}, size);
    GameObject& g = img.gameObject();
    // The two candies have radius 1 and sit at -1.15 and 1.15, which leaves 0.3 between them.
    SpriteRecipe pair = shapePicture(level.allLevels[size_t(first.mylevel)], {-1.15f, 0});
    for (const SpriteShape& part : shapePicture(level.allLevels[size_t(second.mylevel)], {1.15f, 0}).shapes) pair.add(part);
    picture(g, "Pictures", std::move(pair), {}, {size.x - 24, size.y - 24});
    adBadge(g, size);
    Button& b = g.addComponent<Button>();
    Level_34_BundleRew& r = g.addComponent<Level_34_BundleRew>();
    r.myBundle = bundle;
    r.shape_1 = Handle<Level_34_Button>(&first);
    r.shape_2 = Handle<Level_34_Button>(&second);
    r.myLevel = Handle<Level_34>(&level);
    Handle<Level_34_BundleRew> h(&r);
    b.onClick.add([h] {
        if (Level_34_BundleRew* bundleButton = h.get()) bundleButton->ONPressed();
    });
    level.allBundles.push_back(h);
}

void shapeRow(GameObject& root, Level_34& level) {
    Canvas& canvas = controlsCanvas(root, "Shapes");
    GameObject& canvasObject = canvas.gameObject();
    level.myCanvas = Handle<Canvas>(&canvas);
    RectTransform& row = makeUiObject(canvasObject, "Row");
    row.setCentered({6 * kSlot, kButtonSize + 20});
    // All the single buttons are made before any bundle, as a bundle needs both of its own. Six
    // shapes give bundle 0 for shapes 2 and 3 and bundle 1 for 4 and 5; a last shape without a
    // partner would get none.
    std::vector<Level_34_Button*> buttons;
    for (int shape = 0; shape < int(level.allLevels.size()); ++shape)
        buttons.push_back(&shapeButton(row.gameObject(), level, shape));
    // The first two shapes stand alone; the rest come in pairs.
    for (size_t first = 2, bundle = 0; first + 1 < buttons.size(); first += 2, ++bundle)
        bundleButton(row.gameObject(), level, int(bundle), *buttons[first], *buttons[first + 1]);
}

}  // namespace

namespace dalgona_table {

// Takes a point from the candy's own space to the world. Blue's half turn flips both axes, so
// local (1, 0.5) lies at the centre plus (1, 0.5) for red and at the centre minus (1, 0.5) for
// blue.
Vec2 onCandy(bool red, Vec2 local) { return red ? kRedCandy + local : kBlueCandy - local; }

// Gives the way blue's needle must go for its tip to run along the shape's line. A shape without a
// line gives an empty path.
Path bluePath(const Level_34_DalgonaData& shape) {
    const std::vector<Vec2>& line = shape.line;
    if (line.empty()) return Path();
    // Blue's needle is turned with its candy: its tip lies kTipAhead below it.
    const Vec2 needleFromTip{0, kTipAhead};
    const Vec2 tipStart = kBlueNeedleStart - needleFromTip;
    // Looks for the line's point nearest to the resting tip, so the computer has the shortest way
    // to its first cut. Of two equally near points the earlier is kept.
    size_t first = 0;
    for (size_t i = 1; i < line.size(); ++i)
        if (Vec2::distance(onCandy(false, line[i]), tipStart) < Vec2::distance(onCandy(false, line[first]), tipStart))
            first = i;
    std::vector<Vec2> points;
    points.reserve(line.size());
    // Goes once round from that point and wraps at the end: with five points and first = 3 the
    // order is 3, 4, 0, 1, 2. The shift is added because the path is for the needle's object,
    // which lies kTipAhead above the tip.
    for (size_t k = 0; k < line.size(); ++k) points.push_back(onCandy(false, line[(first + k) % line.size()]) + needleFromTip);
    return Path(std::move(points), true);
}

}  // namespace dalgona_table

void buildLevel34(GameObject& root) {
    Level_34& level = root.addComponent<Level_34>();
    level.camSize = kCamSize;
    level.useCamPosRot = true;
    level.camPos = {kCamAt.x, kCamAt.y, -10};
    // Has to come before the computer's paths and the shape row, which both read this list.
    level.allLevels = dalgona::candyShapes();
    level.cookiesClips = {{"tick", 0.8f, 1.9f}, {"tick", 0.8f, 1.6f}, {"tick", 0.8f, 2.2f}, {"place", 0.7f, 1.8f}};
    level.failClip = {"hit", 1.0f, 0.6f};

    buildTable(root);
    Level_34_Player& red = side(root, level, true);
    Level_34_Player& blue = side(root, level, false);
    level.redPlayer = Handle<Level_34_Player>(&red);
    level.bluePlayer = Handle<Level_34_Player>(&blue);
    needle(root, level, red, true);
    // Blue's needle is kept because the computer's follower goes onto its object.
    Level_34_Pin& bluePin = needle(root, level, blue, false);
    level.redWinText = count(root, true);
    level.blueWinText = count(root, false);

    GameObject& ai = child(root, "AI");
    Level_34_AI& computer = ai.addComponent<Level_34_AI>();
    computer.level = Handle<Level_34>(&level);
    computer.myPlayer = Handle<Level_34_Player>(&blue);
    // The follower can share the needle's object because Level_34_Pin::update returns before
    // moving anything while the computer plays blue.
    computer.follower = Handle<PathFollower>(&bluePin.gameObject().addComponent<PathFollower>());
    const auto& shapes = level.allLevels;
    // Shapes are matched by their exact levelName, so the spellings below must be those of the
    // shape data. A name that is not found gives an empty path.
    auto path = [&](const char* name) {
        for (const auto& s : shapes)
            if (s.levelName == name) return bluePath(s);
        return Path();
    };
    computer.path_Star = path("star");
    computer.path_Circle = path("circle");
    computer.path_Square = path("square");
    computer.path_Pumpkin = path("pumpkin");
    computer.path_Squid = path("squid");
    computer.path_Umberella = path("umberella");
    level.aiController = Handle<Level_34_AI>(&computer);

    shapeRow(root, level);
}

SpriteRecipe drawLevel34() {
    // Uses the first shape of the list, which must not be empty.
    const auto& star = dalgona::candyShapes().front();
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.3f, kRedTable});
    r.add(SpriteCircle{{0, 0}, 0.86f, kTinRim});
    r.add(SpriteCircle{{0, 0}, 0.82f, kTin});
    for (const auto& s : shapePicture(star, {0, 0}, 0.74f).shapes) r.add(s);
    // The needle is drawn from its bead at the lower end to its tip on the candy, and the bead
    // comes last to cover the line's end.
    r.add(SpriteLine{{0.2f, -0.75f}, {0.62f, 0.1f}, 0.07f, kSteelShade});
    r.add(SpriteCircle{{0.2f, -0.75f}, 0.13f, style::kRed});
    return r;
}

}  // namespace fo::game
