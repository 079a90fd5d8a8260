#include "game/levels/32_bowling/level_32_scene.hpp"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/physics3d/physics3d.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/base/level_icons.hpp"
#include "game/base/multi_rez.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/32_bowling/bowling_layout.hpp"
#include "game/levels/32_bowling/level_32.hpp"
#include "game/levels/32_bowling/level_32_ai.hpp"
#include "game/levels/32_bowling/level_32_ball_player.hpp"
#include "game/levels/32_bowling/level_32_controller.hpp"
#include "game/levels/32_bowling/level_32_keys.hpp"
#include "game/levels/32_bowling/level_32_pin.hpp"
#include "game/levels/32_bowling/level_32_swipe_area.hpp"
#include "game/levels/32_bowling/level_32_turn_banner.hpp"

namespace fo::game {

using namespace bowling;

namespace {

// Drawing layers, lowest first: the hall, the lane's build, the marks on it, the pieces.
constexpr int kHallLayer = 0, kBuildLayer = 1, kMarkLayer = 2, kPieceLayer = 3;

constexpr Color kCarpet = Color::rgb(34, 38, 66);
constexpr Color kMaple = Color::rgb(226, 186, 132);
constexpr Color kMapleBoard = Color::rgb(214, 172, 118);
constexpr Color kDeck = Color::rgb(238, 206, 156);
constexpr Color kApproach = Color::rgb(200, 160, 110);
constexpr Color kNeighbourWood = Color::rgb(128, 104, 84);
constexpr Color kNeighbourBoard = Color::rgb(118, 95, 77);
constexpr Color kGutter = Color::rgb(104, 110, 128);
constexpr Color kGutterShine = Color::rgb(150, 156, 174);
constexpr Color kCapping = Color::rgb(58, 62, 82);
constexpr Color kPit = Color::rgb(18, 18, 24);
constexpr Color kCushion = Color::rgb(44, 44, 58);
constexpr Color kInk = Color::rgb(40, 34, 30);
constexpr Color kArrow = Color::rgb(150, 52, 40);
constexpr Color kPinWhite = Color::rgb(255, 255, 252);
constexpr Color kPinStripe = Color::rgb(214, 40, 48);
constexpr Color kHole = Color::rgb(24, 24, 30);

using MeshPtr = std::shared_ptr<const SolidMesh>;

MeshPtr share(SolidMesh m) {
    // Built by appending; kept at the size it ended.
    m.vertices.shrink_to_fit();
    m.indices.shrink_to_fit();
    m.faces.shrink_to_fit();
    return std::make_shared<const SolidMesh>(std::move(m));
}

// The meshes of one build of the hall: both lanes show the same ones (blue's lane is red's
// turned round), and they go with the scene.
struct Looks {
    std::vector<std::pair<std::pair<Vec3, Color>, MeshPtr>> boxes;
    MeshPtr pin, redBall, blueBall, marks;

