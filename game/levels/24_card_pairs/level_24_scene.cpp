/*
 * Builds the whole board under one root: the ground, both grids, the preview bar, the scores, the
 * pair lines, the key frames, red's sounds and the computer. The Level24 component is made first,
 * because the pieces keep a handle to it or store their own handles in it. The grids, frames,
 * lines and computer start switched off and are turned on during play. Blue's pieces are red's
 * turned half round, except the key frame's slots, which keep the screen's directions. The last
 * function draws the level's picture on its own, from shapes and not from the scene.
 */
#include "game/levels/24_card_pairs/level_24_scene.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/harness/services.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/24_card_pairs/card_deck.hpp"
#include "game/levels/24_card_pairs/level_24.hpp"
#include "game/levels/24_card_pairs/level_24_key_cursor.hpp"
#include "game/levels/24_card_pairs/level_24_player.hpp"

namespace fo::game {

namespace {

// Four cards across a 9:16 phone's width with a margin, two rows in each half; the middle
// stays free for the preview bar and for the restart and exit buttons at the right edge.
constexpr float kCardW = 1.0f, kCardH = 1.3f;
constexpr float kPitchX = 1.15f, kPitchY = 1.5f;
// Card centres lie 0.75 either side of this and cards reach 0.65 further, so a grid covers 1.15 to
// 3.95 from the middle line and leaves a band 2.3 high between the two.
constexpr float kGridY = 2.55f;  // each grid's centre from the middle line
constexpr float kBarHalf = 1.9f;

constexpr Color kFelt = Color::rgb(34, 38, 56);
constexpr Color kFaceColor = style::kPaper;
constexpr Color kFaceEdge = Color::rgb(206, 204, 196);
constexpr Color kTrack = Color::rgb(58, 64, 88);
constexpr Color kLine = style::kGold;
constexpr Color kCursorFrame = Color::rgb(236, 236, 241);
// One colour for each shape in symbol(), which takes both from the id modulo 4; the two must grow
// together.
constexpr Color kSymbolColors[] = {style::kGold, style::kGreen, Color::rgb(150, 84, 200), Color::rgb(236, 84, 150)};

// Higher layers draw over lower ones. A card needs three of its own, for the paper or rim, the
// shape on it and the mark on that shape, and the key frame and pair line lie above them all.
enum Layer { kBackground = -100, kGround = -99, kBar = 1, kBarFill = 2, kCard = 3, kCardInner = 4, kCardMark = 5,
             kCursor = 6, kPairLine = 7 };

// Slot (column, row) of a grid, in the grid's own units: row 0 nearest its player.
Vec2 slotAt(int column, int row) { return {(column - 1.5f) * kPitchX, (row - 0.5f) * kPitchY}; }

// Ids four apart get the same shape and colour although they are no pair, so a deck must keep to
// ids that differ modulo 4 for its faces to be told apart.
void symbol(GameObject& face, int id) {
    const Color c = kSymbolColors[static_cast<size_t>(id) % 4];
    switch (id % 4) {
        case 0:
            disc(face, {}, 0.3f, c, kCardInner);
            // A smaller disc in the paper's colour, one layer up, turns the disc into a ring.
            disc(face, {}, 0.12f, kFaceColor, kCardMark);
            break;
        case 1: polygon(face, {{0, 0.33f}, {-0.31f, -0.24f}, {0.31f, -0.24f}}, c, kCardInner); break;
        case 2: polygon(face, {{0, 0.36f}, {0.27f, 0}, {0, -0.36f}, {-0.27f, 0}}, c, kCardInner); break;
        default:
            bar(face, {-0.26f, 0}, {0.26f, 0}, 0.17f, c, kCardInner);
            bar(face, {0, -0.26f}, {0, 0.26f}, 0.17f, c, kCardInner);
            break;
    }
}

Handle<GameObject> cardFace(GameObject& card, int id) {
    GameObject& face = child(card, "Face");
    ShapeRenderer& paper = roundedBox(face, {}, {kCardW, kCardH}, 0.14f, kFaceColor, kCard);
    paper.outlineColor = kFaceEdge;
    paper.outlineWidth = 0.04f;
    symbol(face, id);
    // Cards begin face down: the face is off, while cardBack leaves the back on.
    face.setActive(false);
    return face.handle();
}

Handle<GameObject> cardBack(GameObject& card, bool red) {
    GameObject& back = child(card, "Back");
    roundedBox(back, {}, {kCardW, kCardH}, 0.14f, red ? style::kRedDeep : style::kBlueDeep, kCard);
    // The inner box is 0.16 smaller each way, which leaves a rim 0.08 wide in the deep colour.
    roundedBox(back, {}, {kCardW - 0.16f, kCardH - 0.16f}, 0.1f, red ? style::kRed : style::kBlue, kCardInner);
    const Color light = red ? style::kRedLight : style::kBlueLight;
    polygon(back, {{0, 0.3f}, {0.22f, 0}, {0, -0.3f}, {-0.22f, 0}}, light, kCardMark);
    return back.handle();
}

// A grid of the deck's cards in their slots, under its shuffler; blue's grid is turned
// half round so its player reads the faces upright from the top.
Level24_CardShuffler& buildGrid(GameObject& root, Level24& level, bool red) {
    GameObject& grid = child(root, red ? "Red" : "Blue", {0, red ? -kGridY : kGridY});
    // The half turn keeps row 0 nearest each player. Slot (0, 0) is (-1.725, -0.75) in grid units;
    // red's lies at (-1.725, -3.3) on the screen and blue's at (1.725, 3.3).
    if (!red) grid.transform().setLocalRotationZ(180);
    Level24_CardShuffler& shuffler = grid.addComponent<Level24_CardShuffler>();
    shuffler._script = Handle<Level24>(&level);
    if (!everyIdTwice(kCardDeck))
        root.scene().runtime().log().debug("Level24: a grid's ids do not each occur twice; its pairs cannot all be found");
    for (size_t i = 0; i < kCardDeck.size(); ++i) {
        // Fills column by column, so card 5 goes to column 2, row 1. The centring in slotAt and
        // the key frame's 4 by 2 slots both suit eight cards; a longer deck would run past the
        // last column.
        const int column = static_cast<int>(i) / 2, row = static_cast<int>(i) % 2;
        GameObject& card = child(grid, "Card " + std::to_string(i), slotAt(column, row));
        auto& collider = card.addComponent<BoxCollider2D>();
        collider.setSize({kCardW, kCardH});
        collider.setTrigger(true);  // tapped, never bumped into
        Level24_Player& p = card.addComponent<Level24_Player>();
        // Only this side's id is set below and the other stays 0. Pairs must be compared by the
        // side's own id, or every two cards would seem to match.
        p.isRed = red;
        (red ? p.cardIDRed : p.cardIDBlue) = kCardDeck[i];
        p._script = Handle<Level24>(&level);
        p.box = Handle<BoxCollider2D>(&collider);
        p.face = cardFace(card, kCardDeck[i]);
        p.back = cardBack(card, red);
        shuffler.cards.push_back(card.handle());
    }
    grid.setActive(false);  // dealt and shown once a mode is chosen
    (red ? level.Red : level.Blue) = grid.handle();
    return shuffler;
}

// The side's score at its own end: the side's colour, "PAIRS" and the count, blue's
// turned to read from the top.
Handle<TextRenderer> scoreBadge(GameObject& root, Level24& level, bool red) {
    GameObject& g = child(root, red ? "RedScore" : "BlueScore");
    // The children turn with the badge, so blue's caption, at -0.35 in the badge, lies right of
    // centre on the screen and reads correctly from the top.
    if (!red) g.transform().setLocalRotationZ(180);
    roundedBox(g, {}, {2.6f, 0.8f}, 0.4f, red ? style::kRed : style::kBlue, kBar);
    text(child(g, "Caption", {-0.35f, 0}), "PAIRS", 0.36f, Colors::white, kBarFill);
    TextRenderer& score = text(child(g, "Score", {0.75f, 0}), "0", 0.5f, Colors::white, kBarFill);
    (red ? level.redScoreBadge : level.blueScoreBadge) = g.handle();
    return Handle<TextRenderer>(&score);
}

Handle<LineRenderer> pairLine(GameObject& root, bool red) {
    GameObject& g = child(root, red ? "RedLine" : "BlueLine");
    LineRenderer& line = g.addComponent<LineRenderer>();
    // World space lets the ends be the cards' world positions, whichever way their grid is turned.
    line.useWorldSpace = true;
    line.setWidth(0.14f);
    line.setColors(kLine);
    line.sortingOrder = kPairLine;
    // Both ends start at the origin as placeholders, and the line stays off until it has a pair to
    // join.
    line.points = {Vec2{}, Vec2{}};
    line.setEnabled(false);
    return Handle<LineRenderer>(&line);
}

void keyCursor(GameObject& root, Level24& level, bool red) {
    GameObject& frame = child(root, red ? "RedKeyCursor" : "BlueKeyCursor");
    // The frame runs 0.07 outside the card's edge, within the 0.15 gap between columns.
    const float w = kCardW / 2 + 0.07f, h = kCardH / 2 + 0.07f;
    const Vec2 corners[] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
    for (int i = 0; i < 4; ++i) bar(frame, corners[i], corners[(i + 1) % 4], 0.08f, kCursorFrame, kCursor);
    frame.setActive(false);
    // The component sits on an object of its own that stays active, because place() switches the
    // frame on and off.
    GameObject& keys = child(root, red ? "RedKeys" : "BlueKeys");
    Level24_KeyCursor& cursor = keys.addComponent<Level24_KeyCursor>();
    cursor.gameController = Handle<Level24>(&level);
    cursor.highlight = frame.handle();
    cursor.red = red;
    // Screen columns from the left and rows from the bottom: blue's grid is turned, so
    // its slots mirror red's about the middle of the screen.
    const float gridY = red ? -kGridY : kGridY;
    // The order must match column * kRows + row in the cursor. Blue's first slot is (-1.725, 1.8),
    // where its turned grid has column 3, row 1; the half turn maps the set of slots onto itself,
    // so each still meets a card. These are world positions, so they hold only while the root lies
    // unturned at the origin.
    for (int column = 0; column < Level24_KeyCursor::kColumns; ++column)
        for (int row = 0; row < Level24_KeyCursor::kRows; ++row)
            cursor.slots.push_back(slotAt(column, row) + Vec2{0, gridY});
}

void previewBar(GameObject& root, Level24& level) {
    GameObject& bar = child(root, "PreviewBar");
    roundedBox(bar, {}, {2 * kBarHalf, 0.3f}, 0.15f, kTrack, kBar);
    // The fill has an object of its own so that it can be scaled along x without the track. Its
    // shape is centred on that object, so it shrinks from both ends toward the middle.
    GameObject& fill = child(bar, "fillImage");
    roundedBox(fill, {}, {2 * kBarHalf - 0.1f, 0.18f}, 0.09f, style::kGold, kBarFill);
    level.fillImage = fill.handle();
}

Handle<AudioSource> redSound(GameObject& root, const char* name, const char* clip) {
    GameObject& g = child(root, name);
    AudioSource& source = g.addComponent<AudioSource>();
    source.clip = clip;
    return Handle<AudioSource>(&source);
}

}  // namespace

void buildLevel24(GameObject& root) {
    Level24& level = root.addComponent<Level24>();
    level.camSize = 5;
    level.cardClickSound = {"pop", 1, 1.1f};
    level.cardMatch = {"coin", 1, 1};
    level.wrongSound = {"bounce", 1, 1};

    GameObject& bg = child(root, "Background");
    box(bg, {}, {40, 60}, kFelt, kBackground);
    // Each tint is 30 high and centred 15.6 from the middle line, so it begins 0.6 away and leaves
    // a strip of felt 1.2 high behind the preview bar.
    box(bg, {0, -15.6f}, {40, 30}, style::kRedTint, kGround);
    box(bg, {0, 15.6f}, {40, 30}, style::kBlueTint, kGround);

    // Each grid also stores its own handle in level.Red or level.Blue, so the return value is
    // needed just for the shuffler.
    level.redShuffler = Handle<Level24_CardShuffler>(&buildGrid(root, level, true));
    level.blueShuffler = Handle<Level24_CardShuffler>(&buildGrid(root, level, false));
    previewBar(root, level);
    level.redScoreTxt = scoreBadge(root, level, true);
    level.blueScoreTxt = scoreBadge(root, level, false);
    level.redLine = pairLine(root, true);
    level.blueLine = pairLine(root, false);
    keyCursor(root, level, true);
    keyCursor(root, level, false);
    level.cardPick = redSound(root, "cardPick", "coin");
    level.cardWrong = redSound(root, "cardWrong", "bounce");

    GameObject& ai = child(root, "AI");
    Level24_AI& computer = ai.addComponent<Level24_AI>();
    computer.gameController = Handle<Level24>(&level);
    level.aiController = Handle<Level24_AI>(&computer);
    level.aiManager = ai.handle();
    // Switched off only after it is wired up, and left so because a game of two players has no use
    // for it.
    ai.setActive(false);
}

SpriteRecipe drawLevel24() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.25f, kFelt});
    auto back = [&](Vec2 c, Color deep, Color light) {
        r.add(SpriteRoundedRect{Rect{c.x - 0.32f, c.y - 0.4f, 0.64f, 0.8f}, 0.08f, deep});
        r.add(SpritePolygon{{c + Vec2{0, 0.2f}, c + Vec2{0.14f, 0}, c + Vec2{0, -0.2f}, c + Vec2{-0.14f, 0}}, light});
    };
    auto face = [&](Vec2 c) {
        r.add(SpriteRoundedRect{Rect{c.x - 0.32f, c.y - 0.4f, 0.64f, 0.8f}, 0.08f, kFaceColor});
        r.add(SpriteCircle{c, 0.18f, style::kGold});
    };
    back({-0.42f, 0.48f}, style::kBlueDeep, style::kBlueLight);
    face({0.42f, 0.48f});
    face({-0.42f, -0.48f});
    back({0.42f, -0.48f}, style::kRedDeep, style::kRedLight);
    // Added last so that it lies over the cards; it joins the centres of the two face-up ones,
    // which show the same gold disc.
    r.add(SpriteLine{{-0.42f, -0.48f}, {0.42f, 0.48f}, 0.08f, kLine});
    return r;
}

}  // namespace fo::game
