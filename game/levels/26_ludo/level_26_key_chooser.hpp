// One side's keys and pad in Ludo, doing what its taps do: the button rolls the die when a
// roll is due, and when the roll offers tokens, left and right move a highlight among them
// and the button moves the highlighted one. The highlight shows once the side has used its
// keys this match, so a game played by touch looks as it always has. The computer's side
// takes no key.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level_26_Player;
class Level_26_Token;

class Level_26_KeyChooser : public Component {
public:
    Handle<Level_26_Player> player;
    Handle<GameObject> highlight;  // a ring put over the chosen token

    // The tokens the roll offers, in the side's own order, and which one the keys hold.
    std::vector<Level_26_Token*> offeredTokens() const;
    int chosen() const { return chosen_; }

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_26_KeyChooser"; }

private:
    void place(const std::vector<Level_26_Token*>& offered);
    SideKeys keys_;
    int chosen_ = 0;
    bool used_ = false;
    uint64_t generation_ = 0;
};

}  // namespace fo::game
