// Registers the mini-games of the level list and opens one. A mini-game's root object is
// built the first time it is opened in a scene (so a reload does not build thirty-one
// games); every built root is inactive until opened.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "game/base/level_list.hpp"
#include "game/base/scene_singleton.hpp"

namespace fo::game {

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

    void start() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "GameManager"; }

private:
    void showPictures(int levelNum);
    void reloadScene();
};

}  // namespace fo::game
