// The no-network dialog on the game's canvas: a shade that takes every tap, its card (the
// first child, which the check pops in and out) with an OK button, and the check itself
// on an object of its own that stays active while the dialog comes and goes.
#pragma once

namespace fo {
class GameObject;
}

namespace fo::game {

class UIManager;
class InternetConnectivityCheck;

InternetConnectivityCheck& buildNoNetworkDialog(GameObject& canvas, UIManager& ui);

}  // namespace fo::game
