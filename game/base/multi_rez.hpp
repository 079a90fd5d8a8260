// Fits a canvas to the screen's shape when it wakes: the match weight follows the aspect
// ratio (see canvas_match.hpp).
#pragma once

#include "engine/ui/canvas.hpp"

namespace fo::game {

class MultiRez : public Component {
public:
    Handle<Canvas> canvasObj;  // none: the canvas on this object
    void awake() override;
    std::string typeName() const override { return "MultiRez"; }
};

}  // namespace fo::game
