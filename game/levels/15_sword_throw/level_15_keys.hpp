// Both sides' keys and pads: a drag-and-release throw. Left and right turn the side's aim
// (the way the tip leans on the screen, for red at the bottom and blue at the top alike);
// holding the button grabs the side's waiting sword and draws it back toward its edge,
// tilted along the aim; letting go throws it the aim's way, through the same throw a
// finger's release makes. A marker shows the aim once the side has used its keys. A
// finger already on the sword beats the keys, and the computer's side takes none.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level_15;
class Sword;

class Level_15_Keys : public Component {
public:
    static constexpr float kTurnSpeed = 70.0f;  // degrees of aim a second while a key is held
    static constexpr float kMaxAim = 55.0f;     // either side of straight at the other side
    static constexpr float kDrawSpeed = 4.0f;   // units a second the held sword draws back
    static constexpr float kDrawReach = 1.5f;   // how far it draws back at most

    Handle<Level_15> level;
    // The aim markers, red's and blue's.
    Handle<GameObject> redAim, blueAim;

    // The side's aim, in degrees from straight at the other side: above 0 leans left on
    // the screen.
    float aim(bool red) const { return side(red).aim; }
    // The way a throw from the keys goes now (unit length).
    Vec2 aimDirection(bool red) const;

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_15_Keys"; }

private:
    struct Side {
        SideKeys keys;
        float aim = 0;
        bool aiming = false;  // the keys were used: the marker shows
        Handle<Sword> holding;
        float drawn = 0;
    };
    const Side& side(bool red) const { return red ? red_ : blue_; }
    void play(Side& s, bool red);
    void showAim(Side& s, bool red, const Sword* sword);
    void letGo(Side& s);

    Side red_{SideKeys(true)}, blue_{SideKeys(false)};
    uint64_t generation_ = UINT64_MAX;
};

}  // namespace fo::game
