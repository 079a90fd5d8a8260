// The keys that go back one step, wherever the player is: Escape, BackSpace and a pad's
// Back. From a match they ask "Leave this match?" (a tournament game asks its own
// question), from the mode panel they go back to the list, from a question they answer
// "no", from a win screen they go home, and on the home screen they ask before quitting.
// Ctrl+Q asks "Quit Faceoff?" from anywhere.
//
// Nothing happens while an advertisement or its loading panel is up, or once a reload is
// on its way: that way out is already taken.
#pragma once

#include "engine/core/component.hpp"

namespace fo {
class Runtime;
}

namespace fo::game {

// The answers of the two questions, for their buttons and for the keys alike.
// "Yes, leave": the question goes and the open match leaves as its exit button does.
void leaveMatchConfirmed(Runtime& rt);
// "Yes, quit": the application is asked to close.
void quitConfirmed(Runtime& rt);

class BackKeys : public Component {
public:
    void update() override;
    std::string typeName() const override { return "BackKeys"; }

private:
    bool backPressed() const;
    bool quitPressed() const;
    void stepBack();
};

}  // namespace fo::game
