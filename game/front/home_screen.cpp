/*
 * Builds the home screen's object tree and wires it to the managers. Handles to the win labels,
 * the list and the switch icons are stored in UIManager and SoundManager, so those can reach them
 * after the build. The tap handlers here hold a runtime pointer or a component handle and resolve
 * their target when the tap comes. Level rows must be built in index order, because each game's
 * win labels are stored by position. The tree is left inactive when the build ends.
 */
#include "game/front/home_screen.hpp"

#include <cmath>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "game/match/game_manager.hpp"
#include "game/front/level_button.hpp"
#include "game/base/level_icons.hpp"
#include "game/base/level_list.hpp"
#include "game/front/level_list_order.hpp"
#include "game/front/store_notice.hpp"
#include "game/tournament/tournament_rules.hpp"
#include "game/base/game_context.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/match/ui_manager.hpp"
#include "game/base/ui_style.hpp"

namespace fo::game {

namespace {

using namespace style;

// The title, list, switches, tournament button and store notice are all offset from this height,
// so changing it moves them together and alters the room left for the list.
constexpr float kBandHeight = 300;
// Six whole rows and the edge of a seventh fit the list's view on a 9:16 screen, so the
// list shows at a glance that it scrolls, and the first six games are a tap away.
constexpr float kRowHeight = 134;
constexpr float kRowSpacing = 14;
// Fits a 134-unit row with 11 units to spare above and below. The row title's left inset is
// derived from it as well.
constexpr float kPictureSize = 112;
constexpr Color kSoonRow = Color::rgb(58, 62, 82);

// A band across the bottom (red) or the top (blue, its content turned to face the top end).
RectTransform& band(GameObject& parent, const char* name, Color color, bool top) {
    Image& img = makeImage(parent, name, color);
    RectTransform& r = rectOf(img);
    // Both anchors lie on the same screen edge and span its width, so the zero width in sizeDelta
    // means as wide as the parent, while the height stays fixed. The pivot on that edge makes the
    // band extend inward from it.
    r.anchorMin = {0, top ? 1.0f : 0.0f};
    r.anchorMax = {1, top ? 1.0f : 0.0f};
    r.pivot = {0.5f, top ? 1.0f : 0.0f};
    r.anchoredPosition = {0, 0};
    r.sizeDelta = {0, kBandHeight};
    // The content hangs from a child that fills the band, and only that child is turned. The band
    // itself pivots on the screen edge, so turning it would swing it out of view.
    RectTransform& face = makeUiObject(img.gameObject(), "Face");
    face.setFill();
    if (top) turnForBlue(face);
    return face;
}

// Fills one band's face and returns the handle of the number alone, which the caller keeps for
// later updates. The side name and the caption are fixed text. Positions are relative to the face,
// so the same numbers serve both the upright and the turned band.
Handle<Label> winsBlock(RectTransform& face, const char* side, const char* countName) {
    GameObject& g = face.gameObject();
    placeLabel(g, "Side", side, 64, Colors::white, {0.5f, 0.5f}, {-250, 0}, {420, 120});
    Label& count = placeLabel(g, countName, "0", 150, Colors::white, {0.5f, 0.5f}, {210, 10}, {420, 200});
    placeLabel(g, "Caption", "wins", 40, Color::rgb(255, 255, 255, 200), {0.5f, 0.5f}, {-250, -70}, {420, 60}, false);
    return Handle<Label>(&count);
}

// Builds one settings switch. onIcon and offIcon are the sound manager's own handles, passed by
// reference and filled in here, and toggle is the member function that flips the matching setting.
// The button's own caption is empty because the words are on the icons.
GameObject& switchButton(GameObject& parent, const char* name, const char* title, float x, Runtime* rt,
                         void (SoundManager::*toggle)(), Handle<GameObject>& onIcon, Handle<GameObject>& offIcon) {
    Button& b = makeButton(parent, name, "", kNight);
    rectOf(b).setAnchored({0.5f, 0}, {0.5f, 0}, {x, kBandHeight + 20}, {300, 110});
    GameObject& g = b.gameObject();
    // The two icons of the switch; the sound manager shows exactly one of them.
    Image& on = makeImage(g, "On", kGreen, ImageShape::RoundedRect);
    rectOf(on).setStretch(8, 8, 8, 8);
    // The icons cover nearly the whole button, so they must let the press through to it.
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
            // The click is requested after the toggle, so the request is made with the new setting
            // already in place.
            s->ButtonClickSound();
        }
    });
    return g;
}

