// The shared screens of every match and the one question every gameplay input handler
// asks first: may input be taken now (DetectInput).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/base/scene_singleton.hpp"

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
    Color bgColorPlayer_1 = Color::rgb(255, 225, 225);
    Color bgColorPlayer_2 = Color::rgb(222, 234, 255);
    Color bgColorDefault = Color::rgb(240, 240, 240);
    Handle<Label> resultText;
    Handle<Button> restartButton, resetButton, pvpBtn, pvAiBtn;
    Handle<Dropdown> aiDifficultyDropdown;
    Handle<GameObject> choicePanel, inGamePanel;
    int diffIndex = 0;
    Handle<GameObject> HomeSCreen, RedWinScreen, BlueWinScreen, CountDownScreen;
    Handle<GameObject> _24HourOfferScreen, rateUsScreen, exitTournamentScreen;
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
    // False while any blocking panel is shown (itself and all its parents active).
    bool DetectInput() const;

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
