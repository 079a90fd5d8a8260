// Builders for the usual widgets, wired the way their components expect (a button with its
// face image and caption, a slider with its handle, a scroll view with its clipped
// content). Screens call these and then place the results with their RectTransform.
#pragma once

#include <string>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/vertical_layout_group.hpp"

namespace fo {

// The RectTransform of a widget's object (every builder adds one).
RectTransform& rectOf(const Component& c);
RectTransform& rectOf(const GameObject& g);

// A root object with a Canvas and its RectTransform.
Canvas& makeCanvas(Scene& scene, std::string name, int sortingOrder = 0);
// An object with a RectTransform, centred in its parent at 100 x 100.
RectTransform& makeUiObject(GameObject& parent, std::string name);
Image& makeImage(GameObject& parent, std::string name, Color color, ImageShape shape = ImageShape::Rect);
// Fills the parent: a full-screen backdrop, a caption over a button face.
Label& makeLabel(GameObject& parent, std::string name, std::string text, float fontSize, Color color = Colors::white);
// A rounded face image with a centred, best-fitting caption child called "Label".
Button& makeButton(GameObject& parent, std::string name, std::string text, Color face, Color textColor = Colors::white);
// A box (with a "Checkmark" child) and a caption to its right.
Toggle& makeToggle(GameObject& parent, std::string name, std::string text, bool on);
// A face with a left-aligned "Caption" and a small arrow.
Dropdown& makeDropdown(GameObject& parent, std::string name, std::vector<std::string> options);
// Track, "Fill" and a round "Handle".
Slider& makeSlider(GameObject& parent, std::string name, float min, float max, float value);
// A clipped viewport whose "Content" child stacks its children and grows to fit them.
ScrollView& makeScrollView(GameObject& parent, std::string name);
Joystick& makeJoystick(GameObject& parent, std::string name, JoystickMode mode);

}  // namespace fo