// Ten corners, 0.6283185 radians (36 degrees) apart, start straight up and alternate between
// radius 1 and 0.45, which gives five points. Corner 0 of the outline lands at (0, 0.95) after the
// small downward shift. The inner star has the same corners at 0.78 of the size and is added
// second, so the ink star shows round it as a border.
SpriteRecipe starShape(Color fill) {
    SpriteRecipe r;
    std::vector<Vec2> outline, inner;
    for (int i = 0; i < 10; ++i) {
        float a = 1.5707963f + float(i) * 0.6283185f;
        float rad = i % 2 ? 0.45f : 1.0f;
        outline.push_back({rad * std::cos(a) * 1.0f, rad * std::sin(a) * 1.0f - 0.05f});
        inner.push_back({rad * std::cos(a) * 0.78f, rad * std::sin(a) * 0.78f - 0.05f});
    }
    r.add(SpritePolygon{outline, kInk});
    r.add(SpritePolygon{inner, fill});
    return r;
}

SpriteRecipe padlock() {
    SpriteRecipe r;
    r.add(roundedTile(Color::rgb(20, 22, 32, 190), 0.3f));
    r.add(SpriteRing{{0, 0.12f}, 0.3f, 0.44f, kGold});
    r.add(SpriteRoundedRect{Rect{-0.55f, -0.65f, 1.1f, 0.8f}, 0.14f, kGold});
    r.add(SpriteCircle{{0, -0.2f}, 0.12f, kInk});
    r.add(SpriteRect{Rect{-0.05f, -0.45f, 0.1f, 0.22f}, kInk});
    return r;
}

// The home screen's way into the tournament: the tournament screen over the home screen,
// which shows the lock, the mode choice or (never from here: a running tournament skips
// the home screen) the next game.
void tournamentButton(GameObject& home) {
    Button& b = makeButton(home, "TournamentBtn", "", kGold);
    // Centred 440 units below the top edge and 170 tall, so its foot is at 525, just clear of the
    // list, which is inset by 540.
    rectOf(b).setAnchored({0.5f, 1}, {0.5f, 0.5f}, {330, -kBandHeight - 140}, {340, 170});
    GameObject& g = b.gameObject();
    Image& cup = makeImage(g, "Cup", Colors::white, ImageShape::Sprite);
    cup.sprite.add(SpritePolygon{{{-0.7f, 0.8f}, {0.7f, 0.8f}, {0.45f, 0.0f}, {-0.45f, 0.0f}}, kInk});
    cup.sprite.add(SpriteRect{Rect{-0.12f, -0.55f, 0.24f, 0.6f}, kInk});
    cup.sprite.add(SpriteRoundedRect{Rect{-0.5f, -0.85f, 1.0f, 0.3f}, 0.1f, kInk});
    rectOf(cup).setAnchored({0.5f, 1}, {0.5f, 1}, {0, -14}, {80, 80});
    cup.raycastTarget = false;
    Label& l = makeLabel(g, "Caption", "Tournament", 44, kInk);
    rectOf(l).setAnchored({0.5f, 0}, {0.5f, 0}, {0, 12}, {320, 64});
    l.bold = true;
    l.setAutoFit(28, 44);
    Runtime* rt = &home.scene().runtime();
    b.onClick.add([rt] {
        if (SoundManager* s = SoundManager::Instance(*rt)) s->ButtonClickSound();
        if (UIManager* u = UIManager::Instance(*rt)) setActive(u->TournamentScreen, true);
    });
}

