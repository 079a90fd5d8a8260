/*
 * Rolls one side's die and shows it as a tumbling cube. RollDice checks that the side may roll,
 * settles the value up front and starts Tumble, which only animates towards it. After landing, the
 * value goes to the side by a delayed call, and the side takes the turn from there. ResetDice
 * cancels whatever of this is still under way.
 */
#include "game/levels/26_ludo/level_26_dice.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tweens.hpp"
#include "game/match/ui_manager.hpp"
#include "game/levels/26_ludo/level_26.hpp"
#include "game/levels/26_ludo/level_26_dice_cube.hpp"
#include "game/levels/26_ludo/level_26_player.hpp"
#include "game/levels/26_ludo/ludo_rules.hpp"

namespace fo::game {

namespace {
constexpr float kHopHeight = 0.12f;  // how high the cube lifts at the middle of each turn
constexpr float kLandPop = 1.15f;
constexpr float kLandPopSeconds = 0.18f;

Quat fromEuler(Vec3 e) { return Quat::euler(e.x, e.y, e.z); }
}  // namespace

void Level_26_Dice::awake() {
    // The round the cube tumbles through: quarter turns about the view, then over the top
    // and back.
    diceRotations = {fromEuler({0, 0, 0}),  fromEuler({0, 0, 90}), fromEuler({0, 0, 180}),
                     fromEuler({0, 0, 270}), fromEuler({90, 0, 0}), fromEuler({270, 0, 0})};
}

Quat Level_26_Dice::restingFor(int face) const {
    // Faces count from 1 and the array from 0, so face 6 reads entry 5. Values out of range are
    // pulled in: 0 shows the one and 9 the six.
    return fromEuler(rotsValWise[size_t(std::clamp(face, 1, 6) - 1)]);
}

void Level_26_Dice::setOrientation(Quat q, float hop) {
    if (Level_26_DiceCube* c = cube.get()) {
        c->orientation = q;
        c->hop = hop;
    }
}

void Level_26_Dice::RollDice() {
    Level_26_Player* side = myPlayer.get();
    Level_26* level = side ? side->level.get() : nullptr;
    if (!level || !level->InputAllowed() || isRolling) return;
    // The permit, the turn and the match state must all agree. This also covers the gap between
    // landing and the next turn, when isRolling is already false.
    if (!side->awaitingRoll || level->mover() != side || level->currentState == GameState::GameOver) {
        log().debug(std::string("Level_26_Dice: ") + (side->isRed ? "red" : "blue") + " has no roll now");
        return;
    }
    // Used up at once, so a second tap cannot roll again until ChangeBoard arms the side.
    side->awaitingRoll = false;
    level->PlayClip(side->isRed ? level->diceRollRedClip : level->diceRollBlueClip);
    isRolling = true;
    int rolled = random().range(1, 7);
    // The random number is drawn even when the six replaces it, so a first roll advances the
    // generator like any other.
    if (isFirstTime) {
        isFirstTime = false;
        rolled = ludo::kSix;
    }
    for (const auto& o : side->onDice) setActive(o, false);
    setActive(body, true);
    startRoutine(Tumble(rolled));
}

Routine Level_26_Dice::Tumble(int rolled) {
    const float stepSeconds = rollTime / kTumbleSteps;
    lastRan = ran;
    // Starting from the cube's present orientation avoids a jump on the first frame.
    Quat from = cube.get() ? cube.get()->orientation : Quat{};
    const float started = time().time;
    int step = 0;
    // The position in the round carries over between rolls. From -1 a roll starts at 0 and, after
    // eight steps, ends at 1, so the next one starts at 2.
    ran = mathf::mod(ran + 1, 6);
    while (step < kTumbleSteps) {
        co_await nextFrame();
        // Progress follows the clock, not the frame count, so a slow frame may finish several
        // steps at once and the roll still takes rollTime.
        const float elapsed = time().time - started;
        // Steps the frame passed over end exactly on their orientation.
        while (step < kTumbleSteps && elapsed >= stepSeconds * float(step + 1)) {
            from = diceRotations[size_t(ran)];
            ++step;
            if (step < kTumbleSteps) ran = mathf::mod(ran + 1, 6);
        }
        if (step >= kTumbleSteps) break;
        // With a rollTime of 1 a step lasts 0.125 s. At 0.3 s two steps are done and k is 0.05 /
        // 0.125 = 0.4, which lifts the cube by about 0.114.
        const float k = stepSeconds > 0 ? (elapsed - stepSeconds * float(step)) / stepSeconds : 1.0f;
        setOrientation(Quat::slerp(from, diceRotations[size_t(ran)], std::clamp(k, 0.0f, 1.0f)),
                       kHopHeight * std::sin(kPi * std::clamp(k, 0.0f, 1.0f)));
    }
    // Lands on the face of the value, with a little bounce.
    setOrientation(restingFor(rolled), 0);
    value = rolled;
    isRolling = false;
    if (GameObject* b = body.get()) {
        b->transform().localScale = {kLandPop, kLandPop, 1};
        tween::scaleTo(*b, 1.0f, kLandPopSeconds).setEase(Ease::OutBack);
    }
    Level_26_Player* side = myPlayer.get();
    Level_26* level = side ? side->level.get() : nullptr;
    if (level && rolled == ludo::kSix) level->PlayClip(level->sixClip);
    // A handle is captured because the side may be gone when the delay ends; the call then does
    // nothing.
    Handle<Level_26_Player> who(side);
    invoke("GetNumberFromDice", kReportDelay, [who, rolled] {
        if (Level_26_Player* p = who.get()) p->GetNumberFromDice(rolled);
    });
}

void Level_26_Dice::ResetDice() {
    // Routines and delayed calls go first: a running Tumble would turn the cube again after the
    // reset, and a pending report would hand an old value to the new match.
    stopAllRoutines();
    cancelInvoke();
    isRolling = false;
    isFirstTime = true;
    lastRan = ran = -1;
    value = 0;
    setOrientation(restingFor(ludo::kSix), 0);
    setActive(body, false);
    if (GameObject* b = body.get()) {
        // The landing bounce must be stopped before the scale is set, or it would go on changing
        // it.
        tween::killTweensOf(*b);
        b->transform().localScale = {1, 1, 1};
    }
}

void Level_26_Dice::inspect(Inspector& out) const {
    const Level_26_DiceCube* c = cube.get();
    out.field("isRolling", isRolling)
        .field("isFirstTime", isFirstTime)
        .field("ran", ran)
        .field("lastRan", lastRan)
        .field("value", value)
        .field("faceShown", c ? Level_26_DiceCube::FaceTowardsViewer(c->orientation) : 0);
}

void Level_26_DiceButton::onPress(const PointerEventData&) {
    Level_26_Dice* d = dice.get();
    if (receivesTaps && d) d->RollDice();
}

}  // namespace fo::game
