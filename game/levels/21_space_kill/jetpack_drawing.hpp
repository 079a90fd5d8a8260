// How the jetpack runner's pieces look, all drawn from flat shapes in their object's own
// units: the riders (told apart by the helmet's crest or antenna as well as by colour), the
// coins, the mines and zappers, the rockets and their warning, and the scenery pieces of a
// lane. Each draws onto the object it is given; colliders and rules are the builder's.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"

namespace fo::game::jetpack {

// Sorting orders, lowest first.
enum Order {
    kSpaceOrder = -100,
    kStarOrder = -99,
    kSkyOrder = -98,
    kBackdropOrder = -96,
    kBackdropMarks = -95,
    kHintOrder = -90,
    kWallOrder = -60,
    kWallMarks = -59,
    kThingOrder = 10,
    kThingMarks = 11,
    kRocketOrder = 14,
    kRocketMarks = 15,
    kWarningOrder = 16,
    kWarningMarks = 17,
    kFlameOrder = 19,
    kRiderOrder = 20,
    kRiderMarks = 21,
    kHitMarkOrder = 30,
    kBadgeOrder = 40,
    kBadgeText = 41,
};

inline constexpr float kCoinRadius = 0.17f;
inline constexpr float kMineRadius = 0.22f;
inline constexpr float kRiderRadius = 0.32f;

// The rider facing +x with its jetpack behind; the flame is drawn on `flame`, pointing down.
void drawRider(GameObject& g, bool red);
void drawFlame(GameObject& flame);
void drawCoin(GameObject& g);
void drawMine(GameObject& g);
// A beam between two emitters `length` apart along x.
void drawZapper(GameObject& g, float length);
// Nose to +x.
void drawRocket(GameObject& g);
// The sign just inside the edge, with a faint band across the lane (toward -x) showing the
// row the rocket will take.
void drawWarningSign(GameObject& sign);
void drawWarningBand(GameObject& band);
// Scenery piece `index` of a lane's strip: deck seams, a ceiling lamp and one thing in the
// distance, by the index.
void drawSceneryPiece(GameObject& g, int index, float floorY, float ceilingY, float wallThickness);

// The picture for the list and the mode panel.
SpriteRecipe drawPicture();

}  // namespace fo::game::jetpack
