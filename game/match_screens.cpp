/*
 * Builds the match's screens in code on one canvas and hands their handles to UIManager, which
 * shows and hides them later. buildMatchScreens is the way in and calls one builder after another;
 * the order counts, because what is built later lies over what came before. The builders here
 * leave their screens inactive. Button callbacks keep the runtime pointer and handles, and look up
 * their target when pressed instead of holding a reference to it. The list of panels that block
 * input is filled after the builders have run, since it copies the handles they set.
 */
#include "game/match_screens.hpp"

#include <cmath>
#include <vector>

#include "engine/core/runtime.hpp"
#include "game/back_keys.hpp"
#include "game/front/choice_panel.hpp"
#include "game/front/panel_icons.hpp"
#include "game/base/level_list.hpp"
#include "game/match/count_down.hpp"
#include "game/match/game_manager.hpp"
#include "game/match/pause_prompt.hpp"
#include "game/match/rematch.hpp"
#include "game/match/result_plate.hpp"
#include "game/front/rate_us.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/tournament/tournament.hpp"
#include "game/tournament/tournament_screen.hpp"
#include "game/match/ui_manager.hpp"
#include "game/base/ui_style.hpp"

namespace fo::game {

namespace {

using namespace style;

// Takes a pointer because the button callbacks capture one; without a SoundManager the press is
// just silent.
void clickSound(Runtime* rt) {
    if (SoundManager* s = SoundManager::Instance(*rt)) s->ButtonClickSound();
}

// A round button with a drawn picture on it and a light rim, so it reads on a dark table
// and a pale floor alike.
Button& iconButton(GameObject& parent, const char* name, Color face, const SpriteRecipe& icon) {
    Button& b = makeButton(parent, name, "", face);
    Image* img = b.gameObject().getComponent<Image>();
    img->shape = ImageShape::Ellipse;
    rectOf(b).sizeDelta = {kPanelButtonSize, kPanelButtonSize};
    Image& rim = makeImage(b.gameObject(), "Rim", Color::rgb(255, 255, 255, 200), ImageShape::Ring);
    rim.ringThickness = 5;
    // The rim and the picture lie over the button's face, so both are left out of hit testing and
    // the press stays with the button itself.
    rim.raycastTarget = false;
    rectOf(rim).setFill();
    Image& picture = makeImage(b.gameObject(), "Icon", Colors::white, ImageShape::Sprite);
    picture.sprite = icon;
    picture.raycastTarget = false;
    // Inset by 24 on every side, which keeps the picture clear of the rim's thickness of 5.
    rectOf(picture).setStretch(24, 24, 24, 24);
    return b;
}

void buildInGamePanel(GameObject& canvas, UIManager& ui) {
    RectTransform& r = makeUiObject(canvas, "inGamePanel");
    r.setFill();
    GameObject& p = r.gameObject();
    // Neither face is a side's colour: both buttons serve both players. Each game moves
    // them into the margin it leaves when it opens.
    Button& restart = iconButton(p, "restartButton", kGold, restartIcon(kInk));
    Button& exit = iconButton(p, "resetButton", kNight, exitIcon(kPaper, kNight));
    const PanelPlacement place = PanelPlacement::rightEdgeMiddle();
    // These are only the starting places. The pivot is the button's centre, so each offset says
    // where the middle of the button goes, measured from its anchor.
    for (auto [button, at] : {std::pair{&restart, place.restart}, std::pair{&exit, place.exit}})
        rectOf(*button).setAnchored(at.anchor, {0.5f, 0.5f}, at.offset, {kPanelButtonSize, kPanelButtonSize});
    // Made before the result label so that it lies behind the text. It starts hidden because the
    // line starts empty.
    Image& plate = makeImage(p, "resultPlate", kShade, ImageShape::RoundedRect);
    plate.cornerRadius = 48;
    rectOf(plate).setAnchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {640, 180});
    plate.gameObject().setActive(false);
    Label& result = placeLabel(p, "resultText", "", 110, Colors::white, {0.5f, 0.5f}, {0, 0}, {760, 160});
    // The component sits on the panel and not on the plate, whose active state it switches in
    // lateUpdate.
    ResultPlate& showsPlate = p.addComponent<ResultPlate>();
    showsPlate.line = Handle<Label>(&result);
    showsPlate.plate = plate.gameObject().handle();
    ui.restartButton = Handle<Button>(&restart);
    ui.resetButton = Handle<Button>(&exit);
    ui.resultText = Handle<Label>(&result);
    ui.inGamePanel = p.handle();
    p.setActive(false);
}

void buildCountDown(GameObject& canvas, UIManager& ui) {
    // The shade does not take taps: gameplay input under it is refused by the input gate,
    // which is what the mini-games ask.
    Image& shade = makePanel(canvas, "CountDownScreen", kShade, false);
    GameObject& s = shade.gameObject();
    // Red reads its digits in the lower half and blue in the upper half, turned to face that end.
    // Both labels belong to the one CountDown.
    Label& red = placeLabel(s, "RedDigits", "3", 300, Colors::white, {0.5f, 0.25f}, {0, 0}, {600, 400});
    Label& blue = placeLabel(s, "BlueDigits", "3", 300, Colors::white, {0.5f, 0.75f}, {0, 0}, {600, 400});
    turnForBlue(rectOf(blue));
    CountDown& cd = s.addComponent<CountDown>();
    cd.redDigits = Handle<Label>(&red);
    cd.blueDigits = Handle<Label>(&blue);
    ui.CountDownScreen = s.handle();
    s.setActive(false);
}

void buildTurnMarkers(GameObject& canvas, UIManager& ui) {
    // Builds one side's pill; top means blue's end. The anchors 0.62 and 0.38 are each 0.12 from
    // the middle, so the two sides mirror each other.
    auto text = [&](const char* name, Color color, bool top) {
        Image& pill = makeImage(canvas, name, color, ImageShape::RoundedRect);
        RectTransform& r = rectOf(pill);
        r.setAnchored({0.5f, top ? 0.62f : 0.38f}, {0.5f, 0.5f}, {0, 0}, {560, 130});
        if (top) turnForBlue(r);
        // Half the height of 130, which makes the ends of the pill full half circles.
        pill.cornerRadius = 65;
        // The marker lies over the play, so it must not take the taps meant for the game below it.
        pill.raycastTarget = false;
        makeLabel(pill.gameObject(), "Label", "Your turn!", 70, Colors::white).bold = true;
        pill.gameObject().setActive(false);
        return pill.gameObject().handle();
    };
    ui.yourTurn_Red_Text = text("yourTurn_Red_Text", kRed, false);
    ui.yourTurn_Blue_Text = text("yourTurn_Blue_Text", kBlue, true);
    auto hand = [&](const char* name, Color color, bool top) {
        Image& h = makeImage(canvas, name, color, ImageShape::Sprite);
        // A pointing finger: a round hand and a raised finger.
        h.sprite.add(SpriteCircle{{0, -0.35f}, 0.55f, color});
        // The finger runs from -0.1 to 1.0 in y. The round hand reaches up to 0.2 (-0.35 + 0.55),
        // so the two overlap and read as one shape.
        h.sprite.add(SpriteRoundedRect{Rect{-0.18f, -0.1f, 0.36f, 1.1f}, 0.18f, color});
        h.sprite.add(SpriteRing{{0, -0.35f}, 0.5f, 0.6f, Colors::white});
        RectTransform& r = rectOf(h);
        r.setAnchored({0.5f, top ? 0.7f : 0.3f}, {0.5f, 0.5f}, {0, 0}, {180, 180});
        if (top) turnForBlue(r);
        h.raycastTarget = false;
        h.gameObject().setActive(false);
        return h.gameObject().handle();
    };
    ui.yourTurn_Red_Hand = hand("yourTurn_Red_Hand", kRed, false);
    ui.yourTurn_Blue_Hand = hand("yourTurn_Blue_Hand", kBlue, true);
}

// Rematch and Home at each end of a win screen, blue's pair turned to read from the top.
void buildWinChoices(GameObject& screen, Runtime* rt) {
    // The component goes on the screen, not on the group: its onEnable decides whether the group
    // shows, so it must not sit on the object it may switch off.
    WinScreenChoice& choice = screen.addComponent<WinScreenChoice>();
    RectTransform& group = makeUiObject(screen, "Choices");
    group.setFill();
    choice.buttons = group.gameObject().handle();
    Handle<Component> self(&choice);
    // Taking the method as a pointer lets one helper serve both buttons. The handle is looked up
    // on each press, so a press after the component is gone does nothing but click. The
    // static_cast holds because the handle was made from a WinScreenChoice.
    auto bind = [rt, self](Button& b, void (WinScreenChoice::*fn)()) {
        b.onClick.add([rt, self, fn] {
            clickSound(rt);
            if (auto* c = static_cast<WinScreenChoice*>(self.get())) (c->*fn)();
        });
    };
    for (bool top : {false, true}) {
        const char* end = top ? "Top" : "";
        Button& rematch = makeButton(group.gameObject(), std::string("RematchBtn") + end, "Rematch", kGold, kInk);
        Button& home = makeButton(group.gameObject(), std::string("HomeBtn") + end, "Home", kPaper, kInk);
        // From each end's own view: Rematch on the left, Home on the right.
        float side = top ? -1.0f : 1.0f;
        float y = top ? 0.92f : 0.08f;
        // For the top pair side is -1, so Rematch sits at +200 and Home at -200: right and left on
        // the canvas, but left and right for the player at the top.
        rectOf(rematch).setAnchored({0.5f, y}, {0.5f, 0.5f}, {-200 * side, 0}, {340, 130});
        rectOf(home).setAnchored({0.5f, y}, {0.5f, 0.5f}, {200 * side, 0}, {340, 130});
        if (top) {
            turnForBlue(rectOf(rematch));
            turnForBlue(rectOf(home));
        }
        bind(rematch, &WinScreenChoice::Rematch);
        bind(home, &WinScreenChoice::Home);
    }
}

// A win screen in the winner's colour: the big caption faces the winner's end, a smaller
// one faces the other end. It takes every tap, so nothing under it can be pressed.
Handle<GameObject> winScreen(GameObject& canvas, const char* name, Color color, Color deep, const char* big,
                             const char* small, bool winnerAtTop) {
    Image& bg = makePanel(canvas, name, color, true);
    GameObject& s = bg.gameObject();
    Image& stripe = makeImage(s, "Stripe", deep);
    rectOf(stripe).setAnchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {2000, 260});
    stripe.raycastTarget = false;
    // With the winner at the top the big caption is at 0.72 and turned, and the small one at 0.2
    // is upright. Otherwise the big one is at 0.28 upright and the small one at 0.8 is turned. So
    // exactly one caption is turned, whichever is in the upper half.
    Label& main = placeLabel(s, "Caption", big, 150, Colors::white, {0.5f, winnerAtTop ? 0.72f : 0.28f}, {0, 0},
                             {1000, 260});
    Label& other = placeLabel(s, "OtherCaption", small, 64, Color::rgb(255, 255, 255, 220),
                              {0.5f, winnerAtTop ? 0.2f : 0.8f}, {0, 0}, {900, 120});
    if (winnerAtTop) turnForBlue(rectOf(main));
    else turnForBlue(rectOf(other));
    Image& trophy = makeImage(s, "Trophy", Colors::white, ImageShape::Sprite);  // the sprite has its colours
    // Cup, stem and base are drawn to touch: the stem reaches 0.05, just into the cup that ends at
    // 0, and its foot at -0.55 meets the top of the base.
    trophy.sprite.add(SpritePolygon{{{-0.7f, 0.8f}, {0.7f, 0.8f}, {0.45f, 0.0f}, {-0.45f, 0.0f}}, kGold});
    trophy.sprite.add(SpriteRect{Rect{-0.12f, -0.55f, 0.24f, 0.6f}, kGold});
    trophy.sprite.add(SpriteRoundedRect{Rect{-0.5f, -0.85f, 1.0f, 0.3f}, 0.1f, kGold});
    rectOf(trophy).setCentered({220, 220});
    if (winnerAtTop) turnForBlue(rectOf(trophy));
    trophy.raycastTarget = false;
    buildWinChoices(s, &canvas.scene().runtime());
    s.setActive(false);
    return s.handle();
}

