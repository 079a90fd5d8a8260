// The home screen: both sides' all-time wins (each facing its own end of the table), the
// list of mini-games with the per-game counts, and the sound, music and vibration switches.
#pragma once

namespace fo {
class GameObject;
}

namespace fo::game {

class UIManager;
class SoundManager;
class LevelList;

void buildHomeScreen(GameObject& canvas, UIManager& ui, SoundManager& sound, const LevelList& levels);

}  // namespace fo::game
