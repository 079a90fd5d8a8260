/*
 * Turns a person's stick and keys into one bomber's velocity, facing and animation, lays its bombs
 * and handles its death. The frame update gathers the keys into keyDir_, and the physics step
 * walks on whatever was gathered last. Both wait for Init, which needs the level and the control
 * handles already set. For a bomber the computer steers, both return before reading input, and its
 * bombs come through the DeployBomb that takes a callback. Laying a bomb writes to two lists: the
 * bomber's own handles and the level's deployed cells.
 */
#include "game/levels/16_bomb_man/level_16_bomb_man.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "game/match/ui_manager.hpp"
#include "game/levels/16_bomb_man/arena_tags.hpp"
#include "game/levels/16_bomb_man/ground_tilemap.hpp"
#include "game/levels/16_bomb_man/level_16.hpp"
#include "game/levels/16_bomb_man/level_16_bomb.hpp"

namespace fo::game {

using bomber::TileCell;

Level_16* Level_16_BombMan::game() const { return level.get(); }

// Red is a person's in either mode. With no level to ask, blue counts as a person's too.
bool Level_16_BombMan::controlledByComputer() const {
    Level_16* g = game();
    return !isRedBomber && g && g->vsComputer();
}

Vec2 Level_16_BombMan::position() const { return transform().position2D(); }

// The list may hold handles whose bomb no longer exists; those read null and are not counted.
int Level_16_BombMan::liveBombs() const {
    int n = 0;
    for (const auto& b : deployedBombs) n += b.get() != nullptr;
    return n;
}

void Level_16_BombMan::awake() {
    // The physics step may run before Init; the body is ours from the start.
    if (!_rb) _rb = Handle<Rigidbody2D>(gameObject().getComponent<Rigidbody2D>());
}

void Level_16_BombMan::Init() {
    playerState = PlayerState::Idle;
    if (!_rb) _rb = Handle<Rigidbody2D>(gameObject().getComponent<Rigidbody2D>());
    lastPosition = position();
    if (controlledByComputer()) {
        if (Joystick* j = _joystick.get()) j->gameObject().setActive(false);
        if (Button* b = _bombBtn.get()) b->gameObject().setActive(false);
    } else if (Button* b = _bombBtn.get()) {
        // Emptied first, so running Init again still leaves one listener on the button.
        b->onClick.removeAll();
        // The listener holds a handle instead of the bare pointer, so a tap that comes after the
        // bomber is gone does nothing.
        Handle<Level_16_BombMan> self(this);
        b->onClick.add([self] {
            if (auto* me = self.get()) me->DeployBomb();
        });
    }
    initialised_ = true;
}

// Both tests compare raw values, so dropping one axis cannot affect the other. With raw (0.3, 0.9)
// the limit is 0.42 * 0.9 = 0.378, so x becomes 0 and the walk is straight up; (0.5, 0.9) keeps
// both axes and stays diagonal.
Vec2 Level_16_BombMan::readAxes(Vec2 raw) {
    Vec2 a = raw;
    if (std::fabs(raw.x) < kAxisSnap * std::fabs(raw.y)) a.x = 0;
    if (std::fabs(raw.y) < kAxisSnap * std::fabs(raw.x)) a.y = 0;
    return a;
}

void Level_16_BombMan::HandleInput() {
    // A finger on the joystick beats the keys.
    Vec2 stick = game() ? readStick(_joystick, runtime()) : Vec2{0, 0};
    Vec2 axes = readAxes(stick.sqrLength() > 0 ? stick : keyDir_);
    if (axes.x == 0 && axes.y == 0) {
        _moveDir = {0, 0};
        Snap(false);
        SetAnimation(PlayerState::Idle);
        return;
    }
    // Only the sign survives, so a light push walks at full pace: (0.5, 0.9) becomes (1, 1).
    _moveDir.x = axes.x == 0 ? 0.0f : (axes.x >= 0 ? 1.0f : -1.0f);
    _moveDir.y = axes.y == 0 ? 0.0f : (axes.y >= 0 ? 1.0f : -1.0f);
    float h = std::fabs(axes.x), v = std::fabs(axes.y);
    // The stronger axis picks the facing, with 0 as up and -90 as right. Equal axes match neither
    // branch and keep the previous angle.
    if (h > v) rotationAngle = _moveDir.x > 0 ? -90.0f : 90.0f;
    else if (v > h) rotationAngle = _moveDir.y > 0 ? 0.0f : 180.0f;
    Snap(false);
    SetAnimation(PlayerState::Run);
}

// Pulls the bomber toward whole coordinates, but only on an axis it is not walking along, so
// _moveDir must be set first. Walking up at x = 2.3 gives the target x = 2 while y is left alone.
// With _snapError at 0.5 an exact half such as 2.5 fails the strict comparison and stays put.
// Unless immediate, each physics step covers only a share of the way: 8 * 0.02 = 0.16 at a step of
// 0.02 s.
void Level_16_BombMan::Snap(bool immediate) {
    Rigidbody2D* rb = _rb.get();
    if (!rb) return;
    Vec2 p = position();
    auto axis = [this](float coord, float walking) {
        float r = std::nearbyint(std::fabs(coord));  // halves go to the even neighbour
        float a = std::fabs(coord);
        bool snaps = a > r - _snapError && a < r + _snapError && walking == 0;
        return snaps ? std::nearbyint(coord) : coord;
    };
    Vec2 target{axis(p.x, _moveDir.x), axis(p.y, _moveDir.y)};
    Vec2 next = immediate ? target : Vec2::lerp(p, target, mathf::clamp01(_lerpSpeed * time().fixedDeltaTime));
    // Skips the write when the change is negligible, so a bomber already on its line is not
    // repositioned every step.
    if ((next - p).sqrLength() > 1e-12f) transform().setPosition(next);
}

void Level_16_BombMan::SetAnimation(PlayerState state) {
    // The physics step asks for a state each time it runs; this return lets the trigger fire only
    // on a change.
    if (state == playerState) return;
    playerState = state;
    Animator* a = _animator.get();
    if (!a) return;
    switch (state) {
        case PlayerState::Run: a->setTrigger("Run"); break;
        case PlayerState::Die: a->setTrigger("Die"); break;
        case PlayerState::Idle: a->setTrigger("Idle"); break;
    }
}

void Level_16_BombMan::fixedUpdate() {
    // Nothing moves a bomber before its match has set it up.
    if (!initialised_) return;
    Level_16* g = game();
    Rigidbody2D* rb = _rb.get();
    if (!g || !rb) return;
    // Tested before the computer check, so the end of the match also stops a computer bomber.
    if (g->gameOver()) {
        rb->setVelocity({0, 0});
        return;
    }
    if (controlledByComputer()) return;
    HandleInput();
    rb->setVelocity(_moveDir * moveSpeed);
    if (_moveDir.sqrLength() >= 1e-10f)
        if (GameObject* b = _base.get()) b->transform().setLocalRotationZ(rotationAngle);
    // Measured in a straight line from the place of the last event, so short steps add up until
    // they pass one unit.
    if (isRedBomber && Vec2::distance(position(), lastPosition) > 1) {
        lastPosition = position();
        ++movedEvents_;
        PlayerMoved.invoke();
    }
}

void Level_16_BombMan::update() {
    // Cleared before the early return, so a key held at the moment of death does not linger for
    // the physics step.
    keyDir_ = {0, 0};
    if (!initialised_ || dead_ || controlledByComputer()) return;
    keys_.setRed(isRedBomber);
    keyDir_ = keys_.direction(runtime());
    const bool bomb = keys_.pressed(runtime(), SideControl::Button);
    Level_16* g = game();
    Canvas* canvas = g ? g->myCanvas.get() : nullptr;
    // The bomb key stands in for the bomb button, so it works only while the button could.
    if (bomb && canvas && canvas->gameObject().activeInHierarchy()) DeployBomb();
}

void Level_16_BombMan::DeployBomb() {
    // The button and the keys are a person's: the computer lays its bombs the other way.
    if (!game() || !inputGateOpen(runtime())) return;
    DeployBomb(nullptr);
}

// With no level, a finished match or a dead bomber, this returns false without calling the
// callback; the later refusals call it with false. A caller must therefore check the return value
// as well.
bool Level_16_BombMan::DeployBomb(std::function<void(bool)> callback) {
    Level_16* g = game();
    if (!g || g->gameOver() || dead_) return false;
    auto refuse = [&](const std::string& why) {
        log().debug("Level_16_BombMan: no bomb laid: " + why);
        if (callback) callback(false);
        return false;
    };
    GroundTilemap* ground = g->_groundTilemap.get();
    if (!ground) return refuse("the arena has no ground tile map");
    TileCell cell = ground->WorldToCell(position());
    if (!ground->HasTile(cell)) return refuse("no ground tile under the bomber");
    if (g->isDeployed(cell)) return refuse("a bomb already lies on this cell");
    GameObject* parent = bombParent.get() ? bombParent.get() : &g->gameObject();
    Level_16_Bomb* bomb = _bomb ? _bomb(*parent, ground->GetCellCenterWorld(cell)) : nullptr;
    if (!bomb) return refuse("the bomber has no bomb template");
    Handle<Level_16_BombMan> self(this);
    Handle<Level_16_Bomb> laid(bomb);
    deployedBombs.push_back(laid);
    // The caller's callback runs before the handle is erased, so the bomb is still listed in
    // deployedBombs during that call. The bomber may be gone by then, hence the handle check.
    bomb->Init(g, cell, this, [callback, self, laid](bool exploded) {
        if (callback) callback(exploded);
        if (auto* me = self.get()) std::erase(me->deployedBombs, laid);
    });
    g->deployedTiles.push_back(cell);
    return true;
}

void Level_16_BombMan::Die() {
    if (dead_) return;
    // Set before anything else, so a repeated call returns at once and the win check runs once per
    // bomber.
    dead_ = true;
    std::vector<BoxCollider2D*> boxes;
    // The collider sits on a child object, so the search has to go below the bomber's own object.
    gameObject().getComponentsInChildren<BoxCollider2D>(boxes, true);
    for (BoxCollider2D* b : boxes) b->setEnabled(false);
    if (Rigidbody2D* rb = _rb.get()) rb->setVelocity({0, 0});
    SetAnimation(PlayerState::Die);
    if (Level_16* g = game()) g->CheckWinCondition(isRedBomber);
}

void Level_16_BombMan::onTriggerEnter2D(Collider2D& other) {
    Level_16* g = game();
    if (!g || g->gameOver() || dead_ || other.gameObject().tag != bomber::kSlimeTag) return;
    g->PlayRandom(g->enemyDeadSfxs);
    Die();
}

void Level_16_BombMan::inspect(Inspector& out) const {
    out.field("isRedBomber", isRedBomber)
        .field("playerState", playerState)
        .field("initialised", initialised_)
        .field("dead", dead_)
        .field("moveDir", _moveDir)
        .field("rotationAngle", rotationAngle)
        .field("liveBombs", liveBombs())
        .field("playerMovedEvents", movedEvents_);
}

}  // namespace fo::game
