#include "game/levels/17_rythm_hammer/level_17_scene.hpp"

#include <cmath>
#include <string>

#include "engine/effects/particle_presets.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/17_rythm_hammer/hammer_drawing.hpp"
#include "game/levels/17_rythm_hammer/level17_player.hpp"
#include "game/levels/17_rythm_hammer/level_17.hpp"
#include "game/levels/17_rythm_hammer/level_17_ai.hpp"
#include "game/levels/17_rythm_hammer/level_17_hammer.hpp"
#include "game/levels/17_rythm_hammer/level_17_hand_input.hpp"
#include "game/levels/17_rythm_hammer/level_17_nails.hpp"

namespace fo::game {

using namespace hammer;
using namespace hammer_look;

namespace {

// The play is laid out in each side's own frame: its end of the table at the origin (the
// bottom edge of a 9:16 view for red; blue's turned about the middle), x across, y towards
// the middle. The layout stays put on a taller screen, where the bench just shows more.
constexpr float kCamSize = 5;
// Red's board slides in the left groove (as red sees it), blue's in the right one; each
// side places on its own board, at its own end, and hammers the other's as it arrives.
constexpr float kPlaceColumn = -0.7f;
constexpr float kHammerColumn = 0.7f;
constexpr float kBoardWidth = 0.5f;
// Long enough that the board still lies under the place where nails go when a phase has run
// its longest (the 30 s clock and the last nail's way to the wall).
constexpr float kBoardLength = 80;
constexpr float kBoardLeadY = 2.35f;
constexpr float kNailPlaceY = 2.0f;
constexpr Vec2 kNailSize{0.22f, 0.24f};
// The hammer's head in its hand, from the grip: at rest it sits clear right of the board it
// strikes, and the stroke (in, and turned about the grip) brings it over that board at
// kStrikeHeight. The head and the nail are small enough that a stroke must come within
// about half a second of the nail's passing.
constexpr Vec2 kHead{-0.75f, 0.6f};
constexpr Vec2 kHeadSize{0.28f, 0.46f};
constexpr float kStrikeHeight = 1.23f;
// Where the head is at the height of the stroke, from the hand's holder (red's; blue's hand
// turns the other way, so its head is drawn mirrored across the hand's x axis).
const Vec2 kStruckHead = Vec2{kStrikeX, 0} + Vec2{kHead.x * std::cos(kStrikeTurn * kDeg2Rad) - kHead.y * std::sin(kStrikeTurn * kDeg2Rad),
                                                  kHead.x * std::sin(kStrikeTurn * kDeg2Rad) + kHead.y * std::cos(kStrikeTurn * kDeg2Rad)};
// The hand's holder: placed so that the struck head is over the other side's board, at the
// same height at both ends.
Vec2 holderAt(bool red) { return {kHammerColumn - kStruckHead.x, kStrikeHeight - (red ? 1 : -1) * kStruckHead.y}; }
// The stop at the end of the other side's board's travel, beyond the hammer's reach.
constexpr Vec2 kStopAt{kHammerColumn, -0.15f};
constexpr Vec2 kStopSize{0.8f, 0.9f};
// The side's touch area: its end, from beyond the edge to short of the middle.
constexpr float kTouchTop = 3.3f;
constexpr float kTouchBottom = -4.0f;
// The counts, left of the side's own board.
constexpr float kHudX = -1.88f;

Color sideColor(bool red) { return red ? style::kRed : style::kBlue; }
Color sideDeep(bool red) { return red ? style::kRedDeep : style::kBlueDeep; }

// A side's frame at its end of the table.
GameObject& end(GameObject& parent, const char* name, bool red) {
    GameObject& g = child(parent, name, {0, red ? -kCamSize : kCamSize});
    if (!red) g.transform().setLocalRotationZ(180);
    return g;
}

// World x of a frame's column.
float worldX(bool red, float frameX) { return red ? frameX : -frameX; }

// --- The bench -----------------------------------------------------------------------------

void buildBench(GameObject& root) {
    GameObject& bench = child(root, "Bench");
    drawBench(bench);
    for (bool red : {true, false}) {
        GameObject& groove = child(bench, red ? "RedGroove" : "BlueGroove", {worldX(red, kPlaceColumn), 0});
        drawGroove(groove, 30);
    }
}

// Where the side's hammer comes down on the other side's board: a bracket either side of it.
GameObject& buildStrikeZone(GameObject& frame, bool red) {
    GameObject& zone = child(frame, "StrikeZone", {kHammerColumn, kStrikeHeight});
    const Color c = sideColor(red).withAlpha(0.55f);
    for (float side : {-1.0f, 1.0f}) {
        box(zone, {side * 0.42f, 0}, {0.07f, 0.7f}, c, kZoneOrder);
        box(zone, {side * 0.36f, 0.32f}, {0.16f, 0.06f}, c, kZoneOrder);
        box(zone, {side * 0.36f, -0.32f}, {0.16f, 0.06f}, c, kZoneOrder);
    }
    return zone;
}

void buildStop(GameObject& frame, bool red) {
    // The stop ends the other side's board's travel at this end.
    GameObject& stop = child(frame, "Wall", kStopAt);
    stop.tag = kWallTag;
    BoxCollider2D& c = stop.addComponent<BoxCollider2D>();
    c.setTrigger(true);
    c.setSize(kStopSize);
    drawStop(stop, kStopSize, sideColor(!red));
}

// --- Boards and nails ----------------------------------------------------------------------

NailTemplate nailTemplate(bool red) {
    return [red](GameObject& board) -> Level_17_Nails& {
        GameObject& g = child(board, "Nail");
        g.tag = kNailTag;
        Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
        rb.setBodyType(BodyType2D::Kinematic);
        BoxCollider2D& c = g.addComponent<BoxCollider2D>();
        c.setTrigger(true);
        c.setSize(kNailSize);
        // The driven-in look is the nail's first child.
        GameObject& driven = child(g, "Driven");
        drawDrivenNail(driven);
        driven.setActive(false);
        GameObject& standing = child(g, "Standing");
        drawStandingNail(standing, red ? 1 : -1);
        Level_17_Nails& n = g.addComponent<Level_17_Nails>();
        n.standing = standing.handle();
        n.driven = driven.handle();
        return n;
    };
}

BoardTemplate boardTemplate(GameObject& root, bool red) {
    Handle<GameObject> parent = root.handle();
    return [parent, red]() -> GameObject& {
        GameObject& g = child(*parent.get(), red ? "RedBoard" : "BlueBoard",
                              {worldX(red, kPlaceColumn), red ? -kCamSize + kBoardLeadY : kCamSize - kBoardLeadY});
        drawBoard(g, kBoardLength, kBoardWidth, red ? -1 : 1);
        return g;
    };
}

// --- The hands -----------------------------------------------------------------------------

ParticleSystem& splash(GameObject& root, bool red) {
    ParticleSettings s = particle_presets::hit(kSteelLight, 14);
    s.playOnAwake = false;
    s.space = SimulationSpace::World;
    s.shape = EmitterShape::Circle;
    s.radius = 0.08f;
    s.startSpeed = {1.5f, 3.5f};
    s.palette = {kSteelLight, style::kGold, red ? style::kRedLight : style::kBlueLight};
    ParticleSystem& p = child(root, red ? "RedSplash" : "BlueSplash").addComponent<ParticleSystem>(s);
    p.sortingOrder = kSplashOrder;
    return p;
}

Level17_Player& hand(GameObject& root, GameObject& frame, Level_17& level, bool red) {
    const float flip = red ? 1 : -1;
    const Vec2 holderPlace = holderAt(red);
    GameObject& holder = child(frame, "HandHolder", holderPlace);
    GameObject& g = child(holder, red ? "RedHand" : "BlueHand", {kRestX, 0});
    Level17_Player& p = g.addComponent<Level17_Player>();
    p.isRed = red;
    p._script = Handle<Level_17>(&level);
    p.Nail = nailTemplate(red);
    p.makeBoard = boardTemplate(root, red);
    p.nailPoss = child(frame, "nailPoss", {kPlaceColumn, kNailPlaceY}).handle();

    // The placing hand first; out, its nail is over the side's own board.
    GameObject& placing = child(g, "PlacingHand", {kPlacingRestX, 0});
    const float reachX = red ? kRedReachX : kBlueReachX;
    const Vec2 nailAt{kPlaceColumn - holderPlace.x - kRestX - reachX, kNailPlaceY - holderPlace.y};
    drawPlacingHand(placing, nailAt, sideColor(red), sideDeep(red));
    GameObject& held = child(placing, "HeldNail", nailAt);
    drawStandingNail(held, 1);
    p.placingHand = placing.handle();
    p.heldNail = held.handle();

    // The hammer; its head carries the trigger.
    GameObject& hammerObject = child(g, "Hammer");
    const Vec2 headAt{kHead.x, flip * kHead.y};
    drawHammer(hammerObject, headAt, kHeadSize, flip, sideColor(red), sideDeep(red));
    GameObject& head = child(hammerObject, "Head", headAt);
    Rigidbody2D& rb = head.addComponent<Rigidbody2D>();
    rb.setBodyType(BodyType2D::Kinematic);
    BoxCollider2D& c = head.addComponent<BoxCollider2D>();
    c.setTrigger(true);
    c.setSize(kHeadSize);
    Level_17_Hammer& h = head.addComponent<Level_17_Hammer>();
    h._script = Handle<Level_17>(&level);
    h._player = Handle<Level17_Player>(&p);
    h.isRed = red;
    h.splash = Handle<ParticleSystem>(&splash(root, red));
    p.hammerSprite = hammerObject.handle();
    return p;
}

template <class Input>
Input& touchArea(GameObject& frame, Level_17& level, Level17_Player& hand, bool red) {
    // Nearer than the nails, so a finger on a passing nail still plays.
    GameObject& g = child(frame, red ? "RedTouchArea" : "BlueTouchArea", {0, (kTouchTop + kTouchBottom) / 2}, -1);
    BoxCollider2D& area = g.addComponent<BoxCollider2D>();
    area.setTrigger(true);
    area.setSize({12, kTouchTop - kTouchBottom});
    Input& in = g.addComponent<Input>();
    in._script = Handle<Level_17>(&level);
    in.hand = Handle<Level17_Player>(&hand);
    return in;
}

// --- The overlay ---------------------------------------------------------------------------

struct Hud {
    Handle<GameObject> timer;
    Handle<TextRenderer> seconds, nailsLeft, score, role;
};

Hud hud(GameObject& canvas, bool red) {
    GameObject& frame = end(canvas, red ? "RedHud" : "BlueHud", red);
    const Color side = sideColor(red), deep = sideDeep(red);
    Hud out;
    GameObject& role = child(frame, "Role", {kHudX, 3.05f});
    out.role = Handle<TextRenderer>(&text(role, "", 0.24f, deep, kHudOrder));

    // The placing clock: its face with the seconds, and the nails still to place.
    GameObject& timer = child(frame, red ? "RedTimer" : "BlueTimer", {kHudX, 2.2f});
    GameObject& clock = child(timer, "Clock");
    disc(clock, {0, -0.04f}, 0.52f, deep, kHudOrder);
    disc(clock, {}, 0.52f, side, kHudOrder + 1);
    disc(clock, {}, 0.43f, Colors::white, kHudOrder + 2);
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * 30 * kDeg2Rad;
        const Vec2 d{std::sin(a), std::cos(a)};
        box(clock, d * 0.36f, {0.04f, 0.04f}, style::kGrey, kHudOrder + 3);
    }
    GameObject& seconds = child(clock, "Seconds");
    out.seconds = Handle<TextRenderer>(&text(seconds, "10", 0.34f, style::kInk, kHudOrder + 4));
    GameObject& left = child(timer, "NailsLeft", {0.12f, -0.8f});
    GameObject& icon = child(left, "Icon", {-0.42f, 0});
    drawStandingNail(icon, 1);
    for (size_t i = 0; i < icon.childCount(); ++i)
        for (ShapeRenderer* r : icon.child(i)->getComponents<ShapeRenderer>()) r->sortingOrder += kHudOrder;
    out.nailsLeft = Handle<TextRenderer>(&text(left, "x 10", 0.3f, deep, kHudOrder + 4));
    out.timer = timer.handle();

