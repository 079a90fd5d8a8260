// Sword duel: each side has a sword waiting at its edge of the table and a target strip
// along that edge. A player grabs the sword, drags it within their own half and lets go
// with a swipe: it flies the swipe's way at a fixed speed. Through the other side's target
// it scores a point and flies on; a red and a blue sword that meet break each other. A new
// sword comes after every throw. The first side to exactly 10 points wins, its screen a
// second after the deciding hit. Against the computer, Level_15_AI throws blue swords down
// random lanes, one at a time, and Level_15_Shields counts the ones that reach red's
// target.
//
// Hits that land after the decision still show on the counts, but the result stands; a
// restart once the match is decided does nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/effects/particle_system.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/match/level.hpp"

namespace fo::game {

class Level_15_AI;
class Sword;

// Makes a sword under `parent` at the world point `at`, unturned.
using SwordTemplate = std::function<GameObject&(GameObject& parent, Vec2 at)>;

class Level_15 : public Level {
public:
    // --- Set by the scene -------------------------------------------------------------------
    SwordTemplate RedSword, BlueSword;
    // The computer's sword, tagged "BlueHand" and carrying no Sword.
    SwordTemplate Ai_Sword;
    // Where a new sword is created, and the height it slides to.
    Handle<GameObject> initialRedPos, finalRedPos, initialBluePos, finalBluePos;
    // Every sword in play lives under this.
    Handle<GameObject> swords;
    Handle<TextRenderer> redScoreTxt, blueScoreTxt;
    // Holds the Level_15_AI; inactive until a match against the computer.
    Handle<GameObject> AiController;
    Handle<Level_15_AI> aiController;
    Handle<ParticleSystem> particle;
    // The game's own overlay (the counts): shown once a mode is chosen.
    Handle<GameObject> canvas;
    SoundClip swordSound, swordClashSound, swordTargetHitSound;
    // Pieces that keep their distance from the top or bottom edge the fitted camera
    // shows, and pieces that keep theirs from the left or right edge.
    std::vector<Handle<GameObject>> edgePieces, sidePieces;

    // --- The match ----------------------------------------------------------------------
    int redScore = 0, blueScore = 0;
    bool playerVSAi = false;
    bool isWinnerDecided = false;
    // The computer's first sword is in place.
    bool aI_Ready = false;
    // The computer's first sword of the match has been scheduled.
    bool firstTime = false;
    Handle<GameObject> instantiatedAI;
    // The computer sword's slide-in (then its turn), flight and tilt.
    TweenHandle AiTween, AiTweenMove, AiRotTween;

    // --- Play -------------------------------------------------------------------------------
    void SpawningRed() { Spawning(true); }
    void SpawningBlue() { Spawning(false); }
    // The side's next sword, `after` seconds from now.
    void SpawnLater(bool red, float after);
    void SpawnAi();
    void showWinnerWithTime(Player winner);
    // A sword through a target of the other side.
    void TargetHit(Sword& sword, GameObject& target);
    // The computer's sword through red's target.
    void ComputerHit(GameObject& target, GameObject& computerSword);
    void CheckWinCondition() override;
    // Two swords broke each other: the clash's sound, and the computer's sword stopped.
    void SwordsClashed(GameObject& blueSword);
    void PlayClip(const SoundClip& clip);

    // The side's sword waiting or held, not yet thrown; null while none is.
    Sword* waitingSword(bool red) const;
    bool playing() const { return modeStarted_ && currentState != GameState::GameOver; }
    bool over() const { return currentState == GameState::GameOver; }

    // --- Level ------------------------------------------------------------------------------
    void onLevelAwake() override;
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    void StartNewGame() override;
    // No swords, counts at 0, the computer back to its start; in a match, one sword a side.
    void ResetBoard() override;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_15"; }

private:
    void Spawning(bool red);
    void placeEdges();
    void showScores(bool zoomRed, bool zoomBlue);
    void burstAt(Vec2 at);

    bool modeStarted_ = false;
    Handle<Sword> redSword_, blueSword_;
};

}  // namespace fo::game
