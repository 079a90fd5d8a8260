/*
 * Runs the light cycle as two routines that start each other, and shoots a runner who is moving
 * while it watches. StartSignal clears any running cycle and begins the green routine, which
 * blinks out and starts the red one; the red one turns, watches and starts green again, until the
 * match is over. They share isGreen with the frame update: it turns false once the turn is done,
 * and Watch does nothing before that.
 */
#include "game/levels/18_klutz/level_18_robot.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "game/kit/gated_input.hpp"
#include "game/levels/18_klutz/level_18.hpp"
#include "game/match/ui_manager.hpp"

namespace fo::game {

bool Level_18_Robot::matchOver() const {
    const Level_18* g = level.get();
    return !g || g->gameOver();
}

void Level_18_Robot::setLamps(bool green, bool red) {
    setActive(robotLight_Green, green);
    setActive(robotLight_Red, red);
}

void Level_18_Robot::play(const SoundClip* clip) {
    if (Level_18* g = level.get(); g && clip) g->PlayClip(*clip);
}

void Level_18_Robot::setComputerWalks(bool walk) {
    Level_18* g = level.get();
    if (!g || !g->playsComputer()) return;
    if (Level_18_AI* ai = g->aiController.get()) ai->makeMovement = walk;
}

void Level_18_Robot::ResetLights() {
    phase_ = Phase::Idle;
    isGreen = true;
    setActive(robotEyeLight, false);
    setLamps(false, false);
    for (const Handle<GameObject>& beam : {robotLight_1, robotLight_2}) {
        if (GameObject* b = beam.get()) {
            // A beam still growing would write its scale again after the reset, so its tween goes
            // first.
            tween::killTweensOf(*b);
            b->transform().localScale = Vec3{0, 0, 1};
        }
    }
}

void Level_18_Robot::StartSignal(float wait) {
    // One cycle at a time: two would overlap their watches.
    stopAllRoutines();
    ResetLights();
    startRoutine(GreenSignalControl(wait));
}

Routine Level_18_Robot::GreenSignalControl(float delay) {
    if (delay > 0) co_await wait(delay);
    // The first green light of a match is for players who can move.
    while (!inputGateOpen(runtime())) co_await nextFrame();
    Level_18* g = level.get();
    if (!g) co_return;
    play(&g->grrenLightCLip);
    g->SetLoop(g->musicBG, 0.5f);
    setActive(robotEyeLight, false);
    setLamps(true, false);
    isGreen = true;
    phase_ = Phase::Green;
    setComputerWalks(true);
    // With the default times the green part lasts 3.5 + 0.25 + 3 × (0.25 + 0.25) = 5.25 seconds,
    // the sum greenPhaseLength gives; a change to these steps must be made there too.
    co_await wait(greenTime);
    // The warning: dark for a moment, then three blinks.
    phase_ = Phase::Blink;
    setLamps(false, false);
    co_await wait(blinkGap);
    for (int i = 0; i < blinks; ++i) {
        setLamps(true, false);
        play(&g->nlinkLightClip);
        co_await wait(blinkTime);
        setLamps(false, false);
        co_await wait(blinkTime);
    }
    g->SetLoop(g->musicBG, 0);
    // A finished match ends the chain here; StartSignal is what begins a new one.
    if (matchOver()) co_return;
    startRoutine(RedSignalControl());
}

Routine Level_18_Robot::RedSignalControl() {
    Level_18* g = level.get();
    if (!g) co_return;
    phase_ = Phase::Turn;
    play(&g->redLightCLip);
    for (const Handle<GameObject>& beam : {robotLight_1, robotLight_2}) {
        if (GameObject* b = beam.get()) {
            tween::killTweensOf(*b);
            b->transform().localScale = Vec3{0, 0, 1};
            tween::scaleTo(*b, Vec3{1, 1, 1}, turnTime).setEase(Ease::OutQuad);
        }
    }
    setActive(robotEyeLight, true);
    setLamps(false, true);
    // Still for the computer from now: it has the whole turn to come to rest.
    setComputerWalks(false);
    play(&g->turnAroundClip);
    co_await wait(turnTime);
    g->SetLoop(g->laserBG, 0.5f);
    // Judging starts here, a turnTime after the red lamp came on, so runners have the turn to let
    // go.
    isGreen = false;
    phase_ = Phase::Watch;
    co_await wait(watchTime);
    g->SetLoop(g->laserBG, 0);
    if (matchOver()) co_return;
    startRoutine(GreenSignalControl(0));
}

void Level_18_Robot::update() { Watch(); }

void Level_18_Robot::Watch() {
    // matchOver is true without a level, so g can be used below unchecked.
    if (isGreen || matchOver()) return;
    Level_18* g = level.get();
    Level_18_Character* blue = g->blueCharacter.get();
    Level_18_Character* red = g->redCharacter.get();
    // Blue is looked at first: at most one runner is caught a frame.
    Level_18_Character* caught = nullptr;
    // If both move in one frame, blue is shot and red wins; ShootMe marks red as the winner, so
    // red isn't caught on the next frame.
    if (blue && blue->isMoving()) caught = blue;
    else if (red && red->isMoving()) caught = red;
    if (caught && !caught->isWin && !caught->isDead) caught->ShootMe();
}

void Level_18_Robot::inspect(Inspector& out) const {
    // In the order of Phase, whose value is the index.
    static const char* const kNames[] = {"Idle", "Green", "Blink", "Turn", "Watch"};
    out.field("isGreen", isGreen).field("phase", std::string(kNames[static_cast<int>(phase_)]));
}

}  // namespace fo::game
