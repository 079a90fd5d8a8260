// Keeps the home screen's list with the favourites first. The buttons refresh themselves
// when the list is shown and only ask for an arrangement; it happens once, after all of
// them (when the home screen is shown, or at the latest before the frame is drawn), in a
// stable order: favourites by level number, then the others by level number.
#pragma once

#include "engine/core/component.hpp"

namespace fo::game {

class LevelListOrder : public Component {
public:
    void requestArrange() { dirty_ = true; }
    void arrangeIfDirty();
    // Puts the children that carry a LevelButton in order; others keep theirs, after them.
    void arrange();

    void lateUpdate() override { arrangeIfDirty(); }
    std::string typeName() const override { return "LevelListOrder"; }

private:
    bool dirty_ = false;
};

}  // namespace fo::game
