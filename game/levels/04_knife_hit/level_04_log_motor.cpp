/*
 * A timed routine moves rotationIndex through the pattern, while update() turns the log each frame
 * by the element that index names.
 */
#include "game/levels/04_knife_hit/level_04_log_motor.hpp"

#include "engine/core/game_object.hpp"
#include "game/levels/04_knife_hit/knife_rules.hpp"

namespace fo::game {

void Level_04_LogMotor::StartRoutineByManually() {
    // Two runs at once would both advance rotationIndex and cut elements short.
    if (routine_) stopRoutine(routine_);
    rotationIndex = 0;
    routine_ = startRoutine(PlayRotationPattern());
}

Routine Level_04_LogMotor::PlayRotationPattern() {
    while (!rotationPattern.empty()) {
        co_await nextFrame();
        if (rotationIndex < 0 || rotationIndex >= int(rotationPattern.size())) rotationIndex = 0;
        // Stays true through a pause too, which is just an element of speed 0.
        isRotate = true;
        co_await waitRealtime(rotationPattern[size_t(rotationIndex)].Duration);
        rotationIndex = (rotationIndex + 1) % int(rotationPattern.size());
    }
    isRotate = false;
}

void Level_04_LogMotor::ResetMotor() {
    if (routine_) stopRoutine(routine_);
    // 0 means no run, so the next start has nothing to stop.
    routine_ = 0;
    isRotate = false;
    rotationIndex = 0;
    angle_ = 0;
    transform().setLocalRotationZ(0);
}

void Level_04_LogMotor::update() {
    if (!isRotate || rotationPattern.empty()) return;
    if (rotationIndex < 0 || rotationIndex >= int(rotationPattern.size())) return;
    angle_ += rotationPattern[size_t(rotationIndex)].Speed * knife::kTurnPerFrame;
    // Kept in one turn, so a long match never loses precision.
    if (angle_ >= 360) angle_ -= 360;
    // Negative speeds pass below zero: from 0, a step of -1.5 gives 358.5.
    if (angle_ < 0) angle_ += 360;
    transform().setLocalRotationZ(angle_);
}

void Level_04_LogMotor::inspect(Inspector& out) const {
    out.field("isRotate", isRotate).field("rotationIndex", rotationIndex).field("angle", angle_);
}

}  // namespace fo::game
