/*
 * Builds the start-up scene's objects and hands them to the Splash component, which does the
 * timing. Each builder makes one full layer of the canvas and stores a handle to it in Splash, so
 * the component has to exist before the builders run. Splash::Run then waits for the welcome
 * screen to close, turns the notice on, takes the logo panel away after two seconds and fills the
 * loading bar over the next five. Nothing here starts the music or a timer.
 */
#include "game/front/splash_scene.hpp"

#include "engine/core/runtime.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/harness/services.hpp"
#include "game/base/app_icon.hpp"
#include "game/base/multi_rez.hpp"
#include "game/front/splash.hpp"
#include "game/base/ui_style.hpp"
#include "game/services/ads_manager.hpp"

namespace fo::game {

namespace {

using namespace style;

// The corner radius of 0.6 is half the height of 1.2, which makes the plate a pill. The two discs
// and the link between them are added after it so that they lie on top.
SpriteRecipe studioMark() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -0.6f, 2, 1.2f}, 0.6f, kInk});
    r.add(SpriteCircle{{-0.5f, 0}, 0.32f, kRed});
    r.add(SpriteCircle{{0.5f, 0}, 0.32f, kBlue});
    r.add(SpriteLine{{-0.12f, 0}, {0.12f, 0}, 0.1f, kGold});
    return r;
}

// The bottom layer, which stays active throughout; the logo panel and the welcome screen cover it
// until they are switched off.
void buildArt(GameObject& canvas, Splash& splash) {
    Image& bg = makePanel(canvas, "SplashArt", kNight, false);
    GameObject& art = bg.gameObject();
    Image& mark = makeImage(art, "Emblem", Colors::white, ImageShape::Sprite);
    mark.sprite = emblem();
    rectOf(mark).setCentered({520, 520}, {0, 80});
    mark.raycastTarget = false;
    placeLabel(art, "Title", "FACEOFF", 140, kGold, {0.5f, 0.5f}, {0, -300}, {1000, 180});
    placeLabel(art, "Tagline", "Two players, one screen", 52, Colors::white, {0.5f, 0.5f}, {0, -410}, {1000, 80},
               false);
    // The same title for whoever sits at the top end.
    Label& top = placeLabel(art, "TitleTop", "FACEOFF", 90, kBlue, {0.5f, 0.5f}, {0, 520}, {1000, 130});
    turnForBlue(rectOf(top));

    Image& track = makeImage(art, "LoadingBar", Color::rgb(60, 64, 84), ImageShape::RoundedRect);
    rectOf(track).setAnchored({0.5f, 0}, {0.5f, 0.5f}, {0, 330}, {640, 28});
    // Half the bar's height of 28, for fully round ends; the fill has the same radius to match its
    // track.
    track.cornerRadius = 14;
    track.raycastTarget = false;
    Image& fill = makeImage(track.gameObject(), "Fill", kGold, ImageShape::RoundedRect);
    rectOf(fill).setFill();
    fill.cornerRadius = 14;
    fill.raycastTarget = false;
    fill.setFill(FillMethod::Horizontal, FillOrigin::Left);
    // Starts empty. Splash::Run sets it to 0 again and begins the fill once the logo panel is
    // gone, so the player sees it from the start.
    fill.setFillAmount(0);
    splash.loadingFill = Handle<Image>(&fill);
}

// The panel takes taps from the user interface, yet a tap still skips the splash while it is up:
// Splash::update reads the pointers from the input system directly.
void buildCompanyPanel(GameObject& canvas, Splash& splash) {
    Image& bg = makePanel(canvas, "companyPanel", kPaper, true);
    GameObject& p = bg.gameObject();
    Image& mark = makeImage(p, "Logo", Colors::white, ImageShape::Sprite);
    mark.sprite = studioMark();
    rectOf(mark).setCentered({460, 280}, {0, 120});
    mark.raycastTarget = false;
    placeLabel(p, "Studio", "TWO ENDS GAMES", 72, kInk, {0.5f, 0.5f}, {0, -120}, {1000, 110});
    placeLabel(p, "Presents", "presents", 44, kGrey, {0.5f, 0.5f}, {0, -210}, {1000, 70}, false);
    splash.companyPanel = p.handle();
}