    MeshPtr box(Vec3 size, Color color) {
        for (const auto& [key, mesh] : boxes)
            if (key.first == size && key.second == color) return mesh;
        boxes.push_back({{size, color}, share(SolidMesh::box(size, color))});
        return boxes.back().second;
    }
};

GameObject& object3d(GameObject& parent, const std::string& name, Vec3 at) {
    GameObject& g = parent.scene().createObject(name, &parent);
    g.transform().localPosition = at;
    return g;
}

SolidRenderer3D& look(GameObject& g, MeshPtr mesh, int layer, Color tint = Colors::white) {
    auto& r = g.addComponent<SolidRenderer3D>();
    r.mesh = std::move(mesh);
    r.layer = layer;
    r.color = tint;
    return r;
}

// A box spanning x0..x1, y0..y1 and z0..z1, as a static collider (tagged) and a solid.
GameObject& slab(GameObject& parent, Looks& looks, const std::string& name, Vec3 lo, Vec3 hi, Color color, int layer,
                 const char* tag = nullptr, float friction = 0.4f) {
    const Vec3 size = hi - lo;
    GameObject& g = object3d(parent, name, (lo + hi) * 0.5f);
    auto& c = g.addComponent<BoxCollider3D>();
    c.setSize(size);
    c.setMaterial({friction, 0.1f, 0});
    if (tag) g.tag = tag;
    look(g, looks.box(size, color), layer);
    return g;
}

// A mark painted on the bed: a flat prism just above it, added to the lane's one mesh of
// marks. Marks of a higher coat are drawn over those of a lower one (a line over the boards).
void mark(SolidMesh& marks, const std::vector<Vec2>& outlineXZ, Color color, int coat = 1) {
    marks.append(SolidMesh::prism(outlineXZ, 0.0f, 0.002f * float(coat), color));
}

std::vector<Vec2> rectXZ(float x0, float x1, float z0, float z1) { return {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}}; }

std::vector<Vec2> discXZ(float x, float z, float r, int corners = 10) {
    std::vector<Vec2> out;
    for (int i = 0; i < corners; ++i) {
        const float a = 2 * kPi * float(i) / float(corners);
        out.push_back({x + r * std::cos(a), z + r * std::sin(a)});
    }
    return out;
}

// The boards of a bed between z0 and z1: thin darker lines along it.
void boards(SolidMesh& marks, float halfWidth, float z0, float z1, Color line) {
    constexpr int kBoards = 8;
    for (int i = 1; i < kBoards; ++i) {
        const float x = -halfWidth + 2 * halfWidth * float(i) / kBoards;
        mark(marks, rectXZ(x - 0.012f, x + 0.012f, z0, z1), line);
    }
}

MeshPtr pinMesh() { return share(SolidMesh::lathe(pinProfile(kPinWhite, kPinStripe), 12)); }

MeshPtr ballMesh(bool red) {
    const Color base = red ? style::kRed : style::kBlue;
    const Color swirl = red ? style::kRedDeep : style::kBlueDeep;
    const Vec3 holes[3] = {Vec3{0.0f, 1, 0.28f}.normalized(), Vec3{-0.17f, 1, -0.12f}.normalized(),
                           Vec3{0.17f, 1, -0.12f}.normalized()};
    return share(SolidMesh::sphere(kBallRadius, 10, 16, [=](Vec3 n) {
        for (const Vec3& h : holes)
            if (Vec3::dot(n, h) > 0.975f) return kHole;
        // A band round the ball, so its roll shows.
        if (std::fabs(n.x * 0.6f + n.z * 0.8f) < 0.22f) return swirl;
        return base;
    }));
}

// The arrows and dots every lane carries, along it from its thrower's end.
void laneMarks(SolidMesh& marks) {
    // The foul line, the approach dots and the seven aiming arrows in a V.
    mark(marks, rectXZ(-kLaneHalfWidth, kLaneHalfWidth, kFoulLine - 0.04f, kFoulLine + 0.04f), kInk, 2);
    for (int i = -2; i <= 2; ++i) mark(marks, discXZ(float(i) * 0.4f, kFoulLine - 1.2f, 0.05f), kInk, 2);
    // The middle arrow lies furthest down the lane, each pointing at the pins.
    for (int i = -3; i <= 3; ++i) {
        const float x = float(i) * 0.3f, z = -2.6f - 0.3f * float(std::abs(i));
        mark(marks, {{x - 0.11f, z - 0.15f}, {x + 0.11f, z - 0.15f}, {x, z + 0.2f}}, kArrow, 2);
    }
    for (int i = 0; i < kPins; ++i) {
        const Vec3 s = pinSpot(i);
        mark(marks, discXZ(s.x, s.z, 0.08f), Color::rgb(196, 156, 104), 2);
    }
}

Level_32_Pin& buildPin(GameObject& lane, Looks& looks, int i) {
    const Vec3 spot = pinSpot(i);
    GameObject& g = object3d(lane, "Pin " + std::to_string(i + 1), {spot.x, kPinHeight / 2, spot.z});
    g.tag = "Pin";
    auto& rb = g.addComponent<Rigidbody3D>();
    rb.setMass(kPinMass);
    rb.setCenterOfMass({0, kPinBalance, 0});
    rb.setLinearDamping(0.05f);
    rb.setAngularDamping(0.2f);
    auto& hull = g.addComponent<ConvexHullCollider3D>();
    hull.setPoints(pinHullPoints());
    hull.setMaterial({0.4f, 0.3f, 0});
    SolidRenderer3D& r = look(g, looks.pin, kPieceLayer);
    r.shadowRadius = kPinRadius * 1.1f;
    r.shadowHeight = 0.006f;
    auto& pin = g.addComponent<Level_32_Pin>();
    pin.rb = Handle<Rigidbody3D>(&rb);
    pin.pinClip_1 = {"hit", 0.8f, 1.5f};
    pin.pinClip_2 = {"hit", 0.8f, 1.25f};
    pin.SaveState();
    return pin;
}

Level_32_BallPlayer& buildBall(GameObject& lane, Looks& looks, bool red) {
    GameObject& g = object3d(lane, "Ball", {0, kBallRadius, kBallStartZ});
    g.tag = "Ball";
    auto& rb = g.addComponent<Rigidbody3D>();
    rb.setMass(kBallMass);
    // Drift across the lane dies away over a second or so: the ball meets the head pin about
    // 0.16 m off the middle for each unit of sideways push (3 still takes most of the rack,
    // 5 clips its side, 8 finds the gutter).
    rb.setLinearDamping(0.8f);
    rb.setAngularDamping(0.3f);
    rb.setAllowSleep(false);
    g.addComponent<SphereCollider3D>().setRadius(kBallRadius);
    g.getComponent<SphereCollider3D>()->setMaterial({0.3f, 0.05f, 0});
    GameObject& picture = object3d(g, "Picture", {});
    SolidRenderer3D& r = look(picture, red ? looks.redBall : looks.blueBall, kPieceLayer);
    r.shadowRadius = kBallRadius * 0.95f;
    r.shadowHeight = 0.006f;
    auto& ball = g.addComponent<Level_32_BallPlayer>();
    ball.ballRigidbody = Handle<Rigidbody3D>(&rb);
    ball.SaveState();
    return ball;
}

// Everything painted on a lane, and its gutters' shine, in one mesh for both lanes.
MeshPtr laneMarksMesh() {
    SolidMesh marks;
    mark(marks, rectXZ(-kLaneHalfWidth, kLaneHalfWidth, kHeadPinZ - 0.6f, kDeckEnd), kDeck);
    boards(marks, kLaneHalfWidth, kApproachEnd, kHeadPinZ - 0.6f, kMapleBoard);
    laneMarks(marks);
    for (float side : {-1.0f, 1.0f}) {
        const float in = side * kLaneHalfWidth, edge = side * kGutterEdge;
        // The gutter's shine lies on its floor, under the bed's marks.
        marks.append(SolidMesh::prism(rectXZ(std::min(in, edge) + 0.14f, std::max(in, edge) - 0.14f, kApproachEnd, kPitEnd),
                                      -kGutterDepth, -kGutterDepth + 0.002f, kGutterShine));
    }
    return share(std::move(marks));
}

// A lane as red sees it, from its approach (z < 0) to its pit; blue's is the same lane
// turned half round about the vertical, so its pins lie at -z.
Level_32_Controller& buildLane(GameObject& root, Looks& looks, Level_32& level, bool red) {
    auto z = [](float a, float b) { return std::pair{std::min(a, b), std::max(a, b)}; };
    GameObject& lane = object3d(root, red ? "RedLane" : "BlueLane", {});
    if (!red) lane.transform().localRotation = Quat::axisAngle({0, 1, 0}, 180);
    auto& c = lane.addComponent<Level_32_Controller>();
    c.level = Handle<Level_32>(&level);
    c.isRed = red;

    auto [bed0, bed1] = z(kApproachEnd, kDeckEnd);
    slab(lane, looks, "Bed", {-kLaneHalfWidth, -1, bed0}, {kLaneHalfWidth, 0, bed1}, kMaple, kBuildLayer, nullptr, 0.3f);

    // Where the bowler stands, behind the bed: only drawn.
    auto [app0, app1] = z(kApproachEnd - 4.5f, kApproachEnd);
    GameObject& approach = object3d(lane, "Approach", {0, -0.5f, (app0 + app1) / 2});
    look(approach, looks.box({2 * kWallOuter, 1, app1 - app0}, kApproach), kBuildLayer);

    auto [all0, all1] = z(kApproachEnd, kPitEnd);
    for (float side : {-1.0f, 1.0f}) {
        const char* s = side < 0 ? "Left" : "Right";
        const float in = side * kLaneHalfWidth, edge = side * kGutterEdge, out = side * kWallOuter;
        slab(lane, looks, std::string("Gutter") + s, {std::min(in, edge), -1, all0}, {std::max(in, edge), -kGutterDepth, all1},
             kGutter, kBuildLayer);
        slab(lane, looks, std::string("Wall") + s, {std::min(edge, out), -1, all0}, {std::max(edge, out), kWallTop, all1},
             kCapping, kBuildLayer, "Wall");
    }
    look(object3d(lane, "Marks", {}), looks.marks, kMarkLayer);
    auto [pit0, pit1] = z(kDeckEnd, kPitEnd);
    slab(lane, looks, "Pit", {-kGutterEdge, -kPitDepth - 1, pit0}, {kGutterEdge, -kPitDepth, pit1}, kPit, kBuildLayer);
    auto [cush0, cush1] = z(kPitEnd, kPitEnd + 0.4f);
    slab(lane, looks, "Cushion", {-kWallOuter, -kPitDepth - 1, cush0}, {kWallOuter, 0.8f, cush1}, kCushion, kBuildLayer);

    for (int i = 0; i < kPins; ++i) c.myAllPins.push_back(Handle<Level_32_Pin>(&buildPin(lane, looks, i)));
    Level_32_BallPlayer& ball = buildBall(lane, looks, red);
    ball.myController = Handle<Level_32_Controller>(&c);
    c.myBall = Handle<Level_32_BallPlayer>(&ball);
    return c;
}

// Round the lane in play: the carpet and the lanes beside it, drawn only, each in one mesh.
void buildHall(GameObject& root, Looks& looks) {
    GameObject& hall = object3d(root, "Hall", {});
    GameObject& carpet = object3d(hall, "Carpet", {0, -1.2f, 0});
    look(carpet, looks.box({40, 0.2f, 40}, kCarpet), kHallLayer);
    const MeshPtr neighbour = [] {
        SolidMesh lane;
        lane.append(SolidMesh::box({2.4f, 1, 27}, kNeighbourWood), {0, -0.5f, 0});
        boards(lane, 1.2f, -13.5f, 13.5f, kNeighbourBoard);
        for (float side : {-1.0f, 1.0f}) {
            lane.append(SolidMesh::box({0.4f, 0.8f, 27}, kGutter), {side * 1.4f, -0.6f, 0});
            lane.append(SolidMesh::box({0.3f, 1.3f, 27}, kCapping), {side * 1.75f, -0.35f, 0});
        }
        return share(std::move(lane));
    }();
    for (float x : {-3.8f, 3.8f}) look(object3d(hall, x < 0 ? "LaneLeft" : "LaneRight", {x, 0, 0}), neighbour, kHallLayer);
}

// A side's score: its name, its points and a pip for each ball still to bowl.
Label& scorePlate(GameObject& canvas, Level_32& level, bool red) {
    Image& plate = makeImage(canvas, red ? "RedScore" : "BlueScore", red ? style::kRed : style::kBlue, ImageShape::RoundedRect);
    plate.raycastTarget = false;
    plate.cornerRadius = 36;
    RectTransform& r = rectOf(plate);
    const Vec2 size{250, 250}, inset{40 + size.x / 2, 40 + size.y / 2};
    r.setAnchored(red ? Vec2{0, 0} : Vec2{1, 1}, {0.5f, 0.5f}, red ? inset : -inset, size);
    if (!red) style::turnForBlue(r);
    Label& name = style::placeLabel(plate.gameObject(), "Name", red ? "RED" : "BLUE", 44, Colors::white, {0.5f, 1}, {0, -40}, {230, 60});
    name.raycastTarget = false;
    Label& points = style::placeLabel(plate.gameObject(), "Points", "0", 96, Colors::white, {0.5f, 0.5f}, {0, 2}, {230, 110});
    points.raycastTarget = false;
    auto& pips = red ? level.redPips : level.bluePips;
    for (int i = 0; i < Level_32::kBallsEach; ++i) {
        Image& pip = makeImage(plate.gameObject(), "Ball " + std::to_string(i + 1), Colors::white, ImageShape::Ellipse);
        pip.raycastTarget = false;
        rectOf(pip).setAnchored({0.5f, 0}, {0.5f, 0.5f}, {(float(i) - 2) * 40, 38}, {28, 28});
        pips[size_t(i)] = pip.gameObject().handle();
    }
    return points;
}

Level_32_TurnBanner& turnBanner(GameObject& canvas) {
    GameObject& holder = canvas.scene().createObject("TurnBanner", &canvas);
    holder.addComponent<RectTransform>().setFill();
    auto& banner = holder.addComponent<Level_32_TurnBanner>();
    Image& plate = makeImage(holder, "Plate", style::kRed, ImageShape::RoundedRect);
    plate.raycastTarget = false;
    plate.cornerRadius = 40;
    rectOf(plate).setCentered({620, 140});
    Label& caption = style::placeLabel(plate.gameObject(), "Caption", "RED TO BOWL", 64, Colors::white, {0.5f, 0.5f}, {}, {600, 120});
    caption.raycastTarget = false;
    banner.plate = plate.gameObject().handle();
    banner.caption = Handle<Label>(&caption);
    banner.redColor = style::kRed.withAlpha(0.92f);
    banner.blueColor = style::kBlue.withAlpha(0.92f);
    plate.gameObject().setActive(false);
    return banner;
}

GameObject& aimArrow(GameObject& root) {
    GameObject& g = object3d(root, "AimArrow", {});
    const std::vector<Vec2> shaft = {{-0.07f, 0}, {0.07f, 0}, {0.07f, 0.7f}, {-0.07f, 0.7f}};
    const std::vector<Vec2> head = {{-0.2f, 0.7f}, {0.2f, 0.7f}, {0, 1.0f}};
    const MeshPtr arrow = [&] {
        SolidMesh m = SolidMesh::prism(shaft, 0, 0.01f, Colors::white);
        m.append(SolidMesh::prism(head, 0, 0.01f, Colors::white));
        return share(std::move(m));
    }();
    look(g, arrow, kMarkLayer, Color{1, 1, 1, 0.85f});
    g.setActive(false);
    return g;
}

}  // namespace

