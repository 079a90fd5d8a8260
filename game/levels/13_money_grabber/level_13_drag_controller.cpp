/*
 * Keeps the list of pieces and the list of lines, and turns presses into lines. Init measures the
 * free space and starts a chain in which each SpawnMoney call books the next, until one finds the
 * match over. Fingers come in through update, key hands through GrabWithKeys and the computer
 * straight through StartLine, so all three end up with the same kind of line. Both lists hold
 * handles, which are pruned as they are used because pieces and lines can go between two looks.
 */
#include "game/levels/13_money_grabber/level_13_drag_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/kit/gated_input.hpp"
#include "game/levels/13_money_grabber/level_13.hpp"
#include "game/levels/13_money_grabber/level_13_key_hand.hpp"
#include "game/levels/13_money_grabber/level_13_line.hpp"
#include "game/levels/13_money_grabber/level_13_money.hpp"

namespace fo::game {

using namespace money;

bool Level_13_DragController::over() const {
    const Level_13* l = level.get();
    return !l || !l->playing();
}

void Level_13_DragController::Init() {
    _moneyCount.clear();
    // The whole of every piece on the table and clear of both safes, on any screen.
    if (const Level_13* l = level.get()) {
        // The space is measured from the spawner, once per Init, so the safes must already stand
        // in their places. Sideways it is half the table's width less the spawner's offset.
        // Towards a safe it stops at the near edge: a safe 6 units away and 2 high would leave 6 -
        // 1 = 5. A missing safe leaves the whole AdjustedSize.
        const Vec2 from = transform().position2D();
        const float halfWidth = l->CurrentAspectRatio() * l->AdjustedSize() - std::fabs(from.x);
        auto inner = [&](const Handle<GameObject>& h) {
            const GameObject* safe = h.get();
            if (!safe) return l->AdjustedSize();
            return std::fabs(safe->transform().position().y - from.y) - kSafeSize.y / 2;
        };
        spawnReach = money::spawnReach(halfWidth, inner(l->redSafe), inner(l->blueSafe));
    }
    // Cancelled first, so that a second Init restarts the chain instead of running two side by
    // side.
    cancelInvoke("SpawnMoney");
    invoke("SpawnMoney", kFirstSpawn, [this] { SpawnMoney(); });
}

void Level_13_DragController::SpawnMoney() {
    // Returning without booking another call ends the chain; it takes a new Init to start it
    // again.
    if (over()) return;
    // Pieces that no longer exist must not take up room in the count below.
    std::erase_if(_moneyCount, [](const Handle<Level_13_Money>& h) { return !h.get(); });
    if (static_cast<int>(_moneyCount.size()) >= maxMeneyCount) {
        invoke("SpawnMoney", kFullRetry, [this] { SpawnMoney(); });
        return;
    }
    Random& rng = random();
    const bool cash = rng.chance(kCashChance);
    // A uniform point of the unit disc.
    const float angle = rng.range(0.0f, 2 * kPi);
    // The square root spreads the points evenly over the area: draws below 0.25, a quarter of
    // them, give a radius under 0.5, and that inner disc is a quarter of the whole. Without it the
    // points would crowd round the centre.
    const float radius = std::sqrt(rng.value());
    const Vec2 unit{radius * std::cos(angle), radius * std::sin(angle)};
    const Vec2 at = spawnPoint(unit, rng.range(kSpawnNear, kSpawnFar), spawnReach);
    Level_13_Money* piece = Spawn(cash, at);
    const Level_13* l = level.get();
    // Spawn returns null when it lacks a template or a level; the computer is then not told, but
    // the next call is still booked below.
    if (piece && l && l->playsComputer())
        if (Level_13_AI* ai = l->aiController.get()) ai->MakeMove(*piece);
    invoke("SpawnMoney", kSpawnEvery, [this] { SpawnMoney(); });
}

Level_13_Money* Level_13_DragController::Spawn(bool cash, Vec2 localPoint) {
    const MoneyTemplate& make = cash ? _cash : _coin;
    Level_13* l = level.get();
    if (!make || !l) {
        log().debug("Level_13_DragController: no money template; nothing spawned");
        return nullptr;
    }
    // The template leaves the piece at the spawner's origin; here it gets its place, relative to
    // the spawner, and its links to the level and this controller. Joining the list makes it count
    // towards the limit.
    Level_13_Money& piece = make(gameObject());
    piece.transform().localPosition = Vec3{localPoint, 0};
    piece.level = Handle<Level_13>(l);
    piece.dragController = Handle<Level_13_DragController>(this);
    _moneyCount.push_back(Handle<Level_13_Money>(&piece));
    return &piece;
}

void Level_13_DragController::OnPickMoney(Level_13_Money& piece) {
    std::erase_if(_moneyCount, [&](const Handle<Level_13_Money>& h) { return !h.get() || h.get() == &piece; });
    // The lines end while the piece still exists, because each holding line has its hand parented
    // to the piece and takes it back as it ends.
    piece.EndLines();
    scene().destroy(piece.gameObject());
}

Level_13_Money* Level_13_DragController::MoneyAt(Vec2 world, float reach) const {
    auto* physics = runtime().findSystem<PhysicsWorld2D>();
    if (!physics) return nullptr;
    const QueryFilter2D onlyMoney{moneyLayer, false};
    // The exact point is tried before the wider circle, so a piece right under the hand wins over
    // a neighbour within reach. Fingers use the default reach of 0 and must hit the piece itself.
    Collider2D* c = physics->overlapPoint(world, onlyMoney);
    if (!c && reach > 0) c = physics->overlapCircle(world, reach, onlyMoney);
    if (!c) return nullptr;
    // The collider may sit on a child object, so the piece is looked for on the body's object when
    // there is one.
    GameObject* owner = c->attachedRigidbody() ? &c->attachedRigidbody()->gameObject() : &c->gameObject();
    Level_13_Money* m = owner->getComponent<Level_13_Money>();
    return m && m->canMove ? m : nullptr;
}

Level_13_Line* Level_13_DragController::StartLine(Level_13_Money& piece, Vec2 hit, bool isAILine,
                                                  const PointerState* touch, Level_13_KeyHand* hand,
                                                  GameObject* parent) {
    Level_13* l = level.get();
    if (!lineTemplate || !l) {
        log().debug("Level_13_DragController: no line template; no line");
        return nullptr;
    }
    Level_13_Line& line = lineTemplate(parent ? *parent : gameObject());
    // Placed before Init, which takes the dot's present position as the line's first free end.
    line.transform().setPosition(Vec3{hit, 0});
    line.Init(piece, *l, isAILine, touch, hand);
    std::erase_if(lines_, [](const Handle<Level_13_Line>& h) { return !h.get(); });
    lines_.push_back(Handle<Level_13_Line>(&line));
    return &line;
}

Level_13_Line* Level_13_DragController::GrabWithKeys(Level_13_KeyHand& hand, Vec2 world, float reach) {
    if (over() || !inputGateOpen(runtime())) return nullptr;
    Level_13_Money* piece = MoneyAt(world, reach);
    if (!piece) return nullptr;
    // Beside a piece rather than on it, the hand takes hold of its middle.
    const Vec2 hit = piece->_collider.get() && piece->_collider.get()->overlapPoint(world)
                         ? world
                         : piece->transform().position2D();
    // The hand goes along in place of a touch: the line then asks it for its point and for whether
    // it still holds.
    return StartLine(*piece, hit, false, nullptr, &hand);
}

void Level_13_DragController::grab(const PointerState& touch) {
    Camera* cam = Camera::main(scene());
    if (!cam) return;
    const Vec2 world = cam->screenToWorld(touch.position);
    if (Level_13_Money* piece = MoneyAt(world)) StartLine(*piece, world, false, &touch);
}

void Level_13_DragController::update() {
    // A touch that begins while the gate is closed is lost for good, since the loop below takes
    // touches in their Began phase and does not look back.
    if (over() || !inputGateOpen(runtime())) return;
    const InputSystem* input = runtime().findSystem<InputSystem>();
    if (!input) return;
    // Touches that began this frame on no button; any finger may take any piece.
    for (const PointerState& p : input->pointers())
        if (p.phase == PointerPhase::Began && !p.cancelled && !p.target) grab(p);
}

void Level_13_DragController::Clear() {
    cancelInvoke();
    // Lines end before the pieces go, so that each takes its hand back first. Both loops run over
    // fresh copies from lines() and pieces(), so changes to the member lists cannot upset them.
    for (Level_13_Line* l : lines()) l->EndDragging();
    lines_.clear();
    for (Level_13_Money* m : pieces()) scene().destroy(m->gameObject());
    _moneyCount.clear();
}

std::vector<Level_13_Line*> Level_13_DragController::lines() const {
    std::vector<Level_13_Line*> out;
    // The handle and the object's destroyed mark are both checked, so callers get pointers they
    // can use at once without a null test.
    for (const Handle<Level_13_Line>& h : lines_)
        if (Level_13_Line* l = h.get(); l && !l->gameObject().isDestroyed()) out.push_back(l);
    return out;
}

std::vector<Level_13_Money*> Level_13_DragController::pieces() const {
    std::vector<Level_13_Money*> out;
    for (const Handle<Level_13_Money>& h : _moneyCount)
        if (Level_13_Money* m = h.get(); m && !m->gameObject().isDestroyed()) out.push_back(m);
    return out;
}

void Level_13_DragController::inspect(Inspector& out) const {
    out.field("moneyOnTable", static_cast<int>(pieces().size()))
        .field("lines", static_cast<int>(lines().size()))
        .field("spawnReach", spawnReach);
}

}  // namespace fo::game
