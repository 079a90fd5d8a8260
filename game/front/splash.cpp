#include "game/front/splash.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/input/input_system.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/base/game_context.hpp"
#include "game/base/pref_keys.hpp"

namespace fo::game {

void Splash::onEnable() {
    if (Services::of(runtime()).prefs.getInt(keys::kWelcome, 0) == 1)
        if (GameObject* w = welcomeScreen.get()) w->setActive(false);
}

void Splash::start() {
    // The frame rate is the loop's own: a window run paces itself, headless runs step at
    // 1/60 s; there is no setting to make here.
    PrefStore& prefs = Services::of(runtime()).prefs;
    resetAtStartUp(prefs);
    if (AudioSource* bg = bgSource.get()) {
        if (prefs.getInt(keys::kMusic, 0) != 0) bg->volume = 0;
        bg->play();
    }
    startRoutine(Run());
}

Routine Splash::Run() {
    while (GameObject* w = welcomeScreen.get()) {
        if (!w->activeSelf()) break;
        co_await wait(kWelcomePoll);
    }
    if (GameObject* u = umpScreen.get()) u->setActive(true);
    co_await wait(kLogoSeconds);
    if (GameObject* c = companyPanel.get()) c->setActive(false);
    if (Image* fill = loadingFill.get()) {
        fill->setFillAmount(0);
        tween::fillTo(*fill, [fill] { return fill->fillAmount(); }, [fill](float v) { fill->setFillAmount(v); }, 1.0f,
                      kSplashSeconds)
            .setEase(Ease::Linear);
    }
    co_await wait(kSplashSeconds);
    loadGame();
}

void Splash::update() {
    // The welcome screen is read before anyone plays, so only its own buttons lead on: by
    // touch, or by the keys' focus, which only a screen of choices turns on.
    const bool welcoming = welcomeScreen.get() && welcomeScreen.get()->activeSelf();
    if (auto* ui = runtime().findSystem<UiSystem>()) ui->menuNavigation = welcoming;
    if (welcoming) return;
    InputSystem* input = runtime().findSystem<InputSystem>();
    if (!input) return;
    bool pressed = input->anyKeyDown();
    for (const PointerState& p : input->pointers()) pressed = pressed || p.phase == PointerPhase::Began;
    if (pressed) loadGame();
}

void Splash::loadGame() {
    if (loading_) return;
    loading_ = true;
    runtime().loadScene(kGameSceneName);
}

void Splash::Play() {
    Services::of(runtime()).prefs.setInt(keys::kWelcome, 1);
    if (GameObject* w = welcomeScreen.get()) w->setActive(false);
}

bool Splash::PrivacyLink(const std::string& url) {
    PlatformServices& platform = Services::of(runtime()).platform;
    // The opener checks the link (web pages only) and never goes through a shell.
    bool opened = platform.links && platform.links->open(url);
    if (!opened) log().debug("Splash: the privacy link was not opened");
    return opened;
}

void Splash::inspect(Inspector& out) const {
    GameObject* w = welcomeScreen.get();
    GameObject* c = companyPanel.get();
    out.field("welcomeScreen", w && w->activeSelf()).field("companyPanel", c && c->activeSelf());
}

}  // namespace fo::game
