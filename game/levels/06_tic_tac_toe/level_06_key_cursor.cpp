/*
 * Lets keys or a pad choose a cell and play it through the controller's CellClicked, the same
 * entry a tap uses. Each update first resets on a new match, then finds the side to play, reads
 * that side's keys and discards the other's, and last puts the highlight in place. Both sides move
 * the same x and y, so the cursor stays where the previous side left it.
 */
#include "game/levels/06_tic_tac_toe/level_06_key_cursor.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "game/levels/06_tic_tac_toe/level_06.hpp"

namespace fo::game {

void Level_06_KeyCursor::Reset() {
    x = y = 1;
    used_ = false;
    redKeys_.forget();
    blueKeys_.forget();
    place();
}

// `red` is written only when the result is true.
bool Level_06_KeyCursor::sideToPlay(bool& red) const {
    const Level_06* g = gameController.get();
    if (!g || !g->InputAllowed()) return false;
    if (g->currentState == GameState::Player1Turn) red = true;
    else if (g->currentState == GameState::Player2Turn && g->currentPlayer != Player::AI) red = false;
    else return false;
    return true;
}

void Level_06_KeyCursor::update() {
    // A new match starts from the middle, with nothing held from the last.
    if (const Level_06* g = gameController.get(); g && g->matchGeneration() != generation_) {
        generation_ = g->matchGeneration();
        Reset();
    }
    // The default matters when nobody may play: `keys` is then red's and `other` blue's, and both
    // are forgotten below.
    bool red = true;
    const bool playing = sideToPlay(red);
    // Both sides are read every frame, so a press made out of turn is spent, not saved.
    SideKeys& keys = red ? redKeys_ : blueKeys_;
    SideKeys& other = red ? blueKeys_ : redKeys_;
    Runtime& rt = runtime();
    other.forget();
    if (playing) {
        auto step = [&](SideControl c) { return keys.pressed(rt, c) ? 1 : 0; };
        // Opposite keys pressed in the same frame cancel out to 0.
        int dx = step(SideControl::Right) - step(SideControl::Left);
        int dy = step(SideControl::Up) - step(SideControl::Down);
        const bool mark = keys.pressed(rt, SideControl::Button);
        if (dx || dy || mark) used_ = true;
        // The step comes before the mark, so a direction and the button in one frame mark the new
        // cell. At an edge the cursor stops and does not wrap: right from x = 2 stays at 2.
        x = std::clamp(x + dx, 0, 2);
        y = std::clamp(y + dy, 0, 2);
        if (mark) {
            if (Level_06* g = gameController.get()) g->CellClicked(x, y);
        }
    } else {
        keys.forget();
    }
    // Runs after the click, which may have passed the turn: against the computer the highlight
    // goes out in the same frame.
    place();
}

void Level_06_KeyCursor::place() {
    GameObject* h = highlight.get();
    if (!h) return;
    bool red = true;
    h->setActive(used_ && sideToPlay(red));
    const Level_06* g = gameController.get();
    // The same index the builder fills `cells` with: the middle (1, 1) is 4 and (2, 0) is 6.
    GameObject* cell = g ? g->cells[size_t(x * 3 + y)].get() : nullptr;
    if (cell) h->transform().localPosition = cell->transform().localPosition;
}

void Level_06_KeyCursor::inspect(Inspector& out) const {
    out.field("x", x).field("y", y).field("shown", highlight.get() && highlight.get()->activeSelf());
}

}  // namespace fo::game
