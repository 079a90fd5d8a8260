/*
 * Plays the computer's side, one sword at a time. While spawnAI is false, update asks the level
 * for a sword; the level makes it, registers it through TakeSword and, once it is in place, calls
 * MakeMove to schedule the throw. A sword ends at the far line, in a clash or through the target,
 * and each of these goes through endSword, which clears spawnAI at once or after a pause. Delayed
 * steps remember generation_ and do nothing once it has moved on.
 */
#include "game/levels/15_sword_throw/level_15_ai.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/15_sword_throw/level_15.hpp"

namespace fo::game {

using namespace sword;

sword::DelayRange Level_15_AI::delayFor(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return kEasyDelay;
        case Difficulty::Medium: return kMediumDelay;
        case Difficulty::Hard: return kHardDelay;
    }
    // Reached only by a value outside the three named ones, which then plays as Easy.
    return kEasyDelay;
}

void Level_15_AI::update() {
    Level_15* l = _script.get();
    if (spawnAI || !l || l->over() || l->isWinnerDecided) return;
    // Set before the request and held until the sword has ended, so later updates do not ask for a
    // second one.
    spawnAI = true;
    l->SpawnAi();
}

uint64_t Level_15_AI::TakeSword(GameObject& sword) {
    ++generation_;
    AiSword = sword.handle();
    rb = Handle<Rigidbody2D>(sword.getComponent<Rigidbody2D>());
    return generation_;
}

void Level_15_AI::MakeMove(float wait) {
    const uint64_t g = generation_;
    schedule("_MakeMove", wait + kAiStepAfter, [this, g] {
        if (holds(g)) _MakeMove();
    });
}

void Level_15_AI::_MakeMove() {
    switch (currentDifficulty) {
        case Difficulty::Easy: MakeRandomMove(); break;
        case Difficulty::Medium: MakeMediumMove(); break;
        case Difficulty::Hard: MakeHardMove(); break;
    }
}

void Level_15_AI::throwSwords(float delay) {
    Level_15* l = _script.get();
    GameObject* s = AiSword.get();
    if (!l || !s || !l->aI_Ready || l->over() || l->isWinnerDecided) return;
    const uint64_t g = generation_;
    SoundManager* sounds = SoundManager::Instance(runtime());
    if (sounds && sounds->CanPlaySound() && !swordSound.empty()) {
        // The sound runs on its own timer, apart from the flight's delay, so it checks that the
        // sword is still the one held.
        invoke("swordSound", kAiSoundAfter, [this, g] {
            if (!holds(g)) return;
            if (SoundManager* m = SoundManager::Instance(runtime())) m->PlayClip({swordSound.name, 1, swordSound.pitch}, false);
        });
    }
    const GameObject* lo = minX_AiPos.get();
    const GameObject* hi = maxX_AiPos.get();
    const GameObject* line = minY_AiPos.get();
    // Picks a random lane between the two markers; without them the sword flies to x = 0, and
    // without the line marker to y = -20.
    const float x = lo && hi ? random().range(lo->transform().position().x, hi->transform().position().x) : 0.0f;
    const float y = line ? line->transform().position().y : -20.0f;
    ++throws;
    l->AiTweenMove = tween::moveXY(*s, {x, y}, kAiFlight).setEase(Ease::Linear).setDelay(delay).onComplete([this, g] {
        flightEnded(g);
    });
    // Lanes further out than kAiTiltBeyond on either side tilt the sword; those between keep it
    // straight. It shares the flight's delay, so both start together.
    if (x > kAiTiltBeyond || x < -kAiTiltBeyond)
        l->AiRotTween = tween::rotateZ(*s, x > kAiTiltBeyond ? kAiTiltRight : kAiTiltLeft, kAiTurn).setDelay(delay);
}

void Level_15_AI::flightEnded(uint64_t g) {
    if (!holds(g)) return;
    // At the far line, past red's edge: gone, and the next one comes.
    GameObject* s = AiSword.get();
    // endSword clears AiSword, so the object is fetched before this call and destroyed after it.
    endSword(0);
    if (s) scene().destroy(*s);
}

void Level_15_AI::SwordBroken(GameObject& sword) {
    if (!isCurrent(sword)) return;
    endSword(kNextAfterClash);
}

void Level_15_AI::SwordPassed(GameObject& sword) {
    // A sword that is no longer current is still destroyed, but it must not end the one that has
    // taken its place.
    if (isCurrent(sword)) endSword(kAiNextAfterPassing);
    scene().destroy(sword);
}

void Level_15_AI::endSword(float nextAfter) {
    // Whatever was pending for this sword is now for none.
    ++generation_;
    stopActivity();
    cancelInvoke("swordSound");
    if (GameObject* s = AiSword.get()) tween::killTweensOf(*s);
    AiSword = {};
    rb = {};
    if (nextAfter <= 0) {
        spawnAI = false;
        return;
    }
    // Until this pause is over, spawnAI stays true and update brings nothing.
    invoke("spawnAI", nextAfter, [this] { spawnAI = false; });
}

void Level_15_AI::ResetComputer() {
    ++generation_;
    stopActivity();
    // Cancels every timer by giving no name. A leftover spawnAI timer would otherwise clear the
    // flag while the new match's sword is in play and let a second one in.
    cancelInvoke();
    AiSword = {};
    rb = {};
    spawnAI = false;
    throws = 0;
}

void Level_15_AI::inspect(Inspector& out) const {
    ComputerPlayer::inspect(out);
    out.field("spawnAI", spawnAI).field("throws", throws).field("swordGeneration", generation_);
}

}  // namespace fo::game
