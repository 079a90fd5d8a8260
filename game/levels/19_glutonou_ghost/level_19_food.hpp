// One food on the table. Its value is its `food_id`; the penalty food takes points away
// instead. A food is on the table exactly while its object is active, so a hidden food's
// collider is off too and no reach can find it.
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace fo::game {

class Level19_Food : public Component {
public:
    int food_id = 1;

    // What taking it does to the taker's points.
    int points() const;
    bool isPenalty() const;

    void show(bool on);
    bool shown() const;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level19_Food"; }
};

}  // namespace fo::game
