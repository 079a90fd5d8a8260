// Fleet battle. Each side lays out its six ships on its own 10 x 10 grid: it drags them
// from its ship panel (or lets Random lay them out) and presses Save, red first, then blue;
// against the computer the blue fleet is laid out at random and hidden. Then both fleets
// are hidden and the sides take turns with their cannons: the side to fire taps a cell of
// the other grid; a hit scores and fires again, a miss passes the turn half a second after
// it lands. A ship whose cells are all hit is revealed. Eighteen hits — a whole fleet —
// win, and the win screen follows 0.7 s later.
//
// Red's grid lies in the lower half, blue's in the upper; while a side places, its ship
// panel lies in the other half and its Random and Save buttons at its own end. The cannon
// of the side to fire sits on the middle line, and the ground takes that side's tint.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/renderer2d.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/match/level.hpp"
#include "game/levels/01_sea_battle/level_01_ai.hpp"

namespace fo::game {

class Level_01_Cannon;
class Level_01_Cell;
class Level_01_GridSystem;

class Level_01 : public Level {
public:
    static constexpr float kWinnerDelay = 0.7f;

    // --- Scene values, set by the builder ---------------------------------------------------
    uint32_t gridLayer = 0;
    // Each grid's first cell (column 0, row 0) and last cell, written when it is built.
    Vec3 minPosRed, maxPosRed, minPosBlue, maxPosBlue;
    Handle<GameObject> RedPlacementArea, BluePlacementArea;
    Handle<GameObject> RedPlacementPanelUI, BluePlacementPanelUI, BluePlacementPanelUI_AI;
    Handle<GameObject> RedInfoPanel, BlueInfoPanel;
    Handle<GameObject> FightArea;
    Handle<Level_01_GridSystem> gridSystemRed, gridSystemBlue;
    Handle<Level_01_Cannon> redCannon, blueCannon;
    Handle<Level_01_AI> aiController;
    Handle<TextRenderer> redWinText, blueWinText;
    // The counters' panel (both counts and the rosters of ships afloat), up for the fight.
    Handle<GameObject> Hud;
    Handle<ShapeRenderer> bgSprite;
    Color redBGColor, blueBGColor;
    SoundClip pickClip, placeClip, fireClip, missedClip, explodeClip;
    // Pieces at each side's own end (its counter, its Random and Save): each side's frame
    // is turned to face its player, so these sit at local y = -endY, half way between the
    // grid's outer edge and the edge of the view the fitted camera shows.
    std::vector<Handle<GameObject>> endPieces;
    float gridOuterEdge = 6.75f;

    // --- The match ------------------------------------------------------------------------
    int redWins = 0, blueWins = 0;
    bool isAi = false;
    bool fightStarted = false;
    Player winner = Player::None;

    // Both grids ready for the fight: fleets hidden, red's cannon up, red to fire.
    void ReadyFightScene();
    // After a miss: the other cannon, the other tint, and the computer's move when it is its.
    void ChangePlayer();
    // Eighteen hits win (blue's count for the blue side in either mode).
    void CheckWinCondition() override;

    // A person's shot at `cell`, from a tap or a side's key: the cannon of the side to fire
    // takes it if that side is a person's, no shot of it is under way and the cell is the
    // other side's and not fired at yet. True when it fired.
    bool CellTapped(Level_01_Cell& cell);
    // A hit of the red (or blue) cannon: its count, its label and the label's "Zoom".
    void AddHit(bool byRed);
    void Play(const SoundClip& clip);

    Level_01_GridSystem* grid(bool red) const;
    Level_01_Cannon* cannon(bool red) const;
    // The side lays out its fleet now (the computer's side counts).
    bool placing(bool red) const;
    // The side's cannon is up, the fight is on and nothing is decided.
    bool firing(bool red) const;
    // A person plays the side (blue is the computer's in a computer match).
    bool playedByHand(bool red) const { return red || !isAi; }

    // A restart between the deciding hit and the win screen would open the fight again.
    void StartNewGame() override;
    void onLevelAwake() override;
    // Both fleets back in their panels, both grids untouched, the counts at 0, red to place.
    void ResetBoard() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_01"; }

private:
    void showCount(bool red, bool zoom);
    void tint(Color c);
    void placeEndPieces();
};

}  // namespace fo::game
