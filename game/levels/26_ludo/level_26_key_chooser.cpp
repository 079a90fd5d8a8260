/*
 * Turns one side's left, right and button presses into a roll of its die or the choice of a token.
 * An update first drops what is left from an earlier match, then stops early for a computer side,
 * then acts on the keys and last places the highlight. The list of offered tokens is rebuilt on
 * each update, so chosen_ is an index into a list whose length can change.
 */
#include "game/levels/26_ludo/level_26_key_chooser.hpp"

#include "engine/core/game_object.hpp"
#include "game/levels/26_ludo/level_26.hpp"
#include "game/levels/26_ludo/level_26_dice.hpp"
#include "game/levels/26_ludo/level_26_player.hpp"
#include "game/levels/26_ludo/level_26_token.hpp"

namespace fo::game {

std::vector<Level_26_Token*> Level_26_KeyChooser::offeredTokens() const {
    std::vector<Level_26_Token*> out;
    if (const Level_26_Player* p = player.get())
        for (const auto& h : p->myTokens)
            if (Level_26_Token* t = h.get(); t && t->offered()) out.push_back(t);
    return out;
}

void Level_26_KeyChooser::update() {
    Level_26_Player* p = player.get();
    Level_26* lvl = p ? p->level.get() : nullptr;
    if (lvl && lvl->matchGeneration() != generation_) {
        // A new match: nothing held from the last one, and no highlight until keys are used.
        generation_ = lvl->matchGeneration();
        keys_.forget();
        used_ = false;
    }
    std::vector<Level_26_Token*> offered = offeredTokens();
    if (!p || !lvl || p->isControlledByAI) {
        keys_.forget();
        place({});
        return;
    }
    keys_.setRed(p->isRed);
    Runtime& rt = runtime();
    const int step = (keys_.pressed(rt, SideControl::Right) ? 1 : 0) - (keys_.pressed(rt, SideControl::Left) ? 1 : 0);
    const bool button = keys_.pressed(rt, SideControl::Button);
    if (step || button) used_ = true;
    const int n = static_cast<int>(offered.size());
    if (n == 0) {
        // The next offer then starts on its first token.
        chosen_ = 0;
        if (button && p->awaitingRoll)
            if (Level_26_Dice* d = p->myDice.get()) d->RollDice();
    } else {
        // Wraps both ways: with three tokens, left from 0 gives (-1 % 3 + 3) % 3 = 2, and right
        // from 2 gives 0.
        chosen_ = ((chosen_ + step) % n + n) % n;
        if (button) {
            Level_26_Token* t = offered[size_t(chosen_)];
            chosen_ = 0;
            p->TokenChosen(*t);
            // TokenChosen withdraws the offers, so the old list would leave the highlight on the
            // token just played.
            offered = offeredTokens();
        }
    }
    place(offered);
}

void Level_26_KeyChooser::place(const std::vector<Level_26_Token*>& offered) {
    GameObject* h = highlight.get();
    if (!h) return;
    const bool on = used_ && !offered.empty();
    h->setActive(on);
    if (on) h->transform().setPosition(offered[size_t(chosen_) % offered.size()]->transform().position());
}

void Level_26_KeyChooser::inspect(Inspector& out) const {
    out.field("chosen", chosen_).field("shown", highlight.get() && highlight.get()->activeSelf());
}

}  // namespace fo::game
