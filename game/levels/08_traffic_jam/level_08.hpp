// Car clash: a red and a blue car on a road that scrolls past, a column of traffic sliding
// across it again and again, water either side. Each side steers its car with a floating
// joystick on its own half (or its keys or pad). A traffic crash costs 25 health, the water
// ends a car at once, and the cars ram each other apart; when a car has no health left the
// other side wins (red, when both are out in the same check). Against the computer the blue
// car loops its difficulty's waypoints.
//
// The match is decided once: the first check that finds a car out stops the traffic, the
// road and the cars, and 1.25 s later the winner is shown; after it no crash, water or
// check changes anything.
#pragma once

#include <string>

#include "engine/harness/services.hpp"
#include "engine/tween/tweens.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/levels/08_traffic_jam/level_08_ai_new.hpp"
#include "game/levels/08_traffic_jam/level_08_blue_car.hpp"
#include "game/levels/08_traffic_jam/level_08_red_car.hpp"
#include "game/match/level.hpp"

namespace fo::game {

class Level_08 : public Level {
public:
    // The traffic's pass across the road, and the wait before the first one.
    static constexpr float kTrafficPass = 20;
    static constexpr float kTrafficDelay = 2;
    static constexpr float kWinnerDelay = 1.25f;
    static constexpr float kEngineVolume = 0.75f;

    // --- Scene values, set by the builder ---------------------------------------------------
    Handle<Level_08_Ai_new> aiController;
    Handle<GameObject> Traffic;         // the group of traffic cars
    Handle<GameObject> TrafficEndPoss;  // where the group's x runs to
    Handle<GameObject> Road;            // the road's markings, scrolled along x
    float roadSpeed = 10;
    float roadTile = 2.4f;              // the markings repeat after this length
    Handle<GameObject> RedCar, BlueCar;
    Handle<GameObject> _bluejoystick;
    Handle<GameObject> AiMananager;
    Handle<AudioSource> carDriveSound;
    SoundClip carCrash, carDestroy, waterSplash;
    Handle<GameObject> canvas;          // the joysticks, shown when the countdown ends
    // The health readouts at each end (their "Pips" child filled as health changes).
    Handle<GameObject> redHealthBadge, blueHealthBadge;
    // The readouts stand this far inside the fitted view's ends.
    float healthInset = 0.55f;

    // --- Match state -------------------------------------------------------------------------
    bool canMoveCar = true;
    bool playerVSAi = false;
    bool isColided = false;
    bool stopAi = false;
    bool startAi = false;
    float roadOffset = 0;
    TweenHandle trafficTween;

    void startTraficTween();
    void OnCanvas();
    void CheckWinCondition() override;
    // The sound with its haptic, when the sound manager is there.
    void PlayClip(const SoundClip& clip);

    Level_08_RedCar* redCar() const;
    // The player's blue car; none against the computer.
    Level_08_BlueCar* blueCar() const;
    int redHealth() const;
    // The computer's health against the computer, the blue car's otherwise.
    int blueHealth() const;
    // The winner the check chose, once it decided.
    Player decidedWinner() const { return winner_; }

    // --- Level -------------------------------------------------------------------------------
    void onLevelAwake() override;
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    // A restart changes nothing here: the match drives on as it stands.
    void StartNewGame() override;

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_08"; }

private:
    Routine showWinnerWithTime(Player winner);
    void stopTheRoad();
    void showHealth();

    Player winner_ = Player::None;
    int shownRed_ = -1, shownBlue_ = -1;
};

}  // namespace fo::game
