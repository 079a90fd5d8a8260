// The game scene: the main camera, the scene singletons, the canvas (1080 x 1920) with
// every shared screen, the parent of the mini-game roots, and the persistent advertising
// object. Mini-game roots are built when they are opened.
#pragma once

namespace fo {
class Scene;
}

namespace fo::game {

void buildGameScene(Scene& scene);

}  // namespace fo::game
