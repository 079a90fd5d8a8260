/*
 * Builds the Ludo scene as a tree of objects under the given root and links their components
 * through handles. The board comes first, because a side turns its path of cells into handles to
 * the board's squares; the two sides follow, and the computer comes last, since it is given the
 * blue side. Home, die and badge are laid out once in red's frame, and blue gets the same pieces
 * at the mirrored point, turned half a turn. The level's small picture is drawn apart from this,
 * from flat shapes, and shares nothing with the scene but colours.
 */
#include "game/levels/26_ludo/level_26_scene.hpp"

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/effects/particle_presets.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/base/ui_style.hpp"
#include "game/levels/26_ludo/level_26.hpp"
#include "game/levels/26_ludo/level_26_ai.hpp"
#include "game/levels/26_ludo/level_26_backdrop.hpp"
#include "game/levels/26_ludo/level_26_dice.hpp"
#include "game/levels/26_ludo/level_26_dice_cube.hpp"
#include "game/levels/26_ludo/level_26_key_chooser.hpp"
#include "game/levels/26_ludo/level_26_player.hpp"
#include "game/levels/26_ludo/level_26_pulse.hpp"
#include "game/levels/26_ludo/level_26_token.hpp"
#include "game/levels/26_ludo/level_26_waypoint.hpp"
#include "game/levels/26_ludo/ludo_board.hpp"

