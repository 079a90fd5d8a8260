// Food grab: the table between the two sides flickers through its foods, then serves one
// for two seconds. Each side taps its hand to reach for it; the first hand to find the
// served food takes it and scores its value (the penalty food takes five away), and any
// other reach is slapped by the spatula and stunned. First to twenty wins.
//
// Servings follow one another through one scheduler: each serving has an id, only the
// serving with the current id may close, and exactly one next serving is ever pending
// (the delayed call "NextServing"), 2.5 s after a food is taken or 2 s after an untaken
// food is hidden. The hands' restart call after a grab only asks that one be pending.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/match/level.hpp"

namespace fo::game {

class Level19_AI;
class Level19_Food;
class FoodHand;

class Level19 : public Level {
public:
    Handle<Level19_AI> aiController;
    Handle<GameObject> aiManager;  // inactive until a match against the computer
    std::vector<Handle<Level19_Food>> sprites;
    float cycleDelay = 0.1f;
    float randomDelay = 0.1f;
    // A serving's food is on the table and nobody has taken it: only now can a grab succeed.
    bool randomSpriteSelected = false;
    // The last serving ended with its food untaken.
    bool notPicked = false;
    RoutineId selectionRoutine = 0;
    int bluePoint = 0, redPoint = 0;
    bool PlayerVSAI = false;
    // The game's own overlay: the score corners, shown once a mode is chosen.
    Handle<GameObject> canvas;
    SoundClip EatSound{"coin", 0.9f, 0.8f};
    SoundClip slapSound{"hit"};
    bool isWinnerDecided = false;
    Handle<FoodHand> redHand, blueHand;
    // The score corners, moved to the ends the screen actually shows.
    Handle<GameObject> redCorner, blueCorner;
    float cornerInset = 0.7f;

    // Which food a serving puts on the table, given how many there are (tests set it).
    std::function<int(int count)> pickFood;

    // --- The servings -----------------------------------------------------------------
    // Starts a serving now, in place of any older one still running.
    void FoodSelection();
    // Makes sure the next serving is coming: one pending, or one running, or none once
    // the match is decided. The hands call it after a grab; it never starts a second one.
    void RequestServing();
    // A hand has found `food`: true when it is the food served now, which is then taken
    // (hidden at once) and the serving closed.
    bool TakeServedFood(Level19_Food& food, bool red);
    uint64_t servingId() const { return servingId_; }
    // The food served now, or null.
    Level19_Food* servedFood() const;
    bool nextServingPending() const;
    bool servingRunning() const;

    // --- Points -------------------------------------------------------------------------
    // False (nothing counted) once the match is decided.
    bool AddPoints(bool red, int delta);
    int pointsOf(bool red) const { return red ? redPoint : bluePoint; }
    void CheckWinCondition() override;
    Routine ShowWinnerWithTime(Player winner);

    // --- Level --------------------------------------------------------------------------
    void onLevelAwake() override;
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    // Once a side has twenty the match is over: no restart puts the points back.
    void StartNewGame() override;
    void ResetBoard() override;
    // Input may act on a hand now: the gate is open and nobody has won.
    bool takesInput() const;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level19"; }

private:
    Routine _FoodSelection(uint64_t id);
    void scheduleNextServing(float delay);
    void closeServing(uint64_t id, bool untaken);
    void hideAllFoods();
    void showOnly(int index);
    void keepOneControllerPerHand();
    bool started_ = false;
    uint64_t servingId_ = 0;
    int served_ = -1;
};

}  // namespace fo::game
