/*
 * Builds the whole playfield as a tree of objects under one root and ties the pieces together with
 * handles. The level component comes first, since the planet, the arms and the computer each keep
 * a handle to it and the builders store their results in it. The arms are made before the ends,
 * which hand their turn buttons to them, and before the computer, which copies the blue arm's
 * handle. Missiles aren't built here: the planet gets a template that makes one carrier per call.
 */
#include "game/levels/22_deffend_the_earth/level_22_scene.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "engine/effects/animator.hpp"
#include "engine/effects/common_clips.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/22_deffend_the_earth/level_22.hpp"
#include "game/levels/22_deffend_the_earth/level_22_ai.hpp"
#include "game/levels/22_deffend_the_earth/level_22_earth.hpp"
#include "game/levels/22_deffend_the_earth/level_22_hand.hpp"
#include "game/levels/22_deffend_the_earth/level_22_missile.hpp"
#include "game/levels/22_deffend_the_earth/planet_drawing.hpp"

namespace fo::game {

namespace {

using namespace planet_look;

// A missile coming inward touches this ring first, then the arms' band from 2.48 to 2.12, then the
// planet's body at 1.2, so it is reported as incoming before it can be blocked.
constexpr float kOuterRing = 6.0f;
constexpr float kButtonRadius = 0.75f;

// Higher values are drawn on top. The gaps leave room for the small offsets the drawing helpers
// add: a count uses kEnd to kEnd + 3, and a missile kMissiles to kMissiles + 2, which keeps it
// under the arms and the planet.
enum Order { kSpace = -100, kStars = -95, kOrbit = -60, kMissiles = 0, kArm = 10, kPlanet = 20, kEnd = 30 };

void buildSpace(GameObject& root) {
    GameObject& space = child(root, "Space");
    box(space, {}, {40, 40}, kSpaceColor, kSpace);
    // A fixed scatter, the same every match.
    for (int i = 0; i < 46; ++i) {
        // The remainders wrap x into -5.5 to 5.5 and y, below, into -10 to 10. Star 3 gives 11.13,
        // wrapped to 0.13, so x is -5.37.
        const float x = std::fmod(float(i) * 3.71f, 11.0f) - 5.5f;
        const float y = std::fmod(float(i) * 7.13f, 20.0f) - 10.0f;
        // Size and brightness go together in a cycle of three: radius 0.03, 0.05, 0.07 with alpha
        // 0.4, 0.6, 0.8.
        disc(space, {x, y}, 0.03f + 0.02f * float(i % 3), kStarColor.withAlpha(0.4f + 0.2f * float(i % 3)), kStars);
    }
    ring(child(space, "Orbit"), {}, kArmOrbit - 0.02f, kArmOrbit + 0.02f, kStarColor.withAlpha(0.25f), kOrbit);
}

void buildEarth(GameObject& root, Level_22& level) {
    GameObject& planet = child(root, "Earth");
    Level_22_Earth& earth = planet.addComponent<Level_22_Earth>();
    earth.level = Handle<Level_22>(&level);
    earth._rocketSpeed = 3;
    earth.outerDistance = 2;
    earth.baseColor = kOcean;
    earth.darkColor = kOceanDark;
    // The outer ring reports incoming missiles; the body is where they hit.
    CircleCollider2D& outer = planet.addComponent<CircleCollider2D>();
    outer.setRadius(kOuterRing);
    outer.setTrigger(true);
    CircleCollider2D& body = planet.addComponent<CircleCollider2D>();
    body.setRadius(kPlanetRadius);
    body.setTrigger(true);

    disc(planet, {}, kPlanetRadius + 0.12f, kOcean.withAlpha(0.3f), kPlanet - 2);
    earth._base = Handle<ShapeRenderer>(&disc(planet, {}, kPlanetRadius, kOcean, kPlanet));
    GameObject& look = child(planet, "BaseLook");
    addLand(look, kPlanet + 1);
    earth._baseSprite = look.handle();
    for (int i = 0; i < 2; ++i) {
        GameObject& hurt = child(planet, "HurtLook " + std::to_string(i));
        addScorchedLand(hurt, i, kPlanet + 1);
        // Hurt looks start hidden, as they cover the same land as the base look at the same order.
        hurt.setActive(false);
        earth._hurtSprite.push_back(hurt.handle());
    }
    // Missiles hang under their own object rather than the planet, so the launcher can find them
    // apart from the planet's looks.
    GameObject& missiles = child(root, "Missiles");
    earth.missileParent = missiles.handle();
    // Captures nothing, so it can be called long after this function has returned. The missile has
    // to stay the carrier's first child, because that is where it is looked for.
    earth.rocketTemplate = [](GameObject& parent) -> GameObject& {
        GameObject& carrier = child(parent, "Carrier");
        GameObject& m = child(carrier, "Missile");
        // The arms ignore a collider whose object lacks this tag, so without it no block would
        // count.
        m.tag = "Missile";
        Rigidbody2D& rb = m.addComponent<Rigidbody2D>();
        // With no gravity and no spin the velocity given at launch alone sets the path, which
        // keeps it straight.
        rb.setGravityScale(0);
        rb.setFreezeRotation(true);
        CircleCollider2D& hit = m.addComponent<CircleCollider2D>();
        hit.setRadius(kMissileRadius);
        hit.setTrigger(true);
        addMissile(m, kMissiles);
        Level_22_Missile& flight = m.addComponent<Level_22_Missile>();
        // The flight needs this handle to set a velocity; without a body it would only count time
        // and then jump to the centre.
        flight.body = Handle<Rigidbody2D>(&rb);
        flight.hitbox = Handle<Collider2D>(&hit);
        return carrier;
    };
    level._earth = Handle<Level_22_Earth>(&earth);
}

Level_22_Hand& buildHand(GameObject& root, Level_22& level, bool red) {
    GameObject& arm = child(root, red ? "RedHand" : "BlueHand");
    Level_22_Hand& hand = arm.addComponent<Level_22_Hand>();
    hand.isRedHand = red;
    hand.level = Handle<Level_22>(&level);
    // The shield outline is centred on +y, so half a turn puts red's arm below the planet and
    // leaves blue's above it.
    hand.startRotation = red ? 180.0f : 0.0f;
    arm.transform().setLocalRotationZ(hand.startRotation);
    Rigidbody2D& rb = arm.addComponent<Rigidbody2D>();
    // Kinematic, because the arm is turned through its transform and must not be moved by forces.
    rb.setBodyType(BodyType2D::Kinematic);
    hand._rb = Handle<Rigidbody2D>(&rb);
    // Thicker than the fastest missile moves in one step.
    PolygonCollider2D& shield = arm.addComponent<PolygonCollider2D>();
    shield.setPoints(arcBand(kArmOrbit - kArmHalfWidth, kArmOrbit + kArmHalfWidth, kArmArc));
    shield.setTrigger(true);
    addArm(arm, red ? style::kRed : style::kBlue, red ? style::kRedLight : style::kBlueLight, kArm);
    (red ? level.redHand : level.blueHand) = Handle<Level_22_Hand>(&hand);
    return hand;
}

// A side's end: its count in the middle and its two turn buttons at the corners (placed
// when the camera is fitted). Blue's is turned half a turn, so it reads from the top.
void buildEnd(GameObject& root, Level_22& level, Level_22_Hand& hand, bool red) {
    GameObject& end = child(root, red ? "RedEnd" : "BlueEnd", {0, red ? -8.0f : 8.0f});
    // Half a turn also swaps the corners: blue's counter-clockwise button at local (-3.5, 1) lands
    // at (3.5, 7) on the screen, while red's lands at (-3.5, -7).
    if (!red) end.transform().setLocalRotationZ(180);
    (red ? level.redEnd : level.blueEnd) = end.handle();
    const Color face = red ? style::kRed : style::kBlue;
    const Color deep = red ? style::kRedDeep : style::kBlueDeep;

    GameObject& count = child(end, "Count", {0, 1.0f});
    disc(count, {0, -0.05f}, 0.62f, deep, kEnd);
    disc(count, {}, 0.62f, Colors::white, kEnd + 1);
    disc(count, {}, 0.52f, face, kEnd + 2);
    GameObject& number = child(count, red ? "redCountText" : "blueCountText");
    TextRenderer& figure = text(number, "0", 0.55f, Colors::white, kEnd + 3);
    zoomsOnTrigger(number, clips::pop("Pop", 1.5f, 0.3f));
    (red ? level.redCountText : level.blueCountText) = Handle<TextRenderer>(&figure);

    GameObject& controls = child(end, "Controls");
    // The button's place, arrow and handle all follow this one flag, so they can't disagree about
    // the direction.
    for (bool ccw : {true, false}) {
        GameObject& b = child(controls, ccw ? "TurnLeft" : "TurnRight", {ccw ? -3.5f : 3.5f, 1.0f});
        CircleCollider2D& area = b.addComponent<CircleCollider2D>();
        area.setRadius(kButtonRadius);
        area.setTrigger(true);
        addTurnButton(b, ccw, kButtonRadius, face, deep, kEnd);
        TurnButton& t = b.addComponent<TurnButton>();
        (ccw ? hand.leftTrigger : hand.rightTrigger) = Handle<TurnButton>(&t);
    }
    // The level gets a handle to blue's group only; red's buttons are reached through its arm.
    if (!red) level.blueControlles = controls.handle();
}

}  // namespace

void buildLevel22(GameObject& root) {
    Level_22& level = root.addComponent<Level_22>();
    level.camSize = 8;
    level.explosionColor = kBlastColor;
    level._explosionClip = {"hit", 0.8f, 0.7f};
    buildSpace(root);
    buildEarth(root, level);
    Level_22_Hand& red = buildHand(root, level, true);
    Level_22_Hand& blue = buildHand(root, level, false);
    buildEnd(root, level, red, true);
    buildEnd(root, level, blue, false);

    GameObject& ai = child(root, "AiManager");
    Level_22_AI& computer = ai.addComponent<Level_22_AI>();
    computer.level = Handle<Level_22>(&level);
    // Copies the handle as it is now, so blue's arm must already have been built.
    computer.blueHand = level.blueHand;
    computer.marker = child(ai, "Target").handle();
    level.aiController = Handle<Level_22_AI>(&computer);
}

SpriteRecipe drawLevel22() { return planetPicture(); }

}  // namespace fo::game
