// Blue's car when a player drives it: a counted traffic crash locks out the next for only a
// tenth of a second and stops its exhaust; meeting the red car lets go of the joysticks for
// a moment (red's car does the pushing). Against the computer this component is taken off
// the car, which Level_08_Ai_new drives instead.
#pragma once

#include "game/levels/08_traffic_jam/level_08_car.hpp"

namespace fo::game {

class Level_08_BlueCar : public Level_08_Car {
public:
    static constexpr float kCrashLock = 0.1f;
    static constexpr float kMeetLock = 0.15f;

    int colBlue = 0;  // crashes into traffic since the last counted one's lock began

    Level_08_BlueCar() : Level_08_Car(false) {}

    void resetCol();

    bool inWater() const override { return sunk_; }
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_08_BlueCar"; }

protected:
    void onTrafficCrash() override;
    void onOtherCar(const Collision2D& collision) override;
    bool firstWaterEntry() override;

private:
    bool sunk_ = false;
};

}  // namespace fo::game