    // Hits as hammerer.
    GameObject& badge = child(frame, "Hits", {kHudX, 0.62f});
    roundedBox(badge, {0, -0.04f}, {1.36f, 0.62f}, 0.28f, deep, kHudOrder);
    roundedBox(badge, {}, {1.36f, 0.62f}, 0.28f, Colors::white, kHudOrder + 1);
    roundedBox(badge, {}, {1.24f, 0.5f}, 0.22f, side, kHudOrder + 2);
    text(child(badge, "Caption", {-0.3f, 0}), "HITS", 0.17f, Colors::white, kHudOrder + 3);
    GameObject& number = child(badge, red ? "RedText" : "BlueText", {0.32f, 0});
    out.score = Handle<TextRenderer>(&text(number, "0", 0.36f, Colors::white, kHudOrder + 4));
    zoomsOnTrigger(number, clips::pop("Pop", 1.4f, 0.25f));
    return out;
}

MarkerTemplate marker(bool red) {
    return [red](GameObject& parent) -> GameObject& {
        GameObject& g = child(parent, red ? "RedMiss" : "BlueMiss");
        drawMissMarker(g, sideColor(red), sideDeep(red));
        return g;
    };
}

GameObject& blueDrawText(GameObject& root) {
    GameObject& g = child(root, "BlueDrawText", {0, 1.3f});
    g.transform().setLocalRotationZ(180);
    // White on the dark plate of the shared line, which red reads below it.
    roundedBox(g, {}, {3.2f, 0.9f}, 0.3f, style::kShade, kMarkerOrder + 5);
    text(g, "Draw!", 0.55f, Colors::white, kMarkerOrder + 6);
    g.setActive(false);
    return g;
}

}  // namespace

