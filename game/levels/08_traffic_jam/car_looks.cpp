/*
 * Builds each car from flat shapes hung on a game object the caller supplies, and fills in
 * settings for the effects a car gives off. Player and traffic cars both go through one shared
 * chassis routine, which lays shadow, wheels, hull, glass and lights by fractions of half the
 * length and width, and then add their own marks. On the game objects the Order values decide what
 * covers what, so a new shape needs an order that fits between its neighbours. The list picture is
 * made separately as a sprite recipe, layered by the sequence in which its shapes are added.
 */
#include "game/levels/08_traffic_jam/car_looks.hpp"

#include <vector>

#include "game/base/level_icons.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"

namespace fo::game::car_looks {

namespace {

constexpr Color kTyre = Color::rgb(26, 26, 30);
constexpr Color kGlass = Color::rgb(46, 62, 86);
constexpr Color kGlassShine = Color::rgb(120, 150, 190);
constexpr Color kHeadlight = Color::rgb(255, 246, 200);
constexpr Color kTailLight = Color::rgb(200, 30, 40);
constexpr Color kShadow = Color::rgb(0, 0, 0, 80);

// Filled by position at the call sites, so the order body, outline, roof must stay: swapping two
// fields would recolour every car without a compile error.
struct Paint {
    Color body, deep, roof;
};

// The parts every car has, for a body of `size` (length along x, width along y).
void chassis(GameObject& g, Vec2 size, const Paint& p) {
    // Half extents, with the car centred on the origin: a 1.7 by 0.9 car gives hx 0.85 and hy
    // 0.45, so the nose is at x = -0.85 and the tail at 0.85.
    const float hx = size.x / 2, hy = size.y / 2;
    // The shadow is 0.03 larger on each side and shifted by (0.07, -0.09), so it reaches 0.10 past
    // the tail and 0.12 past the lower side while staying hidden at the nose.
    roundedBox(g, {0.07f, -0.09f}, size + Vec2{0.06f, 0.06f}, hy * 0.6f, kShadow, kShadowOrder);
    // Each wheel is centred on the hull's side edge. Its order is below the hull's, so only the
    // outer half of its 0.17 width, 0.085, shows.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            roundedBox(g, {sx * hx * 0.6f, sy * hy}, {size.x * 0.22f, 0.17f}, 0.06f, kTyre, kWheelOrder);
    ShapeRenderer& body = roundedBox(g, {}, size, hy * 0.55f, p.body, kBodyOrder);
    body.outlineColor = p.deep;
    body.outlineWidth = 0.05f;
    // Windscreen toward the nose, rear window toward the tail.
    const float ws = -hx * 0.5f, we = -hx * 0.16f;
    // The windscreen narrows toward the nose, from 0.84 to 0.74 of the half width. The roof panel
    // and the player's stripes reuse the -0.5 and -0.16 limits, so moving the glass means moving
    // those too.
    polygon(g, {{ws, -hy * 0.74f}, {we, -hy * 0.84f}, {we, hy * 0.84f}, {ws, hy * 0.74f}}, kGlass, kGlassOrder);
    bar(g, {ws + 0.06f, hy * 0.45f}, {we - 0.04f, hy * 0.55f}, 0.04f, kGlassShine, kGlassOrder);
    const float rs = hx * 0.5f, re = hx * 0.66f;
    polygon(g, {{rs, -hy * 0.78f}, {re, -hy * 0.66f}, {re, hy * 0.66f}, {rs, hy * 0.78f}}, kGlass, kGlassOrder);
    // The roof fills exactly the gap between the two windows, from -0.16 to 0.5 of hx. It shares
    // the glass order, so marks on the roof need a higher one.
    roundedBox(g, {(we + rs) / 2, 0}, {rs - we, size.y * 0.8f}, 0.1f, p.roof, kGlassOrder);
    for (float sy : {-1.0f, 1.0f}) {
        disc(g, {-hx + 0.09f, sy * hy * 0.6f}, 0.075f, kHeadlight, kLightOrder);
        box(g, {hx - 0.04f, sy * hy * 0.62f}, {0.06f, 0.17f}, kTailLight, kLightOrder);
    }
}

}  // namespace

// Full length and width, not halves, in the same units as kCarSize. drawTrafficCar scales its
// artwork from these, so a change here reshapes the drawn car.
Vec2 trafficSize(TrafficKind kind) {
    switch (kind) {
        case TrafficKind::Taxi: return {1.8f, 0.95f};
        case TrafficKind::Hatchback: return {1.55f, 0.9f};
        case TrafficKind::Van: return {2.15f, 1.0f};
    }
    // Reached only for a value outside the three enumerators; it falls back to the taxi's size so
    // that the function still returns something.
    return {1.8f, 0.95f};
}

void drawPlayerCar(GameObject& look, bool red) {
    const Paint p = red ? Paint{style::kRed, style::kRedDeep, style::kRedLight}
                        : Paint{style::kBlue, style::kBlueDeep, style::kBlueLight};
    chassis(look, kCarSize, p);
    const float hx = kCarSize.x / 2;
    if (red) {
        // A white roundel on the roof.
        disc(look, {hx * 0.17f, 0}, 0.22f, Colors::white, kStripeOrder + 2);
        // Both discs sit at 0.17 of hx, the middle of a roof running from -0.16 to 0.5. Radius
        // 0.13 inside 0.22 leaves a white ring 0.09 wide.
        disc(look, {hx * 0.17f, 0}, 0.13f, style::kRedDeep, kStripeOrder + 2);
    } else {
        // Twin white stripes from nose to tail.
        for (float sy : {-0.11f, 0.11f}) {
            // Each stripe is cut into three so that it stops at the glass: this piece covers -0.98
            // to -0.54 of hx, ahead of a windscreen that begins at -0.5.
            box(look, {-hx * 0.76f, sy}, {hx * 0.44f, 0.09f}, Colors::white, kStripeOrder);
            // The roof piece spans -0.16 to 0.5 of hx. At plain kStripeOrder it would vanish under
            // the roof, which is drawn one order higher, hence the + 2.
            box(look, {(hx * 0.5f - hx * 0.16f) / 2, sy}, {hx * 0.66f, 0.09f}, Colors::white, kStripeOrder + 2);
            // The tail piece runs from 0.68 to 0.98 of hx, starting just behind the rear window's
            // end at 0.66.
            box(look, {hx * 0.83f, sy}, {hx * 0.3f, 0.09f}, Colors::white, kStripeOrder);
        }
    }
}

void drawTrafficCar(GameObject& look, TrafficKind kind) {
    const Vec2 size = trafficSize(kind);
    const float hx = size.x / 2, hy = size.y / 2;
    switch (kind) {
        case TrafficKind::Taxi:
            chassis(look, size, {Color::rgb(250, 200, 40), Color::rgb(190, 140, 20), Color::rgb(255, 222, 110)});
            // The roof sign uses the light order to stand above the roof panel, and its two white
            // squares go one order higher to show on the dark plate.
            roundedBox(look, {hx * 0.12f, 0}, {0.2f, 0.42f}, 0.05f, Color::rgb(40, 40, 44), kLightOrder);
            box(look, {hx * 0.12f, 0.1f}, {0.12f, 0.12f}, Colors::white, kLightOrder + 1);
            box(look, {hx * 0.12f, -0.1f}, {0.12f, 0.12f}, Colors::white, kLightOrder + 1);
            break;
        case TrafficKind::Hatchback:
            chassis(look, size, {Color::rgb(70, 170, 110), Color::rgb(40, 110, 70), Color::rgb(130, 210, 160)});
            break;
        case TrafficKind::Van: {
            // The load box takes an order above the chassis lights, so it covers the roof and rear
            // window that chassis has already drawn; the orange bar goes one higher still to show
            // on the box.
            chassis(look, size, {Color::rgb(226, 228, 234), Color::rgb(150, 154, 166), Color::rgb(240, 242, 246)});
            // The long load box behind the cab.
            ShapeRenderer& load = roundedBox(look, {hx * 0.22f, 0}, {size.x * 0.66f, size.y * 0.9f}, 0.08f,
                                             Color::rgb(246, 246, 250), kLightOrder + 1);
            load.outlineColor = Color::rgb(170, 174, 186);
            load.outlineWidth = 0.04f;
            bar(look, {-hx * 0.05f, 0}, {hx * 0.5f, 0}, 0.12f, Color::rgb(240, 130, 40), kLightOrder + 2);
            (void)hy;
            break;
        }
    }
}

void drawDamage(GameObject& overlay, Vec2 size) {
    const float hx = size.x / 2, hy = size.y / 2;
    // Alpha 0 is the starting state for all three colours. car_parts::showDamage later writes one
    // common alpha to every mark, so a separate strength given to a colour here would be lost at
    // the first call.
    const Color soot = Color::rgb(34, 30, 30, 0);
    const Color scrape = Color::rgb(70, 64, 62, 0);
    const Color crack = Color::rgb(230, 236, 244, 0);
    // Positions follow the car's size but radii and line widths are fixed, so marks keep their
    // thickness on a longer car.
    disc(overlay, {-hx * 0.78f, hy * 0.35f}, 0.15f, soot, kDamageOrder);
    disc(overlay, {hx * 0.35f, -hy * 0.5f}, 0.13f, soot, kDamageOrder);
    disc(overlay, {hx * 0.7f, hy * 0.45f}, 0.1f, soot, kDamageOrder);
    polygon(overlay, {{-hx * 0.95f, -hy * 0.2f}, {-hx * 0.7f, -hy * 0.55f}, {-hx * 0.6f, -hy * 0.1f}, {-hx * 0.8f, hy * 0.05f}},
            scrape, kDamageOrder);
    bar(overlay, {-hx * 0.1f, hy * 0.9f}, {hx * 0.55f, hy * 0.8f}, 0.05f, scrape, kDamageOrder);
    // The three cracks meet at (-0.3 hx, -0.05 hy) and stay between -0.45 and -0.2 of hx, inside
    // the windscreen's -0.5 to -0.16. They lie one order above the soot.
    bar(overlay, {-hx * 0.45f, -hy * 0.5f}, {-hx * 0.3f, -hy * 0.05f}, 0.03f, crack, kDamageOrder + 1);
    bar(overlay, {-hx * 0.3f, -hy * 0.05f}, {-hx * 0.4f, hy * 0.45f}, 0.03f, crack, kDamageOrder + 1);
    bar(overlay, {-hx * 0.3f, -hy * 0.05f}, {-hx * 0.2f, hy * 0.2f}, 0.03f, crack, kDamageOrder + 1);
}

ParticleSettings exhaustSmoke() {
    ParticleSettings s;
    s.duration = 1;
    s.looping = true;
    s.playOnAwake = true;
    s.rateOverTime = 14;
    // Blown back along the road (the air runs past at the road's speed).
    s.startLifetime = {0.35f, 0.55f};
    s.startSpeed = {3.0f, 4.0f};
    s.startSize = {0.12f, 0.2f};
    s.startColor = Color::rgb(200, 204, 212, 150);
    // World space leaves released puffs where they are instead of dragging them along when the car
    // steers.
    s.space = SimulationSpace::World;
    // At 14 puffs a second living at most 0.55 s, about 8 exist at once, so the cap of 24 leaves
    // room for a higher rate.
    s.maxParticles = 24;
    s.shape = EmitterShape::Cone;
    s.coneAngle = 10;
    s.drag = 2.0f;
    s.look = ParticleLook::Circle;
    s.colorOverLifetime = {{0, Colors::white}, {1, Colors::white.withAlpha(0)}};
    s.sizeOverLifetime = {{0, 1}, {1, 2.6f}};
    return s;
}

// A single burst of 16 with no steady rate, waiting for an explicit play. The cap of 32 has room
// for a second burst while the first, lasting up to 0.45 s, is still fading.
ParticleSettings crashSparks() {
    ParticleSettings s;
    s.duration = 0.3f;
    s.looping = false;
    s.playOnAwake = false;
    s.rateOverTime = 0;
    s.bursts = {{0, 16}};
    s.maxParticles = 32;
    s.shape = EmitterShape::Circle;
    s.radius = 0.25f;
    s.startLifetime = {0.25f, 0.45f};
    s.startSpeed = {2.5f, 5};
    s.startSize = {0.1f, 0.2f};
    s.startRotation = {0, 90};
    s.palette = {style::kGold, Color::rgb(255, 140, 40), Colors::white};
    s.space = SimulationSpace::World;
    s.drag = 4;
    s.look = ParticleLook::Diamond;
    s.colorOverLifetime = {{0, Colors::white}, {1, Colors::white.withAlpha(0)}};
    s.sizeOverLifetime = {{0, 1}, {1, 0.3f}};
    return s;
}

// Loops until stopped, but does not start by itself, since a car begins the match whole. At 9 a
// second for up to 1.2 s, about 11 clouds overlap, below the cap of 20.
ParticleSettings wreckSmoke() {
    ParticleSettings s;
    s.duration = 1;
    s.looping = true;
    s.playOnAwake = false;
    s.rateOverTime = 9;
    s.startLifetime = {0.8f, 1.2f};
    s.startSpeed = {0.3f, 0.7f};
    s.startSize = {0.25f, 0.4f};
    s.palette = {Color::rgb(60, 58, 60, 200), Color::rgb(90, 88, 92, 190), Color::rgb(255, 130, 40, 200)};
    s.space = SimulationSpace::World;
    s.maxParticles = 20;
    s.shape = EmitterShape::Circle;
    s.radius = 0.2f;
    s.drag = 0.5f;
    s.look = ParticleLook::Circle;
    s.colorOverLifetime = {{0, Colors::white}, {0.7f, Colors::white.withAlpha(0.6f)}, {1, Colors::white.withAlpha(0)}};
    s.sizeOverLifetime = {{0, 0.8f}, {1, 2.2f}};
    return s;
}

ParticleSettings waterSplash() {
    ParticleSettings s;
    s.duration = 0.2f;
    s.looping = false;
    s.rateOverTime = 0;
    // The burst equals maxParticles, so a bigger splash needs both numbers raised together.
    s.bursts = {{0, 26}};
    s.maxParticles = 26;
    s.shape = EmitterShape::Circle;
    s.radius = 0.45f;
    s.startLifetime = {0.45f, 0.8f};
    s.startSpeed = {1.5f, 3.5f};
    s.startSize = {0.14f, 0.32f};
    s.palette = {Colors::white, Color::rgb(190, 226, 250), Color::rgb(120, 186, 232)};
    s.drag = 3;
    s.look = ParticleLook::Circle;
    s.colorOverLifetime = {{0, Colors::white}, {0.6f, Colors::white.withAlpha(0.8f)}, {1, Colors::white.withAlpha(0)}};
    // Drops swell to 1.2 times their size by 40% of their life, then shrink to half.
    s.sizeOverLifetime = {{0, 0.6f}, {0.4f, 1.2f}, {1, 0.5f}};
    return s;
}

namespace {

// Draws a small car of fixed size, nose toward -x, centred on `at`. Rectangles are given by a
// corner and a size, so each offset is half the matching size: -0.34 goes with a width of 0.68.
void carIn(SpriteRecipe& r, Vec2 at, Color body, Color deep, Color roof, bool stripes) {
    r.add(SpriteRoundedRect{Rect{at.x - 0.36f + 0.03f, at.y - 0.2f - 0.04f, 0.72f, 0.4f}, 0.12f, Color::rgb(0, 0, 0, 70)});
    // The darker shape is 0.03 larger on every side than the body added after it, which leaves a
    // rim as the outline.
    r.add(SpriteRoundedRect{Rect{at.x - 0.37f, at.y - 0.21f, 0.74f, 0.42f}, 0.13f, deep});
    r.add(SpriteRoundedRect{Rect{at.x - 0.34f, at.y - 0.18f, 0.68f, 0.36f}, 0.11f, body});
    r.add(SpriteRect{Rect{at.x - 0.2f, at.y - 0.14f, 0.1f, 0.28f}, Color::rgb(46, 62, 86)});
    r.add(SpriteRoundedRect{Rect{at.x - 0.1f, at.y - 0.13f, 0.26f, 0.26f}, 0.05f, roof});
    if (stripes) {
        // Unlike the stripes of the driven car, these run unbroken over glass and roof, which
        // works because they are added after both. They cover 0.02 to 0.06 on either side of the
        // centre line.
        r.add(SpriteRect{Rect{at.x - 0.34f, at.y + 0.02f, 0.68f, 0.04f}, Colors::white});
        r.add(SpriteRect{Rect{at.x - 0.34f, at.y - 0.06f, 0.68f, 0.04f}, Colors::white});
    } else {
        r.add(SpriteCircle{{at.x + 0.03f, at.y}, 0.08f, Colors::white});
    }
    r.add(SpriteCircle{{at.x - 0.32f, at.y + 0.11f}, 0.035f, Color::rgb(255, 246, 200)});
    r.add(SpriteCircle{{at.x - 0.32f, at.y - 0.11f}, 0.035f, Color::rgb(255, 246, 200)});
}

}  // namespace

SpriteRecipe picture() {
    SpriteRecipe r;
    r.add(roundedTile(Color::rgb(44, 130, 196)));
    // This strip reaches 0.62 from the centre and the road laid over it 0.56, leaving a 0.06 bank
    // along each side.
    r.add(SpriteRect{Rect{-1, -0.62f, 2, 1.24f}, Color::rgb(214, 200, 160)});
    r.add(SpriteRect{Rect{-1, -0.56f, 2, 1.12f}, Color::rgb(62, 64, 74)});
    // Dashes are 0.3 long and start 0.6 apart, so gaps equal dashes. The rows at about 0.2 either
    // side of the centre mark three lanes, one for each car below.
    for (float x : {-0.85f, -0.25f, 0.35f}) {
        r.add(SpriteRect{Rect{x, 0.17f, 0.3f, 0.05f}, Colors::white});
        r.add(SpriteRect{Rect{x, -0.22f, 0.3f, 0.05f}, Colors::white});
    }
    // The start values differ in size because a rectangle grows from its corner: -0.5 to -0.46 and
    // 0.46 to 0.5 mirror each other.
    for (float y : {-0.5f, 0.46f}) r.add(SpriteRect{Rect{-1, y, 2, 0.04f}, Color::rgb(230, 230, 236)});
    carIn(r, {0.45f, 0.0f}, Color::rgb(250, 200, 40), Color::rgb(190, 140, 20), Color::rgb(255, 222, 110), false);
    carIn(r, {-0.35f, -0.36f}, style::kRed, style::kRedDeep, style::kRedLight, false);
    carIn(r, {-0.1f, 0.36f}, style::kBlue, style::kBlueDeep, style::kBlueLight, true);
    for (float x : {-0.7f, 0.1f, 0.7f}) {
        r.add(SpriteLine{{x - 0.12f, 0.8f}, {x + 0.12f, 0.8f}, 0.04f, Color::rgb(150, 205, 240)});
        // The lower ripples are shifted 0.1 along x from the upper ones, so the two rows do not
        // line up.
        r.add(SpriteLine{{x - 0.02f, -0.8f}, {x + 0.22f, -0.8f}, 0.04f, Color::rgb(150, 205, 240)});
    }
    return r;
}

}  // namespace fo::game::car_looks
