// The touch controller of a hand: a touch that begins on this hand's own collider slaps
// when this side holds the slap and dodges otherwise. Each hand looks at every new touch
// itself, so both players can touch at once and a hand passing over the other never takes
// its touch. Touches that began elsewhere and slide onto the hand do nothing.
#pragma once

#include "game/kit/press_watcher.hpp"
#include "game/levels/09_slap/level_09_hand_control.hpp"

namespace fo::game {

class Level_09_Player : public Level_09_HandControl {
public:
    void SlapingAnimRed() { if (isRed) SlapingAnim(); }
    void DodgeHandRed() { if (isRed) DodgeHand(); }
    void SlapingAnimBlue() { if (!isRed) SlapingAnim(); }
    void DodgeHandBlue() { if (!isRed) DodgeHand(); }
    void orderWhileSlapRed() { orderWhileSlap(); }
    void orderWhileSlapBlue() { orderWhileSlap(); }
    void resetOrderRed() { resetOrder(); }
    void resetOrderBlue() { resetOrder(); }

    void update() override;
    void onDisable() override { presses_.forget(); }
    std::string typeName() const override { return "Level_09_Player"; }

private:
    PressWatcher presses_;
};

}  // namespace fo::game
