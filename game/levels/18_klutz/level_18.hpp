// Red light, green light: two runners race up a track towards the robot at its top, each
// steered by its own joystick. While the light is green everybody may move; once the robot
// has turned round on red it watches, and a runner moving then is shot and loses at once.
// Reaching the finish line (or the top of the view) first wins, and so does being the one
// left when the other is shot or falls behind the bottom of the view, which follows red.
// The crates on the track change from match to match: one layout of several, in turn.
#pragma once

#include <string>
#include <vector>

#include "engine/harness/services.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/levels/18_klutz/level_18_ai.hpp"
#include "game/levels/18_klutz/level_18_character.hpp"
#include "game/levels/18_klutz/level_18_robot.hpp"
#include "game/match/level.hpp"

namespace fo::game {

class Level_18 : public Level {
public:
    // From the decision to the win screen.
    static constexpr float kWinnerDelay = 1.0f;

    // --- Scene values, set by the builder ---------------------------------------------------
    Handle<Level_18_AI> aiController;
    Handle<Level_18_Robot> _Robot;
    Handle<Level_18_Character> redCharacter, blueCharacter;
    Handle<GameObject> blueController;  // blue's joystick, hidden against the computer
    SoundClip gunShootCLip, grrenLightCLip, redLightCLip, turnAroundClip, nlinkLightClip;
    Handle<AudioSource> musicBG, laserBG;  // looping: on at half volume or off
    std::vector<Handle<GameObject>> allObstacles;  // the layouts; one is on per match
    // The parent of the screen-edge markers: the follow moves it with the camera.
    Handle<GameObject> boundsRoot;
    // The signal lamps at each end of the view, set in from the edge by this much.
    std::vector<Handle<GameObject>> bottomSignals, topSignals;
    float signalInset = 0.55f;
    // How far the camera follows red up the track.
    float followMinY = 0, followMaxY = 17;

    // The layout switched on for this scene, or -1 for none.
    int activeLayout = -1;

    Level_18() { currentPlayer = Player::Player1; }

    bool gameOver() const { return currentState == GameState::GameOver; }
    // A winner other than None decides the match, once: GameOver and the winner routine.
    void CheckWinCondition(Player winner);
    // The camera and the screen-edge markers, placed at red's height within the follow.
    void FollowView(float redY);
    float viewY() const { return viewY_; }

    // Through the sound manager, with its haptic pulse; nothing for an empty clip.
    void PlayClip(const SoundClip& clip);
    // One of the looping sounds on at `volume` (when sound may play) or off at 0.
    void SetLoop(const Handle<AudioSource>& source, float volume);
    void SilenceLoops();

    // --- Level -------------------------------------------------------------------------------
    void onLevelAwake() override;
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    // A restart in play runs from the start line again; a decided match stays decided.
    void StartNewGame() override;
    void ResetBoard() override;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_18"; }

private:
    void ChooseLayout();
    void PlaceSignals();
    Routine Winner(Player winner);

    bool winnerStarted_ = false;
    float viewY_ = 0;
};

}  // namespace fo::game