// The common frame of the questions: a shade that takes taps, a card and the question, without
// buttons. Callers add those to the card, which they find by the name "Card" and use without a
// null check, so the name must stay the same in both places.
Handle<GameObject> prompt(GameObject& canvas, const char* name, const char* question) {
    Image& bg = makePanel(canvas, name, kShade, true);
    GameObject& s = bg.gameObject();
    Image& card = makeImage(s, "Card", kPaper, ImageShape::RoundedRect);
    rectOf(card).setCentered({860, 620});
    card.cornerRadius = 50;
    // Hung from the card's top edge, 130 down, while the buttons are placed from its bottom edge.
    Label& q = placeLabel(card.gameObject(), "Question", question, 64, kInk, {0.5f, 1}, {0, -130}, {780, 160});
    q.setAutoFit(30, 64);
    s.setActive(false);
    return s.handle();
}

// A question that stands the game still while it shows, with its "yes" and "no".
Handle<GameObject> pausingQuestion(GameObject& canvas, const char* name, const char* question, const char* yes,
                                   void (*confirmed)(Runtime&), Runtime* rt) {
    // prompt returns the screen already inactive, so what is added below is put on a hidden
    // object.
    Handle<GameObject> screen = prompt(canvas, name, question);
    GameObject& s = *screen.get();
    s.addComponent<PausePrompt>();
    GameObject& card = *s.find("Card");
    Button& no = makeButton(card, "NoBtn", "No", kGreen);
    // With a width of 340 and centres at -200 and 200, the buttons span -370 to -30 and 30 to 370.
    // That leaves a gap of 60 and stays inside the card's half width of 430.
    rectOf(no).setAnchored({0.5f, 0}, {0.5f, 0}, {-200, 70}, {340, 130});
    // "No" does nothing beyond hiding the screen. The handle is captured by value, so it outlives
    // this function.
    no.onClick.add([rt, screen] {
        clickSound(rt);
        setActive(screen, false);
    });
    Button& ok = makeButton(card, "YesBtn", yes, kRedDeep);
    rectOf(ok).setAnchored({0.5f, 0}, {0.5f, 0}, {200, 70}, {340, 130});
    // "Yes" does not hide the screen itself; whatever follows is left to confirmed, a plain
    // function that needs no captured state.
    ok.onClick.add([rt, confirmed] {
        clickSound(rt);
        confirmed(*rt);
    });
    return screen;
}

