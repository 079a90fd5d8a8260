/*
 * Builds the object tree of the jetpack level and wires its parts together by handles.
 * buildLevel21 puts the level component on the root first, then the screen edges and the spawner,
 * because the lanes made next fill in fields of both. The lane helpers lay out one lane in red's
 * coordinates; blue gets the same calls under a parent turned by 180 degrees, so a helper asks for
 * the side only where something other than the layout differs. The pattern and rocket builders are
 * not run here: they are handed to the spawner, which calls them for each new thing.
 */
#include "game/levels/21_space_kill/level_21_scene.hpp"

#include <string>

#include "engine/effects/animator.hpp"
#include "engine/effects/particle_presets.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/base/multi_rez.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/21_space_kill/jetpack_drawing.hpp"
#include "game/levels/21_space_kill/jetpack_rules.hpp"
#include "game/levels/21_space_kill/level_21.hpp"

namespace fo::game {

using namespace jetpack;

namespace {

constexpr float kCamSize = 5;
constexpr float kLaneWidth = 12;  // wider than any screen: the lanes run off both edges
// The scenery strip: twelve pieces 2.7 apart, one pattern every 32.4 units (a leg).
constexpr int kSceneryPieces = 12;
constexpr float kScenerySpacing = kLegDistance / kSceneryPieces;
// More than half the spacing (1.35), so the strip wraps or hides a piece only once its middle is
// 1.7 past the edge of the view, which leaves room for art that overhangs its slot.
constexpr float kHalfPiece = 1.7f;
// The look-ahead zone: from just ahead of the rider to beyond where things come in.
constexpr float kLookAheadFrom = kRiderX + kRiderRadius + 0.03f;
constexpr float kLookAheadTo = 4.5f;
// Where a lane's count sits on its deck, and the clock's two copies on the middle line.
constexpr Vec2 kCountAt{1.55f, kLaneBottom + kWallThickness / 2};
// Measured to each badge's middle. A badge is 170 wide, so its inner edge lies 115 - 85 = 30 from
// the centre and the two clocks stand 60 apart.
constexpr float kClockApart = 115;  // canvas units either side of the middle
constexpr Vec2 kClockBadge{170, 84};

constexpr Color kSpace = Color::rgb(16, 18, 42);
constexpr Color kHull = Color::rgb(30, 32, 48);
constexpr Color kHullStripe = Color::rgb(40, 44, 62);
constexpr Color kDeck = Color::rgb(78, 84, 110);
constexpr Color kDeckEdge = Color::rgb(138, 146, 178);
constexpr Color kDivider = Color::rgb(46, 50, 72);
constexpr Color kBadge = Color::rgb(26, 28, 44);

// Rows count up from the deck and the halved count is a whole number: with five rows, row 2 is the
// middle at -2.6, row 0 lies at -4.2 and row 4 at -1.0. The 0.35 a pattern may reach then ends
// exactly at the deck (-4.55) and the ceiling (-0.65).
float rowY(int row) { return kMiddleRowY + kRowGap * float(row - Level_21_SpawnController::kRows / 2); }

// --- The lane --------------------------------------------------------------------------------

void buildBackdrop(GameObject& lane, bool red) {
    GameObject& g = child(lane, "Space");
    const float h = kLaneTop - kLaneBottom;
    // The same area is laid twice, first solid, then as a faint wash of the side's colour that
    // tells the lanes apart.
    box(g, {0, (kLaneTop + kLaneBottom) / 2}, {kLaneWidth, h}, kSpace, kSpaceOrder);
    box(g, {0, (kLaneTop + kLaneBottom) / 2}, {kLaneWidth, h}, (red ? style::kRed : style::kBlue).withAlpha(0.08f),
        kSpaceOrder);
    // Beyond the deck, what a taller screen shows of the hull.
    box(g, {0, kLaneBottom - 3}, {kLaneWidth, 6}, kHull, kSpaceOrder);
    // Three seams at -5.5, -6.3 and -7.1, all inside the hull box, which runs from -5 down to -11.
    for (float y : {kLaneBottom - 0.5f, kLaneBottom - 1.3f, kLaneBottom - 2.1f})
        box(g, {0, y}, {kLaneWidth, 0.08f}, kHullStripe, kStarOrder);
    const Vec2 stars[] = {{-2.5f, -0.95f}, {-1.9f, -2.2f}, {-1.2f, -3.7f}, {-0.6f, -1.4f}, {0.1f, -2.9f},
                          {0.7f, -4.1f},   {1.3f, -1.1f},  {1.9f, -3.3f},  {2.5f, -2.0f},  {-2.2f, -3.1f},
                          {-0.2f, -3.9f},  {2.2f, -4.2f},  {1.0f, -2.4f},  {-1.5f, -0.9f}, {0.4f, -1.8f}};
    // Size goes by threes and brightness by twos, so the mix repeats after six stars: star 0 is
    // large and bright, star 3 large and dim.
    for (size_t i = 0; i < std::size(stars); ++i)
        disc(g, stars[i], i % 3 == 0 ? 0.035f : 0.022f, Colors::white.withAlpha(i % 2 ? 0.45f : 0.75f), kStarOrder);
}

// Makes the speed streaks of one lane. They do not play on their own: the level gets the handle
// and has to start them.
Handle<ParticleSystem> buildSky(GameObject& lane) {
    ParticleSettings s;
    s.looping = true;
    s.playOnAwake = false;
    s.duration = 1;
    s.shape = EmitterShape::Cone;
    // With no spread the streaks fly parallel, and the radius of half the open height (1.95)
    // spreads their starting points from deck to ceiling.
    s.coneAngle = 0;
    s.radius = (kCeilingY - kFloorY) / 2;
    s.startSpeed = {6, 10};
    s.startLifetime = {0.9f, 1.2f};
    s.startSize = {0.035f, 0.06f};
    s.startColor = Colors::white.withAlpha(0.5f);
    s.rateOverTime = 14;
    // 14 a second living at most 1.2 s makes about 17 at once, so the cap is not reached in steady
    // running.
    s.maxParticles = 40;
    s.look = ParticleLook::Quad;
    // Its cone's axis turned to point along -x: the streaks fly the way the scenery does.
    GameObject& g = child(lane, "Sky", {3.3f, kMiddleRowY});
    g.transform().setLocalRotationZ(90);
    ParticleSystem& p = g.addComponent<ParticleSystem>(s);
    p.sortingOrder = kSkyOrder;
    return Handle<ParticleSystem>(&p);
}

void buildWall(GameObject& lane, const char* name, float y, float edgeY) {
    GameObject& g = child(lane, name, {0, y});
    g.tag = "Boundary";
    // Deck and ceiling share this layer, so a rider's look for its ceiling tells them apart by
    // direction alone.
    g.layer = kWallLayer;
    BoxCollider2D& c = g.addComponent<BoxCollider2D>();
    c.setSize({kLaneWidth, kWallThickness});
    c.setMaterial({0, 0});
    box(g, {}, {kLaneWidth, kWallThickness}, kDeck, kWallOrder);
    box(g, {0, edgeY - y}, {kLaneWidth, 0.05f}, kDeckEdge, kWallOrder);
}

// The scrolling part of a lane: its scenery strip and the holder its hurdles ride in.
GameObject& buildProps(GameObject& lane, bool red, Handle<GameObject>& hurdles) {
    GameObject& props = child(lane, "Props");
    GameObject& stripObject = child(props, "Scenery");
    Level_21_Scenery& strip = stripObject.addComponent<Level_21_Scenery>();
    strip.spacing = kScenerySpacing;
    // The strip tests world positions, so blue needs the opposite sign although its pieces are
    // laid out just like red's: its turned lane scrolls out on the right.
    strip.outward = red ? -1.0f : 1.0f;
    strip.halfPiece = kHalfPiece;
    for (int i = 0; i < kSceneryPieces; ++i) {
        // Laying starts two spacings behind the middle, so the view is filled from its trailing
        // edge on. With the strip's default half view of 3, piece 0 at -5.4 is already out by 0.7
        // and its first update sends it round to 27.
        GameObject& piece = child(stripObject, "Piece " + std::to_string(i), {-2 * kScenerySpacing + kScenerySpacing * float(i), 0});
        drawSceneryPiece(piece, i, kFloorY, kCeilingY, kWallThickness);
        strip.pieces.push_back(piece.handle());
    }
    // Handed back through the reference, which is the spawner's own parent field for this lane.
    // Being under Props, new hurdles move with the scenery without any motion of their own.
    hurdles = child(props, "Hurdles").handle();
    return props;
}

// Markers for the spawner, which reads their world height when it places a thing. They hang on the
// lane and not on Props, so the scroll leaves them where they are.
std::vector<Handle<GameObject>> buildRows(GameObject& lane) {
    GameObject& rows = child(lane, "Rows");
    std::vector<Handle<GameObject>> out;
    for (int i = 0; i < Level_21_SpawnController::kRows; ++i)
        out.push_back(child(rows, "Row " + std::to_string(i), {0, rowY(i)}).handle());
    return out;
}

// The side's whole half, and what it says to a new player.
GameObject& buildTouchZone(GameObject& lane, bool red) {
    // 30 high and centred at -15, the zone reaches from the middle line to far below the deck. The
    // two zones meet at the middle without overlapping, and a tall screen is still covered.
    GameObject& g = child(lane, red ? "RedZone" : "BlueZone", {0, -15});
    g.layer = red ? kRedZoneLayer : kBlueZoneLayer;
    BoxCollider2D& c = g.addComponent<BoxCollider2D>();
    // A trigger, so that riders and walls inside the zone are not pushed by it.
    c.setTrigger(true);
    c.setSize({kLaneWidth, 30});
    GameObject& hint = child(lane, "Hint", {-0.3f, kLaneBottom + kWallThickness / 2});
    text(hint, "HOLD TO FLY", 0.17f, Colors::white.withAlpha(0.55f), kWallMarks + 1);
    return hint;
}

// Builds the coin badge on the deck and returns its number for the level to write to. In blue's
// lane the turned parent makes it read from blue's end, so no turn is needed here.
Handle<TextRenderer> buildCount(GameObject& lane, bool red) {
    GameObject& badge = child(lane, "Count", kCountAt);
    roundedBox(badge, {}, {1.05f, 0.36f}, 0.16f, kBadge, kBadgeOrder);
    disc(badge, {-0.3f, 0}, 0.12f, Color::rgb(222, 150, 24), kBadgeText);
    disc(badge, {-0.3f, 0}, 0.09f, style::kGold, kBadgeText);
    GameObject& number = child(badge, red ? "redWinText" : "blueWinText", {0.15f, 0});
    TextRenderer& t = text(number, "0", 0.3f, Colors::white, kBadgeText);
    zoomsOnTrigger(number, clips::pop("Pop", 1.45f, 0.25f));
    return Handle<TextRenderer>(&t);
}

// --- The riders ------------------------------------------------------------------------------

Animator& flicker(GameObject& flame) {
    // The first and last keys are equal, so the loop closes without a jump. The flame stretches
    // more in length (1.35) than in width (1.15).
    AnimationClip c("Flicker", 0.12f, true);
    c.scale({{0, {1, 1}}, {0.06f, {1.15f, 1.35f}}, {0.12f, {1, 1}}});
    AnimatorController a;
    a.addClip(std::move(c));
    a.addState("Flicker", "Flicker");
    Animator& anim = flame.addComponent<Animator>();
    anim.setController(std::move(a));
    return anim;
}

// Builds the mark that plays when a rider is hit. The ring is set back by the mark's own 0.5 so
// that it lies around the rider, while the text stands above.
GameObject& hitMark(GameObject& rider) {
    GameObject& mark = child(rider, "HitMark", {0, 0.5f});
    ring(child(mark, "Flash", {0, -0.5f}), {}, 0.36f, 0.44f, Color::rgb(255, 120, 90), kHitMarkOrder);
    text(child(mark, "Text"), "-5", 0.32f, Color::rgb(255, 140, 110), kHitMarkOrder);
    AnimationClip c("Hit", 0.8f);
    c.position({{0, {0, 0.5f}}, {0.8f, {0, 0.95f}}});
    c.scale({{0, {1.4f, 1.4f}}, {0.15f, {1, 1}}});
    // The text holds until 0.5 s and is gone at 0.8 s; the ring has faded by 0.3 s, early in the
    // mark's rise.
    c.alpha({{0, 1.0f}, {0.5f, 1.0f}, {0.8f, 0.0f}}, "Text");
    c.alpha({{0, 0.9f}, {0.3f, 0.0f}}, "Flash");
    AnimatorController a;
    a.addClip(std::move(c));
    a.addState("Hit", "Hit");
    mark.addComponent<Animator>().setController(std::move(a));
    // Off from the start, so no hit shows before there has been one.
    mark.setActive(false);
    return mark;
}

// Builds a rider resting on its deck, its middle one radius above the surface, and fills in the
// handles its component works with. The lane must already have its turn, because some of what is
// set here is in world terms.
Level_21_JoyRider& buildRider(GameObject& lane, Level_21& level, bool red) {
    GameObject& g = child(lane, red ? "RedRider" : "BlueRider", {kRiderX, kFloorY + kRiderRadius});
    g.layer = kRiderLayer;
    Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
    // Gravity pulls each rider toward its own deck: down for red, up for blue.
    rb.setGravityScale(red ? kRiderGravityScale : -kRiderGravityScale);
    // Without this the round body could roll along the deck and turn the drawing with it.
    rb.setFreezeRotation(true);
    // Held in x and free in y, so no contact can shift the rider from its place across the lane.
    rb.setFreezePosition(true, false);
    rb.setLinearDrag(0);
    // Things scroll onto a resting rider: it must never sleep through them.
    rb.setAllowSleep(false);
    CircleCollider2D& c = g.addComponent<CircleCollider2D>();
    c.setRadius(kRiderRadius);
    c.setMaterial({0, 0});

    GameObject& flame = child(g, "Flame", {-0.2f, -0.27f});
    drawFlame(flame);
    flicker(flame);
    // Hidden until the rider fires; its flicker is already set up for when it is shown.
    flame.setActive(false);
    drawRider(child(g, "Body"), red);
    GameObject& mark = hitMark(g);

    AudioSource& fly = child(g, "FlySound").addComponent<AudioSource>();
    fly.clip = "swoosh";
    fly.loop = true;
    // Silent at first: the loop is heard only after its volume is raised through the handle the
    // level gets below. The two riders differ slightly in pitch so that their sounds can be told
    // apart.
    fly.volume = 0;
    fly.pitch = red ? 0.6f : 0.66f;
    (red ? level.redFlySource : level.blueFlySource) = Handle<AudioSource>(&fly);

    Level_21_JoyRider& r = g.addComponent<Level_21_JoyRider>();
    r.isRed = red;
    r.level = Handle<Level_21>(&level);
    r._rb = Handle<Rigidbody2D>(&rb);
    r._collider = Handle<Collider2D>(&c);
    r._fireTrail = flame.handle();
    r._coinAnimator = mark.handle();
    // These fields are bit masks, so a layer number has to go through bit(): a bare 9 would read
    // as layers 0 and 3.
    r.redLayer = Layers2D::bit(kRedZoneLayer);
    r.blueLayer = Layers2D::bit(kBlueZoneLayer);
    r.ceilingLayer = Layers2D::bit(kWallLayer);
    // A world position. For blue it is right only because buildLevel21 turns the lane before the
    // rider is built: red rests at x -1.7, blue at +1.7.
    r.startPosition = g.transform().position();
    return r;
}

// --- What comes through the lanes ------------------------------------------------------------

Level_21_SpawnOb& spawnOb(GameObject& parent, const char* name, bool coins) {
    // Left at its parent's origin, since the spawner gives it its row and edge after the template
    // returns.
    GameObject& g = child(parent, name);
    Level_21_SpawnOb& ob = g.addComponent<Level_21_SpawnOb>();
    ob.canCollect = coins;
    return ob;
}

// Coins share their layer with mines and zappers, so the tag is what tells them apart. As a
// trigger, a coin reports the touch without knocking the rider.
void coin(GameObject& group, Vec2 at) {
    GameObject& g = child(group, "Coin", at);
    g.tag = "Coin";
    g.layer = kThingLayer;
    CircleCollider2D& c = g.addComponent<CircleCollider2D>();
    c.setTrigger(true);
    c.setRadius(kCoinRadius);
    drawCoin(g);
}

void mine(GameObject& group, Vec2 at) {
    GameObject& g = child(group, "Mine", at);
    g.tag = "Obstacle";
    g.layer = kThingLayer;
    CircleCollider2D& c = g.addComponent<CircleCollider2D>();
    c.setTrigger(true);
    c.setRadius(kMineRadius);
    drawMine(g);
}

// One flat bar along the lane, centred on its row; the collider takes the same length as the
// drawing.
void zapper(GameObject& group, float length) {
    GameObject& g = child(group, "Zapper");
    g.tag = "Obstacle";
    g.layer = kThingLayer;
    BoxCollider2D& c = g.addComponent<BoxCollider2D>();
    c.setTrigger(true);
    c.setSize({length, 0.16f});
    drawZapper(g, length);
}

// Every pattern stays within 0.35 of its row, so the top and bottom rows keep clear of the
// deck and the ceiling.
std::vector<SpawnObTemplate> hurdleTemplates() {
    // Each entry builds a fresh group under the parent it is given, laid out around the group's
    // own origin. The spawner draws by the list's size, so a new pattern needs only an entry here;
    // with three of coins and three of hazards the list is evenly split.
    return {
        [](GameObject& p) -> Level_21_SpawnOb& {
            Level_21_SpawnOb& ob = spawnOb(p, "CoinLine", true);
            // Five coins from -0.8 to 0.8, so the line is centred on its group.
            for (int i = 0; i < 5; ++i) coin(ob.gameObject(), {-0.8f + 0.4f * float(i), 0});
            return ob;
        },
        [](GameObject& p) -> Level_21_SpawnOb& {
            Level_21_SpawnOb& ob = spawnOb(p, "CoinBlock", true);
            // Four columns from -0.6 to 0.6, two coins in each. An offset of 0.18 leaves 0.17 for
            // the coin's radius within the 0.35 allowed.
            for (int i = 0; i < 4; ++i)
                for (float y : {-0.18f, 0.18f}) coin(ob.gameObject(), {-0.6f + 0.4f * float(i), y});
            return ob;
        },
        [](GameObject& p) -> Level_21_SpawnOb& {
            Level_21_SpawnOb& ob = spawnOb(p, "CoinWave", true);
            const float ys[] = {0.18f, 0, -0.18f, 0, 0.18f, 0};
            // Six coins from -1.0 to 1.0, each at the matching height of ys: the count here and
            // the array's length go together.
            for (int i = 0; i < 6; ++i) coin(ob.gameObject(), {-1.0f + 0.4f * float(i), ys[i]});
            return ob;
        },
        [](GameObject& p) -> Level_21_SpawnOb& {
            Level_21_SpawnOb& ob = spawnOb(p, "Mine", false);
            mine(ob.gameObject(), {});
            return ob;
        },
        [](GameObject& p) -> Level_21_SpawnOb& {
            Level_21_SpawnOb& ob = spawnOb(p, "MinePair", false);
            mine(ob.gameObject(), {-0.45f, 0});
            mine(ob.gameObject(), {0.45f, 0});
            return ob;
        },
        [](GameObject& p) -> Level_21_SpawnOb& {
            Level_21_SpawnOb& ob = spawnOb(p, "Zapper", false);
            zapper(ob.gameObject(), 1.1f);
            return ob;
        },
    };
}

// Only the sign blinks, on for 0.2 s and off for 0.1 s; the band beside it stays lit. The clip
// finds the sign by its name, so the child must keep it.
Animator& blinking(GameObject& warning) {
    AnimationClip c("Blink", 0.3f, true);
    c.active({{0, true}, {0.2f, false}}, "Sign");
    AnimatorController a;
    a.addClip(std::move(c));
    a.addState("Blink", "Blink");
    Animator& anim = warning.addComponent<Animator>();
    anim.setController(std::move(a));
    return anim;
}

// A rocket: its first child the rocket itself (shown once it flies), its second the warning
// shown before.
Level_21_SpawnOb& rocket(GameObject& parent) {
    // The spawner reaches the two children by index, 0 for the body and 1 for the warning, so they
    // must be made in this order and nothing may be put before them.
    Level_21_SpawnOb& ob = spawnOb(parent, "Rocket", false);
    GameObject& body = child(ob.gameObject(), "Body");
    body.tag = "Obstacle";
    body.layer = kThingLayer;
    BoxCollider2D& c = body.addComponent<BoxCollider2D>();
    c.setTrigger(true);
    c.setSize({0.8f, 0.22f});
    drawRocket(body);
    // Switched off together with its collider, so the rocket cannot hit anyone while only its
    // warning shows.
    body.setActive(false);
    GameObject& warning = child(ob.gameObject(), "Warning");
    drawWarningBand(child(warning, "Band"));
    drawWarningSign(child(warning, "Sign"));
    blinking(warning);
    return ob;
}

// --- The clock -------------------------------------------------------------------------------

Handle<Label> clockFace(GameObject& canvas, bool red) {
    Image& badge = makeImage(canvas, red ? "RedClock" : "BlueClock", kBadge, ImageShape::RoundedRect);
    badge.cornerRadius = 30;
    // The clock's images let touches through, so a finger landing on them is not taken from what
    // lies beneath.
    badge.raycastTarget = false;
    RectTransform& r = rectOf(badge);
    r.setAnchored({0.5f, 0.5f}, {0.5f, 0.5f}, {red ? -kClockApart : kClockApart, 0}, kClockBadge);
    // Turning the badge turns the rim, face and digits as well, since they are its children.
    if (!red) style::turnForBlue(r);
    Image& rim = makeImage(badge.gameObject(), "Rim", style::kGold, ImageShape::RoundedRect);
    rim.cornerRadius = 30;
    rim.raycastTarget = false;
    rectOf(rim).setFill();
    Image& face = makeImage(badge.gameObject(), "Face", kBadge, ImageShape::RoundedRect);
    face.cornerRadius = 26;
    face.raycastTarget = false;
    // 10 smaller than the badge both ways, which leaves a gold rim of 5 on each side.
    rectOf(face).setAnchored({0.5f, 0.5f}, {0.5f, 0.5f}, {}, kClockBadge - Vec2{10, 10});
    Label& l = makeLabel(badge.gameObject(), red ? "timerText" : "blueTimerText", "45", 56, style::kGold);
    l.bold = true;
    return Handle<Label>(&l);
}

}  // namespace

void buildLevel21(GameObject& root) {
    // Made before everything else because the riders, the spawner and the computer's zone all keep
    // a handle to it.
    Level_21& level = root.addComponent<Level_21>();
    level.camSize = kCamSize;
    level.isBounds = true;
    level.winTimer = kWinTimer;
    level.collectSfx = {"coin", 0.8f, 1.1f};
    level.blastSfx = {"explosion", 0.8f, 1.25f};
    level.coinCollectEffect = particle_presets::hit(style::kGold, 12);

    // The screen's edges, put where the camera fit finds them: things enter and leave by them.
    GameObject& bounds = child(root, "Bounds");
    // The order is fixed: the spawner takes index 0 as the left edge and 1 as the right.
    level.allBounds = {child(bounds, "Left").handle(), child(bounds, "Right").handle(),
                       child(bounds, "Bottom").handle(), child(bounds, "Top").handle()};

    GameObject& divider = child(root, "Divider");
    // Fills the gap between the lanes: each begins 0.2 from the middle, so the strip is 0.4 high.
    box(divider, {}, {kLaneWidth, -2 * kLaneTop}, kDivider, kSpaceOrder);
    for (int i = -7; i <= 7; ++i) box(divider, {0.45f * float(i), 0}, {0.22f, 0.04f}, Colors::white.withAlpha(0.3f), kStarOrder);

    GameObject& spawnerObject = child(root, "SpawnController");
    // Has to exist before the lanes, which write their hurdle parents and rows into it.
    Level_21_SpawnController& spawner = spawnerObject.addComponent<Level_21_SpawnController>();
    spawner.level = Handle<Level_21>(&level);
    spawner._hurdles = hurdleTemplates();
    spawner.rocketTemplate = rocket;
    level._controller = Handle<Level_21_SpawnController>(&spawner);

    for (bool red : {true, false}) {
        GameObject& lane = child(root, red ? "RedLane" : "BlueLane");
        // Turned before anything is put in it, so that world positions read while building are
        // already blue's own.
        if (!red) lane.transform().setLocalRotationZ(180);
        buildBackdrop(lane, red);
        (red ? level.redSky : level.blueSky) = buildSky(lane);
        buildWall(lane, "Floor", kLaneBottom + kWallThickness / 2, kFloorY);
        buildWall(lane, "Ceiling", kLaneTop - kWallThickness / 2, kCeilingY);
        GameObject& props = buildProps(lane, red, red ? spawner._redHurdleParent : spawner._blueHurdleParent);
        (red ? level.redProps : level.blueProps) = props.handle();
        (red ? spawner.redPositions : spawner.bluePositions) = buildRows(lane);
        GameObject& hint = buildTouchZone(lane, red);
        if (!red) level.blueHint = hint.handle();
        Level_21_JoyRider& rider = buildRider(lane, level, red);
        (red ? level.redRider : level.blueRider) = Handle<Level_21_JoyRider>(&rider);
        (red ? level.redWinText : level.blueWinText) = buildCount(lane, red);

        if (red) continue;
        // The computer's look ahead: blue's lane in front of its rider.
        GameObject& zone = child(lane, "LookAhead", {(kLookAheadFrom + kLookAheadTo) / 2, kMiddleRowY});
        zone.layer = kLookAheadLayer;
        // A kinematic body is moved by neither gravity nor contacts, so the zone stays where the
        // lane puts it.
        zone.addComponent<Rigidbody2D>().setBodyType(BodyType2D::Kinematic);
        BoxCollider2D& c = zone.addComponent<BoxCollider2D>();
        c.setTrigger(true);
        c.setSize({kLookAheadTo - kLookAheadFrom, kCeilingY - kFloorY});
        // Off at first: the zone senses nothing until its collider is switched on.
        c.setEnabled(false);
        Level_21_AI& ai = zone.addComponent<Level_21_AI>();
        ai.level = Handle<Level_21>(&level);
        ai._collider = Handle<BoxCollider2D>(&c);
        ai.myRunner = Handle<Level_21_JoyRider>(&rider);
        level.aiController = Handle<Level_21_AI>(&ai);
    }

    GameObject& canvasObject = child(root, "Overlay");
    canvasObject.addComponent<RectTransform>();
    Canvas& canvas = canvasObject.addComponent<Canvas>();
    // Under the shared screens: the exit and restart buttons and every panel stay on top.
    canvas.sortingOrder = -1;
    canvasObject.addComponent<MultiRez>();
    // One clock for each end of the screen; the level holds both labels, and both have to be
    // written to stay in step.
    level.timerText = clockFace(canvasObject, true);
    level.blueTimerText = clockFace(canvasObject, false);
    level.myCanvas = Handle<Canvas>(&canvas);
}

// Supplies the picture that registerLevel21 lists for this level.
SpriteRecipe drawLevel21() { return drawPicture(); }

}  // namespace fo::game
