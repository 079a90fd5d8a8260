// Where a bat stood when play first began: a restart and the computer's rest send it back.
#pragma once

#include "engine/core/game_object.hpp"

namespace fo::game {

class BatHome {
public:
    // The bat's place the first time this is asked, the same place every time after.
    Vec3 of(const Handle<GameObject>& bat) {
        if (!known_)
            if (GameObject* g = bat.get()) {
                at_ = g->transform().position();
                known_ = true;
            }
        return at_;
    }

private:
    Vec3 at_;
    bool known_ = false;
};

}  // namespace fo::game
