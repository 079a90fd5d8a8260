// Registers the mini-games of the level list and opens one. A mini-game's root object is
// built the first time it is opened in a scene (so a reload does not build thirty-one
// games); every built root is inactive until opened.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "game/base/level_list.hpp"
#include "game/base/scene_singleton.hpp"
#include "game/match/rematch.hpp"

namespace fo::game {

class Level;

// What the home screen's list hands over when one of its games is tapped: which game, and
// whether it is still locked.
class LevelChoice {
public:
    virtual int chosenLevel() const = 0;
    virtual bool Locked() const = 0;

protected:
    ~LevelChoice() = default;
};

class GameManager : public AbstractSingleton<GameManager> {
public:
    static constexpr const char* kSingletonName = "GameManager";

    bool isTest = false;
    int testLevelNumber = 0;
    Handle<Image> levelImage, helpImage;
    Handle<Label> levelTitle;
    // The open game's how-to-play line, on every face of the mode panel that shows it.
    std::vector<Handle<Label>> levelHowToPlay;
    Handle<GameObject> levelsRoot;           // the parent of every mini-game root
    std::vector<Handle<GameObject>> levels;  // by level number; none until built
    int CurLevel = 0;
    float countDownTime = 1.5f;

    const LevelList& levelList() const;
    int levelCount() const { return levelList().size(); }
    std::vector<std::string> levelNamesForPrefs() const;

    // Opens mini-game `levelNum` from the home screen. A number outside the list, or a
    // mini-game not built, is refused with a debug line and changes nothing.
    bool LoadLevelByHomeScreen(int levelNum);
    // The level button's way in: a locked mini-game first plays a rewarded ad; the reward
    // unlocks it, sends "rew_<key>_unlock" and opens it.
    void LoadLevelByHomeScreen(int levelNum, bool locked);
    // A level button's tap: its level, locked while its lock badge shows.
    void LoadLevelByHomeScreen(const LevelChoice& levelBtn);
    void OffAllLevels();
    std::string GetCurLevelName() const;
    // The open game's traits; plain ones when no game of the list is open.
    const LevelTraits& currentTraits() const;
    void NextLevel();
    void PreviousLevel();
    void LoadLevel();
    void CompleteLevel();
    void ResetTournament();

    // The root of a built mini-game (building it the first time); null when not built.
    GameObject* levelRoot(int levelNum);
    // The controller of the game open now; null on the home screen.
    Level* openLevel() const;

    // A rematch the last scene asked for: this scene opens that game at start, and its
    // controller takes the mode from here instead of showing the choice panel.
    bool rematchUnderway() const { return rematchScene_; }
    std::optional<RematchRequest> takeRematch();

    void singletonAwake() override;
    void start() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "GameManager"; }

private:
    void showPictures(int levelNum);
    void reloadScene();

    std::optional<RematchRequest> rematch_;  // until the controller takes it
    bool rematchScene_ = false;               // this whole scene, so home stays hidden
};

}  // namespace fo::game