// The consent notice: what the game keeps and where. The product sends nothing anywhere,
// so there is nothing to agree to, only to know.
void buildConsentNotice(GameObject& canvas, Splash& splash) {
    Image& card = makeImage(canvas, "umpScreen", Color::rgb(16, 18, 26, 230), ImageShape::RoundedRect);
    rectOf(card).setAnchored({0.5f, 0}, {0.5f, 0}, {0, 60}, {960, 190});
    card.cornerRadius = 40;
    // The notice stays up while the bar fills, so the card is kept from catching taps.
    card.raycastTarget = false;
    Label& text = makeLabel(card.gameObject(), "Text",
                            "Scores and settings stay on this device. No account, no tracking.", 40,
                            Color::rgb(230, 232, 240));
    rectOf(text).setStretch(50, 20, 50, 20);
    // Hidden until Splash::Run turns it on, after the welcome screen has closed, so the two are
    // not shown together.
    card.gameObject().setActive(false);
    splash.umpScreen = card.gameObject().handle();
}

// The screen is left active here. Splash::Run looks at its active state every 0.1 s and goes on
// once it is off; Play turns it off and stores that the welcome was seen, so Splash::onEnable can
// hide it on later runs.
void buildWelcome(GameObject& canvas, Splash& splash) {
    Image& bg = makePanel(canvas, "welcomeScreen", kNight, true);
    GameObject& w = bg.gameObject();
    Image& card = makeImage(w, "Card", kPaper, ImageShape::RoundedRect);
    rectOf(card).setCentered({920, 1320});
    card.cornerRadius = 60;
    GameObject& c = card.gameObject();
    Image& mark = makeImage(c, "Emblem", Colors::white, ImageShape::Sprite);
    mark.sprite = emblem();
    rectOf(mark).setAnchored({0.5f, 1}, {0.5f, 1}, {0, -70}, {260, 260});
    mark.raycastTarget = false;
    // Fitted to one line: a wrapped title would climb over the emblem.
    placeLabel(c, "Title", "Welcome to Faceoff!", 76, kInk, {0.5f, 1}, {0, -400}, {840, 110}).setAutoFit(40, 76);
    Label& body = makeLabel(c, "Body",
                            "Lay the phone flat between you and a friend. Red plays from the bottom edge, blue "
                            "from the top. Alone? Play against the computer.",
                            46, Color::rgb(70, 74, 92));
    rectOf(body).setAnchored({0.5f, 1}, {0.5f, 1}, {0, -480}, {800, 330});
    placeLabel(c, "Hint", "Pick a game, pick a mode, face off.", 44, kRed, {0.5f, 1}, {0, -860}, {840, 70})
        .setAutoFit(28, 44);
    // Both buttons share this handle to the splash; the cast back is valid because the handle was
    // made from a Splash.
    Handle<Component> self(&splash);
    Button& play = makeButton(c, "PlayBtn", "Play", kGreen);
    rectOf(play).setAnchored({0.5f, 0}, {0.5f, 0}, {0, 170}, {560, 160});
    play.onClick.add([self] {
        if (auto* s = static_cast<Splash*>(self.get())) s->Play();
    });
    Button& privacy = makeButton(c, "PrivacyBtn", "Privacy policy", kPaper, kBlueDeep);
    // Measured up from the card's bottom edge, this button spans 50 to 140 and Play spans 170 to
    // 330, which leaves a gap of 30 between them.
    rectOf(privacy).setAnchored({0.5f, 0}, {0.5f, 0}, {0, 50}, {480, 90});
    privacy.onClick.add([self] {
        if (auto* s = static_cast<Splash*>(self.get())) s->PrivacyLink(kPrivacyUrl);
    });
    splash.welcomeScreen = w.handle();
}

}  // namespace

void buildSplashScene(Scene& s) {
    Runtime& rt = s.runtime();
    // The advertising object lives from the first scene on (it carries the consent state
    // and survives every load).
    AdsManager::ensure(rt);

    GameObject& camObj = s.createObject("Main Camera");
    camObj.tag = "MainCamera";
    camObj.transform().localPosition = {0, 0, -10};
    Camera& cam = camObj.addComponent<Camera>();
    cam.orthographicSize = 5;
    cam.background = kNight;

    GameObject& splashObj = s.createObject("Splash");
    Splash& splash = splashObj.addComponent<Splash>();
    AudioSource& music = s.createObject("bgSource", &splashObj).addComponent<AudioSource>();
    music.clip = "music";
    music.loop = true;
    // The level for a player who has music on. Splash::start sets it to 0 when music is off and
    // then calls play in either case, so the clip must not be started here.
    music.volume = 0.45f;
    splash.bgSource = Handle<AudioSource>(&music);

    Canvas& canvas = makeCanvas(s, "Canvas", 0);
    canvas.gameObject().addComponent<MultiRez>();
    // Drawn in this order: the art, the logo over it, the notice, the welcome over all.
    buildArt(canvas.gameObject(), splash);
    buildCompanyPanel(canvas.gameObject(), splash);
    buildConsentNotice(canvas.gameObject(), splash);
    buildWelcome(canvas.gameObject(), splash);
}

}  // namespace fo::game
