/*
 * Builds the whole level in code: physics bodies, pictures, tags and the handles that tie the
 * parts together. The level component comes first because other parts keep a handle to it, and the
 * robot comes before the bounds, which give it its lamps. Both runners exist before they are
 * linked to each other, to the level and to the computer, and the joysticks are attached near the
 * end. The pieces take their main measures from klutz_track, so a change there moves them
 * together.
 */
#include "game/levels/18_klutz/level_18_scene.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/harness/services.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/base/multi_rez.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/18_klutz/klutz_pictures.hpp"
#include "game/levels/18_klutz/level_18.hpp"

namespace fo::game {

using namespace klutz_track;
namespace pics = klutz_pictures;

const std::vector<std::vector<klutz_track::Crate>>& klutz_track::layouts() {
    // Gaps between crates, and between a crate and a wall, are at least one and a half
    // runners wide. The computer's lane runs at x 1.5.
    static const std::vector<std::vector<Crate>> all = {
        // Open right lane.
        {{{-1.5f, 0.5f}, {1.6f, 0.8f}},
         {{3.3f, 0.5f}, {1.3f, 0.8f}},
         {{-3.1f, 4.5f}, {1.7f, 0.8f}},
         {{-0.1f, 4.5f}, {1.7f, 0.8f}},
         {{-1.6f, 8.5f}, {2.0f, 0.8f}},
         {{3.4f, 8.5f}, {1.1f, 0.8f}},
         {{-2.9f, 12.5f}, {2.1f, 0.8f}},
         {{0.3f, 12.5f}, {1.2f, 0.8f}},
         {{-1.0f, 16.5f}, {2.4f, 0.8f}},
         {{3.3f, 16.5f}, {1.3f, 0.8f}},
         {{-3.0f, 19.5f}, {1.9f, 0.8f}},
         {{-0.2f, 19.5f}, {1.0f, 0.8f}}},
        // Glancing blocks: crates on their corners in the computer's lane, left then right.
        {{{1.9f, 1}, {0.9f, 0.9f}, 45},
         {{-1.5f, 1}, {1.8f, 0.8f}},
         {{0.5f, 5}, {0.9f, 0.9f}, 45},
         {{-2.9f, 5}, {2.1f, 0.8f}},
         {{3.3f, 5}, {1.3f, 0.8f}},
         {{1.9f, 9}, {0.9f, 0.9f}, 45},
         {{-1.4f, 9}, {2.0f, 0.8f}},
         {{0.5f, 13}, {0.9f, 0.9f}, 45},
         {{-3.0f, 13}, {1.9f, 0.8f}},
         {{3.3f, 13}, {1.3f, 0.8f}},
         {{1.9f, 17}, {0.9f, 0.9f}, 45},
         {{-1.2f, 17}, {2.2f, 0.8f}},
         {{-3.2f, 20}, {1.5f, 0.8f}},
         {{3.5f, 20}, {0.9f, 0.8f}}},
        // Gates: rows across the track with two gaps each.
        {{{-3.12f, 1.5f}, {1.65f, 0.8f}},
         {{-0.05f, 1.5f}, {1.9f, 0.8f}},
         {{3.15f, 1.5f}, {1.6f, 0.8f}},
         {{-1.5f, 6}, {1.4f, 0.8f}},
         {{3.3f, 6}, {1.3f, 0.8f}},
         {{-3.12f, 10.5f}, {1.65f, 0.8f}},
         {{-0.05f, 10.5f}, {1.9f, 0.8f}},
         {{3.15f, 10.5f}, {1.6f, 0.8f}},
         {{-2.9f, 15}, {2.1f, 0.8f}},
         {{0.2f, 15}, {1.1f, 0.8f}},
         {{3.3f, 15}, {1.3f, 0.8f}},
         {{-1.5f, 19}, {1.6f, 0.8f}},
         {{3.3f, 19}, {1.3f, 0.8f}}},
        // Slalom: bigger corner crates that send the computer right, then back left.
        {{{1.1f, 2}, {1.0f, 1.0f}, 45},
         {{-2.45f, 2}, {3.0f, 0.8f}},
         {{2.6f, 6.5f}, {1.0f, 1.0f}, 45},
         {{-1.0f, 6.5f}, {1.6f, 0.8f}},
         {{1.1f, 11}, {1.0f, 1.0f}, 45},
         {{-2.45f, 11}, {3.0f, 0.8f}},
         {{2.6f, 15.5f}, {1.0f, 1.0f}, 45},
         {{-1.0f, 15.5f}, {1.6f, 0.8f}},
         {{-2.8f, 19.5f}, {2.3f, 0.8f}},
         {{0.0f, 19.5f}, {0.9f, 0.8f}}},
    };
    // Built on the first call and kept, so the reference stays good for the whole run.
    return all;
}

namespace {

// Nothing slows a runner sliding along a crate or along the other runner.
constexpr PhysicsMaterial2D kSlippery{0, 0};

BoxCollider2D& solidBox(GameObject& g, Vec2 size) {
    BoxCollider2D& c = g.addComponent<BoxCollider2D>();
    c.setSize(size);
    c.setMaterial(kSlippery);
    return c;
}

void buildTrack(GameObject& root) {
    pics::track(child(root, "Track"), kStartLineY, kFinishY, kTrackHalfWidth);
    // The walls reach 15 past both the start line and the hop's end: 24 + 5.55 + 30 = 59.55 long
    // around y 9.225, so from -20.55 to 39.
    const float middle = (kStartLineY + kHopY) / 2, length = kHopY - kStartLineY + 30;
    for (float s : {-1.0f, 1.0f}) {
        // A wall is 1 wide, so moving its middle half a unit out puts its inner face right at 3.95
        // from the centre.
        GameObject& wall = child(root, s < 0 ? "LeftWall" : "RightWall", {s * (kTrackHalfWidth + 0.5f), middle});
        solidBox(wall, {1, length});
    }
    GameObject& finish = child(root, "Finish", {0, kFinishY});
    finish.tag = "Finish";
    BoxCollider2D& line = finish.addComponent<BoxCollider2D>();
    line.setSize({kTrackHalfWidth * 2, 0.3f});
    line.setTrigger(true);
}

void buildLayouts(GameObject& root, Level_18& level) {
    GameObject& all = child(root, "Obstacles");
    const auto& layouts = klutz_track::layouts();
    for (size_t i = 0; i < layouts.size(); ++i) {
        GameObject& layout = child(all, "Layout " + std::to_string(i));
        for (size_t k = 0; k < layouts[i].size(); ++k) {
            const Crate& c = layouts[i][k];
            GameObject& g = child(layout, "Crate " + std::to_string(k), c.at);
            // The turn is on the crate's own object, so collider and picture turn together.
            g.transform().setLocalRotationZ(c.turn);
            solidBox(g, c.size);
            pics::crate(g, c.size);
        }
        // The place in this list is the layout's number, so the order here must stay that of
        // layouts().
        level.allObstacles.push_back(layout.handle());
    }
}

Level_18_Robot& buildRobot(GameObject& root, Level_18& level) {
    GameObject& g = child(root, "Robot", {0, kRobotY});
    Level_18_Robot& robot = g.addComponent<Level_18_Robot>();
    robot.level = Handle<Level_18>(&level);
    pics::robotBack(child(g, "Back"));
    GameObject& face = child(g, "EyeLight");
    pics::robotFace(face);
    robot.robotEyeLight = face.handle();
    // Each eye's beam sweeps down one lane of the track.
    const float reach = -(kRobotY - kStartLineY + 3);
    for (int i = 0; i < 2; ++i) {
        const float s = i == 0 ? -1.0f : 1.0f;
        const Vec2 eye{s * 0.2f, 0.02f};
        GameObject& light = child(face, i == 0 ? "Light1" : "Light2", eye);
        // The beam starts at the eye, so the eye's x is taken off: 1.5 - 0.2 = 1.3 to the side
        // ends at x 1.5, where a runner starts.
        pics::beam(light, {s * 1.5f - eye.x, reach}, 1.3f);
        // It has no width or length until the robot's red routine grows it to full size; as a
        // child of the face it also needs the eye light on to be seen.
        light.transform().localScale = Vec3{0, 0, 1};
        (i == 0 ? robot.robotLight_1 : robot.robotLight_2) = light.handle();
    }
    return robot;
}

// The screen-edge markers, moved with the view: the top and bottom ones are triggers just
// outside it, and the signal lamps ride at both ends.
void buildBounds(GameObject& root, Level_18& level, Level_18_Robot& robot) {
    GameObject& bounds = child(root, "Bounds");
    level.boundsRoot = bounds.handle();
    const char* names[4] = {"LeftEdge", "RightEdge", "BottomTrigger", "TopTrigger"};
    for (int i = 0; i < 4; ++i) {
        GameObject& edge = child(bounds, names[i]);
        level.allBounds[size_t(i)] = edge.handle();
        // The side edges stay bare markers, since the walls hold the runners in.
        if (i < 2) continue;
        const float s = i == 2 ? -1.0f : 1.0f;
        edge.tag = names[i];
        BoxCollider2D& c = edge.addComponent<BoxCollider2D>();
        c.setSize({kTrackHalfWidth * 2 + 2, kEdgeTriggerDepth});
        // The near face lies one runner radius beyond the edge, so the runner's circle reaches it
        // as its middle gets there; the sign puts the box below the bottom edge and above the top
        // one.
        c.setOffset({0, s * (pics::kRunnerRadius + kEdgeTriggerDepth / 2)});
        c.setTrigger(true);
    }
    // Each colour has one parent over both ends, so the robot lights both lamps with one switch;
    // the housings hang on the bounds and stay visible when the lamps are dark.
    GameObject& green = child(bounds, "GreenLight");
    GameObject& red = child(bounds, "RedLight");
    robot.robotLight_Green = green.handle();
    robot.robotLight_Red = red.handle();
    for (bool bottom : {true, false}) {
        const char* end = bottom ? "RedEnd" : "BlueEnd";
        // Between red's joystick and the in-game buttons; across from blue's joystick, clear
        // of the robot at the top of the track.
        const float x = bottom ? kRedSignalX : kBlueSignalX;
        GameObject& housing = child(bounds, std::string(end) + "Signal", {x, 0});
        pics::signalHousing(housing);
        GameObject& g = child(green, end, {x, 0});
        pics::lamp(g, true);
        GameObject& r = child(red, end, {x, 0});
        pics::lamp(r, false);
        auto& list = bottom ? level.bottomSignals : level.topSignals;
        for (GameObject* o : {&housing, &g, &r}) {
            // Blue's lamps are turned to its end, green on its left as well.
            if (!bottom) o->transform().setLocalRotationZ(180);
            list.push_back(o->handle());
        }
    }
}

Level_18_Character& buildRunner(GameObject& root, Level_18& level, bool red) {
    const Vec2 start{red ? kRedStartX : kBlueStartX, kStartY};
    GameObject& g = child(root, red ? "RedRunner" : "BlueRunner", start);
    Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
    rb.setGravityScale(0);  // the track is seen from above
    rb.setFreezeRotation(true);
    rb.setLinearDrag(0);
    rb.setMass(1);
    // Awake always: the edge triggers move onto a runner that stands still.
    rb.setAllowSleep(false);
    CircleCollider2D& body = g.addComponent<CircleCollider2D>();
    body.setRadius(pics::kRunnerRadius);
    body.setMaterial(kSlippery);

    GameObject& idle = child(g, "Idle");
    pics::standing(idle, red);
    GameObject& run = child(g, "Run");
    GameObject& a = child(run, "StrideA");
    pics::stride(a, red, true);
    GameObject& b = child(run, "StrideB");
    pics::stride(b, red, false);
    b.setActive(false);
    // Idle starts as the one picture shown because characterNumber starts as kIdle:
    // ChangeCharacter would take idle as already shown and leave another picture on.
    run.setActive(false);
    GameObject& dead = child(g, "Dead");
    pics::knockedDown(dead, red);
    dead.setActive(false);

    Level_18_Character& c = g.addComponent<Level_18_Character>();
    c.isRedTank = red;
    c.rb = Handle<Rigidbody2D>(&rb);
    c.level = Handle<Level_18>(&level);
    c.idleCharacter = idle.handle();
    c.runCharacter = run.handle();
    c.deadCharacter = dead.handle();
    c.strideA = a.handle();
    c.strideB = b.handle();
    c.startPosition = start;
    c.movementSpeed = kMovementSpeed;
    c.finishHopY = kHopY;
    return c;
}

// A side's joystick in its own corner: red's bottom left, blue's top right turned to face
// blue. Both read in the track's terms: towards the top edge is up the track for both.
Joystick& stick(GameObject& canvasObject, bool red) {
    Joystick& j = makeJoystick(canvasObject, red ? "RedJoystick" : "BlueJoystick", JoystickMode::Floating);
    RectTransform& r = rectOf(j);
    const Vec2 at{kStickZone / 2, kStickZone / 2};
    // The zone's middle lies half its size, 170, in from the corner on both axes, so the 340
    // square fits right into it; blue's offset is negative because it counts from the top right.
    r.setAnchored(red ? Vec2{0, 0} : Vec2{1, 1}, {0.5f, 0.5f}, red ? at : -at, {kStickZone, kStickZone});
    if (!red) style::turnForBlue(r);
    j.ringRadius = 100;
    j.knobRadius = 44;
    j.deadZone = 0.15f;
    j.ringColor = (red ? style::kRed : style::kBlue).withAlpha(0.85f);
    j.knobColor = Colors::white.withAlpha(0.9f);
    return j;
}


}  // namespace

void buildLevel18(GameObject& root) {
    Level_18& level = root.addComponent<Level_18>();
    level.camSize = kCamSize;
    level.isBounds = true;
    // The view reaches 7 up and down from its middle, so at 0 it shows -7 to 7 with the start at
    // -5, and at 17 it shows 10 to 24 with the finish at 22 and the robot at 23.2.
    level.followMinY = kFollowMinY;
    level.followMaxY = kFollowMaxY;
    level.gunShootCLip = {"explosion", 0.9f, 1.6f};
    level.grrenLightCLip = {"coin", 0.8f, 1.0f};
    level.redLightCLip = {"hit", 0.9f, 0.55f};
    level.turnAroundClip = {"swoosh", 0.8f, 0.7f};
    level.nlinkLightClip = {"tick", 0.8f, 1.4f};

    buildTrack(root);
    buildLayouts(root, level);
    Level_18_Robot& robot = buildRobot(root, level);
    level._Robot = Handle<Level_18_Robot>(&robot);
    buildBounds(root, level, robot);

    Level_18_Character& red = buildRunner(root, level, true);
    Level_18_Character& blue = buildRunner(root, level, false);
    // The link must go both ways: a shot runner marks the other as winner, and a winner shoots the
    // other to end the match.
    red.otherCharacter = Handle<Level_18_Character>(&blue);
    blue.otherCharacter = Handle<Level_18_Character>(&red);
    level.redCharacter = Handle<Level_18_Character>(&red);
    level.blueCharacter = Handle<Level_18_Character>(&blue);

    GameObject& ai = child(root, "AI");
    Level_18_AI& computer = ai.addComponent<Level_18_AI>();
    computer.level = Handle<Level_18>(&level);
    computer.myCharacter = level.blueCharacter;
    level.aiController = Handle<Level_18_AI>(&computer);

    // The robot's cycle switches both loops: music through the green light, laser while it
    // watches.
    level.musicBG = Handle<AudioSource>(&loopingSound(root, "Music", "music", 1.15f));
    level.laserBG = Handle<AudioSource>(&loopingSound(root, "Laser", "swoosh", 0.45f));

    Canvas& canvas = controlsCanvas(root);
    GameObject& canvasObject = canvas.gameObject();
    red.joystick = Handle<Joystick>(&stick(canvasObject, true));
    Joystick& blueStick = stick(canvasObject, false);
    blue.joystick = Handle<Joystick>(&blueStick);
    level.blueController = blueStick.gameObject().handle();
    level.myCanvas = Handle<Canvas>(&canvas);
}

SpriteRecipe drawLevel18() { return klutz_pictures::icon(); }

}  // namespace fo::game
