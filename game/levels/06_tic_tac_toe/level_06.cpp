/*
 * Runs a round of tic-tac-toe from `currentState`, which decides whose mark a tap places. A tap
 * enters through CellClicked and the computer's reply through ComputerMarked; both write the
 * board, pass the turn, refresh the cells and then test for a finished line. A finished round goes
 * to GameOver, where taps place nothing, and a delayed call announces the winner or restarts after
 * a draw. The state must be changed before ChangeBG, which reads it to choose the background and
 * the turn marker.
 */
#include "game/levels/06_tic_tac_toe/level_06.hpp"

#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/06_tic_tac_toe/level_06_trigger.hpp"
#include "game/services/ads_manager.hpp"

namespace fo::game {

namespace {
// Well inside kWinnerDelay (1 second), so the line is fully drawn before the winner is announced.
constexpr float kLineDrawSeconds = 0.2f;
}

void Level_06::onLevelAwake() {
    computer = aiController;
    // The camera is fitted: a taller screen shows more above and below, so the badges go
    // to the ends it actually shows.
    auto toEdge = [](const Handle<GameObject>& badge, float y) {
        if (GameObject* g = badge.get()) g->transform().localPosition.y = y;
    };
    // With a view half height of 5 and the default inset of 0.8, red's badge lands at y = -4.2 and
    // blue's at 4.2.
    toEdge(redBadge, -(AdjustedSize() - badgeInset));
    toEdge(blueBadge, AdjustedSize() - badgeInset);
    InitializeBoard();
    UpdateBoard();
    BeginContract();
}

void Level_06::ResetBoard() {
    // The lines must be hidden before play resumes: CellClicked and CheckWinCondition both give up
    // while one is showing.
    for (const auto& line : winLines) setActive(line, false);
    // Sends the computer's next reply through its opening move again instead of straight to the
    // chosen difficulty.
    if (Level_06_AI* ai = aiController.get()) ai->isFirstMove = false;
    // The restart stopped the marker routines; one caught mid-show would stay up.
    hideTurnMarkers();
    InitializeBoard();
    UpdateBoard();
    ChangeBG();
}

// --- The board --------------------------------------------------------------------------

void Level_06::UpdateBoard() {
    // Cells are not refreshed once the round is over, so a deciding mark has to be shown before
    // the state becomes GameOver, and a restart has to leave GameOver before it calls ResetBoard.
    if (currentState == GameState::GameOver) return;
    for (const auto& cell : cells) {
        GameObject* g = cell.get();
        if (auto* t = g ? g->getComponent<Level_06_Trigger>() : nullptr) t->UpdateCell();
    }
}

Player Level_06::GetCellOwner(int x, int y) const {
    if (!TicTacToeBoard::contains(x, y)) {
        log().debug("Level_06: cell (" + std::to_string(x) + ", " + std::to_string(y) + ") is off the board");
        return Player::None;
    }
    return board.at(x, y);
}

void Level_06::SetCellOwner(int x, int y, Player player) {
    if (!TicTacToeBoard::contains(x, y)) {
        log().debug("Level_06: cell (" + std::to_string(x) + ", " + std::to_string(y) + ") is off the board");
        return;
    }
    board.set(x, y, player);
    log().debug("Set :: " + std::string(playerName(player)));
}

// --- Play -------------------------------------------------------------------------------

void Level_06::CellClicked(int x, int y) {
    // The bounds come first, so a tap off the board ends here without GetCellOwner's debug line.
    if (!TicTacToeBoard::contains(x, y) || GetCellOwner(x, y) != Player::None) return;
    if (currentState == GameState::GameOver) return;
    PlayPop();
    if (anyWinLineShown()) return;
    // During the computer's half second nothing is placed.
    if (currentState == GameState::Player2Turn) {
        SetCellOwner(x, y, Player::Player2);
        currentState = GameState::Player1Turn;
        ChangeBG();
    } else if (currentState == GameState::Player1Turn) {
        SetCellOwner(x, y, Player::Player1);
        currentState = GameState::Player2Turn;
        ChangeBG();
    }
    // Comes before the win test, which may set GameOver and so turn UpdateBoard into a no-op; the
    // winning mark would then not be refreshed.
    UpdateBoard();
    CheckWinCondition();
    // A deciding mark has already moved the state to GameOver, so the computer is asked only while
    // the round goes on.
    if (currentState == GameState::Player2Turn && currentPlayer == Player::AI) {
        // AITurn is the one state in which _MakeMove acts, and in it a tap places nothing. No
        // ChangeBG is needed: Player2Turn has already started the fade to the same colour, with no
        // marker against the computer.
        currentState = GameState::AITurn;
        if (Level_06_AI* ai = aiController.get()) ai->MakeMove();
    }
}

// The cell must be empty, which is for the caller to ensure, as CellClicked's occupancy test is
// not repeated here. The mark is stored as Player::AI, not Player2, so a finished line names the
// computer as its owner.
void Level_06::ComputerMarked(int x, int y) {
    SetCellOwner(x, y, Player::AI);
    currentState = GameState::Player1Turn;
    ChangeBG();
    UpdateBoard();
    CheckWinCondition();
}

void Level_06::ChangeBG() {
    UIManager* u = ui();
    switch (currentState) {
        case GameState::Player1Turn:
            fadeBackground(bgColorPlayer_1);
            if (u) OnOffGameObject(kTurnMarkerSeconds, u->yourTurn_Red_Text);
            break;
        case GameState::Player2Turn:
            fadeBackground(bgColorPlayer_2);
            // Blue's marker is for a person only; against the computer this state lasts just until
            // CellClicked turns it into AITurn.
            if (u && currentPlayer != Player::AI) OnOffGameObject(kTurnMarkerSeconds, u->yourTurn_Blue_Text);
            break;
        case GameState::AITurn: fadeBackground(bgColorPlayer_2); break;
        case GameState::GameOver:
            fadeBackground(bgColorDefault);
            // The deciding mark already asked for the other side's "your turn": nobody has one.
            hideTurnMarkers();
            break;
    }
}

void Level_06::CheckWinCondition() {
    // Makes a repeated call harmless: a decided round cannot schedule a second winner or a second
    // restart.
    if (currentState == GameState::GameOver || anyWinLineShown()) return;
    CompletedLines done = completedLines(board);
    // Lines are looked at before the full board, so a ninth mark that completes a line wins
    // instead of drawing.
    if (!done.lines.empty()) {
        // One mark can finish two lines at once, such as a centre mark placed last between four
        // corners of the same side, which completes both diagonals. Both are shown, and they share
        // one owner.
        for (int line : done.lines) showWinLine(line);
        if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(lineClips, true);
        currentState = GameState::GameOver;
        Player winner = done.owner;
        // The winner is captured by value because `done` is gone by the time the delayed call
        // runs.
        invoke("_ShowWinner", kWinnerDelay, [this, winner] { ShowWinner(winner); });
        ChangeBG();
    } else if (IsBoardFull()) {
        currentState = GameState::GameOver;
        ShowDraw();
        ChangeBG();
    }
}

void Level_06::ShowDraw() {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->LevelDrawSound();
    Level::ShowDraw();
    if (AdsManager* ads = AdsManager::instance(runtime())) ads->AdInLevel();
    // Same mode, red to move, no countdown.
    invoke("RestartGame", kDrawRestartDelay, [this] { RestartGame(); });
}

void Level_06::PlayPop() {
    SoundManager* s = SoundManager::Instance(runtime());
    if (!s) return;
    if (auto clip = random().pick(popClips)) s->PlayClip(*clip, true);
}

// --- Looks ------------------------------------------------------------------------------

void Level_06::fadeBackground(Color to) {
    ShapeRenderer* bg = bgSprite.get();
    if (!bg) return;
    // Fades can overlap: a deciding mark starts the next side's colour and then, in the same call,
    // the default one. Without this the older tween would go on writing the colour against the
    // newer.
    tween::killTweensOf(*bg);
    tween::colorTo(*bg, to, kFadeSeconds);
}

void Level_06::showWinLine(int line) {
    // The range is checked before the cast, since a negative number would become a huge index.
    GameObject* g = line >= 0 && line < kWinLineCount ? winLines[size_t(line)].get() : nullptr;
    if (!g) {
        log().debug("Level_06: win line " + std::to_string(line) + " is missing");
        return;
    }
    g->setActive(true);
    // Drawn from its first cell across to its last.
    g->transform().localScale = {0.05f, 1, 1};
    // The builder puts the object's origin at the line's starting end, so growing x from 0.05 to 1
    // extends it in one direction instead of from the middle.
    tween::scaleX(*g, 1.0f, kLineDrawSeconds).setEase(Ease::OutCubic);
}

bool Level_06::anyWinLineShown() const {
    // The active flag of the line objects is the only record of a line being shown; nothing else
    // has to be kept in step with it.
    for (const auto& line : winLines)
        if (GameObject* g = line.get(); g && g->activeSelf()) return true;
    return false;
}

void Level_06::hideTurnMarkers() {
    // Level starts each marker as a routine of this controller and hands back no id; the
    // markers are the only routines the controller runs (its own waits are delayed calls),
    // so stopping them all stops exactly the markers still waiting to show.
    stopAllRoutines();
    // Stopping the routines also stops the ones that would have switched a visible marker off, so
    // both are switched off here.
    if (UIManager* u = ui()) {
        setActive(u->yourTurn_Red_Text, false);
        setActive(u->yourTurn_Blue_Text, false);
    }
}

void Level_06::inspect(Inspector& out) const {
    Level::inspect(out);
    nlohmann::json columns = nlohmann::json::array();
    // The outer array runs over x and the inner over y, so board[0][2] is the left column's top
    // cell, not the first row's last.
    for (int x = 0; x < 3; ++x) {
        nlohmann::json column = nlohmann::json::array();
        for (int y = 0; y < 3; ++y) column.push_back(static_cast<int>(board.at(x, y)));
        columns.push_back(column);
    }
    std::vector<int> shown;
    for (int i = 0; i < kWinLineCount; ++i)
        if (GameObject* g = winLines[size_t(i)].get(); g && g->activeSelf()) shown.push_back(i);
    out.field("board", columns).field("winLinesShown", shown);
}

}  // namespace fo::game
