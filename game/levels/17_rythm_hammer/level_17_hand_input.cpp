/*
 * Turns a touch or a key press into one action of the side's hand. Both routes meet in press(),
 * which drops what comes outside play, counts the rest and calls the side's Act; that asks the
 * game who hammers now and picks the stroke or the nail.
 */
#include "game/levels/17_rythm_hammer/level_17_hand_input.hpp"

#include "game/levels/17_rythm_hammer/level17_player.hpp"
#include "game/levels/17_rythm_hammer/level_17.hpp"
#include "game/levels/17_rythm_hammer/level_17_ai.hpp"

namespace fo::game {

void Level_17_HandInput::update() {
    keys_.setRed(red());
    if (keys_.pressed(runtime(), SideControl::Button)) press();
}

void Level_17_HandInput::onDisable() {
    // A key held while the controller was off must be pressed again once it is on.
    keys_.forget();
    GatedPointer::onDisable();
}

void Level_17_HandInput::press() {
    Level_17* g = _script.get();
    if (!g || !g->inPlay()) return;
    // Counted after the play test, so a refused press leaves the number alone.
    ++presses;
    Act(*g);
}

void Level_17_HandInput::HittingNails() {
    // With the hand gone nothing happens, though the press has been counted.
    if (Level17_Player* h = hand.get()) red() ? h->HittingNailsRed() : h->HittingNailsBlue();
}

void Level_17_HandInput::PlacingNails() {
    if (Level17_Player* h = hand.get()) red() ? h->PlacingNailsRed() : h->PlacingNailsBlue();
}

void Level_17_HandInput::startWoodTween() {
    if (Level17_Player* h = hand.get()) red() ? h->startWoodTweenRed() : h->startWoodTweenBlue();
}

void Level_17_HandInput::inspect(Inspector& out) const { out.field("presses", presses); }

void Level_17_Red::Act(Level_17& g) {
    if (g.IsHammerer(true)) {
        HittingNails();
        return;
    }
    // Red's first placing touch against the computer sets its hammering going.
    Level17_Player* h = hand.get();
    // The flag is spent only once MayPlace agrees, so a refused press leaves the start to a later
    // one.
    if (h && g.PlayerVSAI && !h->canAIOnce && g.MayPlace(true)) {
        h->canAIOnce = true;
        if (Level_17_AI* ai = g.AiController.get()) ai->MakeMoveHitttinNails();
    }
    // The press that starts the computer goes on to place as well.
    PlacingNails();
}

void Level_17_Blue::Act(Level_17& g) {
    if (g.PlayerVSAI) return;  // the computer's side
    if (g.IsHammerer(false)) HittingNails();
    else PlacingNails();
}

}  // namespace fo::game
