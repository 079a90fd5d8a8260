// The look every shared screen uses: flat bright colours, the two sides always told apart
// by place and by words as well as by colour, and the blue side's texts turned to face the
// top end of the table.
#pragma once

#include <string>

#include "engine/ui/ui_builder.hpp"

namespace fo::game::style {

inline constexpr Color kInk = Color::rgb(28, 30, 40);
inline constexpr Color kPaper = Color::rgb(246, 244, 238);
inline constexpr Color kNight = Color::rgb(34, 38, 56);
// The two sides. Red is a light warm red-orange and blue a deep blue, so they differ in
// lightness as well as hue: a player who does not see the hues, or a grey screenshot,
// still tells them apart. Every red or blue of a side, pale or deep, comes from here.
inline constexpr Color kRed = Color::rgb(240, 90, 60);
inline constexpr Color kRedDeep = Color::rgb(196, 56, 44);
inline constexpr Color kRedLight = Color::rgb(255, 180, 164);
inline constexpr Color kRedTint = Color::rgb(255, 230, 222);  // red's ground and turn
inline constexpr Color kBlue = Color::rgb(40, 80, 200);
inline constexpr Color kBlueDeep = Color::rgb(22, 44, 130);
inline constexpr Color kBlueLight = Color::rgb(124, 160, 236);
inline constexpr Color kBlueTint = Color::rgb(192, 208, 245);  // blue's ground and turn
inline constexpr Color kGold = Color::rgb(255, 196, 61);
inline constexpr Color kGreen = Color::rgb(60, 190, 90);
inline constexpr Color kGrey = Color::rgb(120, 124, 140);
inline constexpr Color kShade = Color::rgb(16, 18, 26, 170);

// Turns a UI object to read from the blue (top) end of the table.
inline RectTransform& turnForBlue(RectTransform& r) {
    r.rotation = 180;
    return r;
}

// A full-screen panel: an image that fills its parent. `swallow` makes it take every tap
// that lands on it, so nothing under it can be pressed.
inline Image& makePanel(GameObject& parent, const std::string& name, Color color, bool swallow) {
    Image& img = makeImage(parent, name, color);
    rectOf(img).setFill();
    img.raycastTarget = swallow;
    return img;
}

// A label placed at a point of its parent with a size.
inline Label& placeLabel(GameObject& parent, const std::string& name, const std::string& text, float size,
                         Color color, Vec2 anchor, Vec2 position, Vec2 box, bool bold = true) {
    Label& l = makeLabel(parent, name, text, size, color);
    rectOf(l).setAnchored(anchor, {0.5f, 0.5f}, position, box);
    l.bold = bold;
    return l;
}

}  // namespace fo::game::style
