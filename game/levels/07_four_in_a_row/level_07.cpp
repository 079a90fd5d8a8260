/*
 * Runs a four-in-a-row match from the drop of a ball to the result. A person's drop enters through
 * CellClicked and the computer's through ComputerDrops; both store the piece with Place, which
 * decides the match at once, and then let MoveBall fly the ball. NextBall brings the following
 * ball and starts the computer when its turn has come. currentState says whose move it is, while
 * isClickedAlready refuses further taps from a drop until a new ball exists. The winning line, its
 * sound and the result screen follow as delayed calls, after the state is already GameOver.
 */
#include "game/levels/07_four_in_a_row/level_07.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/harness/services.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/base/pref_keys.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/07_four_in_a_row/level_07_trigger.hpp"

namespace fo::game {

void Level_07::onLevelAwake() {
    // From here the order counts: ChangeBG and SpawnNewBall both read currentState, so the board
    // and state must be ready before the ground and the first ball are chosen.
    computer = aiController;
    AssignColumns();
    PlaceEndPieces();
    InitializeBoard();
    ChangeBG();
    SpawnNewBall();
    BeginContract();
}

void Level_07::AssignColumns() {
    // The board reads a trigger's column from its place in Triggers, so a drop always flies
    // to the column it is stored in; the trigger checks its sibling order when it starts.
    for (int c = 0; c < FourBoard::kCols; ++c) {
        GameObject* g = Triggers[size_t(c)].get();
        Level_07_Trigger* t = g ? g->getComponent<Level_07_Trigger>() : nullptr;
        if (!t) {
            log().debug("Level_07: column " + std::to_string(c) + " has no trigger");
            // The other columns still get their triggers. Where the Triggers entry itself is
            // empty, ColumnX reports 0 for the column.
            continue;
        }
        t->col = c;
        t->level = Handle<Level_07>(this);
    }
}

void Level_07::PlaceEndPieces() {
    // The camera is fitted: a taller screen shows more above and below the board.
    const float redEnd = (-AdjustedSize() + boardBottomY) / 2, blueEnd = (AdjustedSize() + dropRowTopY) / 2;
    if (GameObject* t = blueDrawText.get()) t->transform().localPosition.y = blueEnd;
    UIManager* u = ui();
    if (!u) u = UIManager::Instance(runtime());
    if (!u) return;
    auto place = [this](GameObject* g, float worldY) {
        RectTransform* r = g ? g->getComponent<RectTransform>() : nullptr;
        // Turns a world height into a fraction of the view, 0 at the bottom and 1 at the top: -8
        // with a size of 10 gives (-8 + 10) / 20 = 0.1. Both anchors get the same value, so the
        // piece is not stretched vertically.
        if (r) r->anchorMin.y = r->anchorMax.y = (worldY + AdjustedSize()) / (2 * AdjustedSize());
    };
    place(u->yourTurn_Red_Hand.get(), redEnd);
    place(u->yourTurn_Blue_Hand.get(), blueEnd);
    if (Label* l = u->resultText.get()) place(&l->gameObject(), redEnd);
}

void Level_07::ResetBoard() {
    if (GameObject* parent = ballParent.get()) {
        for (size_t i = 0; i < parent->childCount(); ++i)
            if (GameObject* b = parent->child(i)) scene().destroy(*b);
    }
    ball = {};
    for (auto& row : ballFixed) row.fill({});
    ballsOfWin.clear();
    // CheckWin returns early while a winner is set, so a new match could not be decided without
    // this.
    winner = Player::None;
    lineKind = -1;
    isClickedAlready = false;
    if (Level_07_AI* ai = aiController.get()) ai->isFirstMove = false;
    for (int c = 0; c < FourBoard::kCols; ++c) SetHighlight(c, 0);
    setActive(blueDrawText, false);
    hideTurnMarkers();
    InitializeBoard();
    ChangeBG();
    SpawnNewBall();
}

// --- Play -----------------------------------------------------------------------------------

void Level_07::CellClicked(int col, float posX) {
    // Against the computer the state is already Player2Turn while red's ball is in flight. This
    // flag is what keeps a second tap in that time from being played as blue's move.
    if (isClickedAlready) return;
    if (col < 0 || col >= FourBoard::kCols || !BallInPlay()) {
        log().debug("Level_07: a drop into column " + std::to_string(col) + " with no ball to drop");
        return;
    }
    Player piece;
    GameState next;
    if (currentState == GameState::Player2Turn) {
        piece = Player::Player2;
        next = GameState::Player1Turn;
    } else if (currentState == GameState::Player1Turn) {
        piece = Player::Player1;
        next = GameState::Player2Turn;
    } else {
        // In other states, such as AITurn or GameOver, the tap is dropped before the flag is
        // taken, so it does not block a later one.
        return;
    }
    isClickedAlready = true;
    const int row = GetValidMoveRow(col);
    // A full column keeps nothing: the ball still drops and the turn still passes.
    if (row >= 0) Place(row, col, piece);
    // Place may just have ended the match, and passing the turn then would undo GameOver.
    if (currentState != GameState::GameOver) currentState = next;
    MoveBall(posX, col, false);
}

// Unlike CellClicked, this leaves currentState alone: red's turn comes from the callback MoveBall
// hands to the ball. A refused drop changes nothing.
void Level_07::ComputerDrops(int col) {
    const int row = GetValidMoveRow(col);
    if (row < 0 || !BallInPlay()) {
        log().debug("Level_07: the computer cannot drop into column " + std::to_string(col));
        return;
    }
    isClickedAlready = true;
    Place(row, col, Player::AI);
    MoveBall(ColumnX(col), col, true);
}

void Level_07::Place(int row, int col, Player piece) {
    Level_07_Ball* b = BallInPlay();
    // The board and ballFixed are both written before CheckWin, which needs the new piece to see a
    // full board and reads the handles of the winning balls from ballFixed.
    board.set(row, col, piece);
    ballFixed[size_t(row)][size_t(col)] = ball;
    if (b) b->row_col = {row, col};
    CheckWin(row, col, piece);
    // LineOfWin leaves out the slot it starts from, so the dropped ball is added here: for a plain
    // four, three balls come from CheckWin and this one is the fourth.
    if (isCheckWin(row, col, piece)) ballsOfWin.push_back(ball);
}

void Level_07::MoveBall(float posX, int col, bool isAI) {
    Level_07_Ball* b = BallInPlay();
    if (!b) return;
    if (ShapeRenderer* h = highlight(col).get()) {
        // A pulse still running would go on writing the same alpha, so it is stopped before the
        // new one. Two Yoyo loops fade up to 1 and back to the starting alpha.
        tween::killTweensOf(*h);
        tween::fadeTo(*h, 1.0f, kPulseSeconds).setLoops(2, LoopType::Yoyo);
    }
    b->FlyTo(posX, [this, isAI] {
        // Only the computer's drop passes the turn here, since CellClicked has already done so for
        // a person. The GameOver test keeps a deciding drop from reopening play.
        if (isAI && currentState != GameState::GameOver) currentState = GameState::Player1Turn;
    });
}

void Level_07::NextBall() {
    // The ball must exist before the computer is asked to move, because ComputerDrops refuses
    // without one. This also frees isClickedAlready, but in a match against the computer the state
    // turns to AITurn within the same call, so no tap slips in.
    SpawnNewBall();
    ChangeBG();
    if (currentState == GameState::Player2Turn && currentPlayer == Player::AI) {
        currentState = GameState::AITurn;
        if (Level_07_AI* ai = aiController.get()) ai->MakeMove();
    }
}

void Level_07::SpawnNewBall() {
    GameObject* parent = ballParent.get();
    // Any state other than Player1Turn gets a blue ball, the computer's turns included.
    const BallTemplate& make = currentState == GameState::Player1Turn ? redBallTemplate : blueBallTemplate;
    Level_07_Ball* b = parent && make ? make(*parent) : nullptr;
    if (!b) {
        log().debug("Level_07: no ball could be made");
        // With no ball, isClickedAlready is left as it was, and both ways of dropping refuse until
        // a ball is made.
        ball = {};
        return;
    }
    b->level = Handle<Level_07>(this);
    ball = b->gameObject().handle();
    isClickedAlready = false;
    // After the deciding drop nobody plays on: the next ball never shows.
    if (currentState == GameState::GameOver) b->gameObject().setActive(false);
}

// --- The decision ---------------------------------------------------------------------------

void Level_07::CheckWin(int row, int col, Player piece) {
    if (currentState == GameState::GameOver || winner != Player::None) return;
    // A win is looked for before a full board, so a last ball that both fills the grid and makes
    // four wins instead of drawing.
    if (auto axis = WinningAxis(board, row, col, piece)) {
        lineKind = axis->lineKind;
        SaveLineOfWinPositions(row, col, piece, *axis);
        winner = piece;
        invoke("_ShowLines", kLineDelay, [this] { ShowLines(); });
        invoke("LineSound", kLineDelay, [this] { LineSound(); });
    } else if (!IsBoardFull()) {
        return;
    }
    // The state changes now, not when the result shows, so no further drop is accepted during the
    // delays.
    currentState = GameState::GameOver;
    invoke("Decision", kDecisionDelay, [this] { Decision(); });
}

void Level_07::SaveLineOfWinPositions(int row, int col, Player piece, const Axis& axis) {
    for (Slot s : LineOfWin(board, row, col, piece, axis))
        if (const auto& h = ballFixed[size_t(s.row)][size_t(s.col)]; h) ballsOfWin.push_back(h);
}

void Level_07::ShowLines() {
    for (const auto& h : ballsOfWin) {
        // A ball destroyed since it was saved yields null here and is skipped.
        GameObject* g = h.get();
        if (auto* b = g ? g->getComponent<Level_07_Ball>() : nullptr) b->ShowLine(lineKind);
    }
}

void Level_07::LineSound() {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(lineClip, true);
}

void Level_07::Decision() {
    // The ball that came after the deciding landing; one still on its way down is the
    // deciding ball itself and stays.
    if (Level_07_Ball* b = BallInPlay(); b && !b->isPlaced) b->gameObject().setActive(false);
    // The winner is tested first for the same reason as in CheckWin: the deciding ball may also
    // have filled the board.
    if (winner != Player::None) {
        currentState = GameState::GameOver;
        ShowWinner(winner);
    } else if (IsBoardFull()) {
        currentState = GameState::GameOver;
        ShowDraw();
    }
    ChangeBG();
}

void Level_07::ShowDraw() {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->LevelDrawSound();
    Level::ShowDraw();
    setActive(blueDrawText, true);
    invoke("_LeaveAfterDraw", kDrawLeaveDelay, [this] { LeaveAfterDraw(); });
}

void Level_07::LeaveAfterDraw() {
    // In a tournament the exit only asks whether to quit, over a board that can no longer
    // be played; the same game is offered again instead, with no star given.
    if (tournamentRunning(Services::of(runtime()).prefs)) {
        log().debug("Level_07: a draw in a tournament; the game is offered again");
        if (UIManager* u = ui()) u->ResetGame();
        return;
    }
    ResetGame();
}

// --- Looks and sounds -----------------------------------------------------------------------

void Level_07::ChangeBG() {
    // The ground takes the colour of the side to move (blue's while the computer picks),
    // and a person to move is pointed at for a second; nobody once the match is over.
    const bool over = currentState == GameState::GameOver;
    const bool redMoves = currentState == GameState::Player1Turn;
    const Color ground = over ? bgColorDefault : redMoves ? bgColorPlayer_1 : bgColorPlayer_2;
    if (ShapeRenderer* bg = bgSprite.get()) {
        tween::killTweensOf(*bg);
        tween::colorTo(*bg, ground, kFadeSeconds);
    }
    if (over) {
        hideTurnMarkers();
        return;
    }
    UIManager* u = ui();
    // While currentState is still Player2Turn in a match against the computer, the ground turns
    // blue but no hand is shown.
    const bool personMoves = redMoves || (currentState == GameState::Player2Turn && currentPlayer != Player::AI);
    if (u && personMoves) OnOffGameObject(kTurnMarkerSeconds, redMoves ? u->yourTurn_Red_Hand : u->yourTurn_Blue_Hand);
}

void Level_07::hideTurnMarkers() {
    // The markers are the only routines the controller runs (its waits are delayed calls).
    stopAllRoutines();
    if (UIManager* u = ui()) {
        setActive(u->yourTurn_Red_Hand, false);
        setActive(u->yourTurn_Blue_Hand, false);
    }
}

Handle<ShapeRenderer> Level_07::highlight(int col) const {
    // A column off the board gives an empty handle, so callers need only the null test.
    return col >= 0 && col < FourBoard::kCols ? highlighter[size_t(col)] : Handle<ShapeRenderer>{};
}

void Level_07::SetHighlight(int col, float alpha) {
    ShapeRenderer* h = highlight(col).get();
    if (!h) return;
    // A fade still running would overwrite the alpha set below.
    tween::killTweensOf(*h);
    Color c = h->color;
    c.a = alpha;
    h->color = c;
}

void Level_07::PlayPop() {
    SoundManager* s = SoundManager::Instance(runtime());
    if (!s) return;
    // When pick yields no clip, nothing is played.
    if (auto clip = random().pick(popClips)) s->PlayClip(*clip, true);
}

void Level_07::PlayDial() {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(dialClip, true);
}

// --- What the pieces ask ------------------------------------------------------------------

Level_07_Ball* Level_07::BallInPlay() const {
    GameObject* g = ball.get();
    return g ? g->getComponent<Level_07_Ball>() : nullptr;
}

// Returns the column of the first trigger under the point, passing over triggers whose col is
// negative, or -1 when there is none or no physics system is present.
int Level_07::ColumnAt(Vec2 world) {
    auto* physics = runtime().findSystem<PhysicsWorld2D>();
    if (!physics) return -1;
    QueryFilter2D filter;
    filter.layerMask = triggerLayer;
    filter.includeTriggers = true;
    for (Collider2D* c : physics->overlapPointAll(world, filter))
        if (auto* t = c->gameObject().getComponent<Level_07_Trigger>(); t && t->col >= 0) return t->col;
    return -1;
}

float Level_07::ColumnX(int col) const {
    GameObject* g = col >= 0 && col < FourBoard::kCols ? Triggers[size_t(col)].get() : nullptr;
    return g ? g->transform().position().x : 0.0f;
}

int Level_07::NearestColumn(float x) const {
    int best = 0;
    // The strict comparison leaves a tie with the lower column: with columns at 1.0 and 2.0, an x
    // of 1.5 gives the one at 1.0. A point far outside still gets the nearest end column, so the
    // result is never -1.
    for (int c = 1; c < FourBoard::kCols; ++c)
        if (std::fabs(ColumnX(c) - x) < std::fabs(ColumnX(best) - x)) best = c;
    return best;
}

void Level_07::inspect(Inspector& out) const {
    Level::inspect(out);
    // Written as [row][col] with the bottom row first, so the output reads upside down compared
    // with the screen.
    nlohmann::json rows = nlohmann::json::array();
    for (int r = 0; r < FourBoard::kRows; ++r) {
        nlohmann::json row = nlohmann::json::array();
        for (int c = 0; c < FourBoard::kCols; ++c) row.push_back(static_cast<int>(board.at(r, c)));
        rows.push_back(row);
    }
    out.field("board", rows)
        .field("winner", winner)
        .field("ballsOfWin", int(ballsOfWin.size()))
        .field("lineKind", lineKind)
        .field("isClickedAlready", isClickedAlready);
}

}  // namespace fo::game
