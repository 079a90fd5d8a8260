// The screens of a match shared by every mini-game: the mode choice with the game's
// picture and the difficulty, the in-game panel (restart and exit in the margin the open
// game leaves clear of its play), the countdown, the turn markers, the red and blue win
// screens, the rating prompt and the tournament screens. Each is wired into the UIManager.
#pragma once

namespace fo {
class GameObject;
}

namespace fo::game {

class UIManager;
class GameManager;

void buildMatchScreens(GameObject& canvas, UIManager& ui, GameManager& gm);

}  // namespace fo::game
