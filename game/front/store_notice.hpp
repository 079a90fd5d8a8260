// A small note over the bottom of the home screen, shown once, when the preferences file
// was set aside, could not be used or stopped taking changes: the player learns why the
// statistics start again (or will not be kept) without opening a terminal. It fades after a
// while and is gone for good once shown.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace fo {
class Label;
}

namespace fo::game {

class StoreNotice : public Component {
public:
    static constexpr float kShownSeconds = 10;

    Handle<GameObject> box;  // shown while there is something to say
    Handle<Label> text;

    void start() override;
    void update() override;
    std::string typeName() const override { return "StoreNotice"; }

private:
    float shownFor_ = 0;
};

// The note's box under `home`, hidden until there is something to say.
void buildStoreNotice(GameObject& home, float bottom);

}  // namespace fo::game
