// The keyboard's way through a menu. Tab / Shift+Tab step through the widgets a finger
// could press now in the order the scene holds them (a list's rows in list order), the
// arrow keys to the nearest one that way on screen, and Enter or Space presses the focused
// one as a click would. A focused slider takes Left / Right as its own steps. The focus
// shows as a ring only once a key has been used; a touch or a click hides it again, and
// the next key shows it where it was. A focused row of a list is scrolled into view.
//
// It only listens while the game says a menu is up (UiSystem::menuNavigation): during
// play the arrows, Space and Enter belong to the game.
#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace fo {

class GameObject;
class InputSystem;
class Painter;
class Scene;
class ScrollView;

class FocusNavigator {
public:
    static constexpr Color kRingColor = Color::rgb(255, 196, 0);

    // Reads this frame's keys and pointers; `enabled` false hides the focus and reads nothing.
    void update(InputSystem& input, Scene& scene, bool enabled);
    // The focused widget's object (null when none), and whether its ring shows.
    GameObject* focused() const { return focus_.get(); }
    bool visible() const { return visible_ && focus_; }
    // The list around the focused widget, if it sits in one.
    ScrollView* focusedList() const;
    void draw(Painter& painter) const;

    // What the keys do, for the update and for tests.
    void step(InputSystem& input, Scene& scene, bool backwards);
    void moveTowards(InputSystem& input, Scene& scene, Vec2 screenDirection);
    void pressFocused(InputSystem& input);

private:
    std::vector<GameObject*> targets(const InputSystem& input, Scene& scene) const;
    bool focusable(const InputSystem& input, GameObject& g) const;
    void focusOn(GameObject* g);
    // The first key after a touch only brings the ring back (to a focus still usable).
    bool reveal(InputSystem& input, Scene& scene);

    Handle<GameObject> focus_;
    bool visible_ = false;
};

}  // namespace fo