void buildLevel17(GameObject& root) {
    Level_17& level = root.addComponent<Level_17>();
    level.camSize = kCamSize;
    level.nailPlacingSound = {"place", 0.9f, 1.1f};
    level.hammerHitSound = {"hit", 1.0f, 1.0f};

    buildBench(root);
    GameObject& play = child(root, "Play");
    for (bool red : {true, false}) {
        GameObject& frame = end(play, red ? "RedEnd" : "BlueEnd", red);
        (red ? level.redStrikeZone : level.blueStrikeZone) = buildStrikeZone(frame, red).handle();
        buildStop(frame, red);
        Level17_Player& p = hand(root, frame, level, red);
        (red ? level.RedPlayer : level.BluePlayer) = Handle<Level17_Player>(&p);
        if (red) level.redInput = Handle<Level_17_Red>(&touchArea<Level_17_Red>(frame, level, p, red));
        else level.blueInput = Handle<Level_17_Blue>(&touchArea<Level_17_Blue>(frame, level, p, red));
    }

    GameObject& markers = child(root, "Markers");
    level.markerParent = markers.handle();
    level.redMiss = marker(true);
    level.blueMiss = marker(false);
    level.blueDrawText = blueDrawText(root).handle();

    GameObject& canvas = child(root, "canvas");
    for (bool red : {true, false}) {
        Hud h = hud(canvas, red);
        (red ? level.RedTimer : level.BlueTimer) = h.timer;
        (red ? level.redSecondsText : level.blueSecondsText) = h.seconds;
        (red ? level.RedNailText : level.BlueNailText) = h.nailsLeft;
        (red ? level.RedText : level.BlueText) = h.score;
        (red ? level.redRoleText : level.blueRoleText) = h.role;
    }
    canvas.setActive(false);
    level.canvas = canvas.handle();

    GameObject& ai = child(root, "AI");
    Level_17_AI& computer = ai.addComponent<Level_17_AI>();
    computer.gameController = Handle<Level_17>(&level);
    computer.AiHand = level.BluePlayer;
    level.AiController = Handle<Level_17_AI>(&computer);
    ai.setActive(false);
    level.aiControllerObject = ai.handle();
}

SpriteRecipe drawLevel17() { return picture(); }

}  // namespace fo::game
