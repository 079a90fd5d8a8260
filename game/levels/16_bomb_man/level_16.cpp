/*
 * Runs a match from the mode choice to the winner. The controls are hidden on awake; the choice
 * schedules Init_Level, which sends the first slime, shows the controls and starts the bombers
 * and, in that mode, the computer. CheckWinCondition closes play and announces the winner after a
 * delay. The level also holds the list of deployed tiles.
 */
#include "game/levels/16_bomb_man/level_16.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "game/match/game_manager.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/16_bomb_man/level_16_ai.hpp"
#include "game/levels/16_bomb_man/level_16_bomb_man.hpp"
#include "game/levels/16_bomb_man/level_16_slime_controller.hpp"

namespace fo::game {

using bomber::TileCell;

void Level_16::onLevelAwake() {
    computer = aiController;
    BeginContract();
    // The joysticks and bomb buttons are unusable until the arena comes alive.
    if (Canvas* c = myCanvas.get()) c->gameObject().setActive(false);
}

void Level_16::StartNewGameUsingChoice(Player player, GameState turn) {
    Level::StartNewGameUsingChoice(player, turn);
    GameManager* gm = GameManager::Instance(runtime());
    // Without a game manager the arena still starts, after 1.5 seconds.
    invoke("Init_Level", gm ? gm->countDownTime : 1.5f, [this] { Init_Level(); });
}

void Level_16::StartNewGame() {
    if (gameOver()) {
        log().debug("StartNewGame ignored: this match is already decided");
        return;
    }
    // The arena is not rebuilt: the match goes on in the mode it started with.
    currentPlayer = lastcurrentPlayer;
    currentState = lastcurrentState;
}

void Level_16::Init_Level() {
    // A second call must not reset the slimes' clock and count or start the bombers again.
    if (started_) return;
    started_ = true;
    if (auto* sc = slimeController.get()) {
        // Clock and count are set before the first slime is sent, so that slime is counted from a
        // fresh start.
        sc->initTime = time().time;
        sc->deployedCount = 0;
        sc->DeploySlime();
    }
    if (Canvas* c = myCanvas.get()) c->gameObject().setActive(true);
    if (auto* b = blueBomber.get()) b->Init();
    if (auto* r = redBomber.get()) r->Init();
    if (vsComputer())
        if (auto* ai = aiController.get()) ai->StartPlaying();
}

// True gives the win to Player2, false to Player1. The guard keeps a later call from naming
// another winner once the match is over.
void Level_16::CheckWinCondition(bool isRed) {
    if (gameOver()) return;
    Player winner = isRed ? Player::Player2 : Player::Player1;
    if (auto* ai = aiController.get()) ai->canMove = false;
    if (Canvas* c = myCanvas.get()) c->gameObject().setActive(false);
    currentState = GameState::GameOver;
    invoke("_ShowWinner", kWinnerDelay, [this, winner] { ShowWinner(winner); });
}

// An empty callback is allowed: the wait runs and nothing is called.
void Level_16::WaitAndInvoke(float time, std::function<void()> callback) {
    tween::sequence(*this).appendInterval(time).appendCallback([callback] {
        if (callback) callback();
    });
}

bool Level_16::isDeployed(TileCell cell) const {
    return std::find(deployedTiles.begin(), deployedTiles.end(), cell) != deployedTiles.end();
}

// Removes one entry only, so a cell listed twice stays deployed until it is released twice; an
// unlisted cell is ignored.
void Level_16::releaseTile(TileCell cell) {
    auto it = std::find(deployedTiles.begin(), deployedTiles.end(), cell);
    if (it != deployedTiles.end()) deployedTiles.erase(it);
}

void Level_16::Play(const SoundClip& clip) {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(clip, true);
}

// Stays silent when the pick yields no clip.
void Level_16::PlayRandom(const std::vector<SoundClip>& clips) {
    if (auto clip = random().pick(clips)) Play(*clip);
}

void Level_16::inspect(Inspector& out) const {
    Level::inspect(out);
    nlohmann::json tiles = nlohmann::json::array();
    for (TileCell c : deployedTiles) tiles.push_back({c.x, c.y});
    out.field("started", started_).field("deployedTiles", tiles);
}

}  // namespace fo::game
