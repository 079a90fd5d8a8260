// The calls every mini-game's scene builder makes most: a child object placed in its
// parent, and the flat shapes drawn on it in a given order. Positions and sizes are in the
// object's own units; `at` is the shape's centre (or a bar's ends) within the object.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/scene.hpp"
#include "engine/effects/animator.hpp"
#include "engine/effects/common_clips.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/harness/services.hpp"
#include "engine/ui/canvas.hpp"

namespace fo::game {

GameObject& child(GameObject& parent, const std::string& name, Vec2 at = {}, float z = 0);

ShapeRenderer& shape(GameObject& g, ShapeRenderer::Shape kind, Color color, int order);

ShapeRenderer& disc(GameObject& g, Vec2 at, float radius, Color color, int order);
// Everything between the two radii.
ShapeRenderer& ring(GameObject& g, Vec2 at, float inner, float outer, Color color, int order);
ShapeRenderer& box(GameObject& g, Vec2 at, Vec2 size, Color color, int order);
// One shape, drawn in one piece by the engine: nothing of what lies below shows through
// it. A radius of 0 or less gives a plain box.
ShapeRenderer& roundedBox(GameObject& g, Vec2 at, Vec2 size, float radius, Color color, int order);
ShapeRenderer& polygon(GameObject& g, std::vector<Vec2> points, Color color, int order);
// A bar with round ends from a to b, at any angle.
ShapeRenderer& bar(GameObject& g, Vec2 a, Vec2 b, float width, Color color, int order);
// A round-ended bar from a to b on an object of its own, placed at a and turned to run
// along them, so scaling the object in x stretches the bar along its length.
GameObject& stroke(GameObject& parent, const std::string& name, Vec2 a, Vec2 b, float width, Color color,
                   int order);

// An animator on a count that plays `pop` each time the game sets its "Zoom" trigger (every
// point scored), and rests otherwise.
Animator& zoomsOnTrigger(GameObject& g, AnimationClip pop = clips::pop());

// Bold text centred on the object.
TextRenderer& text(GameObject& g, const std::string& s, float size, Color color, int order);

// A looping sound on a child of `parent`, silent until the game gives it a volume and plays
// it (an engine's hum, a spinner's whirr, the crowd).
AudioSource& loopingSound(GameObject& parent, const std::string& name, const std::string& clip, float pitch = 1);

// The canvas a game's own on-screen controls (joysticks, buttons) sit on: under the shared
// screens, so the exit and restart buttons and every panel stay on top, and fitted to the
// screen's shape like them.
Canvas& controlsCanvas(GameObject& root, const std::string& name = "Controls");

}  // namespace fo::game
