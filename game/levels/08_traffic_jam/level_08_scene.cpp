#include "game/levels/08_traffic_jam/level_08_scene.hpp"

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/harness/services.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/base/multi_rez.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/08_traffic_jam/car_looks.hpp"
#include "game/levels/08_traffic_jam/car_parts.hpp"
#include "game/levels/08_traffic_jam/level_08.hpp"
#include "game/levels/08_traffic_jam/level_08_traffic.hpp"
#include "game/levels/08_traffic_jam/leve_08_water.hpp"

namespace fo::game {

using namespace car_clash;
using namespace car_looks;

namespace {

constexpr Color kWater = Color::rgb(38, 118, 186);
constexpr Color kWaterLight = Color::rgb(120, 186, 232);
constexpr Color kBank = Color::rgb(214, 200, 160);
constexpr Color kAsphalt = Color::rgb(62, 64, 74);
constexpr Color kLine = Color::rgb(236, 236, 240);
constexpr Color kKerbRed = Color::rgb(206, 60, 54);

// How far the drawn water and the walls reach up and down: past the tallest screen's view.
constexpr float kReach = 16;
// The markings repeat every tile; they are drawn this far either side of the middle, so a
// tile's scroll never shows an end.
constexpr float kTile = 2.4f;
constexpr float kMarksReach = 7.2f;
constexpr float kRoadSpeed = 10;

// --- The road and the water ----------------------------------------------------------------

void buildWater(GameObject& root, Level_08& level, float side) {
    const float depth = kReach - kRoadHalf;
    GameObject& g = child(root, side < 0 ? "WaterBottom" : "WaterTop", {0, side * (kRoadHalf + depth / 2)});
    g.tag = car_parts::kWaterTag;
    BoxCollider2D& trigger = g.addComponent<BoxCollider2D>();
    trigger.setSize({16, depth});
    trigger.setTrigger(true);
    g.addComponent<Leve_08_Water>()._script = Handle<Level_08>(&level);
    box(g, {}, {16, depth}, kWater, kWaterOrder);
}

void buildRoad(GameObject& root, Level_08& level) {
    GameObject& bed = child(root, "RoadBed");
    box(bed, {}, {16, 2 * kRoadHalf + 0.5f}, kBank, kBankOrder);
    box(bed, {}, {16, 2 * kRoadHalf}, kAsphalt, kRoadOrder);

    // What scrolls: the lane dashes, the kerbs and the ripples on the water.
    GameObject& marks = child(root, "Road");
    for (float x = -kMarksReach; x < kMarksReach; x += kTile) {
        for (float y : {-1.5f, 1.5f}) box(marks, {x + kTile * 0.25f, y}, {kTile * 0.5f, 0.12f}, kLine, kMarkOrder);
        for (float s : {-1.0f, 1.0f}) {
            box(marks, {x + kTile * 0.25f, s * (kRoadHalf - 0.1f)}, {kTile * 0.5f, 0.2f}, kKerbRed, kMarkOrder);
            box(marks, {x + kTile * 0.75f, s * (kRoadHalf - 0.1f)}, {kTile * 0.5f, 0.2f}, kLine, kMarkOrder);
            // Ripples in rows out to the tallest screen's ends, every other row shifted.
            for (int row = 0; row < 4; ++row)
                box(marks, {x + kTile * (row % 2 ? 0.7f : 0.25f), s * (kRoadHalf + 1.0f + 1.1f * float(row))},
                    {kTile * 0.3f, 0.07f}, kWaterLight, kWaveOrder);
        }
    }
    for (float s : {-1.0f, 1.0f}) box(bed, {0, s * (kRoadHalf - 0.32f)}, {16, 0.07f}, kLine, kMarkOrder);
    level.Road = marks.handle();
    level.roadSpeed = kRoadSpeed;
    level.roadTile = kTile;
}

// Invisible: the screen's own edge keeps the cars on the road across.
void buildWalls(GameObject& root) {
    for (float s : {-1.0f, 1.0f}) {
        GameObject& wall = child(root, s < 0 ? "LeftWall" : "RightWall", {s * (kWallX + 0.5f), 0});
        wall.addComponent<BoxCollider2D>().setSize({1, 2 * kReach});
    }
}

// --- The traffic -----------------------------------------------------------------------------

void buildTraffic(GameObject& root, Level_08& level) {
    GameObject& group = child(root, "Traffic", {kTrafficStartX, 0});
    const TrafficKind kinds[] = {TrafficKind::Van, TrafficKind::Taxi, TrafficKind::Hatchback};
    for (size_t i = 0; i < kLanes.size(); ++i) {
        GameObject& car = child(group, "TrafficCar " + std::to_string(i), {0, kLanes[i]});
        car.tag = car_parts::kTrafficTag;
        Rigidbody2D& rb = car.addComponent<Rigidbody2D>();
        rb.setBodyType(BodyType2D::Kinematic);
        rb.setAllowSleep(false);
        car.addComponent<BoxCollider2D>().setSize(trafficSize(kinds[i]));
        car.addComponent<Level_08_Traffic>()._script = Handle<Level_08>(&level);
        drawTrafficCar(child(car, "Look"), kinds[i]);
    }
    level.Traffic = group.handle();
    level.TrafficEndPoss = child(root, "TrafficEndPoss", {kTrafficEndX, 0}).handle();
}

// --- The cars ------------------------------------------------------------------------------------

// The car's object: its body, its exhaust first and its damage overlay second, then its look
// and its crash and wreck effects.
GameObject& buildCar(GameObject& root, bool red) {
    GameObject& car = child(root, red ? "RedCar" : "BlueCar", red ? kRedStart : kBlueStart);
    car.tag = red ? car_parts::kRedCarTag : car_parts::kBlueCarTag;
    Rigidbody2D& rb = car.addComponent<Rigidbody2D>();
    rb.setGravityScale(0);  // the road seen from above
    rb.setMass(1);
    rb.setFreezeRotation(true);
    rb.setLinearDrag(kCarDrag);
    rb.setAllowSleep(false);
    BoxCollider2D& box = car.addComponent<BoxCollider2D>();
    box.setSize(kCarSize);
    box.setMaterial({.friction = 0.1f, .bounciness = 0});

    GameObject& exhaust = child(car, "Exhaust", {kCarSize.x / 2 + 0.02f, -0.22f});
    exhaust.transform().setLocalRotationZ(-90);  // puffing out behind, toward +x
    ParticleSystem& smoke = exhaust.addComponent<ParticleSystem>(exhaustSmoke());
    smoke.sortingOrder = kSmokeOrder;
    drawDamage(child(car, "Damage"), kCarSize);
    drawPlayerCar(child(car, "Look"), red);
    return car;
}

template <class Car>
Car& driveable(GameObject& car, Level_08& level) {
    Car& c = car.addComponent<Car>();
    c.rb = Handle<Rigidbody2D>(car.getComponent<Rigidbody2D>());
    c._script = Handle<Level_08>(&level);
    c.speed = kCarSpeed;
    c.carHealth = kStartHealth;
    return c;
}

struct Effects {
    Handle<ParticleSystem> sparks, wreck;
};

Effects carEffects(GameObject& car) {
    GameObject& s = child(car, "CrashSparks", {-kCarSize.x / 2, 0});
    ParticleSystem& sparks = s.addComponent<ParticleSystem>(crashSparks());
    sparks.sortingOrder = kSparkOrder;
    GameObject& w = child(car, "WreckSmoke", {-0.3f, 0});
    ParticleSystem& wreck = w.addComponent<ParticleSystem>(wreckSmoke());
    wreck.sortingOrder = kSmokeOrder;
    return {Handle<ParticleSystem>(&sparks), Handle<ParticleSystem>(&wreck)};
}

// The computer's loops, all in blue's half between the middle lane and the water. They run
// along the gaps either side of the top lane (y 1.5 and 4.5) and cross that lane, where the
// traffic comes through: the easy loop crosses it often and slowly, the harder ones seldom
// and fast. Every loop crosses it, so a computer left alone by red crashes out in the end.
void buildComputer(GameObject& root, Level_08& level, GameObject& blueCar, const Effects& fx) {
    GameObject& holder = child(root, "AiMananager");
    Level_08_Ai_new& ai = holder.addComponent<Level_08_Ai_new>();
    ai._script = Handle<Level_08>(&level);
    ai.AiCar = blueCar.handle();
    ai.rb = Handle<Rigidbody2D>(blueCar.getComponent<Rigidbody2D>());
    ai.health = kStartHealth;
    ai.colParticle = fx.sparks;
    ai.carDestroyParticle = fx.wreck;
    // Easy zig-zags across the top lane and back, slowly.
    ai.waypointsEasy = {{-3, 1.5f}, {-1.5f, 4.5f}, {0, 1.5f}, {1.5f, 4.5f}, {3, 1.5f}, {3, 4.5f}, {-3, 4.5f}};
    // Medium runs each gap there and back before it crosses, at the left edge.
    ai.waypointsMedium = {{-3.2f, 1.5f}, {3.2f, 1.5f}, {-3.2f, 1.5f}, {-3.2f, 4.5f}, {3.2f, 4.5f}, {-3.2f, 4.5f}};
    // Hard keeps to the gap below the lane, away from the water, three times there and back,
    // and only looks into the gap above.
    ai.waypointsHard = {{-3.4f, 1.5f}, {3.4f, 1.5f}, {-3.4f, 1.5f}, {3.4f, 1.5f}, {-3.4f, 1.5f}, {3.4f, 1.5f},
                        {-3.4f, 1.5f}, {-3.4f, 4.3f}, {-1.4f, 4.3f}, {-1.4f, 1.5f}};
    level.aiController = Handle<Level_08_Ai_new>(&ai);
    level.AiMananager = holder.handle();
}

// --- Each side's end ---------------------------------------------------------------------------

// Four pips beside the side's name, in the water strip at its own end, on that player's
// left (blue's turned to read from the top; red's right is the in-game buttons'), each one
// crash's worth of health.
Handle<GameObject> healthPips(GameObject& root, bool red) {
    const float s = red ? -1.0f : 1.0f;
    GameObject& badge = child(root, red ? "RedHealth" : "BlueHealth", {s * 2.55f, s * (kCamSize - 0.55f)});
    if (!red) badge.transform().setLocalRotationZ(180);
    const Color side = red ? style::kRed : style::kBlue;
    roundedBox(badge, {}, {3.3f, 0.66f}, 0.33f, Color::rgb(16, 24, 40, 200), kHudOrder);
    text(child(badge, "Caption", {-0.95f, 0}), red ? "RED" : "BLUE", 0.32f, Colors::white, kHudOrder + 1);
    GameObject& pips = child(badge, "Pips", {0.55f, 0});
    for (int i = 0; i < 4; ++i) {
        GameObject& pip = child(pips, "Pip " + std::to_string(i), {-0.54f + 0.36f * float(i), 0});
        roundedBox(pip, {}, {0.28f, 0.34f}, 0.08f, side, kHudOrder + 1);
    }
    return badge.handle();
}

// The side's joystick: its zone its own half of the screen, less the strip along its edge.
// Blue's is turned half round so it looks right from the top; both read in screen terms, so
// a car goes where its thumb pushes.
Joystick& stick(GameObject& canvasObject, bool red) {
    Joystick& j = makeJoystick(canvasObject, red ? "RedJoystick" : "BlueJoystick", JoystickMode::Floating);
    RectTransform& r = rectOf(j);
    const float y = kStickEdgeStrip + kStickZoneHeight / 2;
    r.setAnchored(red ? Vec2{0.5f, 0} : Vec2{0.5f, 1}, {0.5f, 0.5f}, {0, red ? y : -y}, {1080, kStickZoneHeight});
    if (!red) style::turnForBlue(r);
    j.ringRadius = 120;
    j.knobRadius = 50;
    j.deadZone = 0.12f;
    // The ring shows where a thumb went down; left alone, it would sit on the car.
    j.showWhenIdle = false;
    j.ringColor = (red ? style::kRed : style::kBlue).withAlpha(0.8f);
    j.knobColor = Colors::white.withAlpha(0.9f);
    return j;
}

}  // namespace

void buildLevel08(GameObject& root) {
    Level_08& level = root.addComponent<Level_08>();
    level.camSize = kCamSize;
    level.carCrash = {"hit", 1, 0.8f};
    level.carDestroy = {"explosion", 1, 0.9f};
    level.waterSplash = {"swoosh", 1, 1.6f};

    buildWater(root, level, -1);
    buildWater(root, level, 1);
    buildRoad(root, level);
    buildWalls(root);
    buildTraffic(root, level);

    GameObject& red = buildCar(root, true);
    Level_08_RedCar& redCar = driveable<Level_08_RedCar>(red, level);
    const Effects redFx = carEffects(red);
    redCar.colParticle = redFx.sparks;
    redCar.carDestroyParticle = redFx.wreck;
    GameObject& blue = buildCar(root, false);
    Level_08_BlueCar& blueCar = driveable<Level_08_BlueCar>(blue, level);
    const Effects blueFx = carEffects(blue);
    blueCar.colParticle = blueFx.sparks;
    blueCar.carDestroyParticle = blueFx.wreck;
    level.RedCar = red.handle();
    level.BlueCar = blue.handle();
    buildComputer(root, level, blue, blueFx);

    level.redHealthBadge = healthPips(root, true);
    level.blueHealthBadge = healthPips(root, false);

    AudioSource& engine = loopingSound(root, "CarDriveSound", "swoosh", 0.45f);
    level.carDriveSound = Handle<AudioSource>(&engine);

    Canvas& canvas = controlsCanvas(root);
    GameObject& canvasObject = canvas.gameObject();
    redCar._joystick = Handle<Joystick>(&stick(canvasObject, true));
    Joystick& blueStick = stick(canvasObject, false);
    blueCar._joystick = Handle<Joystick>(&blueStick);
    level._bluejoystick = blueStick.gameObject().handle();
    level.myCanvas = Handle<Canvas>(&canvas);
    level.canvas = canvasObject.handle();
}

SpriteRecipe drawLevel08() { return car_looks::picture(); }

}  // namespace fo::game
