#include "game/game_scene.hpp"

#include "engine/core/runtime.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/harness/services.hpp"
#include "game/feedback/camera_shake.hpp"
#include "game/base/game_context.hpp"
#include "game/match/game_manager.hpp"
#include "game/front/home_screen.hpp"
#include "game/match_screens.hpp"
#include "game/base/multi_rez.hpp"
#include "game/front/no_network_dialog.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/match/ui_manager.hpp"
#include "game/base/ui_style.hpp"
#include "game/feedback/vibration_manager.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/in_app_review_manager.hpp"
#include "game/services/low_memory_warning.hpp"

namespace fo::game {

namespace {

constexpr int kEffectSources = 4;

SoundManager& buildSound(Scene& s) {
    GameObject& g = s.createObject("SoundManager");
    SoundManager& sm = g.addComponent<SoundManager>();
    for (int i = 0; i < kEffectSources; ++i) {
        GameObject& src = s.createObject("Source " + std::to_string(i), &g);
        sm.allAudioSources.push_back(Handle<EffectSource>(&src.addComponent<EffectSource>()));
    }
    GameObject& music = s.createObject("Music", &g);
    AudioSource& bg = music.addComponent<AudioSource>();
    bg.clip = "music";
    bg.loop = true;
    bg.volume = 0.45f;
    bg.setEnabled(false);  // the switch decides when the scene starts
    sm.BG_audiosource = Handle<AudioSource>(&bg);
    return sm;
}

}  // namespace

void buildGameScene(Scene& s) {
    Runtime& rt = s.runtime();
    // Whatever the last scene left running (an ad pause, a loading panel) ends here.
    AdsManager& ads = AdsManager::ensure(rt);
    ads.sceneStarted();
    // The screens' reload keeps to one reload per scene life, whoever asks for it.
    ads.reloadGameScene = [rt = &rt] {
        UIManager* ui = UIManager::Instance(*rt);
        if (ui) ui->ResetGame();
        return ui != nullptr;
    };

    GameObject& camObj = s.createObject("Main Camera");
    camObj.tag = "MainCamera";
    camObj.transform().localPosition = {0, 0, -10};
    Camera& cam = camObj.addComponent<Camera>();
    cam.orthographicSize = 5;
    cam.background = style::kPaper;

    GameManager& gm = s.createObject("GameManager").addComponent<GameManager>();
    GameObject& levelsRoot = s.createObject("Levels");
    gm.levelsRoot = levelsRoot.handle();
    gm.levels.resize(size_t(levelListOf(rt).size()));

    SoundManager& sound = buildSound(s);
    s.createObject("VibrationManager").addComponent<VibrationManager>();
    CameraShake& shake = s.createObject("CameraShake").addComponent<CameraShake>();
    shake.cameraTransform = camObj.handle();

    UIManager& ui = s.createObject("UIManager").addComponent<UIManager>();
    Canvas& canvas = makeCanvas(s, "Canvas", 0);
    canvas.gameObject().addComponent<MultiRez>();
    buildHomeScreen(canvas.gameObject(), ui, sound, levelListOf(rt));
    buildMatchScreens(canvas.gameObject(), ui, gm);
    // Over every screen of the game; the advertising panels still lie above it.
    buildNoNetworkDialog(canvas.gameObject(), ui);
    s.createObject("InAppReviewManager").addComponent<InAppReviewManager>();
    s.createObject("LowMemory").addComponent<LowMemory>();
    // The advertising panels block gameplay input too, and lie above everything.
    ui.panelToBlockInput.push_back(ads.LoadingPanel);
    ui.panelToBlockInput.push_back(ads.rewardPanel);
}

}  // namespace fo::game
