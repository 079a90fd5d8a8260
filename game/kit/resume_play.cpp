/*
 * Waits for the input gate in a routine started on the owner, then runs the callback.
 */
#include "game/kit/resume_play.hpp"

#include <utility>

#include "engine/core/routine.hpp"
#include "game/kit/gated_input.hpp"

namespace fo::game {

namespace {
// Takes the callback by value so the coroutine frame owns it; a reference could dangle during the
// wait.
Routine waitForTheGate(Runtime* runtime, std::function<void()> resume) {
    co_await waitUntil([runtime] { return inputGateOpen(*runtime); });
    if (resume) resume();
}
}  // namespace

void resumeOnceGateOpens(Component& owner, std::function<void()> resume) {
    owner.startRoutine(waitForTheGate(&owner.runtime(), std::move(resume)));
}

}  // namespace fo::game
