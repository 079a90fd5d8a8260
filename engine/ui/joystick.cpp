/*
 * Turns a finger, bound keys or a pad stick into one direction of length up to 1. A press claims
 * pointer_ and fixes center_, drags go through follow(), and release() frees the joystick and
 * zeroes the reading. While no finger holds it, update() polls the keys and then the pad. Both
 * routes write knobOffset_, the raw offset that gets drawn, and value_, the reading after the dead
 * zone.
 */
#include "engine/ui/joystick.hpp"

#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/rect_transform.hpp"

namespace fo {

void Joystick::bindKeys(std::string up, std::string down, std::string left, std::string right) {
    const std::array<std::string, 4> names{std::move(up), std::move(down), std::move(left), std::move(right)};
    static constexpr const char* roles[4] = {"up", "down", "left", "right"};
    // All four names are checked before keys_ is assigned, so a throw keeps the earlier binding.
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i].empty())
            throw std::invalid_argument(std::string("Joystick::bindKeys: the ") + roles[i] + " key name is empty");
    keys_ = names;
}

void Joystick::bindStick(int padIndex) {
    if (padIndex < 0)
        throw std::invalid_argument("Joystick::bindStick: pad index must be 0 or more, got " + std::to_string(padIndex));
    pad_ = padIndex;
}

Vec2 Joystick::ringCenter() const {
    // center_ counts only during a hold; otherwise the ring returns to the middle of the zone.
    if (pointer_ >= 0) return center_;
    const RectTransform* r = rectTransform();
    return r ? r->rect().center() : Vec2{};
}

Vec2 Joystick::knobPosition() const {
    const RectTransform* r = rectTransform();
    if (!r) return {};
    // The offset is kept in screen terms; map it back through this joystick's turn and
    // scale so the knob is drawn under the finger.
    const Affine2 m = r->localToScreen();
    const float radiusPx = ringRadius * m.approxScale();
    const Vec2 centerPx = m.apply(ringCenter());
    // Screen pixels run down, so y is flipped before the offset is added. The inverse map then
    // undoes the turn: on a joystick rotated 180, an offset to the screen's right lands on the
    // local left.
    return m.inverse().apply(centerPx + Vec2{knobOffset_.x, -knobOffset_.y} * radiusPx);
}

Vec2 Joystick::shaped(Vec2 raw) const {
    const float m = raw.length();
    // A dead zone of 1 or more would leave nothing to divide by below, and the epsilon test covers
    // a zero offset when deadZone is 0.
    if (m < deadZone || deadZone >= 1.0f || m < kEpsilon) return {};
    const float dz = std::max(0.0f, deadZone);
    // Keeps the direction and rescales the length: with a dead zone of 0.15, a length of 0.575
    // becomes 0.425 / 0.85 = 0.5.
    return raw / m * ((std::min(m, 1.0f) - dz) / (1.0f - dz));
}

void Joystick::follow(Vec2 screen) {
    const RectTransform* r = rectTransform();
    if (!r) return;
    const Affine2 m = r->localToScreen();
    const float radiusPx = ringRadius * m.approxScale();
    const Vec2 d = screen - m.apply(center_);
    // With a radius of 100 pixels, a finger 50 right of and 50 above the centre has d = (50, -50)
    // and raw = (0.5, 0.5).
    Vec2 raw = radiusPx > 0 ? Vec2{d.x, -d.y} / radiusPx : Vec2{};
    if (raw.sqrLength() > 1.0f) raw = raw.normalized();
    knobOffset_ = raw;
    value_ = shaped(raw);
}

void Joystick::release() {
    // Also reached from onDisable(), so a joystick disabled during a drag does not stay held.
    pointer_ = -1;
    knobOffset_ = {};
    value_ = {};
}

void Joystick::onPointerDown(const PointerEventData& e) {
    if (pointer_ >= 0) return;  // held by another finger
    const RectTransform* r = rectTransform();
    if (!r) return;
    const Rect zone = r->rect();
    if (mode == JoystickMode::Fixed) {
        center_ = zone.center();
    } else {
        // The ring appears under the finger, kept inside the zone when the zone has room.
        const Vec2 p = r->screenToLocal(e.screenPosition);
        auto keepIn = [this](float v, float lo, float size) {
            // In a zone 800 wide starting at 0 with radius 150, a touch at 50 puts the centre at
            // 150. A zone under 300 wide uses its middle.
            return size >= 2 * ringRadius ? std::clamp(v, lo + ringRadius, lo + size - ringRadius) : lo + size * 0.5f;
        };
        center_ = {keepIn(p.x, zone.x, zone.w), keepIn(p.y, zone.y, zone.h)};
    }
    // Pointer ids must be 0 or more, since a negative pointer_ means free.
    pointer_ = e.pointerId;
    // Needs center_ set. The press alone can already steer: in the case of a touch at 50 and
    // centre 150, x starts at -100 / 150.
    follow(e.screenPosition);
}

void Joystick::onPointerDrag(const PointerEventData& e) {
    if (e.pointerId == pointer_) follow(e.screenPosition);
}

void Joystick::onPointerUp(const PointerEventData& e) {
    if (e.pointerId == pointer_) release();
}

void Joystick::update() {
    if (pointer_ >= 0) return;  // a finger beats keys and pads
    const InputSystem* input = runtime().findSystem<InputSystem>();
    if (!input) return;
    Vec2 raw;
    bool digital = false;
    if (keys_) {
        const auto& k = *keys_;
        // Opposite keys held together cancel out, and if no direction remains the pad gets its
        // turn.
        raw = {float(input->keyHeld(k[3])) - float(input->keyHeld(k[2])),
               float(input->keyHeld(k[0])) - float(input->keyHeld(k[1]))};
        // Keeps diagonals no faster than straight moves: (1, 1) becomes about (0.71, 0.71).
        raw = raw.normalized();
        digital = raw.sqrLength() > 0;
    }
    if (!digital && pad_) {
        // Pads report y up, as the game reads it.
        raw = input->stick(*pad_);
        if (raw.sqrLength() > 1.0f) raw = raw.normalized();
    }
    knobOffset_ = raw;
    // Keys skip the dead zone because their offset is already full length.
    value_ = digital ? raw : shaped(raw);
}

void Joystick::draw(Painter& painter, const Rect&) {
    // The offset is checked too, so a hidden joystick still appears while keys or a pad move it.
    if (mode == JoystickMode::Floating && !showWhenIdle && pointer_ < 0 && knobOffset_.sqrLength() == 0) return;
    const Color t = drawColor();
    const Vec2 c = mirrorY(ringCenter());
    // 8 percent of the radius, 12 units at 150, but at least 4 so small rings stay visible.
    const float band = std::max(4.0f, ringRadius * 0.08f);
    painter.fillCircle(c, ringRadius, (ringColor * t).withAlpha(ringColor.a * t.a * 0.35f));
    painter.ring(c, ringRadius - band, ringRadius, ringColor * t);
    painter.fillCircle(mirrorY(knobPosition()), knobRadius, knobColor * t);
}

void Joystick::inspect(Inspector& in) const {
    in.field("mode", mode).field("held", isHeld()).field("pointer", pointer_).field("direction", value_);
}

}  // namespace fo
