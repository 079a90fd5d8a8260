// A side's keys (or pad) on its own grid: a frame its directions move from slot to slot
// and its button turns up the card there, as a tap on that card would. Both sides have
// one, as both play at once; it shows once its side has used its keys, and only while
// cards may be turned. Up is up the screen for both sides; against the computer blue's
// keys do nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level24;
class Level24_Player;

class Level24_KeyCursor : public Component {
public:
    static constexpr int kColumns = 4, kRows = 2;

    Handle<Level24> gameController;
    Handle<GameObject> highlight;
    // The grid's slots in world units, column by column from the screen's left, the
    // bottom row first: where the cards lie, whichever card the deal put there.
    std::vector<Vec2> slots;
    bool red = true;
    int column = 0, row = 0;

    // The card lying in the chosen slot, if it is still in play.
    Level24_Player* cardHere() const;

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level24_KeyCursor"; }

private:
    bool plays() const;
    void place();
    SideKeys keys_;
    bool used_ = false;
    uint64_t generation_ = UINT64_MAX;
};

}  // namespace fo::game
