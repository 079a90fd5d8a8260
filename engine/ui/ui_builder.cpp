/*
 * Assembles ready-to-use UI objects from plain components. makeUiObject creates a child with a
 * RectTransform, makeImage and makeLabel add a graphic to one, and the control builders nest these
 * parts, place them and wire them to the control through handles. The objects are created in the
 * parent's scene, and the returned references let the caller change the default size, place and
 * colours afterwards. Sizes are in canvas units, and insets given to setStretch run left, bottom,
 * right, top.
 */
#include "engine/ui/ui_builder.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_mask.hpp"

namespace fo {

namespace {

constexpr Color kTrack = Color::rgb(70, 74, 88);
constexpr Color kFace = Color::rgb(48, 52, 64);

Handle<Graphic> graphicHandle(const Graphic& g) { return Handle<Graphic>(&g); }

}  // namespace

// Throws instead of returning null, with the object's path in the message, so callers can chain
// calls on the result without a check.
RectTransform& rectOf(const GameObject& g) {
    RectTransform* r = g.getComponent<RectTransform>();
    if (!r) throw std::logic_error(g.path() + " has no RectTransform");
    return *r;
}

RectTransform& rectOf(const Component& c) { return rectOf(c.gameObject()); }

// Needs its own RectTransform because there is no parent UI object to build it through
// makeUiObject.
Canvas& makeCanvas(Scene& scene, std::string name, int sortingOrder) {
    GameObject& g = scene.createObject(std::move(name));
    g.addComponent<RectTransform>();
    Canvas& c = g.addComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    return c;
}

RectTransform& makeUiObject(GameObject& parent, std::string name) {
    GameObject& g = parent.scene().createObject(std::move(name), &parent);
    return g.addComponent<RectTransform>();
}

Image& makeImage(GameObject& parent, std::string name, Color color, ImageShape shape) {
    RectTransform& r = makeUiObject(parent, std::move(name));
    Image& i = r.gameObject().addComponent<Image>();
    i.color = color;
    i.shape = shape;
    return i;
}

// The label fills its parent until the caller places it otherwise, so a caption needs no layout of
// its own in the simple case.
Label& makeLabel(GameObject& parent, std::string name, std::string text, float fontSize, Color color) {
    RectTransform& r = makeUiObject(parent, std::move(name));
    r.setFill();
    Label& l = r.gameObject().addComponent<Label>();
    l.text = std::move(text);
    l.setFontSize(fontSize);
    l.color = color;
    return l;
}

Button& makeButton(GameObject& parent, std::string name, std::string text, Color face, Color textColor) {
    Image& img = makeImage(parent, std::move(name), face, ImageShape::RoundedRect);
    rectOf(img).sizeDelta = {420, 140};
    GameObject& g = img.gameObject();
    Button& b = g.addComponent<Button>();
    b.targetGraphic = graphicHandle(img);
    Label& caption = makeLabel(g, "Label", std::move(text), 56, textColor);
    // Leaves 380 x 116 for the text at the default 420 x 140; a longer caption shrinks from 56
    // down to 16 to fit it.
    rectOf(caption).setStretch(20, 12, 20, 12);
    caption.setAutoFit(16, 56);
    caption.bold = true;
    return b;
}

Toggle& makeToggle(GameObject& parent, std::string name, std::string text, bool on) {
    RectTransform& r = makeUiObject(parent, std::move(name));
    r.sizeDelta = {520, 110};
    GameObject& g = r.gameObject();
    // The whole row takes the tap, not just the box.
    g.addComponent<Image>().color = Colors::clear;
    Toggle& t = g.addComponent<Toggle>();
    Image& box = makeImage(g, "Box", kTrack, ImageShape::RoundedRect);
    box.cornerRadius = 18;
    // Pinned to the middle of the row's left edge. The caption below starts at 120, which leaves a
    // gap of 30 after this 90 wide box.
    rectOf(box).setAnchored({0, 0.5f}, {0, 0.5f}, {0, 0}, {90, 90});
    Image& check = makeImage(box.gameObject(), "Checkmark", Colors::green, ImageShape::RoundedRect);
    check.cornerRadius = 10;
    check.raycastTarget = false;
    rectOf(check).setStretch(18, 18, 18, 18);
    Label& caption = makeLabel(g, "Label", std::move(text), 48);
    rectOf(caption).setStretch(120, 0, 0, 0);
    caption.alignment = TextAnchor::MiddleLeft;
    t.targetGraphic = graphicHandle(box);
    t.checkmark = graphicHandle(check);
    // Must follow the checkmark assignment, because this call is what shows or hides the
    // checkmark. Listeners are not told about the starting value.
    t.setIsOnWithoutNotify(on);
    return t;
}

Dropdown& makeDropdown(GameObject& parent, std::string name, std::vector<std::string> options) {
    Image& face = makeImage(parent, std::move(name), kFace, ImageShape::RoundedRect);
    rectOf(face).sizeDelta = {520, 120};
    GameObject& g = face.gameObject();
    Dropdown& d = g.addComponent<Dropdown>();
    d.targetGraphic = graphicHandle(face);
    Label& caption = makeLabel(g, "Caption", "", 48);
    // The 96 on the right keeps text off the arrow, which takes up 72 there (40 wide, 32 in from
    // the edge), with 24 to spare.
    rectOf(caption).setStretch(32, 0, 96, 0);
    caption.alignment = TextAnchor::MiddleLeft;
    caption.setAutoFit(16, 48);
    Image& arrow = makeImage(g, "Arrow", Colors::white, ImageShape::Sprite);
    arrow.raycastTarget = false;
    // A triangle with its flat side up and its point down.
    arrow.sprite.add(SpritePolygon{{{-1, 0.6f}, {1, 0.6f}, {0, -0.6f}}, Colors::white});
    rectOf(arrow).setAnchored({1, 0.5f}, {1, 0.5f}, {-32, 0}, {40, 40});
    d.captionText = Handle<Label>(&caption);
    d.setOptions(std::move(options));
    return d;
}

Slider& makeSlider(GameObject& parent, std::string name, float min, float max, float value) {
    RectTransform& r = makeUiObject(parent, std::move(name));
    r.sizeDelta = {600, 80};
    GameObject& g = r.gameObject();
    g.addComponent<Image>().color = Colors::clear;  // the press area
    Slider& s = g.addComponent<Slider>();
    Image& track = makeImage(g, "Track", kTrack, ImageShape::RoundedRect);
    track.cornerRadius = 9;
    track.raycastTarget = false;
    RectTransform& tr = rectOf(track);
    tr.anchorMin = {0, 0.5f};
    tr.anchorMax = {1, 0.5f};
    // Anchored to both side edges, so a width of 0 here means exactly as wide as the slider,
    // whatever size the caller gives it. The height of 18 is twice the corner radius, which makes
    // the ends round.
    tr.sizeDelta = {0, 18};
    Image& fill = makeImage(g, "Fill", Colors::yellow, ImageShape::RoundedRect);
    fill.cornerRadius = 9;
    fill.raycastTarget = false;
    RectTransform& fr = rectOf(fill);
    fr.anchorMin.y = fr.anchorMax.y = 0.5f;
    // The pivot sits on the left edge, so a change of width moves only the right end.
    fr.pivot = {0, 0.5f};
    fr.sizeDelta.y = 18;
    Image& handle = makeImage(g, "Handle", Colors::white, ImageShape::Ellipse);
    rectOf(handle).sizeDelta = {64, 64};
    s.fillRect = Handle<RectTransform>(&fr);
    s.handleRect = Handle<RectTransform>(&rectOf(handle));
    // The range goes in before the value, so the value is set against its final limits.
    s.setRange(min, max);
    s.setValueWithoutNotify(value);
    return s;
}

ScrollView& makeScrollView(GameObject& parent, std::string name) {
    Image& face = makeImage(parent, std::move(name), Color::rgb(24, 26, 32));
    GameObject& g = face.gameObject();
    rectOf(face).sizeDelta = {800, 1000};
    // Clips the rows to the view's own rectangle, since the content can be taller than the view.
    g.addComponent<RectMask>();
    ScrollView& s = g.addComponent<ScrollView>();
    RectTransform& content = makeUiObject(g, "Content");
    // Anchors and pivot are on the top edge, so the content is as wide as the view, starts at its
    // top and grows downwards as rows are added.
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.anchoredPosition = {0, 0};
    content.sizeDelta = {0, 0};
    auto& rows = content.gameObject().addComponent<VerticalLayoutGroup>();
    rows.spacing = 16;
    rows.padding = {16, 16, 16, 16};
    // The content's height follows its rows, which is why it can start at 0 above. Rows are added
    // as children of the content, not of the view itself.
    rows.fitContentHeight = true;
    s.content = Handle<RectTransform>(&content);
    return s;
}

Joystick& makeJoystick(GameObject& parent, std::string name, JoystickMode mode) {
    RectTransform& r = makeUiObject(parent, std::move(name));
    r.sizeDelta = {500, 500};
    Joystick& j = r.gameObject().addComponent<Joystick>();
    j.mode = mode;
    return j;
}

}  // namespace fo
