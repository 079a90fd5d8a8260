// A swipe zone: one round the ball, one over the keeper's area. A finger that comes down on
// the zone starts a swipe; when it lifts more than a quarter of a unit away, the swipe acts:
// on the ball during a side's kick it aims at the aim point nearest the release, otherwise
// it sends the keeper to the dive position nearest it (the ball's zone too: while the
// computer kicks, red keeps by swiping anywhere on the pitch's pieces).
//
// A swipe that cannot finish ends without acting: its finger cancelled (an advertisement
// came up), gone from the screen without a lift, or the input gate closed under it.
#pragma once

#include <string>

#include "game/kit/gated_input.hpp"

namespace fo::game {

class Level_12;
class Level_12_Swipe;

class Level_12_Trigger : public GatedPointer {
public:
    static constexpr float kMinSwipe = 0.25f;

    Handle<Level_12> level;
    Handle<Level_12_Swipe> _Swipe;
    bool isFootBall = false;
    Vec2 startPos, endPos;
    bool isSwiping = false;
    int touchId = -1;

    // What a finished swipe from `from` to `to` does.
    void Swiped(Vec2 from, Vec2 to);
    // Drops the swipe under way, doing nothing.
    void EndSwipe();

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_12_Trigger"; }

protected:
    void onPress(const PointerEventData& e) override;
    void onRelease(const PointerEventData& e) override;
};

}  // namespace fo::game
