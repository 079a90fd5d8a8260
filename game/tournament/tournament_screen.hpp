// The tournament's screens on the game canvas: the lock overlay, the mode selection, and
// the in-play part with the star bar, the next game's picture, the play and leave buttons
// and the two winner marks. The Tournament component on the screen runs them.
#pragma once

namespace fo {
class GameObject;
class Runtime;
}  // namespace fo

namespace fo::game {

class UIManager;

void buildTournamentScreens(GameObject& canvas, UIManager& ui, Runtime* rt);

}  // namespace fo::game