void buildLevel32(GameObject& root) {
    Level_32& level = root.addComponent<Level_32>();
    level.useCamPosRot = true;
    level.use3DCam = true;
    level.camPos = {0, kCameraHeight, 0};
    level.camRot = {90, 0, 0};
    level.fieldOfView = PerspectiveLens::horizontalFromVertical(kVerticalFieldAtNineBySixteen, 9.0f / 16);

    Looks looks;
    looks.pin = pinMesh();
    looks.redBall = ballMesh(true);
    looks.blueBall = ballMesh(false);
    looks.marks = laneMarksMesh();
    buildHall(root, looks);
    Level_32_Controller& red = buildLane(root, looks, level, true);
    Level_32_Controller& blue = buildLane(root, looks, level, false);
    level.redController = Handle<Level_32_Controller>(&red);
    level.blueController = Handle<Level_32_Controller>(&blue);
    blue.gameObject().setActive(false);

    GameObject& ai = object3d(root, "AI", {});
    Level_32_AI& computer = ai.addComponent<Level_32_AI>();
    computer.gameController = Handle<Level_32>(&level);
    level.aiController = Handle<Level_32_AI>(&computer);

    GameObject& keysObject = object3d(root, "Keys", {});
    Level_32_Keys& keys = keysObject.addComponent<Level_32_Keys>();
    keys.level = Handle<Level_32>(&level);
    keys.aimArrow = aimArrow(root).handle();

    GameObject& canvasObject = root.scene().createObject("Controls", &root);
    canvasObject.addComponent<RectTransform>();
    Canvas& canvas = canvasObject.addComponent<Canvas>();
    // Under the shared screens: the exit and restart buttons and every panel stay on top.
    canvas.sortingOrder = -1;
    canvasObject.addComponent<MultiRez>();
    Image& area = style::makePanel(canvasObject, "SwipeArea", Colors::clear, true);
    area.gameObject().addComponent<Level_32_SwipeArea>().level = Handle<Level_32>(&level);
    level.redWinText = Handle<Label>(&scorePlate(canvasObject, level, true));
    level.blueWinText = Handle<Label>(&scorePlate(canvasObject, level, false));
    level.levelAnimation = Handle<Level_32_TurnBanner>(&turnBanner(canvasObject));
    level.myCanvas = Handle<Canvas>(&canvas);
}

