#include "game/front/choice_panel.hpp"

#include <cmath>
#include <vector>

#include "engine/core/runtime.hpp"
#include "game/base/enums.hpp"
#include "game/front/custom_slider_handle.hpp"
#include "game/front/difficulty_slider_rules.hpp"
#include "game/match/game_manager.hpp"
#include "game/match/player_selection_screen.hpp"
#include "game/front/slider_animation.hpp"
#include "game/kit/side_keys.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/match/ui_manager.hpp"
#include "game/base/ui_style.hpp"

namespace fo::game {

namespace {

using namespace style;

void clickSound(Runtime* rt) {
    if (SoundManager* s = SoundManager::Instance(*rt)) s->ButtonClickSound();
}

std::vector<Vec2> starPoints(float outer, float inner) {
    std::vector<Vec2> p;
    for (int i = 0; i < 10; ++i) {
        float a = 1.5707963f + float(i) * 0.6283185f;
        float r = i % 2 ? inner : outer;
        p.push_back({r * std::cos(a), r * std::sin(a) - 0.05f});
    }
    return p;
}

// The favourite button at the card's top right: an outlined star, filled (favImage) while
// the game is a favourite, and the short "added" line under the picture.
void buildFavourite(GameObject& card, GameObject& panel, Runtime* rt) {
    PlayerSelectionSCreen& sel = panel.addComponent<PlayerSelectionSCreen>();
    Image& face = makeImage(card, "FavouriteBtn", Colors::white, ImageShape::Sprite);
    face.sprite.add(SpriteCircle{{0, 0}, 1.0f, Color::rgb(236, 232, 222)});
    face.sprite.add(SpritePolygon{starPoints(0.72f, 0.32f), kInk});
    face.sprite.add(SpritePolygon{starPoints(0.56f, 0.24f), Color::rgb(236, 232, 222)});
    rectOf(face).setAnchored({1, 1}, {0.5f, 0.5f}, {-90, -90}, {120, 120});
    Button& b = face.gameObject().addComponent<Button>();
    b.targetGraphic = Handle<Graphic>(&face);
    Handle<Component> self(&sel);
    b.onClick.add([rt, self] {
        clickSound(rt);
        if (auto* p = static_cast<PlayerSelectionSCreen*>(self.get())) p->SelectDeSelectFavourite();
    });
    Image& on = makeImage(face.gameObject(), "favImage", Colors::white, ImageShape::Sprite);
    on.sprite.add(SpritePolygon{starPoints(0.72f, 0.32f), kInk});
    on.sprite.add(SpritePolygon{starPoints(0.56f, 0.24f), kGold});
    rectOf(on).setFill();
    on.raycastTarget = false;
    on.gameObject().setActive(false);
    sel.favImage = on.gameObject().handle();

    Image& line = makeImage(card, "favLineObj", kInk, ImageShape::RoundedRect);
    // Over the foot of the picture, clear of the how-to-play lines under it.
    rectOf(line).setAnchored({0.5f, 1}, {0.5f, 0.5f}, {0, -510}, {560, 90});
    line.cornerRadius = 45;
    line.raycastTarget = false;
    Label& t = makeLabel(line.gameObject(), "Label", "Added to favourites", 42, kGold);
    t.bold = true;
    line.gameObject().setActive(false);
    sel.favLineObj = line.gameObject().handle();
}

// The slider is exactly the track's 450 units wide, so its ends are the Easy and Hard rest
// positions; the captions sit under the three rest positions.
void buildDifficultySlider(GameObject& card, UIManager& ui) {
    Slider& s = makeSlider(card, "DifficultySlider", 0, 1, 0.5f);
    s.keyStep = 0.5f;  // an arrow key goes from one difficulty to the next
    rectOf(s).setAnchored({0.5f, 0}, {0.5f, 0.5f}, {0, 290}, {slider::kTrackWidth, 100});
    GameObject& g = s.gameObject();
    Image* track = g.find("Track") ? g.find("Track")->getComponent<Image>() : nullptr;
    if (track) track->color = Color::rgb(220, 216, 206);
    Image* fill = g.find("Fill") ? g.find("Fill")->getComponent<Image>() : nullptr;

    Image& handle = makeImage(g, "customHandle", Colors::white, ImageShape::Ellipse);
    rectOf(handle).setCentered({96, 96});
    handle.raycastTarget = false;
    Image& ring = makeImage(handle.gameObject(), "Ring", kGold, ImageShape::Ring);
    rectOf(ring).setFill();
    ring.ringThickness = 14;
    ring.raycastTarget = false;

    SliderAnimation& anim = g.addComponent<SliderAnimation>();
    std::vector<std::pair<float, Color>> keys = {{0.0f, kGreen}, {0.5f, kGold}, {1.0f, kRed}};
    if (fill) anim.tracks.push_back({Handle<Graphic>(fill), keys});
    anim.tracks.push_back({Handle<Graphic>(&ring), keys});
    const char* names[3] = {"Easy", "Medium", "Hard"};
    for (int i = 0; i < 3; ++i) {
        float x = slider::kRestValues[i] * slider::kTrackWidth - slider::kTrackWidth / 2;
        Label& l = placeLabel(card, std::string("Caption") + names[i], names[i], 42, kGrey, {0.5f, 0}, {x, 205},
                              {240, 60}, false);
        anim.captions.push_back({Handle<Label>(&l), slider::kRestValues[i]});
    }

    CustomSliderHandle& h = g.addComponent<CustomSliderHandle>();
    h.slider = Handle<Slider>(&s);
    h.customHandle = Handle<RectTransform>(&rectOf(handle));
    h.animator = Handle<SliderAnimation>(&anim);
    h.uIManager = Handle<UIManager>(&ui);
    ui.showDifficulty.add([slider = Handle<CustomSliderHandle>(&h)](int index) {
        if (CustomSliderHandle* face = slider.get()) face->ShowDifficulty(index);
    });
}

// The how-to-play line and the controls line under it, on the card for the bottom end and
// turned at the panel's top edge for the top end. For a reader at the top the edge is
// "below", so there the controls line sits nearer the edge.
void buildHowToPlay(GameObject& card, GameObject& panel, GameManager& gm) {
    Label& line = placeLabel(card, "howToPlay", "", 40, kInk, {0.5f, 1}, {0, -625}, {820, 100});
    line.setAutoFit(28, 40);
    placeLabel(card, "controlsLine", controlsLine(), 34, kGrey, {0.5f, 1}, {0, -712}, {820, 56}, false)
        .setAutoFit(24, 34);
    Label& top = placeLabel(panel, "howToPlayTop", "", 40, Colors::white, {0.5f, 1}, {0, -125}, {1000, 80});
    top.setAutoFit(24, 40);
    turnForBlue(rectOf(top));
    Label& keys = placeLabel(panel, "controlsLineTop", controlsLine(), 30, Color::rgb(200, 204, 220), {0.5f, 1},
                             {0, -50}, {1000, 50}, false);
    keys.setAutoFit(20, 30);
    turnForBlue(rectOf(keys));
    gm.levelHowToPlay = {Handle<Label>(&line), Handle<Label>(&top)};
}

}  // namespace

void buildChoicePanel(GameObject& canvas, UIManager& ui, GameManager& gm, Runtime* rt) {
    Image& bg = makePanel(canvas, "choicePanel", kNight, true);
    GameObject& p = bg.gameObject();
    Image& card = makeImage(p, "Card", kPaper, ImageShape::RoundedRect);
    rectOf(card).setCentered({900, 1500}, {0, 40});
    card.cornerRadius = 60;
    GameObject& c = card.gameObject();

    Label& title = placeLabel(c, "levelTitle", "", 84, kInk, {0.5f, 1}, {0, -110}, {600, 130});
    title.setAutoFit(40, 84);
    gm.levelTitle = Handle<Label>(&title);
    Image& pic = makeImage(c, "levelImage", Colors::white, ImageShape::Sprite);
    // Small enough to leave room under it for the how-to-play lines.
    rectOf(pic).setAnchored({0.5f, 1}, {0.5f, 1}, {0, -200}, {360, 360});
    pic.raycastTarget = false;
    gm.levelImage = Handle<Image>(&pic);
    gm.helpImage = Handle<Image>(&pic);
    buildFavourite(c, p, rt);
    buildHowToPlay(c, p, gm);

    Button& pvp = makeButton(c, "pvpBtn", "Two players", kGreen);
    rectOf(pvp).setAnchored({0.5f, 0}, {0.5f, 0}, {0, 600}, {660, 150});
    Button& pvai = makeButton(c, "pvAiBtn", "Vs computer", kGold, kInk);
    rectOf(pvai).setAnchored({0.5f, 0}, {0.5f, 0}, {0, 430}, {660, 150});
    placeLabel(c, "DifficultyCaption", "Computer level", 40, kGrey, {0.5f, 0}, {0, 380}, {660, 60}, false);
    buildDifficultySlider(c, ui);
    // The dropdown, kept wired but hidden: a second face of the difficulty, which chooses
    // through the same setter as the slider.
    Dropdown& dd = makeDropdown(c, "aiDifficultyDropdown", {"Easy", "Medium", "Hard"});
    rectOf(dd).setAnchored({0.5f, 0}, {0.5f, 0}, {0, 160}, {660, 120});
    dd.gameObject().setActive(false);
    Handle<UIManager> uiHandle(&ui);
    dd.onValueChanged.add([uiHandle](int index) {
        if (UIManager* u = uiHandle.get()) u->SetDifficulty(index);
    });

    Button& back = makeButton(c, "BackBtn", "Back", kGrey);
    rectOf(back).setAnchored({0.5f, 0}, {0.5f, 0}, {0, 40}, {300, 100});
    back.onClick.add([rt] {
        clickSound(rt);
        if (UIManager* u = UIManager::Instance(*rt)) u->ResetGame();
    });
    ui.choicePanel = p.handle();
    ui.pvpBtn = Handle<Button>(&pvp);
    ui.pvAiBtn = Handle<Button>(&pvai);
    ui.aiDifficultyDropdown = Handle<Dropdown>(&dd);
    // A fresh panel offers Medium.
    ui.SetDifficulty(static_cast<int>(Difficulty::Medium));
    p.setActive(false);
}

}  // namespace fo::game