void buildPausingQuestions(GameObject& canvas, UIManager& ui, Runtime* rt) {
    ui.leaveMatchScreen = pausingQuestion(canvas, "leaveMatchScreen", "Leave this match?", "Leave",
                                          leaveMatchConfirmed, rt);
    ui.quitScreen = pausingQuestion(canvas, "quitScreen", "Quit Faceoff?", "Quit", quitConfirmed, rt);
}

// Fills the rating prompt, the tournament exit prompt, the two pausing questions and an empty
// offer screen. UIManager::RateUsRoutine watches rateUsScreen and goes on towards the reload once
// it is inactive, so hiding that screen is what ends its wait.
void buildPrompts(GameObject& canvas, UIManager& ui, Runtime* rt) {
    ui.rateUsScreen = prompt(canvas, "rateUsScreen", "Enjoying Faceoff?");
    GameObject& rateScreen = *ui.rateUsScreen.get();
    RateUS& rateUs = rateScreen.addComponent<RateUS>();
    GameObject& rate = *rateScreen.find("Card");
    Image& stars = makeImage(rate, "Stars", Colors::white, ImageShape::Sprite);
    for (int i = 0; i < 5; ++i) {
        std::vector<Vec2> pts;
        for (int k = 0; k < 10; ++k) {
            // Ten corners, 36 degrees apart from straight up, alternate between radius 0.4 and
            // 0.17 to make five points. Centres run from -1.8 to 1.8 in steps of 0.9; the first
            // star's top corner is at (-1.8, 0.4).
            float a = 1.5707963f + float(k) * 0.6283185f;
            float r = k % 2 ? 0.17f : 0.4f;
            pts.push_back({-1.8f + 0.9f * float(i) + r * std::cos(a), r * std::sin(a)});
        }
        stars.sprite.add(SpritePolygon{pts, kGold});
    }
    rectOf(stars).setAnchored({0.5f, 1}, {0.5f, 0.5f}, {0, -270}, {560, 130});
    stars.raycastTarget = false;
    // Both buttons reach the RateUS through this handle, so each press checks that it still
    // exists.
    Handle<Component> rater(&rateUs);
    Button& rateBtn = makeButton(rate, "RateBtn", "Rate us", kGold, kInk);
    rectOf(rateBtn).setAnchored({0.5f, 0}, {0.5f, 0}, {-200, 70}, {360, 130});
    rateBtn.onClick.add([rt, rater] {
        clickSound(rt);
        if (auto* r = static_cast<RateUS*>(rater.get())) r->GoTORateUS();
    });
    Button& later = makeButton(rate, "LaterBtn", "Not now", kGrey);
    rectOf(later).setAnchored({0.5f, 0}, {0.5f, 0}, {200, 70}, {360, 130});
    later.onClick.add([rt, rater] {
        clickSound(rt);
        if (auto* r = static_cast<RateUS*>(rater.get())) r->Close(0);
    });

    ui.exitTournamentScreen = prompt(canvas, "exitTournamentScreen", "Leave the tournament?");
    GameObject& ex = *ui.exitTournamentScreen.get()->find("Card");
    Button& stay = makeButton(ex, "StayBtn", "Stay", kGreen);
    rectOf(stay).setAnchored({0.5f, 0}, {0.5f, 0}, {-200, 70}, {340, 130});
    stay.onClick.add([rt] {
        clickSound(rt);
        stayInTournament(*rt);
    });
    Button& leave = makeButton(ex, "LeaveBtn", "Leave", kRedDeep);
    rectOf(leave).setAnchored({0.5f, 0}, {0.5f, 0}, {200, 70}, {340, 130});
    // The tournament is reset before the reload, because UIManager::start in the new scene asks
    // tournamentRunning whether to show the home screen or the tournament.
    leave.onClick.add([rt] {
        clickSound(rt);
        if (GameManager* gm = GameManager::Instance(*rt)) gm->ResetTournament();
        if (UIManager* u = UIManager::Instance(*rt)) u->ResetGame();
    });

    buildPausingQuestions(canvas, ui, rt);

    // Only an object that fills the canvas, with no picture or children, kept inactive behind its
    // handle.
    RectTransform& offer = makeUiObject(canvas, "_24HourOfferScreen");
    offer.setFill();
    offer.gameObject().setActive(false);
    ui._24HourOfferScreen = offer.gameObject().handle();
}

}  // namespace

