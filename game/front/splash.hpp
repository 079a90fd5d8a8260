// The start-up splash. On every start it resets what must not outlive a session (the list's
// scroll position, any tournament), plays its music unless the player turned music off,
// and then, with a fixed timing, shows the consent notice, lifts the logo panel and loads
// the game scene. On the very first run it first waits for the welcome screen's play
// button; later runs skip that screen at once, and there a tap, a click or any key goes
// straight on to the game scene (the start-up resets are done by then).
#pragma once

#include <string>

#include "engine/core/routine.hpp"
#include "engine/harness/services.hpp"
#include "engine/ui/image.hpp"

namespace fo::game {

class Splash : public Component {
public:
    static constexpr float kWelcomePoll = 0.1f;
    static constexpr float kLogoSeconds = 2.0f;
    static constexpr float kSplashSeconds = 5.0f;

    Handle<GameObject> welcomeScreen, umpScreen, companyPanel;
    Handle<AudioSource> bgSource;
    Handle<Image> loadingFill;  // optional: a bar that fills while the splash waits

    // The welcome screen's play button.
    void Play();
    // Opens a web page (http or https only) in the browser; anything else is refused.
    // True when the link was handed on.
    bool PrivacyLink(const std::string& url);

    void onEnable() override;
    void start() override;
    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Splash"; }

private:
    Routine Run();
    void loadGame();
    bool loading_ = false;
};

}  // namespace fo::game
