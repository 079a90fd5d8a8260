/*
 * Keeps one computer activity at a time, remembered as either the name of a delayed call or the id
 * of a routine. Both ways of starting go through stopActivity first, while the old name or id is
 * still there to cancel by.
 */
#include "game/match/computer_player.hpp"

#include <utility>

#include "engine/core/log.hpp"

namespace fo::game {

void ComputerPlayer::setDifficulty(int index) {
    if (auto d = difficultyFromIndex(index)) {
        currentDifficulty = *d;
        return;
    }
    log().debug(typeName() + ": difficulty " + std::to_string(index) + " is not Easy, Medium or Hard; kept " +
                std::string(difficultyName(currentDifficulty)));
}

void ComputerPlayer::stopActivity() {
    if (!pending_.empty()) cancelInvoke(pending_);
    pending_.clear();
    if (routine_ != 0) stopRoutine(routine_);
    routine_ = 0;
}

void ComputerPlayer::schedule(const std::string& name, float delay, std::function<void()> call) {
    stopActivity();
    pending_ = name;
    invoke(name, delay, std::move(call));
}

RoutineId ComputerPlayer::play(Routine routine) {
    stopActivity();
    routine_ = startRoutine(std::move(routine));
    return routine_;
}

// Neither the name nor the id is cleared when its activity ends by itself, so the scheduler is
// asked whether it is still live.
bool ComputerPlayer::busy() const {
    return (!pending_.empty() && isInvoking(pending_)) || (routine_ != 0 && isRoutineRunning(routine_));
}

void ComputerPlayer::inspect(Inspector& out) const {
    out.field("currentDifficulty", currentDifficulty).field("busy", busy());
}

}  // namespace fo::game
