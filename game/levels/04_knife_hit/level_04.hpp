// Knife throw: a log turns in the middle of the table. Red throws knives at it from below,
// blue from above, each with its own throw button. A knife that sticks counts for its side;
// one that strikes a knife (in the log, or the other side's in flight) bounces off and is
// lost. Each side has seven knives a log, shown by its dots; when both have thrown theirs
// and nothing is left to land, the log slides away with its knives and a fresh one comes
// in, carrying more obstacle knives each time. The first side with 20 stuck wins.
//
// The count goes up before the next knife is prepared, and preparing a knife is where the
// win is tested, so the twentieth stick ends the match at once. After the decision nothing
// is thrown, scored or changed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/match/level.hpp"

namespace fo::game {

class Level_04_AI;
class Level_04_Knife;
class Level_04_LogMotor;

// Makes a side's knife under its spawner.
using KnifeTemplate = std::function<Level_04_Knife&(GameObject& spawner)>;

class Level_04 : public Level {
public:
    Handle<Level_04_AI> aiController;
    Handle<Level_04_LogMotor> logMotor;
    // The picture that carries the old log away and brings the new one in; inactive in play.
    Handle<GameObject> mainLog;
    // The turning log the knives strike (tag "Log"), and its picture.
    Handle<GameObject> mainLogOriginal;
    Handle<GameObject> mainLogSprite;

    Handle<Level_04_Knife> cur_Red_Knife, cur_Blue_Knife;
    KnifeTemplate redKnifeTemplate, blueKnifeTemplate;
    std::vector<Handle<ShapeRenderer>> redIconPanels, blueIconPanels;
    Handle<GameObject> redKnifeSpawner, blueKnifeSpawner;
    Color redColor, blueColor, greenColor, noneColor;

    int redWins = 0, blueWins = 0;
    Handle<TextRenderer> redWinText, blueWinText;
    int maxRedToSpawn = 7, maxBlueToSpawn = 7;
    Handle<GameObject> BlueBtnToThrow, RedBtnToThrow;
    std::vector<Handle<Level_04_Knife>> allKnives;
    std::vector<Handle<GameObject>> allDefaultKnives;
    std::vector<SoundClip> throwsClip, hitsClip;
    SoundClip clashClip;
    // Log changes so far: the next log carries twice as many obstacle knives.
    int a = 0;
    bool isReseting = false;

    // The scene's own start: which obstacle knives the first log carries, and `a`.
    std::vector<bool> obstaclesAtStart;
    int aAtStart = 0;
    // Each side's end of the table (count, dots, button), moved to the edge the camera shows.
    Handle<GameObject> redEnd, blueEnd;
    // The throw buttons span the side's third of the view.
    Handle<GameObject> redButtonArea, blueButtonArea;

    // --- Play -----------------------------------------------------------------------------
    void InitializeRedKnife() { InitializeKnife(true); }
    void InitializeBlueKnife() { InitializeKnife(false); }
    // The buttons' (and keys') throws; refused outside play, while the log changes, while
    // the side's knife is in flight, and for blue against the computer.
    void ThrowRedKnife() { ThrowKnife(true, false); }
    void ThrowBlueKnife() { ThrowKnife(false, false); }
    // The computer's throw of its waiting knife; true when it went.
    bool ComputerThrowBlue() { return ThrowKnife(false, true); }
    bool mayThrow(bool red, bool byComputer) const;

    void ChangeMyDot(bool isWin, bool isRed);
    // A knife's first contact, as the knife tells it.
    void KnifeStuck(Level_04_Knife& knife);
    void KnifeLost(Level_04_Knife& knife, bool clashed);
    void CheckNull();
    void ResetLog();
    // Removes every thrown knife still in the scene; the obstacle knives stay.
    void CheckALlKnives();
    void CheckWinCondition() override;

    bool playing() const { return modeStarted_ && currentState != GameState::GameOver; }
    bool anyKnifeInFlight() const;
    Level_04_Knife* waitingKnife(bool red) const;
    int obstaclesOn() const;

    // --- Level ------------------------------------------------------------------------------
    void onLevelAwake() override;
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    void StartNewGame() override;
    // The whole match back to its start in the mode chosen: counts, dots, knives, the log,
    // its obstacles and its turning, and the computer.
    void ResetBoard() override;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_04"; }

private:
    void InitializeKnife(bool red);
    bool ThrowKnife(bool red, bool byComputer);
    Routine _CheckNull_Routine();
    Routine LogChange();
    void showCounts(bool zoomRed, bool zoomBlue);
    void paintDots();
    void showButtons();
    void placeEnds();
    void play(const SoundClip& clip);
    void playOneOf(const std::vector<SoundClip>& clips);

    bool modeStarted_ = false;
};

}  // namespace fo::game
