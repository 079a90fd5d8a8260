// Planet defence: missiles fly at the planet in the middle from every direction, ever
// faster and ever more often. Red's shield arm turns round the planet at the bottom, blue's
// at the top, each with two turn buttons (or the side's left and right keys). A missile
// that strikes an arm explodes and counts one block for that side; one that reaches the
// planet only makes it flash. The first side to the difficulty's requirement wins: 30, 40
// or 60 blocks. Against the computer the blue arm turns toward incoming missiles.
//
// After the decision nothing counts, turns or launches, and missiles still in the air are
// harmless.
#pragma once

#include <string>

#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/match/level.hpp"

namespace fo::game {

class Level_22_AI;
class Level_22_Earth;
class Level_22_Hand;

class Level_22 : public Level {
public:
    Handle<Level_22_Earth> _earth;
    Handle<Level_22_Hand> redHand, blueHand;
    Handle<Level_22_AI> aiController;
    // The blue side's turn buttons, hidden against the computer.
    Handle<GameObject> blueControlles;
    Handle<TextRenderer> redCountText, blueCountText;
    // Where the explosions go.
    Handle<GameObject> effectsParent;
    Color explosionColor = Colors::white;
    SoundClip _explosionClip;
    int levelTime = 45;
    int winRequirement = 30;
    float startTime = 0;
    // Each side's end of the screen (its count), moved to the edge the camera shows, and
    // the turn buttons' corners.
    Handle<GameObject> redEnd, blueEnd;

    Level_22() { currentPlayer = Player::Player1; }

    // Play starts: the arms, the launcher, the requirement and the computer.
    void InitLevel();
    // A missile entered an arm's trigger: one block for that arm's side.
    void MissileBlocked(Level_22_Hand& hand, Collider2D& missile);
    // A missile reached the planet's body.
    void MissileHitPlanet(Collider2D& missile);
    // A missile entered the planet's outer ring: the computer hears of it.
    void MissileIncoming(Collider2D& missile);
    // Stops the missile, removes its carrier and leaves an explosion where it was.
    void ExplodeRocket(Collider2D& missile);
    // Whether this missile may still score: its collider on and its carrier in the air.
    static bool live(Collider2D& missile);

    bool playing() const { return started_ && currentState != GameState::GameOver; }
    int requirementNow() const;

    // --- Level ------------------------------------------------------------------------------
    void onLevelAwake() override;
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    void StartNewGame() override;
    void ResetBoard() override;
    void CheckWinCondition() override;
    void ShowDraw() override;
    bool startsTournamentAtOnce() const override { return false; }

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_22"; }

private:
    void showCount(bool red, bool zoom);
    void decide(Player winner);
    void placeEnds();
    bool started_ = false;
};

}  // namespace fo::game
