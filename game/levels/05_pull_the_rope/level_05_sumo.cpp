/*
 * Shows how a puller reacts: dust on a shove, a pose switched on each strike, confetti for a won
 * bout. onReadied clears the confetti and restores the reaching pose.
 */
#include "game/levels/05_pull_the_rope/level_05_sumo.hpp"

namespace fo::game {

void Level_05_Sumo::onShove() {
    if (ParticleSystem* dust = hitParticles.get()) dust->play();
}

void Level_05_Sumo::setPose(float armsY, float bodyY) {
    for (const auto& arm : {armLeft, armRight})
        if (GameObject* a = arm.get()) a->transform().localPosition.y = armsY;
    if (GameObject* b = body.get()) b->transform().localPosition.y = bodyY;
}

void Level_05_Sumo::strikePose() {
    GameObject* left = armLeft.get();
    if (!left) return;
    // The left arm's height tells the current pose: near 0.25 it switches to arms 0, body 0;
    // otherwise to arms 0.25, body 0.1.
    if (mathf::approximately(left->transform().localPosition.y, kArmsReachY, kPoseTolerance)) {
        setPose(kArmsInY, kBodyUprightY);
    } else {
        setPose(kArmsReachY, kBodyLeanY);
    }
}

void Level_05_Sumo::onBoutWon() {
    if (ParticleSystem* confetti = winParticles.get()) {
        // The scene builds this object inactive, so it is activated before playing.
        confetti->gameObject().setActive(true);
        confetti->play();
    }
}

void Level_05_Sumo::onReadied() {
    setPose(kArmsReachY, kBodyUprightY);
    if (ParticleSystem* confetti = winParticles.get()) {
        confetti->stop(true);
        confetti->gameObject().setActive(false);
    }
}

}  // namespace fo::game
