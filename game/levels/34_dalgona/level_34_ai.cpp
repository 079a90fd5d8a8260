/*
 * Drives the blue needle round the candy's outline when the computer plays. MakeMove puts the
 * follower on the right path and schedules _MakeMove, which checks the match again and picks a
 * speed, and Follow sets the needle going. From then on update stops and restarts it with the
 * input gate. The flags makeMove and heldByGate_ tell update whether a standing needle is its own
 * to restart.
 */
#include "game/levels/34_dalgona/level_34_ai.hpp"

#include "engine/core/log.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/kit/gated_input.hpp"
#include "game/levels/34_dalgona/level_34.hpp"
#include "game/match/game_manager.hpp"

namespace fo::game {

// The names must match exactly, "umberella" included. Any other name, "square" among them, gets
// the square's path.
const Path& Level_34_AI::PathFor(const std::string& name) const {
    if (name == "star") return path_Star;
    if (name == "circle") return path_Circle;
    if (name == "pumpkin") return path_Pumpkin;
    if (name == "squid") return path_Squid;
    if (name == "umberella") return path_Umberella;
    return path_Square;
}

void Level_34_AI::ResetFollower(bool vsComputer) {
    PathFollower* f = follower.get();
    if (!f) return;
    f->stop();
    // Left set, it would let update start the needle on the fresh candy before its wait is over.
    heldByGate_ = false;
    f->setDistance(0);
    // In a two-player match a person moves this needle: the follower stays, out of action.
    f->setEnabled(vsComputer);
    if (!vsComputer) {
        stopActivity();
        makeMove = false;
    }
}

void Level_34_AI::MakeMove() {
    PathFollower* f = follower.get();
    const Level_34_Player* player = myPlayer.get();
    if (!f || !player) {
        log().debug("Level_34_AI: no needle to move");
        return;
    }
    if (player->allOutSideCols.empty()) {
        log().debug("Level_34_AI: the candy has no outline to cut");
        return;
    }
    f->setPath(PathFor(player->levelDalgonaName));
    f->setDistance(0);
    f->stop();
    f->setEnabled(true);
    // Later candies wait 0.5 s. The first adds the countdown, or 1.5 s without a GameManager,
    // making 2 s.
    float delay = kHandicap;
    if (!firstTime) {
        GameManager* gm = GameManager::Instance(runtime());
        delay += gm ? gm->countDownTime : 1.5f;
        firstTime = true;
    }
    // Carried over to the path's start by the end of the wait, so it does not jump there.
    if (auto start = f->path().pointAt(0)) {
        // For a 0.5 s delay the carry starts at 0.1 s and lasts 0.4 s, ending as the move falls
        // due. The min keeps the tween's own delay from going below zero.
        const float carry = std::min(kCarryTime, delay);
        tween::moveXY(f->gameObject(), *start, carry).setDelay(delay - carry).setEase(Ease::InOutSine);
    }
    // In place of any move still waiting: one needle, one run round.
    schedule("_MakeMove", delay, [this] { _MakeMove(); });
}

void Level_34_AI::_MakeMove() {
    const Level_34* l = level.get();
    const Level_34_Player* player = myPlayer.get();
    // Tested here as well as in MakeMove, since the match can be decided or the candy lost during
    // the wait.
    if (!l || !player || !l->playsComputer() || l->currentState == GameState::GameOver) return;
    if (player->candyCleared || player->candyFailed) {
        log().debug("Level_34_AI: the candy is gone; no move");
        return;
    }
    // A panel over the play: the needle sets off when it has gone, not behind it.
    if (!inputGateOpen(runtime())) {
        // Asks again with no added wait until the gate opens, and the checks above run afresh each
        // time.
        schedule("_MakeMove", 0, [this] { _MakeMove(); });
        return;
    }
    switch (currentDifficulty) {
        case Difficulty::Easy: MakeRandomMove(); break;
        case Difficulty::Medium: MakeMediumMove(); break;
        case Difficulty::Hard: MakeHardMove(); break;
    }
}

void Level_34_AI::Follow(float speed) {
    PathFollower* f = follower.get();
    Level_34_Player* player = myPlayer.get();
    if (!f || !player) return;
    f->speed = speed;
    // Without this flag update would ignore the needle and let it run on behind a closed gate.
    makeMove = true;
    player->isPinUsed = true;
    f->startMoving();
}

void Level_34_AI::StopFollower() {
    // Both flags are cleared even if the follower is gone, so a gate opening later cannot set the
    // needle off again.
    makeMove = false;
    heldByGate_ = false;
    if (PathFollower* f = follower.get()) f->stop();
}

void Level_34_AI::update() {
    PathFollower* f = follower.get();
    if (!f) return;
    if (!makeMove) {
        heldByGate_ = false;
        return;
    }
    const bool open = inputGateOpen(runtime());
    // Marks as held just a needle that was running; one already standing still stays so when the
    // gate opens.
    if (!open && f->running()) {
        f->stop();
        heldByGate_ = true;
    } else if (open && heldByGate_) {
        heldByGate_ = false;
        f->startMoving();
    }
}

void Level_34_AI::inspect(Inspector& out) const {
    ComputerPlayer::inspect(out);
    const PathFollower* f = follower.get();
    out.field("makeMove", makeMove)
        .field("firstTime", firstTime)
        .field("followerRunning", f && f->running())
        .field("followerDistance", f ? f->distance() : 0.0f);
}

}  // namespace fo::game
