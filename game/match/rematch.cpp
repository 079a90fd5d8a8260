/*
 * Passes one optional request from a game scene to the next through a value kept by the runtime,
 * and answers the win screen's two ways out. Rematch stores a request and then asks UIManager for
 * the reload; Home asks for the same reload and stores nothing, so the request alone tells the
 * next scene which was chosen. Both first pass through mayLeave, which refuses during a reload or
 * a tournament.
 */
#include "game/match/rematch.hpp"

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/harness/services.hpp"
#include "game/base/pref_keys.hpp"
#include "game/match/game_manager.hpp"
#include "game/match/level.hpp"
#include "game/match/ui_manager.hpp"

namespace fo::game {

namespace {

constexpr const char* kCarryKey = "faceoff.rematch";

using Carried = std::optional<RematchRequest>;

// The slot is made empty on first use, so callers can write or reset it in place through the
// reference.
Carried& carried(Runtime& rt) {
    if (auto* c = rt.value<Carried>(kCarryKey)) return *c;
    rt.setValue(kCarryKey, std::make_shared<Carried>());
    return *rt.value<Carried>(kCarryKey);
}

}  // namespace

void carryRematch(Runtime& rt, const RematchRequest& request) { carried(rt) = request; }

std::optional<RematchRequest> takeCarriedRematch(Runtime& rt) {
    Carried& c = carried(rt);
    // Copied before the reset, because c refers to the runtime's own slot.
    Carried out = c;
    c.reset();
    return out;
}

void WinScreenChoice::onEnable() {
    setActive(buttons, !tournamentRunning(Services::of(runtime()).prefs));
}

bool WinScreenChoice::mayLeave() const {
    UIManager* ui = UIManager::Instance(runtime());
    if (!ui || ui->reloading()) return false;
    if (tournamentRunning(Services::of(runtime()).prefs)) {
        log().debug("WinScreenChoice: a tournament game leads on by itself");
        return false;
    }
    return true;
}

void WinScreenChoice::Rematch() {
    if (!mayLeave()) return;
    GameManager* gm = GameManager::Instance(runtime());
    Level* open = gm ? gm->openLevel() : nullptr;
    if (!open || !open->matchDecided()) {
        log().debug("WinScreenChoice: Rematch ignored: no decided match is open");
        return;
    }
    // Stored before ResetGame, as the load may happen at once and free this scene, with the level
    // and mode read here.
    carryRematch(runtime(), {.level = gm->CurLevel, .vsComputer = open->playsComputer(),
                             .difficulty = open->aiDifficulty()});
    UIManager::Instance(runtime())->ResetGame();
}

void WinScreenChoice::Home() {
    if (!mayLeave()) return;
    UIManager::Instance(runtime())->ResetGame();
}

}  // namespace fo::game
