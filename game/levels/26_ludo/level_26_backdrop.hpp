// The background of the board, painted as the camera's own background instead of as one
// more full-screen box: the software renderer fills every pixel of the view already to
// clear it, and one more full-screen fill on top of that cost over half a millisecond a
// frame in the benchmark.
// The tinted shape (bgSprite) stays the thing the turn fades colour; it is simply not drawn
// itself, and while Ludo is open its colour is copied to the camera every frame. Closing
// the game gives the camera back the colour it had.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/graphics/renderer2d.hpp"

namespace fo::game {

class Level_26_Backdrop : public Component {
public:
    Handle<ShapeRenderer> tint;

    void onEnable() override;
    void lateUpdate() override;
    void onDisable() override;
    std::string typeName() const override { return "Level_26_Backdrop"; }

private:
    void paint();
    std::optional<Color> cameraHad_;
};

}  // namespace fo::game
