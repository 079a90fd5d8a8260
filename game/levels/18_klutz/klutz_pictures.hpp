// The drawings of the red-light track: the runners in their three pictures, the crates, the
// robot with its lights, and the signal lamps at each end of the view. Each function draws on
// the object it is given, in that object's units; the scene builder places the objects.
#pragma once

#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"

namespace fo {
class GameObject;
}

namespace fo::game::klutz_pictures {

// Drawing order, back to front.
enum Layer {
    kGround = -100,
    kTrackMarks = -90,
    kFinishLine = -85,
    kCrateShadow = -5,
    kCrate = 0,
    kCrateMarks = 1,
    kRobotBody = 4,
    kRobotFace = 6,
    kBeam = 8,
    kRunnerShadow = 9,
    kRunner = 10,
    kSignals = 40,
};

inline constexpr float kRunnerRadius = 0.38f;

// A runner seen from above, facing up the track: standing, in one of its two running
// strides, or knocked flat. Red wears a round white bib, blue a square one, so the two
// differ by more than colour.
void standing(GameObject& g, bool red);
void stride(GameObject& g, bool red, bool leftFoot);
void knockedDown(GameObject& g, bool red);

// A wooden crate of `size`, drawn upright in its object (the object may be turned).
void crate(GameObject& g, Vec2 size);

// The robot's back (always drawn: the face covers it while it watches), its face with the
// glowing eyes, and one eye's beam reaching down the track to `reach` (from the eye).
void robotBack(GameObject& g);
void robotFace(GameObject& g);
void beam(GameObject& g, Vec2 reach, float spread);

// A signal lamp housing with its two dark sockets; the lit green and red lamps that go over
// them, `apart` from the middle (green on the left as its side sees it).
void signalHousing(GameObject& g);
void lamp(GameObject& g, bool green);
inline constexpr float kLampApart = 0.32f;

// The track's own marks: the sand, its edges, the start line, distance lines and the
// chequered finish line.
void track(GameObject& g, float startLineY, float finishY, float halfWidth);

// The game's picture in the list and on the mode panel.
SpriteRecipe icon();

}  // namespace fo::game::klutz_pictures
