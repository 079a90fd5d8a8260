// Builds the red-light track under its root object: the sand track between two walls, the
// start line, the "Finish" line, the crate layouts (one switched on per match), the robot at
// the top with its eyes' beams, the two runners with their three pictures, the screen-edge
// markers with "TopTrigger" and "BottomTrigger" and the signal lamps that ride with the view,
// each side's joystick in its own corner, the computer opponent and the sounds. Also the
// small picture of the mode choice.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"

namespace fo {
class GameObject;
}

namespace fo::game {

void buildLevel18(GameObject& root);
SpriteRecipe drawLevel18();

// The track's scene values, for tests that set up a position.
namespace klutz_track {
inline constexpr float kCamSize = 7;
inline constexpr float kStartY = -5;          // the runners' start, just over the start line
inline constexpr float kStartLineY = -5.55f;
inline constexpr float kRedStartX = -1.5f, kBlueStartX = 1.5f;
inline constexpr float kFinishY = 22;
inline constexpr float kHopY = 24;
inline constexpr float kFollowMinY = 0, kFollowMaxY = 17;
inline constexpr float kRobotY = 23.2f;
// The walls stand just outside a 9:16 view (half a width of 7 × 9/16).
inline constexpr float kTrackHalfWidth = 3.95f;
inline constexpr float kMovementSpeed = 5;
// The edge triggers fill everything beyond the view, from where a runner meets one with its
// middle on the edge: a runner left far behind in one step is still inside.
inline constexpr float kEdgeTriggerDepth = 30;
// Where each end's signal lamps sit across the view.
inline constexpr float kRedSignalX = 0.35f, kBlueSignalX = -2.3f;
// Each side's joystick takes a square in its own corner, in canvas units.
inline constexpr float kStickZone = 340;

// One crate: its middle, its size and its turn (a crate turned on its corner lets a runner
// walking into it glance off to one side).
struct Crate {
    Vec2 at;
    Vec2 size;
    float turn = 0;
};
// The layouts, in the order the stored counter walks them. The first and third keep the
// computer's lane clear; in the second and fourth crates turned on their corners stand in
// it, and the computer, walking straight on, glances off them from one to the next.
const std::vector<std::vector<Crate>>& layouts();
}  // namespace klutz_track

}  // namespace fo::game
