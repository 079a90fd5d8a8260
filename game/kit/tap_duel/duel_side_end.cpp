/*
 * Builds one side's end of the table: a score disc with an animated count, and a wide pad with a
 * caption and a touch area. The count's renderer is handed to the figure, while the pad and the
 * whole end are added to the level's lists. Both sides share one local layout and differ in names,
 * colours and rotation.
 */
#include "game/kit/tap_duel/duel_side_end.hpp"

#include "engine/effects/animator.hpp"
#include "engine/effects/common_clips.hpp"
#include "engine/input/input_system.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"

namespace fo::game {

namespace {
// Over everything on the field, under the effects.
enum Layer { kPad = 10, kPadFace = 11, kPadText = 12 };
constexpr Vec2 kPadSize{3.55f, 1.25f};
}  // namespace

GameObject& buildDuelSideEnd(GameObject& root, TapDuel& level, TapDuelist& figure, bool red, const char* label) {
    Color side = red ? style::kRed : style::kBlue;
    Color deep = red ? style::kRedDeep : style::kBlueDeep;
    GameObject& end = child(root, red ? "RedEnd" : "BlueEnd");
    // Half a turn sends local (x, y) to (-x, -y): blue's score, placed at x = -1.9, ends up at
    // 1.9, and its pad moves from 0.55 to -0.55.
    if (!red) end.transform().setLocalRotationZ(180);

    GameObject& score = child(end, "Score", {-1.9f, 0});
    disc(score, {0, -0.05f}, 0.56f, deep, kPad);
    disc(score, {}, 0.56f, Colors::white, kPadFace);
    // A radius of 0.46 within the white 0.56 leaves a white rim 0.1 wide.
    disc(score, {}, 0.46f, side, kPadFace);
    GameObject& count = child(score, "winTimestext");
    TextRenderer& text = count.addComponent<TextRenderer>();
    text.text = "0";
    text.fontSize = 0.62f;
    text.color = Colors::white;
    text.sortingOrder = kPadText;
    zoomsOnTrigger(count, clips::pop("Pop", 1.5f, 0.35f));
    figure.winTimestext = Handle<TextRenderer>(&text);

    GameObject& button = child(end, red ? "RedButton" : "BlueButton", {0.55f, 0});
    roundedBox(button, {0, -0.08f}, kPadSize, 0.4f, deep, kPad);
    roundedBox(button, {}, kPadSize, 0.4f, side, kPadFace);
    TextRenderer& caption = child(button, "Label").addComponent<TextRenderer>();
    caption.text = label;
    caption.fontSize = 0.56f;
    caption.color = Colors::white;
    caption.sortingOrder = kPadText;
    PointerTarget2D& target = button.addComponent<PointerTarget2D>();
    target.shape = PointerTarget2D::Shape::Rect;
    // 3.55 by 1.25 grows to 3.75 by 1.55, which is 0.1 extra at each side and 0.15 above and
    // below.
    target.size = kPadSize + Vec2{0.2f, 0.3f};  // a thumb that lands on the edge still counts
    level.offBtns.push_back(button.handle());
    level.sideEnds.push_back(end.handle());
    return button;
}

}  // namespace fo::game