SpriteRecipe drawLevel32() {
    SpriteRecipe r;
    r.add(roundedTile(kCarpet));
    // A lane running up the picture, narrowing away, with a rack of pins and a ball.
    r.add(SpritePolygon{{{-0.42f, -0.95f}, {0.42f, -0.95f}, {0.26f, 0.9f}, {-0.26f, 0.9f}}, kMaple});
    r.add(SpritePolygon{{{-0.26f, 0.9f}, {0.26f, 0.9f}, {0.29f, 0.55f}, {-0.29f, 0.55f}}, kDeck});
    for (int i = 0; i < kPins; ++i) {
        const Vec3 s = pinSpot(i);
        const Vec2 at{s.x * 0.22f, 0.42f + (s.z - kHeadPinZ) * 0.2f};
        r.add(SpriteCircle{at, 0.075f, kPinWhite});
        r.add(SpriteRing{at, 0.03f, 0.045f, kPinStripe});
    }
    r.add(SpriteCircle{{0.06f, -0.55f}, 0.22f, style::kRed});
    r.add(SpriteCircle{{0.02f, -0.47f}, 0.035f, kHole});
    r.add(SpriteCircle{{0.12f, -0.47f}, 0.035f, kHole});
    r.add(SpriteCircle{{0.07f, -0.58f}, 0.035f, kHole});
    return r;
}

}  // namespace fo::game
