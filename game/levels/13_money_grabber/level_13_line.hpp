// An elastic line from a hand holding a piece of money to a dot where the pull goes: a
// finger, a side's key hand, or the computer's dot drifting to the blue slot. Every physics
// step the dot goes to its target and the line gives its money a pull as long as itself
// (none while a finger's line is shorter than the dead zone). The line shows the colour of
// the safe it pulls towards, judged from how its dot last moved. A finger's line lets go when
// the finger lifts, is cancelled, or its id begins a new touch; the computer's never does.
// A line that lets go is gone.
#pragma once

#include <cstdint>
#include <string>

#include "engine/effects/line_renderer.hpp"
#include "engine/input/input_system.hpp"
#include "game/levels/13_money_grabber/money_rules.hpp"

namespace fo::game {

class Level_13;
class Level_13_Money;
class Level_13_KeyHand;

class Level_13_Line : public Component {
public:
    // --- Set by the builder ---------------------------------------------------------------
    Handle<GameObject> _hand, _dot;
    Handle<LineRenderer> lineRenderer;
    // Each side's look: hand and dot pictures (children of the hand and of the dot) and the
    // line's colour.
    Handle<GameObject> redHand, blueHand, redDot, blueDot;
    Color redLine, blueLine;
    float _error = money::kDeadZone;

    // --- Play -----------------------------------------------------------------------------
    Vec2 _velocity;
    Handle<Level_13_Money> _TargetMoney;
    Handle<Level_13> level;
    bool _active = false;
    Vec2 _worldPos, direction;
    // Added to both ends of the drawn line; only its depth is set, which a flat line ignores.
    Vec3 lineOffset;
    bool isAILine = false;
    bool curIsRed = true;
    Vec3 previousPosition;
    int touchID = -1;
    // The side's key hand that holds this line, if keys made it.
    Handle<Level_13_KeyHand> keyHand;

    // Holds `target` for `controller`: pulled by the computer, by the touch `touch` (when
    // given), or by `hand` (when given). The line starts red-looking.
    void Init(Level_13_Money& target, Level_13& controller, bool isAILine, const PointerState* touch,
              Level_13_KeyHand* hand = nullptr);
    // The line's own touch, still down and still the same touch.
    bool TryGetTouch(int id, const PointerState*& touch) const;
    // A finger's screen point as the dot's target.
    void HandleInput(Vec2 screenPoint);
    // The computer's dot: a step of the way to the blue slot.
    void HandleAIInput();
    void HandleRotationAndVelocity();
    void SetColor(bool isRed);
    void EndDragging();

    void update() override;
    void fixedUpdate() override;
    // A hand still on its money goes with the line.
    void onDestroy() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_13_Line"; }

private:
    // Reads the line's finger or key hand; false (and the line lets go) when it is gone.
    bool follow();
    void applyColorRule();

    float pressTime_ = 0;
    uint64_t madeOnFrame_ = 0;
};

}  // namespace fo::game
