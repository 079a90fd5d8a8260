// Turns the log by a repeating pattern of speeds and durations. The turn is a step every
// frame (a faster screen turns it faster), and the durations run on real time, so a slowed
// game keeps the pattern's rhythm. An empty pattern leaves the log still.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace fo::game {

struct RotationElement {
    float Speed = 0;     // the sign gives the direction
    float Duration = 0;  // seconds
};

class Level_04_LogMotor : public Component {
public:
    std::vector<RotationElement> rotationPattern;
    bool isRotate = false;
    int rotationIndex = 0;

    // Starts the pattern from its first element, in place of a run already going.
    void StartRoutineByManually();
    Routine PlayRotationPattern();
    // Still, unturned, at the pattern's start.
    void ResetMotor();
    float angle() const { return angle_; }

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_04_LogMotor"; }

private:
    RoutineId routine_ = 0;
    float angle_ = 0;
};

}  // namespace fo::game
