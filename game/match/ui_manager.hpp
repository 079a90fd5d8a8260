// The shared screens of every match and the one question every gameplay input handler
// asks first: may input be taken now (DetectInput).
//
// It also holds the computer's difficulty as the player chose it (diffIndex). The choice
// panel's slider and its hidden dropdown are only faces of that one value: both choose
// through SetDifficulty, which shows the choice on both and tells the match's controller,
// so no face ever has to poll another to stay in step.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/ui_event.hpp"
#include "game/base/scene_singleton.hpp"
#include "game/base/ui_style.hpp"

namespace fo::game {

class UIManager : public AbstractSingleton<UIManager> {
public:
    static constexpr const char* kSingletonName = "UIManager";
    static constexpr float kAdsDelay = 3.0f;
    // After the rating prompt, the reload waits at most this long (real seconds) for a
    // review request that is still running.
    static constexpr float kReviewHoldSeconds = 5.0f;

    Handle<ScrollView> _contentTransform;  // the home list; its scroll is saved as "contYVal"
    bool isTest = false;
    std::vector<Handle<GameObject>> panelToBlockInput;
    Color bgColorPlayer_1 = style::kRedTint;
    Color bgColorPlayer_2 = style::kBlueTint;
    Color bgColorDefault = Color::rgb(240, 240, 240);
    Handle<Label> resultText;
    Handle<Button> restartButton, resetButton, pvpBtn, pvAiBtn;
    Handle<Dropdown> aiDifficultyDropdown;
    // Heard by the panel's faces (the slider), so they show every choice however it was made.
    UiEvent<int> showDifficulty;
    Handle<GameObject> choicePanel, inGamePanel;
    // The chosen difficulty (0 Easy, 1 Medium, 2 Hard). Read it freely; set it through
    // SetDifficulty, or the faces and the match do not hear of it.
    int diffIndex = 0;
    // Heard by the match's controller, with the new index, after every choice.
    UiEvent<int> onDifficultyChosen;
    Handle<GameObject> HomeSCreen, RedWinScreen, BlueWinScreen, CountDownScreen;
    Handle<GameObject> _24HourOfferScreen, rateUsScreen, exitTournamentScreen;
    // The questions asked before leaving a match and before quitting; play stands still
    // while either shows.
    Handle<GameObject> leaveMatchScreen, quitScreen;
    Handle<GameObject> TournamentScreen, SelectionTournamentScreen, inPlayTournamentScreen;
    Handle<Label> allTimeRedWinsText, allTimeBlueWinsText;
    Handle<Label> allTimeRedWinsText_legacy, allTimeBlueWinsText_legacy;
    std::vector<Handle<Label>> levelWiseRedWinsText, levelWiseBlueWinsText;
    Handle<GameObject> yourTurn_Red_Text, yourTurn_Blue_Text, yourTurn_Red_Hand, yourTurn_Blue_Hand;
    // Runs as the home screen is shown, before its list is laid out: the front end puts its
    // favourites first here.
    std::function<void()> arrangeHomeList;

    void ShowHomeScreen();
    void ChangeHomeText();
    void ShowHomeWithTime(float time);
    void ShowAds();
    void showRateUs();
    // Loads the game scene again (the advertising object survives).
    void ResetGame();
    // A reload has been asked for in this scene; nothing more should lead anywhere.
    bool reloading() const { return reloading_; }
    // False while any blocking panel is shown (itself and all its parents active).
    bool DetectInput() const;
    // A screen of choices or a panel over the play is up: keys drive the menu's focus.
    bool menuShown() const;
    // Chooses the difficulty: stores it, shows it on the slider and the dropdown, and tells
    // the listeners, even when it was already the choice (a listener may be new). An index
    // other than Easy, Medium or Hard changes nothing and says so in the log.
    void SetDifficulty(int index);

    void start() override;
    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "UIManager"; }

private:
    Routine RateUsRoutine();
    bool reloading_ = false;
};

// Sets a label's text when the label is there.
void setText(const Handle<Label>& label, const std::string& text);
void setActive(const Handle<GameObject>& object, bool active);

}  // namespace fo::game