namespace fo::game {

namespace {

using ludo::Cell;

// Nine cells across keep the board clear of the restart and exit buttons at the right
// edge of a 9:16 view; seventeen rows fill its height between the two sides' badges.
constexpr float kCell = 0.4f;
constexpr float kBoardWidth = (2 * ludo::kHalfColumns + 1) * kCell;
constexpr float kBoardHeight = (2 * ludo::kHalfRows + 1) * kCell;
// A corner quarter beside the cross: red's home at the bottom left, its die at the bottom
// right; blue's turned half a turn.
constexpr Vec2 kQuarterSize{(ludo::kHalfColumns - 1) * kCell - 0.06f, (ludo::kHalfRows - 1) * kCell - 0.06f};
// The cross takes columns and rows -1 to 1, so a quarter starts at cell 2. Its middle is (4 + 2) /
// 2 = 3 cells out across, or 1.2 units, and (8 + 2) / 2 = 5 cells out along, or 2.0 units.
constexpr Vec2 kQuarterCentre{(ludo::kHalfColumns + 2) * 0.5f * kCell, (ludo::kHalfRows + 2) * 0.5f * kCell};
// Leaves a gap of 0.04 between neighbours, where the dark board shows through as grid lines.
constexpr float kSquare = kCell * 0.9f;
constexpr float kSquareCorner = 0.05f;
constexpr float kPlateCorner = 0.16f;
constexpr float kTokenRadius = 0.15f;
constexpr float kTapRadius = 0.19f;  // a little larger than the token: fingers are wide
// Twice the radius of a home slot's disc (0.15 + 0.03), so neighbouring slots just touch.
constexpr float kHomeSpacing = 0.36f;

constexpr Color kBoardFace = Color::rgb(34, 38, 56);
constexpr Color kSquareFace = Color::rgb(250, 250, 246);
constexpr Color kCentreFace = Color::rgb(255, 226, 140);
constexpr Color kRing = Color::rgb(255, 214, 64);
constexpr Color kQuarterFace = Color::rgb(52, 58, 82);

// Drawing order, back to front.
enum Layer {
    kBackground = -100,
    kPlate = -10,
    kPanel = -5,
    kSquares = 0,
    kMarks = 1,
    kHomeSlot = 2,
    kDieButton = 10,
    // The gaps between layers are used by offsets: an offered token's ring is at 21, a moving
    // token at 30 and the key highlight at 31, still below the effects at 60.
    kTokens = 20,
    kDie = 30,
    kEffects = 60
};

// Cell (0, 0) is the centre of the board, so cells on the left and below are negative: column 1,
// row -2 lies at (0.4, -0.8).
Vec2 at(Cell c) { return {float(c.column) * kCell, float(c.row) * kCell}; }

// Both sides' pieces are laid out for red and turned half a turn about the centre for blue.
Vec2 sided(Vec2 p, bool red) { return red ? p : Vec2{-p.x, -p.y}; }
// Turns the object itself, and with it its children, while sided() only moves a point. A piece
// away from the centre needs both to end up where blue sees what red sees.
void turnForBlue(GameObject& g, bool red) {
    if (!red) g.transform().setLocalRotationZ(180);
}

// Ten corners, 36 degrees apart, starting at the top and alternating between the two radii: corner
// 0 is a tip at 90 degrees, corner 1 a notch at 126.
std::vector<Vec2> star(float outer, float inner) {
    std::vector<Vec2> out;
    for (int i = 0; i < 10; ++i) {
        float a = (90 + 36.0f * float(i)) * kDeg2Rad;
        float r = i % 2 == 0 ? outer : inner;
        out.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return out;
}

// A triangle with its tip at size and its base at half that below the origin: size 0.1 gives one
// 0.16 wide and 0.15 tall.
std::vector<Vec2> arrowUp(float size) { return {{0, size}, {-size * 0.8f, -size * 0.5f}, {size * 0.8f, -size * 0.5f}}; }

// --- The board ---------------------------------------------------------------------------

// Where k tokens on one square stand, relative to its centre, and how large each is drawn.
void buildLayouts(GameObject& board, Handle<GameObject>& out) {
    // The layouts are stored as objects, not as numbers: a slot's position and scale are those its
    // token should take. The squares share this one set.
    GameObject& layouts = child(board, "Layouts");
    struct Layout {
        float scale;
        std::vector<Vec2> slots;
    };
    const float g = 0.12f;
    // Entry k has k + 1 slots, up to eight for both sides' four tokens together. The scales shrink
    // as the square fills: two tokens at 0.62 have a radius of 0.093 and stand 0.198 apart, so
    // they do not overlap.
    const std::vector<Layout> all = {
        {1.0f, {{0, 0}}},
        {0.62f, {{-0.07f, 0.07f}, {0.07f, -0.07f}}},
        {0.55f, {{-0.085f, -0.07f}, {0.085f, -0.07f}, {0, 0.085f}}},
        {0.56f, {{-0.085f, 0.085f}, {0.085f, 0.085f}, {-0.085f, -0.085f}, {0.085f, -0.085f}}},
        {0.44f, {{-g, g}, {g, g}, {0, 0}, {-g, -g}, {g, -g}}},
        {0.42f, {{-g, g}, {0, g}, {g, g}, {-g, -g}, {0, -g}, {g, -g}}},
        {0.4f, {{-g, g}, {0, g}, {g, g}, {-g, 0}, {g, 0}, {-g, -g}, {0, -g}}},
        {0.4f, {{-g, g}, {0, g}, {g, g}, {-g, 0}, {g, 0}, {-g, -g}, {0, -g}, {g, -g}}},
    };
    for (size_t k = 0; k < all.size(); ++k) {
        // Layouts are named from 1, by the number of tokens they hold, but slots from 0: three
        // tokens use Layout 3 with Slots 0 to 2.
        GameObject& layout = child(layouts, "Layout " + std::to_string(k + 1));
        for (size_t i = 0; i < all[k].slots.size(); ++i) {
            GameObject& slot = child(layout, "Slot " + std::to_string(i), all[k].slots[i]);
            slot.transform().localScale = {all[k].scale, all[k].scale, 1};
        }
    }
    // Data only: nothing under it is drawn or tapped.
    layouts.setActive(false);
    out = layouts.handle();
}

// Tints the home columns in their side's light colour and leaves the other squares white.
Color squareColour(Cell c) {
    const auto& red = ludo::PathCells(true);
    const auto& blue = ludo::PathCells(false);
    // A path is the part of the loop a side walks, then its home column, with the goal as the last
    // step. The range starts after the loop part and stops before the goal, so the goal keeps the
    // white face.
    for (int i = ludo::kLoopSquaresWalked; i < ludo::kPathLength - 1; ++i) {
        if (red[size_t(i)] == c) return style::kRedLight;
        if (blue[size_t(i)] == c) return style::kBlueLight;
    }
    return kSquareFace;
}

Level_26_WayPoint& makeSquare(GameObject& squares, Cell c, const Handle<GameObject>& layouts, bool goal) {
    GameObject& g = child(squares, "Square " + std::to_string(c.column) + " " + std::to_string(c.row), at(c));
    ShapeRenderer& face = roundedBox(g, {}, {kSquare, kSquare}, kSquareCorner, squareColour(c), kSquares);
    Level_26_WayPoint& w = g.addComponent<Level_26_WayPoint>();
    w.renderer = Handle<ShapeRenderer>(&face);
    w.cell = c;
    w.isSafePlace = ludo::IsSafeCell(c);
    w.isWinPlace = goal;
    w.piecesParent = layouts;
    // Tokens standing here get a parent of their own, apart from the arrow, star or ring that
    // markSquare adds to the same square.
    w.tokenParent = child(g, "Tokens").handle();
    return w;
}

// The marks that tell the squares apart beyond their tint: arrows where each side enters
// and turns into its home column, stars on the other safe squares, a ring on each goal.
void markSquare(Level_26_WayPoint& w) {
    GameObject& g = w.gameObject();
    const Cell c = w.cell;
    const auto& red = ludo::PathCells(true);
    const auto& blue = ludo::PathCells(false);
    auto arrow = [&](bool side) {
        GameObject& m = child(g, "Arrow");
        polygon(m, arrowUp(0.1f), side ? style::kRed : style::kBlue, kMarks);
        // The arrow is drawn pointing up, which is red's way forward; the half turn makes blue's
        // point down.
        turnForBlue(m, side);
    };
    // Step 0 is where a side enters, and the last loop step is where it turns into its home
    // column. These are tested before the safe squares, so a safe entry gets an arrow and no star.
    if (c == red[0] || c == red[size_t(ludo::kLoopSquaresWalked - 1)]) {
        arrow(true);
    } else if (c == blue[0] || c == blue[size_t(ludo::kLoopSquaresWalked - 1)]) {
        arrow(false);
    } else if (w.isSafePlace) {
        polygon(child(g, "Star"), star(0.12f, 0.05f), Colors::white, kMarks);
    }
    // Not part of the chain above, so a goal gets its ring whatever other mark it has.
    if (w.isWinPlace) ring(child(g, "Goal"), {}, 0.1f, 0.13f, kRing, kMarks);
}

struct Board {
    // Finds squares by column and row while the scene is being built. The pointers do not own
    // anything; what must outlast the build is kept in handles.
    std::map<std::pair<int, int>, Level_26_WayPoint*> squares;
    Level_26_WayPoint* square(Cell c) const {
        auto it = squares.find({c.column, c.row});
        return it == squares.end() ? nullptr : it->second;
    }
};

Board buildBoard(GameObject& root) {
    GameObject& board = child(root, "Board");
    roundedBox(board, {}, {kBoardWidth + 0.12f, kBoardHeight + 0.12f}, kPlateCorner, kBoardFace, kPlate);
    Handle<GameObject> layouts;
    buildLayouts(board, layouts);
    GameObject& squares = child(board, "Squares");
    Board b;
    auto add = [&](Cell c, bool goal) {
        // The first call for a cell wins. Both paths run over the loop, so they share its squares,
        // and tokens of the two sides can meet on one object.
        if (b.square(c)) return;
        b.squares[{c.column, c.row}] = &makeSquare(squares, c, layouts, goal);
    };
    // The loop goes in with goal false, and a later call cannot change that, so a goal cell must
    // not be part of the loop.
    for (Cell c : ludo::LoopCells()) add(c, false);
    for (bool red : {true, false}) {
        const auto& path = ludo::PathCells(red);
        for (size_t i = 0; i < path.size(); ++i) add(path[i], i + 1 == path.size());
    }
    // Done after the squares exist, so a square that lies on several paths is marked once.
    for (auto& [key, w] : b.squares) markSquare(*w);
    // The centre, where both home columns end.
    GameObject& centre = child(board, "Centre");
    roundedBox(centre, {}, {kSquare, kSquare}, kSquareCorner, kCentreFace, kSquares);
    polygon(child(centre, "Star"), star(0.15f, 0.065f), style::kGold, kMarks);
    // Six plain tiles at columns -1 and 1 fill out the centre. They carry no way point, so no
    // token can stand on them.
    for (int dc : {-1, 1})
        for (int dr : {-1, 0, 1}) {
            GameObject& side = child(board, "Centre " + std::to_string(dc) + " " + std::to_string(dr),
                                     at({dc, dr}));
            roundedBox(side, {}, {kSquare, kSquare}, kSquareCorner, kCentreFace, kSquares);
        }
    return b;
}

// --- A side ------------------------------------------------------------------------------

struct SideLook {
    // Selects the mirrored placement for blue, and also which of the level's fields the side's
    // parts are stored in.
    bool red;
    Color colour, deep;
    const char* name;
};

// The side's home quarter: a panel in its colour with four places for its tokens.
std::vector<Handle<GameObject>> buildHome(GameObject& root, const SideLook& s) {
    // Red's home is at (-1.2, -2.0), blue's at (1.2, 2.0).
    const Vec2 centre = sided({-kQuarterCentre.x, -kQuarterCentre.y}, s.red);
    GameObject& home = child(root, std::string(s.name) + "Home", centre);
    turnForBlue(home, s.red);
    roundedBox(home, {}, kQuarterSize, 0.14f, s.colour, kPanel);
    roundedBox(home, {0, -0.1f}, {kQuarterSize.x - 0.16f, kQuarterSize.x - 0.16f}, 0.2f, s.deep, kPanel);
    text(child(home, "Label", {0, 0.95f}), "HOME", 0.22f, Colors::white, kMarks);
    std::vector<Handle<GameObject>> slots;
    for (int i = 0; i < ludo::kTokensPerSide; ++i) {
        // Two rows of two, lowered by 0.1 to sit in the middle of the inner panel: slot 0 is at
        // (-0.18, 0.08) and slot 3 at (0.18, -0.28).
        Vec2 p{(i % 2 == 0 ? -0.5f : 0.5f) * kHomeSpacing, (i < 2 ? 0.5f : -0.5f) * kHomeSpacing - 0.1f};
        GameObject& slot = child(home, "Slot " + std::to_string(i), p);
        disc(slot, {}, kTokenRadius + 0.03f, Colors::white.withAlpha(0.9f), kHomeSlot);
        slots.push_back(slot.handle());
    }
    return slots;
}

Level_26_Token& buildToken(GameObject& slot, const SideLook& s, int index) {
    // As a child of its slot the token starts at the slot's centre and takes on blue's half turn.
    GameObject& g = child(slot, std::string(s.name) + "Token " + std::to_string(index));
    // Red and blue differ by more than colour: red's tokens carry a white dot, blue's a
    // white ring.
    disc(g, {0.015f, -0.02f}, kTokenRadius + 0.02f, Color::rgb(20, 22, 30, 90), kTokens);  // shadow
    disc(g, {}, kTokenRadius, s.deep, kTokens);
    disc(g, {}, kTokenRadius * 0.8f, s.colour, kTokens);
    if (s.red) {
        disc(g, {}, kTokenRadius * 0.3f, Colors::white, kTokens);
    } else {
        ring(g, {}, kTokenRadius * 0.28f, kTokenRadius * 0.46f, Colors::white, kTokens);
    }
    CircleCollider2D& tap = g.addComponent<CircleCollider2D>();
    tap.setRadius(kTapRadius);
    // A trigger takes taps without pushing other colliders.
    tap.setTrigger(true);
    Level_26_Token& t = g.addComponent<Level_26_Token>();
    // The slot is remembered as the token's home, since a token in play stands on a square
    // instead.
    t.startParent = slot.handle();
    t.restingOrder = kTokens;
    // Lifts a moving token above the resting ones it passes and above their rings, which are at
    // 21.
    t.movingOrder = kTokens + 10;
    GameObject& marker = child(g, "availableToUnlockObj");
    ring(marker, {}, kTokenRadius + 0.015f, kTokenRadius + 0.055f, kRing, kTokens + 1);
    marker.addComponent<Level_26_Pulse>();
    // Hidden until the token is offered.
    marker.setActive(false);
    t.availableToUnlockObj = marker.handle();
    return t;
}

// The die's quarter: the die button with its glow (shown until the side rolls), the cube
// in the same place, and the turn badge under it (shown until the move is over).
void buildDie(GameObject& root, Level_26& level, Level_26_Player& side, const SideLook& s) {
    // The quarter beside the side's own home: red's die is at (1.2, -2.0), blue's at (-1.2, 2.0).
    const Vec2 centre = sided({kQuarterCentre.x, -kQuarterCentre.y}, s.red);
    GameObject& quarter = child(root, std::string(s.name) + "DieQuarter", centre);
    turnForBlue(quarter, s.red);
    roundedBox(quarter, {}, kQuarterSize, 0.14f, kQuarterFace, kPanel);
    // Where the die waits while the other side plays.
    ShapeRenderer& rest =
        roundedBox(child(quarter, "DieRest", {0, 0.25f}), {}, {0.86f, 0.86f}, 0.18f, kBoardFace, kPanel);
    rest.outlineColor = Color::rgb(90, 98, 130);
    rest.outlineWidth = 0.03f;

    GameObject& holder = child(quarter, std::string(s.name) + "Dice", {0, 0.25f});
    Level_26_Dice& dice = holder.addComponent<Level_26_Dice>();
    // The turns below are in degrees, with the one for value v at index v - 1. For a 2, whose
    // normal is +y, 90 degrees about x brings that normal to +z, towards the viewer.
    dice.myPlayer = Handle<Level_26_Player>(&side);
    // Turns the face with that many pips to the viewer: see Level_26_DiceCube::FaceNormals.
    dice.rotsValWise = {Vec3{0, 0, 0}, Vec3{90, 0, 0}, Vec3{0, 270, 0}, Vec3{0, 90, 0}, Vec3{270, 0, 0},
                        Vec3{180, 0, 0}};

    GameObject& button = child(holder, "DiceButton");
    GameObject& glow = child(button, "Glow");
    ring(glow, {}, 0.5f, 0.55f, kRing, kDieButton);
    glow.addComponent<Level_26_Pulse>().amount = 0.06f;
    roundedBox(button, {}, {0.86f, 0.86f}, 0.18f, Colors::white, kDieButton);
    for (Vec2 p : {Vec2{-0.22f, 0.22f}, Vec2{0.22f, 0.22f}, Vec2{0, 0}, Vec2{-0.22f, -0.22f}, Vec2{0.22f, -0.22f}})
        disc(button, p, 0.08f, s.colour, kDieButton);
    auto& collider = button.addComponent<BoxCollider2D>();
    // Wider than the 0.86 button: it reaches to the outer edge of the glow, 2 * 0.55.
    collider.setSize({1.1f, 1.1f});
    collider.setTrigger(true);
    Level_26_DiceButton& tap = button.addComponent<Level_26_DiceButton>();
    tap.dice = Handle<Level_26_Dice>(&dice);
    GameObject& hint = child(holder, "RollHint", {0, -0.72f});
    TextRenderer& hintText = text(hint, "TAP TO ROLL", 0.16f, Colors::white, kDieButton);
    // The level keeps the hint, the button and the turn text of blue alone, the side that the
    // computer can play.
    if (!s.red) level.blueRollHint = Handle<TextRenderer>(&hintText);
    // Button and hint are built visible, like the badge below; the player's ShowPrompts and
    // ResetSide switch them from then on.
    side.onDice = {button.handle(), hint.handle()};
    if (!s.red) level.blueButton = Handle<Level_26_DiceButton>(&tap);

    GameObject& body = child(holder, "Body");
    Level_26_DiceCube& cube = body.addComponent<Level_26_DiceCube>();
    cube.sortingOrder = kDie;
    cube.pipColor = s.deep;
    // About 0.72 across, so the cube fits inside the 0.86 resting place.
    cube.halfSize = 0.36f;
    // The cube stays hidden while the button stands in the same place; NextMove hides it again
    // after a move.
    body.setActive(false);
    dice.body = body.handle();
    dice.cube = Handle<Level_26_DiceCube>(&cube);
    side.myDice = Handle<Level_26_Dice>(&dice);

    GameObject& badge = child(quarter, std::string(s.name) + "TurnBadge", {0, -1.08f});
    roundedBox(badge, {}, {kQuarterSize.x - 0.1f, 0.34f}, 0.17f, s.colour, kDieButton);
    TextRenderer& turn = text(child(badge, "Text"), "YOUR TURN", 0.16f, Colors::white, kDieButton + 1);
    if (!s.red) level.blueTurnText = Handle<TextRenderer>(&turn);
    side.offDice = {badge.handle()};
}

Level_26_Player& buildSide(GameObject& root, Level_26& level, const Board& board, const SideLook& s) {
    GameObject& g = child(root, std::string(s.name) + "Player");
    Level_26_Player& side = g.addComponent<Level_26_Player>();
    side.isRed = s.red;
    side.level = Handle<Level_26>(&level);
    // The order matters: a token's step number is an index into this list. The board must hold the
    // whole path by now, because square() gives null for an unknown cell.
    for (Cell c : ludo::PathCells(s.red)) side.myWayPoints.push_back(Handle<Level_26_WayPoint>(board.square(c)));
    std::vector<Handle<GameObject>> slots = buildHome(root, s);
    for (int i = 0; i < ludo::kTokensPerSide; ++i) {
        // Slot i is the home of token i, and the same index picks the token in myTokens.
        Level_26_Token& t = buildToken(*slots[size_t(i)].get(), s, i);
        t.player = Handle<Level_26_Player>(&side);
        side.myTokens.push_back(Handle<Level_26_Token>(&t));
    }
    buildDie(root, level, side, s);
    // The token the side's keys would move: a bright ring outside the offer's ring.
    GameObject& choice = child(g, "KeyChoice");
    // At rest the offer's ring ends at 0.205 and this one starts at 0.22, so both can be seen. It
    // belongs to the side and not to a token, because the key chooser moves it from one to
    // another.
    ring(choice, {}, kTokenRadius + 0.07f, kTokenRadius + 0.11f, Colors::white, kTokens + 11);
    choice.setActive(false);
    Level_26_KeyChooser& keys = g.addComponent<Level_26_KeyChooser>();
    keys.player = Handle<Level_26_Player>(&side);
    keys.highlight = choice.handle();
    return side;
}

// Which side is which, at each end of the table, with the side's wins this session. The
// blue end's badge is turned to read from the top.
Handle<TextRenderer> sideBadge(GameObject& root, Level_26& level, const SideLook& s, float y) {
    // y is red's height, below the centre; blue takes the opposite.
    GameObject& g = child(root, std::string(s.name) + "Badge", {0, s.red ? y : -y});
    (s.red ? level.redBadge : level.blueBadge) = g.handle();
    turnForBlue(g, s.red);
    roundedBox(g, {}, {3.0f, 0.7f}, 0.35f, s.colour, kPanel);
    text(child(g, "Name", {-0.45f, 0}), s.red ? "RED" : "BLUE", 0.36f, Colors::white, kMarks);
    GameObject& count = child(g, "Wins", {0.85f, 0});
    disc(count, {}, 0.27f, Colors::white, kMarks);
    TextRenderer& t = text(count, "0", 0.32f, s.deep, kMarks + 1);
    // The caller keeps this handle to update the number of wins.
    return Handle<TextRenderer>(&t);
}

Handle<ParticleSystem> effect(GameObject& root, const std::string& name, ParticleSettings settings, Vec2 where,
                              bool turned) {
    GameObject& g = child(root, name, where);
    // Turns the emitter too, so blue's confetti flies the opposite way from red's.
    if (turned) g.transform().setLocalRotationZ(180);
    // The presets are changed here so that building the scene sets off no effect.
    settings.playOnAwake = false;
    ParticleSystem& fx = g.addComponent<ParticleSystem>(std::move(settings));
    fx.sortingOrder = kEffects;
    return Handle<ParticleSystem>(&fx);
}

}  // namespace

void buildLevel26(GameObject& root) {
    Level_26& level = root.addComponent<Level_26>();
    // Set before the badges are placed, as their height is worked out from it.
    level.camSize = 5;
    level.diceRollRedClip = {"swoosh", 1, 1};
    level.diceRollBlueClip = {"swoosh", 1, 1.15f};
    level.goalClip = {"coin", 1, 1};
    level.killClip = {"hit", 1, 1};
    level.moveClip = {"tick", 0.8f, 1.2f};
    level.myTurnClip = {"pop", 1, 1};
    level.opponentTurnClip = {"pop", 1, 1.2f};
    level.firstTimeMoveClip = {"place", 1, 1};
    level.sixClip = {"bounce", 1, 1.25f};

    GameObject& bg = child(root, "Background");
    ShapeRenderer& bgShape = box(bg, {}, {40, 60}, Color::rgb(240, 240, 240), kBackground);  // the whole view
    level.bgSprite = Handle<ShapeRenderer>(&bgShape);
    // The backdrop works on the shape made just above, through the same handle.
    bg.addComponent<Level_26_Backdrop>().tint = level.bgSprite;

    // Must come before the sides, which look up their squares in it.
    Board board = buildBoard(root);
    const SideLook red{true, style::kRed, style::kRedDeep, "Red"};
    const SideLook blue{false, style::kBlue, style::kBlueDeep, "Blue"};
    level.redPlayer = Handle<Level_26_Player>(&buildSide(root, level, board, red));
    level.bluePlayer = Handle<Level_26_Player>(&buildSide(root, level, board, blue));

    // With a camera size of 5 this is badgeInset - 5: the red badge lies that inset above -5 and
    // the blue one the same distance below 5. The win effects below use the same heights.
    const float badgeY = -(level.camSize - level.badgeInset);
    level.redWInText = sideBadge(root, level, red, badgeY);
    level.blueWInText = sideBadge(root, level, blue, badgeY);

    level.killEffect = effect(root, "killEffect", particle_presets::hit(Colors::white, 22), {}, false);
    level.redWinEffect = effect(root, "redWinEffect", particle_presets::confetti(90), {0, badgeY}, false);
    level.blueWinEffect = effect(root, "blueWinEffect", particle_presets::confetti(90), {0, -badgeY}, true);

    GameObject& ai = child(root, "AI");
    Level_26_AI& computer = ai.addComponent<Level_26_AI>();
    computer.level = Handle<Level_26>(&level);
    // Copies the handle, so the blue side has to be built by this point. Whether the computer
    // really plays is decided by isControlledByAI on that side, not here.
    computer.player = level.bluePlayer;
    level.aiController = Handle<Level_26_AI>(&computer);
}

// Works in a square from -1 to 1, with rectangles given as left, bottom, width and height. Later
// shapes lie over earlier ones, so the board comes first and the tokens and die last.
SpriteRecipe drawLevel26() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.25f, kBoardFace});
    r.add(SpriteRoundedRect{Rect{-0.9f, -0.9f, 0.75f, 0.75f}, 0.12f, style::kRed});
    r.add(SpriteRoundedRect{Rect{0.15f, 0.15f, 0.75f, 0.75f}, 0.12f, style::kBlue});
    // The two arms of the cross reach 0.13 from the middle and the quarters start at 0.15, which
    // leaves a thin dark line between them.
    r.add(SpriteRect{Rect{-0.13f, -0.9f, 0.26f, 1.8f}, kSquareFace});
    r.add(SpriteRect{Rect{-0.9f, -0.13f, 1.8f, 0.26f}, kSquareFace});
    r.add(SpriteRect{Rect{-0.13f, -0.13f, 0.26f, 0.26f}, Colors::black});
    for (Vec2 c : {Vec2{-0.6f, -0.6f}, Vec2{-0.45f, -0.45f}}) r.add(SpriteCircle{c, 0.09f, Colors::white});
    for (Vec2 c : {Vec2{0.6f, 0.6f}, Vec2{0.45f, 0.45f}}) r.add(SpriteCircle{c, 0.09f, Colors::white});
    // A die in the bottom right corner, centred on (0.5, -0.55), with three pips along its
    // diagonal.
    r.add(SpriteRoundedRect{Rect{0.2f, -0.85f, 0.6f, 0.6f}, 0.1f, Colors::white});
    for (Vec2 c : {Vec2{0.35f, -0.7f}, Vec2{0.65f, -0.4f}, Vec2{0.5f, -0.55f}})
        r.add(SpriteCircle{c, 0.06f, Color::rgb(40, 40, 60)});
    return r;
}

}  // namespace fo::game
