// How the nail hammering's pieces look: the workbench, the grooves the boards slide in, the
// boards, the nails (standing and driven in), the hammers and the placing hands, and the
// picture on the mode panel. Shapes only; the scene builder places the objects.
//
// `flip` is +1 for red's pieces and -1 for blue's: blue's hand turns the other way when it
// strikes, so its hammer is drawn mirrored across the hand's own x axis.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"

namespace fo::game::hammer_look {

inline constexpr Color kBench = Color::rgb(236, 214, 176);
inline constexpr Color kBenchMark = Color::rgb(222, 196, 152);
inline constexpr Color kGroove = Color::rgb(112, 78, 50);
inline constexpr Color kGrooveEdge = Color::rgb(150, 108, 72);
inline constexpr Color kPlank = Color::rgb(204, 150, 92);
inline constexpr Color kPlankEdge = Color::rgb(170, 118, 66);
inline constexpr Color kGrain = Color::rgb(182, 128, 74);
inline constexpr Color kSteel = Color::rgb(176, 184, 196);
inline constexpr Color kSteelLight = Color::rgb(232, 236, 242);
inline constexpr Color kSteelDark = Color::rgb(96, 102, 116);
inline constexpr Color kHandle = Color::rgb(150, 96, 52);
inline constexpr Color kHandleLight = Color::rgb(184, 128, 76);
inline constexpr Color kSkin = Color::rgb(246, 202, 164);
inline constexpr Color kSkinShade = Color::rgb(220, 166, 128);
inline constexpr Color kShadow = Color::rgb(60, 40, 24, 90);
inline constexpr Color kStopBlock = Color::rgb(84, 70, 64);

// Drawing order, back to front.
enum Order {
    kBenchOrder = -100,
    kBenchTint = -99,
    kBenchMarks = -98,
    kGrooveOrder = -90,
    kPlankOrder = -80,
    kPlankMarks = -79,
    kZoneOrder = -70,
    kNailShadow = -5,
    kNailOrder = 0,
    kNailShine = 1,
    kStopOrder = 10,
    kStopMarks = 11,
    kSplashOrder = 20,
    kHandOrder = 30,  // to kHandOrder + 9
    kHudOrder = 50,   // to kHudOrder + 9
    kMarkerOrder = 60,
};

// The bench under everything, tinted red at the bottom and blue at the top.
void drawBench(GameObject& g);
// A groove `length` long down the middle of `g`, for a board to slide in.
void drawGroove(GameObject& g, float length);
// A board `length` long running from `g`'s origin along `direction` (+1 up, -1 down).
void drawBoard(GameObject& g, float length, float width, float direction);
// A nail standing on its board, seen from above and a little in front; `turn` is +1 or -1 to
// show it to its placer's end.
void drawStandingNail(GameObject& g, float turn);
// The same nail driven in flush.
void drawDrivenNail(GameObject& g);
// The stop at the end of a board's travel.
void drawStop(GameObject& g, Vec2 size, Color side);
// The hammer in its hand, the grip at the origin, the head centred on `head`.
void drawHammer(GameObject& g, Vec2 head, Vec2 headSize, float flip, Color side, Color sideDeep);
// The placing hand holding its nail at `nail`, reaching in from the right.
void drawPlacingHand(GameObject& g, Vec2 nail, Color side, Color sideDeep);
// A "MISS" badge in the side's colour.
void drawMissMarker(GameObject& g, Color side, Color sideDeep);

// The picture on the list and the mode panel.
SpriteRecipe picture();

}  // namespace fo::game::hammer_look
