// The whole view as one touch area: a touch that begins anywhere drags the ball in play,
// wherever the ball is. The pad only passes the touches on; which finger drags and what a
// lift does is the ball's to decide.
#pragma once

#include <string>

#include "game/kit/gated_input.hpp"

namespace fo::game {

class Level_07;
class Level_07_Ball;

class Level_07_TouchPad : public GatedPointer {
public:
    Handle<Level_07> level;

    std::string typeName() const override { return "Level_07_TouchPad"; }

protected:
    void onPress(const PointerEventData& e) override;
    void onDragTo(const PointerEventData& e) override;
    void onRelease(const PointerEventData& e) override;

private:
    Level_07_Ball* ball() const;
};

}  // namespace fo::game
