// What the tools read of a running game, the way a player sees it: which mini-games are
// built, which screen is up, which buttons could be pressed right now and where. Nothing
// here names a mini-game; everything comes from the installed level list and the scene.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace fo {
class Engine;
class GameObject;
}  // namespace fo

namespace fo::game {
class GameManager;
class UIManager;
}  // namespace fo::game

namespace fo::tools {

struct PressTarget {
    std::string path;  // the widget's object
    Vec2 screen;       // its centre, in output pixels
};

// The level numbers of the installed list that can be opened, in order.
std::vector<int> builtLevels(Engine& engine);
std::string levelKey(Engine& engine, int level);

game::GameManager* gameManager(Engine& engine);
game::UIManager* uiManager(Engine& engine);

bool homeShown(Engine& engine);
// The mini-game whose root is active (a match or its choice panel is up), if any.
std::optional<int> openLevel(Engine& engine);

// Every active, interactable widget whose centre is on screen and would take a press there
// (it is the topmost handler at that point), in scene order.
std::vector<PressTarget> pressableWidgets(Engine& engine);
// The widget on `object`, when it is pressable now.
std::optional<PressTarget> pressable(Engine& engine, const GameObject* object);
// The mode buttons of the choice panel: the computer one when it can be pressed,
// otherwise the two-player one. Null while neither can be.
std::optional<PressTarget> modeButton(Engine& engine, bool* vsComputer);
std::optional<PressTarget> exitButton(Engine& engine);

// A point a gameplay tap may use: not on any widget (so never the exit or restart button).
bool freeForPlay(Engine& engine, Vec2 screen);

// Widgets that still think they are held: pressed buttons, lists being dragged.
std::vector<std::string> heldWidgets(Engine& engine);

}  // namespace fo::tools
