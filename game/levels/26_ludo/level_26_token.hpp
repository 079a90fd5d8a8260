// A Ludo token. It waits at home until a six lets it enter its side's path, then moves
// square by square in small jumps; a token of the other side landing on it outside a safe
// square sends it home. It can be tapped only while its roll offers it (its ring shows and
// its collider is on).
#pragma once

#include <string>

#include "engine/core/routine.hpp"
#include "game/kit/gated_input.hpp"

namespace fo::game {

class Level_26_Player;
class Level_26_WayPoint;

class Level_26_Token : public GatedPointer {
public:
    static constexpr float kEnterSeconds = 0.35f;
    static constexpr float kJumpSeconds = 0.35f;
    static constexpr float kJumpHeight = 0.25f;
    // A step waits out its jump with a hair to spare, so the next starts from the square.
    static constexpr float kStepSeconds = 0.355f;
    static constexpr float kHomeSeconds = 0.25f;
    // How much larger a token is drawn at the top of a jump: it hops towards the viewer.
    static constexpr float kJumpSwell = 0.3f;

    bool isLocked = true;  // at home
    Handle<GameObject> availableToUnlockObj;
    int stepNum = -1;  // index of its square on its side's path; -1 at home
    Handle<Level_26_Player> player;
    Vec3 startPos;
    Handle<GameObject> startParent;  // its place at home
    // Drawing orders: above the board, and above every other token while it moves.
    int restingOrder = 20, movingOrder = 40;

    // The computer's choice.
    void MoveToken();
    // Captured: back home, ready to enter again on a six.
    void OnDeath();

    // --- Used by its side and its squares ---------------------------------------------
    // Shows or hides the ring and switches the tap collider with it.
    void Offer(bool offered);
    bool offered() const;
    // Enters square 0 of the side's path; the side's NextMove follows the move.
    void Enter();
    // Walks `steps` squares, then captures, reaches the goal or hands on the turn.
    void StartMove(int steps);
    bool moving() const { return moving_; }
    // A square placing the token in its layout.
    void PlaceAt(Vec3 localPosition, Vec3 localScale);
    // A new match: at home at once, with nothing of the last match still running.
    void ResetHome();

    void awake() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_26_Token"; }

protected:
    // A person taps an offered token (the gate has let the tap through).
    void onPress(const PointerEventData& e) override;

private:
    Routine Move(int steps);
    void Jump(Level_26_WayPoint& to);
    void setOrder(int order);
    void setCollider(bool on);
    float jumpT_ = 0;
    bool moving_ = false;
};

}  // namespace fo::game
