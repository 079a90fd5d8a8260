// A side's needle. A finger that comes down on it takes it up (while the match runs and its
// candy is whole and not done), and the needle then eases after the finger, keeping the
// distance it had from it, within its side's reach; lifting the finger puts it down where
// it is. The side's button does the same from the keys or a pad: held, it takes the needle
// up, and the side's directions move it. The tip sits ahead of the grab point, away from
// the needle's owner, so a finger does not hide it.
#pragma once

#include <string>

#include "game/kit/gated_input.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level_34;
class Level_34_Player;

class Level_34_Pin : public GatedPointer {
public:
    static constexpr float kFollow = 10;    // of the way to the target a second
    static constexpr float kKeySpeed = 1.2f;  // units a second the keys move the grab point
    // The finger ids the side's button stands for (no finger has a negative id).
    static constexpr int kRedKeys = -2, kBlueKeys = -3;

    // --- Scene values, set by the builder ---------------------------------------------------
    Handle<Level_34> level;
    Handle<Level_34_Player> myPlayer;
    Handle<GameObject> myNeedlePoint;  // the tip
    uint32_t myLayer = 0;              // the layer of the grab collider, as a mask
    bool isRed = true;
    Vec2 minPos, maxPos;               // the needle stays within these

    // --- State ------------------------------------------------------------------------------
    Vec3 offset;  // needle minus grab point, taken when it is taken up
    bool isBeingDragged = false;
    int touchId = -1;

    // Taken up by `finger`, down at the screen point `at`.
    void StartDragging(int finger, Vec2 at);
    // Put down; nothing of the finger follows.
    void StopDragging();
    // Whether a finger or the keys may take it up now.
    bool canBeTaken() const;

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_34_Pin"; }

protected:
    void onPress(const PointerEventData& e) override;
    void onDragTo(const PointerEventData& e) override;
    void onRelease(const PointerEventData& e) override;

private:
    int keysFinger() const { return isRed ? kRedKeys : kBlueKeys; }
    // The needle is not this side's to move now (the match is over, or the computer plays
    // it).
    bool outOfPlay() const;
    void readKeys();
    void follow();

    SideKeys keys_;
    Vec2 grabPoint_;  // the finger's (or the keys') point in the world
};

}  // namespace fo::game
