// The on-screen stick for the steering games. Its rect is the zone that takes the finger;
// in Fixed mode the ring sits in the zone's centre, in Floating mode it appears where the
// finger went down. The knob follows the finger up to the ring's radius.
//
// Readings are in screen terms whatever the joystick's rotation: Horizontal() is +1 with
// the finger to the right of the ring's centre as seen on the screen, Vertical() is +1
// towards the top of the screen. A joystick in the blue player's half, rotated 180 so it
// looks right to them, therefore reads -1 when that player pushes "up" from their side;
// each game flips the reading for the top player explicitly, as it does for everything
// else on that side.
//
// Each joystick belongs to one finger at a time: a second finger on a held joystick does
// nothing, so two players can steer two joysticks at once. Bound keys or a game pad drive
// it when no finger does.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/ui/graphic.hpp"

namespace fo {

enum class JoystickMode { Fixed, Floating };

class Joystick : public Graphic {
public:
    JoystickMode mode = JoystickMode::Floating;
    float ringRadius = 150;  // local units
    float knobRadius = 60;
    // Below this fraction of full travel the joystick reads 0; above it the reading is
    // rescaled so it still runs smoothly from 0 to 1.
    float deadZone = 0.15f;
    Color ringColor = Colors::white.withAlpha(0.35f);
    Color knobColor = Colors::white.withAlpha(0.8f);
    // Floating joysticks show their ring at the zone's centre while nobody holds them.
    bool showWhenIdle = true;

    float Horizontal() const { return value_.x; }
    float Vertical() const { return value_.y; }
    Vec2 Direction() const { return value_; }
    bool isHeld() const { return pointer_ >= 0; }
    int pointerId() const { return pointer_; }

    // Key names as the input system reports them ("w", "up", ...). Throws
    // std::invalid_argument if a name is empty.
    void bindKeys(std::string up, std::string down, std::string left, std::string right);
    void unbindKeys() { keys_.reset(); }
    // Throws std::invalid_argument for a negative pad index.
    void bindStick(int padIndex);
    void unbindStick() { pad_.reset(); }

    // Where the ring and knob are drawn, local units.
    Vec2 ringCenter() const;
    Vec2 knobPosition() const;

    bool handlesPointerEvents() const override { return true; }
    void onPointerDown(const PointerEventData& e) override;
    void onPointerDrag(const PointerEventData& e) override;
    void onPointerUp(const PointerEventData& e) override;
    void update() override;
    void onDisable() override { release(); }

    void draw(Painter& painter, const Rect& rect) override;
    void inspect(Inspector& in) const override;
    std::string typeName() const override { return "Joystick"; }

private:
    void follow(Vec2 screen);
    void release();
    // Applies the dead zone to a raw offset of length <= 1.
    Vec2 shaped(Vec2 raw) const;

    int pointer_ = -1;
    Vec2 center_;       // local units, while held
    Vec2 knobOffset_;   // screen-terms offset (x right, y up) of the knob, length <= 1
    Vec2 value_;
    std::optional<std::array<std::string, 4>> keys_;  // up, down, left, right
    std::optional<int> pad_;
};

}  // namespace fo
