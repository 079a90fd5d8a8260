// The dark plate behind the result line. "Draw!" is written in white; on the light grounds
// several games play on it would not read, so a plate shows behind it whenever the line
// says something and hides when it is cleared.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/ui/label.hpp"

namespace fo::game {

class ResultPlate : public Component {
public:
    Handle<Label> line;
    Handle<GameObject> plate;

    void lateUpdate() override;
    std::string typeName() const override { return "ResultPlate"; }
};

}  // namespace fo::game
