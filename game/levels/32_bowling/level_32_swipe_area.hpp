// The whole screen under the shared buttons, taking the swipes: the first finger down
// starts one on the live ball, its drag shows the aim, its lift throws. Further fingers
// meanwhile are ignored; a finger whose touch was cancelled throws nothing.
#pragma once

#include <string>

#include "game/kit/gated_input.hpp"

namespace fo::game {

class Level_32;

class Level_32_SwipeArea : public GatedPointer {
public:
    Handle<Level_32> level;

    int finger() const { return finger_; }
    std::string typeName() const override { return "Level_32_SwipeArea"; }

protected:
    void onPress(const PointerEventData& e) override;
    void onDragTo(const PointerEventData& e) override;
    void onRelease(const PointerEventData& e) override;

private:
    int finger_ = -1;
};

}  // namespace fo::game
