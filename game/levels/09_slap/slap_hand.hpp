// One hand of the slap duel, and the one place its state lives: where it stands and where
// it may go (the scene's position objects), its collider and the shape that collider has,
// its drawing order, its turn marker and star effect, and the move and scale animations now
// running on it. Whoever drives the hand (a touch controller or the computer) starts an
// action through begin(), which first kills the move and scale still running, so two moves
// never fight over one hand.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "engine/tween/tweens.hpp"

namespace fo::game {

enum class HandAction { None, Advance, Slap, Dodge };
enum class HandShape { Rest, Action, Computer };

class SlapHand : public Component {
public:
    bool isRed = true;
    // Position objects set by the scene.
    Handle<GameObject> origHandPos;         // rest: after a miss and after a dodge
    Handle<GameObject> playerHandLevelPos;  // ready: while this side holds the slap
    Handle<GameObject> SlapPos;             // where a slap lands, over the other hand
    Handle<GameObject> handDodgePos;        // where a dodge pulls the hand to
    Handle<GameObject> rayPos;              // under the palm: the point a slap tests
    Handle<GameObject> sprite;              // the drawing, whose order rises during a slap
    Handle<GameObject> slapStars;
    Handle<GameObject> arrow;               // this side's turn marker
    uint32_t layers = 0;                    // the layers that count as the other hand
    Handle<BoxCollider2D> collider;
    Handle<SlapHand> opponent;
    // Set once the computer drives this hand: its collider keeps the computer's shape.
    bool drivenByComputer = false;

    // --- Actions ------------------------------------------------------------------------
    // Starts `next`: kills the running move and scale; returns the action it cut short.
    HandAction begin(HandAction next);
    // `done` has ended (a later action may already have replaced it).
    void finish(HandAction done);
    HandAction action() const { return action_; }

    // Moves to a position object's place (x and y) with an ease (none: the default one).
    void moveTo(const Handle<GameObject>& where, float seconds, std::optional<Ease> ease,
                std::function<void()> onArrive = {}, float delay = 0);
    void scaleTo(float uniform, float seconds, std::optional<Ease> ease);
    // A landed slap: squash there and back, then after the return delay go back to `where`,
    // growing back to the rest scale, both over `seconds`.
    void squashThenReturn(const Handle<GameObject>& where, float seconds, std::optional<Ease> scaleEase,
                          std::function<void()> onArrive);

    void setShape(HandShape shape);
    HandShape shape() const { return shape_; }
    void setOrder(int order);
    int order() const { return order_; }

    // --- Tests --------------------------------------------------------------------------
    // Whether this hand's own collider covers a world point (a touch on this hand).
    bool covers(Vec2 world);
    // The slap test: does the other hand's layer cover the point under the palm?
    bool opponentUnderRay();
    Vec2 rayPoint() const;
    // Rebuilds the collider after a scale change (the physics shape is built at one scale).
    void syncShape();

    // --- Looks --------------------------------------------------------------------------
    void showStars(bool on);
    void showArrow();
    void fadeArrow(float alpha, float seconds);
    // Hidden at once, its alpha back to 1 over a tenth of a second for the next showing.
    void hideArrow();
    float arrowAlpha() const { return arrowAlpha_; }

    // Back to the start of a match: at rest, rest scale and shape, nothing running.
    void resetToStart();

    void lateUpdate() override { syncShape(); }
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "SlapHand"; }

private:
    void applyArrowAlpha();
    HandAction action_ = HandAction::None;
    HandShape shape_ = HandShape::Rest;
    int order_ = 2;
    float arrowAlpha_ = 1;
    Vec3 builtScale_{0, 0, 0};
    TweenHandle move_, scale_, arrowFade_;
};

const char* handActionName(HandAction a);

}  // namespace fo::game
