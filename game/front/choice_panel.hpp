// The mode-choice panel every mini-game opens on: the game's title and picture, the
// favourite toggle, the two mode buttons, the three-position difficulty slider (a face of
// UIManager's chosen difficulty, as is the dropdown, which stays wired but hidden) and the
// way back. Under the picture, the game's one line on how to play and the keys and pads of
// each side; the line is repeated, turned, at the top edge for whoever sits there.
#pragma once

namespace fo {
class GameObject;
class Runtime;
}  // namespace fo

namespace fo::game {

class UIManager;
class GameManager;

void buildChoicePanel(GameObject& canvas, UIManager& ui, GameManager& gm, Runtime* rt);

}  // namespace fo::game