// Adds the row for level i and its two win labels. The entry is dereferenced without a check, so i
// must be a valid index into levels.
void levelRow(GameObject& content, const LevelList& levels, int i, UIManager& ui) {
    const LevelEntry& e = *levels.at(i);
    bool built = e.built();
    Image& face = makeImage(content, "Level " + std::to_string(i), built ? kPaper : kSoonRow, ImageShape::RoundedRect);
    rectOf(face).sizeDelta = {0, kRowHeight};
    face.cornerRadius = 30;
    GameObject& row = face.gameObject();
    LevelButton& lb = row.addComponent<LevelButton>();
    // The row remembers its level only by this index and looks the entry up again when it
    // refreshes, so it has to match the position in the level list.
    lb.level = i;
    if (built) {
        // Only a built game can be opened: a "Coming soon" row takes no tap (a press on it
        // goes to the list, so it still scrolls).
        Button& b = row.addComponent<Button>();
        b.targetGraphic = Handle<Graphic>(&face);
        Handle<Component> self(&lb);
        b.onClick.add([self] {
            if (auto* btn = static_cast<LevelButton*>(self.get())) btn->OnTap();
        });
    }

    Image& pic = makeImage(row, "Picture", built ? Colors::white : Color::rgb(120, 124, 140), ImageShape::Sprite);
    pic.sprite = levelPicture(e);
    rectOf(pic).setAnchored({0, 0.5f}, {0, 0.5f}, {14, 0}, {kPictureSize, kPictureSize});
    pic.raycastTarget = false;

    Image& fav = makeImage(row, "Favourite", Colors::white, ImageShape::Sprite);
    fav.sprite = starShape(kGold);
    // The star is centred 20 units in from the row's top left corner and is 60 wide, so it
    // overhangs the corner by 10.
    rectOf(fav).setAnchored({0, 1}, {0.5f, 0.5f}, {20, -20}, {60, 60});
    fav.raycastTarget = false;
    fav.gameObject().setActive(false);
    // LevelButton shows or hides the star through this handle, according to the saved favourite.
    lb.favouriteImage = fav.gameObject().handle();

    // The badge covers the picture exactly. A row that gets none leaves _adObject empty, which
    // LevelButton reads as not locked.
    if (built && hasLockBadge(content.scene().runtime(), i)) {
        Image& lock = makeImage(row, "Lock", Colors::white, ImageShape::Sprite);
        lock.sprite = padlock();
        rectOf(lock).setAnchored({0, 0.5f}, {0, 0.5f}, {14, 0}, {kPictureSize, kPictureSize});
        lock.raycastTarget = false;
        lb._adObject = lock.gameObject().handle();
    }

    Label& title = makeLabel(row, "Title", e.title, 48, built ? kInk : Color::rgb(160, 164, 182));
    // The right inset keeps the title off whatever sits there. The two pills reach 164 + 120 = 284
    // units in from the right, under the 310 kept free; the "Coming soon" plate reaches 26 + 290 =
    // 316, under 330.
    rectOf(title).setStretch(kPictureSize + 44, 0, built ? 310 : 330, 0);
    title.alignment = TextAnchor::MiddleLeft;
    title.bold = true;
    title.setAutoFit(30, 48);

    auto pill = [&](const char* name, Color color, float x) {
        Image& p = makeImage(row, name, color, ImageShape::RoundedRect);
        rectOf(p).setAnchored({1, 0.5f}, {1, 0.5f}, {x, 0}, {120, 84});
        p.cornerRadius = 42;
        p.raycastTarget = false;
        Label& n = makeLabel(p.gameObject(), "Count", "0", 46, Colors::white);
        n.bold = true;
        // A game not built yet has no wins to show; its counts stay wired all the same.
        if (!built) p.gameObject().setActive(false);
        return Handle<Label>(&n);
    };
    // Both lists are indexed by level, so a row must add exactly one label to each even when its
    // pills are hidden; skipping one would shift the counts of the games after it.
    ui.levelWiseRedWinsText.push_back(pill("Red", kRed, -164));
    ui.levelWiseBlueWinsText.push_back(pill("Blue", kBlue, -26));
    if (!built) {
        Image& soon = makeImage(row, "Soon", Color::rgb(84, 88, 110), ImageShape::RoundedRect);
        rectOf(soon).setAnchored({1, 0.5f}, {1, 0.5f}, {-26, 0}, {290, 70});
        soon.cornerRadius = 35;
        soon.raycastTarget = false;
        Label& t = makeLabel(soon.gameObject(), "Label", "Coming soon", 36, Color::rgb(215, 218, 230));
        rectOf(t).setStretch(14, 0, 14, 0);
        t.setAutoFit(22, 36);
        t.overflow = TextOverflow::Overflow;
        t.bold = true;
    }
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

    // The title and the all-time score on the left, the way into the tournament on the right.
    bool tournament = tournament::offered(levels);
    // The title is 640 wide, so centred at -190 it ends at 130, and the tournament button begins
    // at 330 - 170 = 160. Without the button the title returns to the middle.
    float left = tournament ? -190.0f : 0.0f;
    Label& title = placeLabel(home, "Title", "FACEOFF", 110, kGold, {0.5f, 1}, {left, -kBandHeight - 90}, {640, 140});
    title.setAutoFit(60, 110);
    RectTransform& score = makeUiObject(home, "Score");
    score.setAnchored({0.5f, 1}, {0.5f, 0.5f}, {left, -kBandHeight - 190}, {600, 70});
    Label& rl = placeLabel(score.gameObject(), "allTimeRedWinsText_legacy", "0", 54, kRed, {0.5f, 0.5f}, {-90, 0},
                           {160, 70});
    // Red is aligned right and blue left, so both numbers stay against the colon however many
    // digits they have.
    rl.alignment = TextAnchor::MiddleRight;
    placeLabel(score.gameObject(), "Colon", ":", 54, Colors::white, {0.5f, 0.5f}, {0, 0}, {40, 70});
    Label& bl = placeLabel(score.gameObject(), "allTimeBlueWinsText_legacy", "0", 54, kBlue, {0.5f, 0.5f}, {90, 0},
                           {160, 70});
    bl.alignment = TextAnchor::MiddleLeft;
    ui.allTimeRedWinsText_legacy = Handle<Label>(&rl);
    ui.allTimeBlueWinsText_legacy = Handle<Label>(&bl);

    ScrollView& list = makeScrollView(home, "LevelList");
    // The 460 inset clears the switches, whose tops are at 320 + 110 = 430 above the bottom edge.
    rectOf(list).setStretch(50, kBandHeight + 160, 50, kBandHeight + 240);
    if (auto* img = list.gameObject().getComponent<Image>()) img->color = Color::rgb(24, 27, 40);
    ui._contentTransform = Handle<ScrollView>(&list);
    GameObject& content = list.content->gameObject();
    if (auto* rows = content.getComponent<VerticalLayoutGroup>()) {
        rows->spacing = kRowSpacing;
        rows->padding = {kRowSpacing, kRowSpacing, kRowSpacing, kRowSpacing};
    }
    // This must sit on the rows' direct parent, since that is where LevelButton looks for it when
    // it asks for a new arrangement.
    Handle<LevelListOrder> order(&content.addComponent<LevelListOrder>());
    ui.arrangeHomeList = [order] {
        if (LevelListOrder* o = order.get()) o->arrangeIfDirty();
    };
    for (int i = 0; i < levels.size(); ++i) levelRow(content, levels, i, ui);

    // With fewer than three games to play there is no tournament to offer.
    if (tournament) tournamentButton(home);

    // Centres 340 apart with 300-wide buttons leave gaps of 40.
    switchButton(home, "SoundSwitch", "Sound", -340, rt, &SoundManager::SoundOnOff, sound.SoundOn, sound.SoundOff);
    switchButton(home, "MusicSwitch", "Music", 0, rt, &SoundManager::MusicOnOff, sound.MusicOn, sound.MusicOff);
    switchButton(home, "VibrationSwitch", "Vibrate", 340, rt, &SoundManager::VibrateOnOff, sound.VibrationOn,
                 sound.VibrationOff);
    buildStoreNotice(home, kBandHeight + 20);
    // Shown by the home screen's own start, not before the scene decides what to show.
    home.setActive(false);
}

}  // namespace fo::game
