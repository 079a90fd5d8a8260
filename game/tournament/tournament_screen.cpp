#include "game/tournament/tournament_screen.hpp"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/tournament/tournament.hpp"
#include "game/tournament/tournament_bar.hpp"
#include "game/match/ui_manager.hpp"
#include "game/base/ui_style.hpp"

namespace fo::game {

namespace {

using namespace style;

// Distances from the middle line: each side's half holds, from the middle outwards, the
// caption, the play button, the leave button and its row of the star bar.
constexpr float kCaptionDistance = 250;
constexpr float kPlayDistance = 390;
constexpr float kLeaveDistance = 530;
constexpr float kRowDistance = 700;
constexpr float kWinMarkDistance = 230;

// The point on blue's half that mirrors `redPoint` through the middle of the screen: with
// the copy there turned 180 degrees, blue sees it just as red sees the original.
Vec2 mirrored(Vec2 redPoint) { return {-redPoint.x, -redPoint.y}; }

std::vector<Vec2> starPoints(float outer, float inner) {
    std::vector<Vec2> p;
    for (int i = 0; i < 10; ++i) {
        float a = 1.5707963f + float(i) * 0.6283185f;
        float r = i % 2 ? inner : outer;
        p.push_back({r * std::cos(a), r * std::sin(a) - 0.05f});
    }
    return p;
}

// A button that plays the click and then calls the tournament, if it is still there.
Button& tournamentButton(GameObject& parent, const std::string& name, const char* text, Color face, Color ink,
                         Handle<Component> tournament, std::function<void(Tournament&)> act, Runtime* rt) {
    Button& b = makeButton(parent, name, text, face, ink);
    b.onClick.add([rt, tournament, act] {
        if (SoundManager* s = SoundManager::Instance(*rt)) s->ButtonClickSound();
        if (auto* t = static_cast<Tournament*>(tournament.get())) act(*t);
    });
    return b;
}

// One side's row of the star bar: its icon and a slot per game, each holding the star
// that shows once that game is won by this side. The blue row is turned to face the top.
void starRow(GameObject& parent, TournamentBar& bar, bool red) {
    RectTransform& row = makeUiObject(parent, red ? "RedRow" : "BlueRow");
    row.setCentered({900, 170}, {0, red ? -kRowDistance : kRowDistance});
    if (!red) turnForBlue(row);
    Color side = red ? kRed : kBlue;
    Image& icon = makeImage(row.gameObject(), red ? "redIcon" : "blueIcon", side, ImageShape::Ellipse);
    rectOf(icon).setCentered({150, 150}, {-330, 0});
    icon.raycastTarget = false;
    Label& name = makeLabel(icon.gameObject(), "Label", red ? "RED" : "BLUE", 40, Colors::white);
    name.bold = true;
    name.setAutoFit(24, 40);
    (red ? bar.redIcon : bar.blueIcon) = Handle<RectTransform>(&rectOf(icon));
    for (int i = 0; i < 3; ++i) {
        Image& slot = makeImage(row.gameObject(), "Slot " + std::to_string(i), Colors::white, ImageShape::Sprite);
        slot.sprite.add(SpritePolygon{starPoints(1.0f, 0.45f), Color::rgb(70, 74, 96)});
        rectOf(slot).setCentered({140, 140}, {-120 + 170 * float(i), 0});
        slot.raycastTarget = false;
        Image& star = makeImage(slot.gameObject(), "Star", Colors::white, ImageShape::Sprite);
        star.sprite.add(SpritePolygon{starPoints(1.0f, 0.45f), kGold});
        star.sprite.add(SpritePolygon{starPoints(0.55f, 0.25f), side});
        rectOf(star).setFill();
        star.raycastTarget = false;
        star.gameObject().setActive(false);
        (red ? bar.redStars : bar.blueStars)[size_t(i)] = star.gameObject().handle();
    }
}

// A winner mark: a pill in the side's colour facing the winner's end, holding a copy of
// itself turned for the other end (so the loser reads who won, and the two show as one).
Handle<GameObject> winMark(GameObject& parent, const char* name, const char* text, Color color, bool top) {
    auto pill = [&](GameObject& in, const char* pillName, Vec2 offset, bool turned) -> Image& {
        Image& p = makeImage(in, pillName, color, ImageShape::RoundedRect);
        RectTransform& r = rectOf(p);
        r.setCentered({900, 200}, offset);
        if (turned) turnForBlue(r);
        p.cornerRadius = 60;
        p.raycastTarget = false;
        Label& l = makeLabel(p.gameObject(), "Label", text, 64, Colors::white);
        rectOf(l).setStretch(30, 10, 30, 10);
        l.bold = true;
        l.setAutoFit(36, 64);
        return p;
    };
    Image& mark = pill(parent, name, {0, top ? kWinMarkDistance : -kWinMarkDistance}, top);
    // Placed from the mark's own centre (and in its turned frame for blue's mark): the
    // other end's spot is twice the mark's distance from the middle, back across it.
    pill(mark.gameObject(), "OtherEnd", {0, 2 * kWinMarkDistance}, true);
    mark.gameObject().setActive(false);
    return mark.gameObject().handle();
}

SpriteRecipe padlock() {
    SpriteRecipe r;
    r.add(SpriteRing{{0, 0.25f}, 0.38f, 0.56f, kGold});
    r.add(SpriteRoundedRect{Rect{-0.7f, -0.8f, 1.4f, 1.05f}, 0.18f, kGold});
    r.add(SpriteCircle{{0, -0.25f}, 0.16f, kInk});
    r.add(SpriteRect{Rect{-0.06f, -0.6f, 0.12f, 0.3f}, kInk});
    return r;
}

void buildModeSelection(GameObject& t, Tournament& tour, Handle<Component> self, Runtime* rt) {
    RectTransform& sel = makeUiObject(t, "SelectionTournamentScreen");
    sel.setFill();
    GameObject& s = sel.gameObject();
    placeLabel(s, "Title", "Tournament", 110, kGold, {0.5f, 0.5f}, {0, 420}, {1000, 150});
    Label& top = placeLabel(s, "TitleTop", "Tournament", 80, kBlue, {0.5f, 0.5f}, {0, 740}, {1000, 120});
    turnForBlue(rectOf(top));
    Label& how = placeLabel(s, "HowItWorks", "Three games in a row. Every win earns a star.", 46, Colors::white,
                            {0.5f, 0.5f}, {0, 290}, {900, 80}, false);
    how.setAutoFit(28, 46);
    Label& howTop = placeLabel(s, "HowItWorksTop", how.text, 40, Colors::white, {0.5f, 0.5f}, {0, 630},
                               {900, 70}, false);
    howTop.setAutoFit(26, 40);
    turnForBlue(rectOf(howTop));
    Button& pvp = tournamentButton(s, "PvpBtn", "Two players", kGreen, Colors::white, self,
                                   [](Tournament& x) { x.SelectMode(1); }, rt);
    rectOf(pvp).setCentered({660, 150}, {0, 90});
    Button& pvai = tournamentButton(s, "PvAiBtn", "Vs computer", kGold, kInk, self,
                                    [](Tournament& x) { x.SelectMode(0); }, rt);
    rectOf(pvai).setCentered({660, 150}, {0, -90});
    tour.modeSelection = s.handle();

    // The lock, over the mode buttons until the mode is unlocked.
    Image& lock = makePanel(s, "bundleObj", Color::rgb(24, 27, 40, 235), true);
    rectOf(lock).setCentered({900, 500}, {0, -10});  // clear of the caption above
    lock.shape = ImageShape::RoundedRect;
    lock.cornerRadius = 50;
    Image& mark = makeImage(lock.gameObject(), "Padlock", Colors::white, ImageShape::Sprite);
    mark.sprite = padlock();
    rectOf(mark).setCentered({150, 150}, {0, 130});
    mark.raycastTarget = false;
    Button& unlock = tournamentButton(lock.gameObject(), "UnlockBtn", "Unlock the tournament", kGold, kInk, self,
                                      [](Tournament& x) { x.GetTournamentBundle(); }, rt);
    rectOf(unlock).setCentered({700, 140}, {0, -60});
    placeLabel(lock.gameObject(), "Caption", "One rewarded ad unlocks it for good", 38, Color::rgb(200, 204, 220),
               {0.5f, 0.5f}, {0, -190}, {820, 60}, false);
    tour.bundleObj = lock.gameObject().handle();
}

void buildInPlay(GameObject& t, Tournament& tour, Handle<Component> self, Runtime* rt) {
    RectTransform& play = makeUiObject(t, "inPlayTournamentScreen");
    play.setFill();
    GameObject& p = play.gameObject();
    TournamentBar& bar = p.addComponent<TournamentBar>();
    starRow(p, bar, false);
    starRow(p, bar, true);

    Image& pic = makeImage(p, "currentGameDetailsImg", Colors::white, ImageShape::Sprite);
    rectOf(pic).setCentered({360, 360});  // on the middle line: it is one picture for both
    pic.raycastTarget = false;
    tour.currentGameDetailsImg = Handle<Image>(&pic);

    // Red's caption and buttons, then the same again turned on blue's half.
    for (bool top : {false, true}) {
        std::string end = top ? "Top" : "";
        auto at = [top](float distance) {
            Vec2 red{0, -distance};
            return top ? mirrored(red) : red;
        };
        Label& next = placeLabel(p, "nextGameText" + end, "", 54, Colors::white, {0.5f, 0.5f}, at(kCaptionDistance),
                                 {960, 90});
        next.setAutoFit(30, 54);
        Button& go = tournamentButton(p, "playButton" + end, "Play", kGreen, Colors::white, self,
                                      [](Tournament& x) { x.PlayGame(); }, rt);
        rectOf(go).setCentered({480, 130}, at(kPlayDistance));
        Button& leave = tournamentButton(p, "LeaveBtn" + end, "Leave", kRedDeep, Colors::white, self,
                                         [](Tournament& x) { x.Exit(); }, rt);
        rectOf(leave).setCentered({240, 100}, at(kLeaveDistance));
        if (top) {
            for (RectTransform* r : {&rectOf(next), &rectOf(go), &rectOf(leave)}) turnForBlue(*r);
            tour.nextGameTextTop = Handle<Label>(&next);
            tour.playButtonTop = go.gameObject().handle();
        } else {
            tour.nextGameText = Handle<Label>(&next);
            tour.playButton = go.gameObject().handle();
        }
    }
    tour.redWin = winMark(p, "redWin", "RED WINS THE TOURNAMENT!", kRed, false);
    tour.blueWin = winMark(p, "blueWin", "BLUE WINS THE TOURNAMENT!", kBlue, true);
    tour.tournamentScreen = p.handle();
}

}  // namespace

void buildTournamentScreens(GameObject& canvas, UIManager& ui, Runtime* rt) {
    Image& bg = makePanel(canvas, "TournamentScreen", kNight, true);
    GameObject& t = bg.gameObject();
    Tournament& tour = t.addComponent<Tournament>();
    Handle<Component> self(&tour);
    buildModeSelection(t, tour, self, rt);
    buildInPlay(t, tour, self, rt);
    Button& back = tournamentButton(t, "BackBtn", "Back", kGrey, Colors::white, self,
                                    [](Tournament& x) { x.Back(); }, rt);
    rectOf(back).setCentered({300, 110}, {0, -420});
    tour.backButton = back.gameObject().handle();
    tour.tournamentScreen.get()->setActive(false);
    t.setActive(false);
    ui.TournamentScreen = t.handle();
    ui.SelectionTournamentScreen = tour.modeSelection;
    ui.inPlayTournamentScreen = tour.tournamentScreen;
}

}  // namespace fo::game
