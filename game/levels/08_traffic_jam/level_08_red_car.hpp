// Red's car: after a counted traffic crash no other counts for a second; its water lock
// `col` lets it sink only once. Ramming the blue car is red's to handle: both cars are
// pushed apart along every contact point, the joysticks let go of them for a moment, and
// then both stand still where the push left them.
#pragma once

#include "game/levels/08_traffic_jam/level_08_car.hpp"

namespace fo::game {

class Level_08_RedCar : public Level_08_Car {
public:
    static constexpr float kCrashLock = 1.0f;
    static constexpr float kRamImpulse = 35;
    static constexpr float kRamLock = 0.1f;

    int colCar = 0;  // crashes into traffic since the last counted one's lock began
    int col = 0;     // 1 once the car went into the water

    Level_08_RedCar() : Level_08_Car(true) {}

    // The crash lock ends: the next traffic crash counts. The water lock stays.
    void resetColider();

    bool inWater() const override { return col != 0; }
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_08_RedCar"; }

protected:
    void onTrafficCrash() override;
    void onOtherCar(const Collision2D& collision) override;
    bool firstWaterEntry() override;

private:
    void ramOver();
};

}  // namespace fo::game
