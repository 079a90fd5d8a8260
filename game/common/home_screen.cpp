/*
 * Builds the home screen's object tree in code and passes out handles to the parts that change
 * later: the win counts and level list go to the UI manager, the switch icons to the sound
 * manager. Sizes are chosen against the band height, so the title, score, list and switches stack
 * between the two bands without overlapping. Button presses look the managers up through the
 * runtime when they happen instead of keeping pointers to them. The finished tree is left inactive
 * for other code to show.
 */
#include "game/common/home_screen.hpp"

#include "engine/core/runtime.hpp"
#include "game/common/game_manager.hpp"
#include "game/common/level_list.hpp"
#include "game/common/sound_manager.hpp"
#include "game/common/ui_manager.hpp"
#include "game/common/ui_style.hpp"

namespace fo::game {

namespace {

using namespace style;

// The title, score, list and switches are all placed relative to this height, so a change here
// moves them together.
constexpr float kBandHeight = 300;
constexpr float kRowHeight = 120;

// A band across the bottom (red) or the top (blue, its content turned to face the top end).
RectTransform& band(GameObject& parent, const char* name, Color color, bool top) {
    // Both vertical anchors sit on the same edge, so the height comes from sizeDelta alone, while
    // anchors 0 to 1 across with a zero width delta give the full width. The pivot on that edge
    // makes the band grow inwards.
    Image& img = makeImage(parent, name, color);
    RectTransform& r = rectOf(img);
    r.anchorMin = {0, top ? 1.0f : 0.0f};
    r.anchorMax = {1, top ? 1.0f : 0.0f};
    r.pivot = {0.5f, top ? 1.0f : 0.0f};
    r.anchoredPosition = {0, 0};
    r.sizeDelta = {0, kBandHeight};
    // The content hangs under a separate child because turning the band itself by 180 degrees
    // about its edge pivot would swing it off the screen.
    RectTransform& face = makeUiObject(img.gameObject(), "Face");
    face.setFill();
    if (top) turnForBlue(face);
    return face;
}

// Places the side's name and caption to the left of a large count and returns a handle to the
// count, the only label here that changes later. Positions are relative to the face, so the blue
// block turns as a whole.
Handle<Label> winsBlock(RectTransform& face, const char* side, const char* countName) {
    GameObject& g = face.gameObject();
    placeLabel(g, "Side", side, 64, Colors::white, {0.5f, 0.5f}, {-250, 0}, {420, 120});
    Label& count = placeLabel(g, countName, "0", 150, Colors::white, {0.5f, 0.5f}, {210, 10}, {420, 200});
    placeLabel(g, "Caption", "wins", 40, Color::rgb(255, 255, 255, 200), {0.5f, 0.5f}, {-250, -70}, {420, 60}, false);
    return Handle<Label>(&count);
}

// The two icon references are fields of the sound manager; filling them here is what lets its
// RefreshIcons show and hide the icons. The runtime is kept as a raw pointer in the click handler,
// so it must outlive the button.
GameObject& switchButton(GameObject& parent, const char* name, const char* title, float x, Runtime* rt,
                         void (SoundManager::*toggle)(), Handle<GameObject>& onIcon, Handle<GameObject>& offIcon) {
    Button& b = makeButton(parent, name, "", kNight);
    rectOf(b).setAnchored({0.5f, 0}, {0.5f, 0}, {x, kBandHeight + 20}, {300, 110});
    GameObject& g = b.gameObject();
    // The two icons of the switch; the sound manager shows exactly one of them.
    Image& on = makeImage(g, "On", kGreen, ImageShape::RoundedRect);
    rectOf(on).setStretch(8, 8, 8, 8);
    // The icons cover most of the button, so they leave taps to it.
    on.raycastTarget = false;
    makeLabel(on.gameObject(), "Label", std::string(title) + " on", 44, Colors::white).bold = true;
    Image& off = makeImage(g, "Off", kGrey, ImageShape::RoundedRect);
    rectOf(off).setStretch(8, 8, 8, 8);
    off.raycastTarget = false;
    makeLabel(off.gameObject(), "Label", std::string(title) + " off", 44, Color::rgb(230, 230, 235)).bold = true;
    onIcon = on.gameObject().handle();
    offIcon = off.gameObject().handle();
    b.onClick.add([rt, toggle] {
        if (SoundManager* s = SoundManager::Instance(*rt)) {
            (s->*toggle)();
            // Played after the toggle, so switching sound on is confirmed by a click while
            // switching it off is silent.
            s->ButtonClickSound();
        }
    });
    return g;
}

// Adds one row to the list. The index must be valid, since the entry is dereferenced without a
// check; the loop in buildHomeScreen keeps it within 0 to size - 1.
void levelRow(GameObject& content, const LevelList& levels, int i, UIManager& ui, Runtime* rt) {
    const LevelEntry& e = *levels.at(i);
    bool built = e.built();
    Image& face = makeImage(content, "Level " + std::to_string(i), built ? kPaper : Color::rgb(70, 74, 92),
                            ImageShape::RoundedRect);
    rectOf(face).sizeDelta = {0, kRowHeight};
    face.cornerRadius = 28;
    GameObject& row = face.gameObject();
    // Only a built level gets a button, so the row of an unbuilt one shows its title and counts
    // but cannot be opened.
    if (built) {
        Button& b = row.addComponent<Button>();
        b.targetGraphic = Handle<Graphic>(&face);
        // The index is captured by value, because the handler runs long after the building loop
        // has ended.
        b.onClick.add([rt, i] {
            if (SoundManager* s = SoundManager::Instance(*rt)) s->ButtonClickSound();
            if (GameManager* gm = GameManager::Instance(*rt)) gm->LoadLevelByHomeScreen(i);
        });
    }
    Color ink = built ? kInk : Color::rgb(190, 192, 205);
    Label& title = makeLabel(row, "Title", e.title, 48, ink);
    rectOf(title).setStretch(36, 0, 420, 0);
    title.alignment = TextAnchor::MiddleLeft;
    title.bold = true;
    if (!built) {
        Label& soon = makeLabel(row, "Soon", "coming soon", 32, ink);
        // The red pill reaches 290 in from the right edge (170 + 120), so an inset of 300 keeps
        // this text 10 clear of it.
        rectOf(soon).setStretch(0, 0, 300, 0);
        soon.alignment = TextAnchor::MiddleRight;
    }
    auto pill = [&](const char* name, Color color, float x) {
        Image& p = makeImage(row, name, color, ImageShape::RoundedRect);
        rectOf(p).setAnchored({1, 0.5f}, {1, 0.5f}, {x, 0}, {120, 84});
        // Half of the pill's height of 84, which makes its ends fully round.
        p.cornerRadius = 42;
        p.raycastTarget = false;
        Label& n = makeLabel(p.gameObject(), "Count", "0", 46, Colors::white);
        n.bold = true;
        return Handle<Label>(&n);
    };
    // Unbuilt levels add their pills too, so the position in both lists equals the level index,
    // provided the lists start empty and the rows are built in order.
    ui.levelWiseRedWinsText.push_back(pill("Red", kRed, -170));
    ui.levelWiseBlueWinsText.push_back(pill("Blue", kBlue, -30));
}

}  // namespace

void buildHomeScreen(GameObject& canvas, UIManager& ui, SoundManager& sound, const LevelList& levels) {
    Runtime* rt = &canvas.scene().runtime();
    Image& bg = makePanel(canvas, "HomeSCreen", kNight, true);
    GameObject& home = bg.gameObject();
    ui.HomeSCreen = home.handle();

    RectTransform& red = band(home, "RedBand", kRed, false);
    ui.allTimeRedWinsText = winsBlock(red, "RED", "allTimeRedWinsText");
    RectTransform& blue = band(home, "BlueBand", kBlue, true);
    ui.allTimeBlueWinsText = winsBlock(blue, "BLUE", "allTimeBlueWinsText");

    // The centre lies 390 below the top and half the height is 70, so the title starts at 320, 20
    // below the blue band.
    Label& title = placeLabel(home, "Title", "FACEOFF", 110, kGold, {0.5f, 1}, {0, -kBandHeight - 90}, {1000, 140});
    (void)title;
    RectTransform& score = makeUiObject(home, "Score");
    score.setAnchored({0.5f, 1}, {0.5f, 0.5f}, {0, -kBandHeight - 190}, {600, 70});
    Label& rl = placeLabel(score.gameObject(), "allTimeRedWinsText_legacy", "0", 54, kRed, {0.5f, 0.5f}, {-90, 0},
                           {160, 70});
    rl.alignment = TextAnchor::MiddleRight;
    placeLabel(score.gameObject(), "Colon", ":", 54, Colors::white, {0.5f, 0.5f}, {0, 0}, {40, 70});
    Label& bl = placeLabel(score.gameObject(), "allTimeBlueWinsText_legacy", "0", 54, kBlue, {0.5f, 0.5f}, {90, 0},
                           {160, 70});
    bl.alignment = TextAnchor::MiddleLeft;
    ui.allTimeRedWinsText_legacy = Handle<Label>(&rl);
    ui.allTimeBlueWinsText_legacy = Handle<Label>(&bl);

    ScrollView& list = makeScrollView(home, "LevelList");
    // The score ends 525 from the top (490 + 35) and the switches end 430 from the bottom (320 +
    // 110), so insets of 540 and 460 keep the list clear of both.
    rectOf(list).setStretch(50, kBandHeight + 160, 50, kBandHeight + 240);
    if (auto* img = list.gameObject().getComponent<Image>()) img->color = Color::rgb(24, 27, 40);
    ui._contentTransform = Handle<ScrollView>(&list);
    GameObject& content = list.content->gameObject();
    for (int i = 0; i < levels.size(); ++i) levelRow(content, levels, i, ui, rt);

    // Buttons 300 wide at steps of 340 leave gaps of 40 between them.
    switchButton(home, "SoundSwitch", "Sound", -340, rt, &SoundManager::SoundOnOff, sound.SoundOn, sound.SoundOff);
    switchButton(home, "MusicSwitch", "Music", 0, rt, &SoundManager::MusicOnOff, sound.MusicOn, sound.MusicOff);
    switchButton(home, "VibrationSwitch", "Vibrate", 340, rt, &SoundManager::VibrateOnOff, sound.VibrationOn,
                 sound.VibrationOff);
    // Shown by the home screen's own start, not before the scene decides what to show.
    home.setActive(false);
}

}  // namespace fo::game
