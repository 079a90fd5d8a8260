// One hand at the table, and the one place its state lives: where it rests and where it
// reaches to, the point it feels for food with, its spatula, its looks (open hand, fist
// with the food it took, slap burst, stun stars), its touch area and its side's score
// texts. Whoever drives it (a person's controller or the computer) only calls
// PickFoodItem; the reach, the table test, the grab or the slap and the stun are all here.
//
// The hand is busy from the moment it sets off until it is back and able to reach again
// (after a grab, or after its stun); a busy hand refuses to reach, and its touch area is
// switched off so no finger lands on it meanwhile.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"

namespace fo::game {

class Level19;
class Level19_Food;

class FoodHand : public Component {
public:
    bool isRed = true;
    Handle<Level19> _script;
    // Position objects set by the scene (only y of the two heights is used).
    Handle<GameObject> origPos, handPickPos, rayPos;
    uint32_t layers = 0;  // the food colliders' layers
    Handle<GameObject> Spatula, SpatulaPos, SpatulaOrigPos;
    // Looks.
    Handle<GameObject> openHand, fist, slapEffect, stars;
    // In the fist: one drawing per food, shown for the food taken.
    std::vector<std::pair<int, Handle<GameObject>>> heldFoods;
    Handle<BoxCollider2D> touchArea;
    // The side's score text and its points popup.
    Handle<TextRenderer> score, popup;
    // The computer's score pops on every change; a person's does not.
    bool zoomsScore = false;
    // Degrees a second the stars turn (their sign is the side's).
    float starsSpin = 90;

    // What has happened to this hand this match.
    int grabs = 0, slaps = 0;

    // Sends the hand to the table; false (and nothing moves) while it is busy.
    bool PickFoodItem();
    bool busy() const { return busy_; }

    // The steps of a reach, public for the controllers' names and the tests.
    void CheckFoodOnTable();
    void CheckScore(int id);
    void setOfScore();
    void resetStars();
    void RestartFoodShuffling();

    // At rest, open, nothing running, nothing shown: the start of a match.
    void resetToRest();
    // Writes the side's points into the score text.
    void showPoints(int points);

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "FoodHand"; }

private:
    Level19* game() const { return _script.get(); }
    Level19_Food* foodUnderHand();
    void setBusy(bool on);
    // Kills every tween of the hand and its pieces, so two motions never fight.
    void stopMotion();
    void grabbed(Level19_Food& food);
    void slapped();
    void goHome(std::function<void()> arrived);
    void showHeld(int id);
    bool busy_ = false;
};

}  // namespace fo::game