// Expects a canvas that already belongs to a scene, because the runtime is taken from it.
void buildMatchScreens(GameObject& canvas, UIManager& ui, GameManager& gm) {
    Runtime* rt = &canvas.scene().runtime();
    buildChoicePanel(canvas, ui, gm, rt);
    buildInGamePanel(canvas, ui);
    buildCountDown(canvas, ui);
    buildTurnMarkers(canvas, ui);
    ui.RedWinScreen = winScreen(canvas, "RedWinScreen", kRed, kRedDeep, "RED WINS!", "Red wins", false);
    ui.BlueWinScreen = winScreen(canvas, "BlueWinScreen", kBlue, kBlueDeep, "BLUE WINS!", "Blue wins", true);
    // Under the prompts: leaving the tournament asks for confirmation over its screen.
    buildTournamentScreens(canvas, ui, rt);
    buildPrompts(canvas, ui, rt);
    // The handles are copied, so one set after this line would not block anything. DetectInput
    // refuses play while any of these is shown, and menuShown then gives the keys to the menu, so
    // adding a panel here changes both. The inGamePanel stays out because it is up during play.
    ui.panelToBlockInput = {ui.choicePanel,      ui.CountDownScreen,      ui.RedWinScreen,
                            ui.BlueWinScreen,    ui.rateUsScreen,         ui.exitTournamentScreen,
                            ui.TournamentScreen, ui.leaveMatchScreen,     ui.quitScreen};
    // BackKeys gets a scene object of its own instead of a place on one of the screens, which are
    // switched on and off.
    canvas.scene().createObject("BackKeys").addComponent<BackKeys>();
}

}  // namespace fo::game
