// The bomber arena: two bombers walk a brick maze on a grid, each laying bombs that count
// down 3, 2, 1 and explode in a cross, breaking the bricks they reach, killing the bombers
// and slimes they touch and setting off the bombs they touch. Two slimes hunt the bombers
// in both modes. The first bomber to die loses; there is no draw. Against the computer the
// blue bomber is driven by Level_16_AI.
//
// The arena is not rebuilt within a match: a restart only copies the mode back (and does
// nothing once the match is decided), and the scene reload after the win screen ends it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/pathfinding/node_graph.hpp"
#include "game/match/level.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/levels/16_bomb_man/arena_layout.hpp"

namespace fo::game {

class Level_16_AI;
class Level_16_BombMan;
class Level_16_SlimeController;
class GroundTilemap;

class Level_16 : public Level {
public:
    static constexpr float kWinnerDelay = 1.0f;

    // Scene values, set by the builder.
    Handle<Level_16_AI> aiController;
    NodeGraph pathFinder;  // one node per walkable tile; nodes under bricks start closed
    Handle<Level_16_SlimeController> slimeController;
    Handle<GroundTilemap> _groundTilemap;
    Handle<Level_16_BombMan> redBomber, blueBomber;
    uint32_t wallLayerMask = 0, bombLayer = 0, slimeLayer = 0;
    SoundClip deploySfx, explodeSfx;
    std::vector<SoundClip> enemyDeadSfxs, bricksBrokenSfxs;
    // Cells that hold a live bomb; a new bomb is refused there.
    std::vector<bomber::TileCell> deployedTiles;

    Level_16() { currentPlayer = Player::Player1; }

    // --- The match ----------------------------------------------------------------------
    // Level starts the countdown; the arena comes alive countDownTime seconds later.
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    // Copies the mode back; once the match is decided (from the first death on) it does
    // nothing, so the pending winner is never dropped and a later death never counts.
    void StartNewGame() override;
    // Slimes, bombers and the computer start.
    void Init_Level();
    // A bomber died. The first death decides: the other side wins a second later.
    void CheckWinCondition(bool isRed);
    using Level::CheckWinCondition;
    // Calls `callback` once after `time` seconds of game time (a tween interval, so an ad
    // pause holds it).
    void WaitAndInvoke(float time, std::function<void()> callback);

    bool isDeployed(bomber::TileCell cell) const;
    void releaseTile(bomber::TileCell cell);
    // A random clip of the list with a haptic pulse; an empty list plays nothing.
    void PlayRandom(const std::vector<SoundClip>& clips);
    void Play(const SoundClip& clip);
    bool vsComputer() const { return currentPlayer == Player::AI; }
    bool gameOver() const { return currentState == GameState::GameOver; }
    bool started() const { return started_; }

    // --- Level ----------------------------------------------------------------------------
    void onLevelAwake() override;
    // In a tournament this game shows its mode choice like in a single game.
    bool startsTournamentAtOnce() const override { return false; }

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_16"; }

private:
    bool started_ = false;
};

}  // namespace fo::game
