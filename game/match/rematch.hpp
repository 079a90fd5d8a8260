// "Rematch" and "Home" on the win screens. Rematch plays the same game again in the same
// mode and at the same difficulty, straight into its countdown; Home goes back to the list.
// Both leave at once instead of after the win screen's time and the loading panel.
//
// The scene is reloaded between matches, so the request crosses the reload in the
// runtime's memory (never in the preference store): the next game scene's GameManager
// takes it as it wakes, opens the game, and the game's controller starts the chosen mode
// instead of showing the choice panel. A quit of the application forgets it.
#pragma once

#include <optional>

#include "engine/core/component.hpp"
#include "engine/ui/button.hpp"

namespace fo {
class Runtime;
}

namespace fo::game {

struct RematchRequest {
    int level = 0;
    bool vsComputer = false;
    int difficulty = 0;

    bool operator==(const RematchRequest&) const = default;
};

// Leaves the request for the next game scene; a later request replaces it.
void carryRematch(Runtime& rt, const RematchRequest& request);
// The request left by the last scene, removed as it is read: a rematch is played once.
std::optional<RematchRequest> takeCarriedRematch(Runtime& rt);

// On each win screen. The buttons show only outside a tournament: there the win screen
// leads on to the tournament's next game by itself.
class WinScreenChoice : public Component {
public:
    Handle<GameObject> buttons;  // the group of both ends' Rematch and Home buttons

    // Ignored unless the open match is decided and no reload is on its way, so a second
    // press (or Home pressed first) cannot turn into a second way out.
    void Rematch();
    void Home();

    void onEnable() override;
    std::string typeName() const override { return "WinScreenChoice"; }

private:
    bool mayLeave() const;
};

}  // namespace fo::game
