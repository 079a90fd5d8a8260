// The start-up scene: the splash art with its loading bar, the logo panel over it, the
// consent notice and, on a first run, the welcome screen with its play button and privacy
// link. The Splash component runs it and loads the game scene.
#pragma once

namespace fo {
class Scene;
}

namespace fo::game {

// Where the welcome screen's privacy link goes.
inline constexpr const char* kPrivacyUrl = "https://faceoff.example.org/privacy";

void buildSplashScene(Scene& scene);

}  // namespace fo::game
