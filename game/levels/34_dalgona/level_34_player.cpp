/*
 * Builds a candy out of small trigger polygons and lets the needle's tip remove them. LoadShape
 * copies the selected shape's data, CreateCandyLevel turns that data into objects and colliders,
 * and update calls cut while the needle is in use. A cut ends in a win reported to the level, or
 * in markBroken and ResetLevel, whose delayed call leads back to CreateCandyLevel. start only
 * loads the shape, so no pieces exist until CreateCandyLevel has run.
 */
#include "game/levels/34_dalgona/level_34_player.hpp"

#include <bit>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "game/feedback/camera_shake.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/34_dalgona/level_34.hpp"

namespace fo::game {

namespace {
// Sorting orders within a candy: the pieces over the groove's floor, the crumbs above.
constexpr int kPieceOrder = 4;
constexpr int kCrumbOrder = 8;
}  // namespace

void Level_34_Player::start() { LoadShape(); }

bool Level_34_Player::playedByComputer() const {
    const Level_34* l = level.get();
    return !isRed && l && l->playsComputer();
}

// Found through the inside's parent, so moving it carries everything hung under the candy.
GameObject* Level_34_Player::candy() const {
    GameObject* inside = candyInSideParent.get();
    return inside ? inside->parent() : nullptr;
}

// Without a needle or a tip object this gives the world's origin.
Vec2 Level_34_Player::tip() const {
    const Level_34_Pin* pin = myPin.get();
    const GameObject* point = pin ? pin->myNeedlePoint.get() : nullptr;
    return point ? point->transform().position2D() : Vec2{};
}

// Only the data changes here; the pieces on show stay until the next CreateCandyLevel. With any
// shapes at all, selectedShape() must be a valid index into them.
void Level_34_Player::LoadShape() {
    const Level_34* l = level.get();
    if (!l || l->allLevels.empty()) {
        log().debug("Level_34_Player: there are no shapes to load");
        inSprites.clear();
        outSprites.clear();
        floorPoints.clear();
        levelDalgonaName.clear();
        return;
    }
    const Level_34_DalgonaData& shape = l->allLevels[size_t(l->selectedShape())];
    inSprites = shape.inSprites;
    outSprites = shape.outSprites;
    floorPoints = shape.floor;
    levelDalgonaName = shape.levelName;
    if (outSprites.empty())
        log().debug("Level_34_Player: the shape \"" + levelDalgonaName + "\" has no outline pieces; it cannot be won");
}

GameObject& Level_34_Player::makePiece(GameObject& parent, const Level_34_Piece& p, uint32_t layer, Color color,
                                       int order) {
    GameObject& g = child(parent, p.name, p.at);
    // Turns a one-bit mask into its layer index: 0b1000 gives 3. An empty mask has no such bit
    // (countr_zero would return 32), so it falls back to layer 0.
    g.layer = layer ? std::countr_zero(layer) : 0;
    polygon(g, p.points, color, order);
    allObject.push_back(g.handle());
    return g;
}

void Level_34_Player::CreateCandyLevel() {
    for (const Handle<GameObject>& h : allObject)
        if (GameObject* g = h.get()) scene().destroy(*g);
    // A fresh candy replaces whatever was on its way.
    cancelInvoke("Slide");
    // A direct call may come while a rebuild is pending; left alone, that one would replace this
    // candy a moment later.
    cancelInvoke("CreateCandyLevel");
    Level_34* l = level.get();
    if (!isRed && l)
        if (Level_34_AI* ai = l->aiController.get()) ai->ResetFollower(l->playsComputer());

    allObject.clear();
    allOutSideCols.clear();
    allInSideCols.clear();
    if (Level_34_Pin* pin = myPin.get()) {
        // A finger still down from the last candy takes no part in this one.
        pin->StopDragging();
        // A tween still running would carry the needle off its start point again.
        tween::killTweensOf(pin->gameObject());
        if (const GameObject* at = myPinStartPoint.get()) pin->transform().setPosition(at->transform().position2D());
    }
    candyEatNum = 0;
    if (GameObject* c = candy()) {
        // The slide is ended before the candy is put back, or it would go on pulling it aside.
        tween::killTweensOf(*c);
        c->transform().localPosition = {0, 0, 0};
    }
    if (GameObject* inside = candyInSideParent.get()) {
        // The win pulse may be cut short at any size up to 1.08, so the scale is set back by hand.
        tween::killTweensOf(*inside);
        inside->transform().localScale = {1, 1, 1};
    }

    // Makes one group's pieces and records their colliders. A piece whose points the collider
    // refuses is still drawn but is not recorded, so it counts neither as cuttable nor towards the
    // total needed to win.
    auto build = [&](const Handle<GameObject>& parentHandle, const std::vector<Level_34_Piece>& pieces,
                     uint32_t layer, Color color, std::vector<Handle<PolygonCollider2D>>& colliders) {
        GameObject* parent = parentHandle.get();
        if (!parent) return;
        for (const Level_34_Piece& p : pieces) {
            GameObject& g = makePiece(*parent, p, layer, color, kPieceOrder);
            try {
                PolygonCollider2D& c = g.addComponent<PolygonCollider2D>();
                c.setTrigger(true);
                c.setPoints(p.points);
                colliders.push_back(Handle<PolygonCollider2D>(&c));
            } catch (const std::invalid_argument& e) {
                log().debug("Level_34_Player: piece " + p.name + " left without a collider: " + e.what());
            }
        }
    };
    build(candyInSideParent, inSprites, insideLayer, insideColor, allInSideCols);
    build(candyOutSideParent, outSprites, outsideLayer, outsideColor, allOutSideCols);
    if (ShapeRenderer* floor = candyFloor.get()) {
        floor->points = floorPoints;
        // Fewer than three points make no area to fill.
        floor->setEnabled(floorPoints.size() >= 3);
    }

    isPinUsed = candyCleared = candyFailed = false;
    // Comes after the build, since the total shown is the number of outline colliders.
    showCount(false);
    if (playedByComputer())
        if (Level_34_AI* ai = l->aiController.get()) ai->MakeMove();
}

// Counted from the call, the slide runs from 0.2 s to 0.7 s and the fresh candy comes at 0.75 s,
// just after the old one has gone.
void Level_34_Player::ResetLevel() {
    // One slide and one fresh candy at a time: a later call starts the wait again.
    cancelInvoke("Slide");
    cancelInvoke("CreateCandyLevel");
    if (GameObject* c = candy()) tween::killTweensOf(*c);
    invoke("Slide", kSlideDelay, [this] {
        if (GameObject* c = candy()) tween::localMoveX(*c, kSlideTo, kSlideTime).setEase(Ease::InQuad);
    });
    invoke("CreateCandyLevel", kRebuildDelay, [this] { CreateCandyLevel(); });
}

void Level_34_Player::ResetLevelWithNewShape() {
    // Marked first, so the needle cannot cut the old pieces while they wait to be replaced.
    markBroken();
    LoadShape();
    ResetLevel();
}

void Level_34_Player::markBroken() {
    // This flag makes update skip cut and keeps the needle from being taken up until
    // CreateCandyLevel clears it.
    candyFailed = true;
    if (Level_34_Pin* pin = myPin.get()) pin->StopDragging();
    if (playedByComputer()) {
        if (Level_34_AI* ai = level.get()->aiController.get()) {
            ai->makeMove = false;
            ai->StopFollower();
        }
    }
}

void Level_34_Player::update() {
    const Level_34* l = level.get();
    if (!l || !myPin.get() || !l->matchStarted()) return;
    // A needle lying on the candy cuts nothing; it has to be in use.
    if (!isPinUsed || candyCleared || candyFailed || l->currentState == GameState::GameOver) return;
    cut();
}

std::vector<PolygonCollider2D*> Level_34_Player::within(uint32_t layer,
                                                        const std::vector<Handle<PolygonCollider2D>>& own) const {
    std::vector<PolygonCollider2D*> found;
    auto* physics = runtime().findSystem<PhysicsWorld2D>();
    if (!physics || !layer) return found;
    for (Collider2D* hit : physics->overlapCircleAll(tip(), kReach, {layer, true})) {
        // crackOff disables a piece's collider, so a piece already gone is not found and counted
        // again.
        if (!hit->isActiveAndEnabled()) continue;
        // Another candy's piece on a shared layer is not this candy's business.
        for (const Handle<PolygonCollider2D>& h : own)
            if (h.get() == hit) found.push_back(h.get());
    }
    return found;
}

void Level_34_Player::crackOff(PolygonCollider2D& piece) {
    piece.setEnabled(false);
    // The crumbs hang under the side and not under the piece, which is switched off below and
    // would take them with it.
    GameObject& crumbs = scene().createObject("Crumbs", &gameObject());
    crumbs.transform().setPosition(tip());
    auto& fx = crumbs.addComponent<ParticleSystem>(particleEffect);
    fx.destroyWhenDone = true;
    fx.sortingOrder = kCrumbOrder;
    piece.gameObject().setActive(false);
}

void Level_34_Player::cut() {
    Level_34* l = level.get();
    SoundManager* sound = SoundManager::Instance(runtime());
    // One frame may take several pieces; each adds to the count and plays its own sound.
    for (PolygonCollider2D* piece : within(outsideLayer, allOutSideCols)) {
        crackOff(*piece);
        ++candyEatNum;
        if (sound) sound->PlayClip(l->GetCookieClip(), true);
        showCount(true);
    }
    // The win is tested before the break: a tip that takes the last piece and touches the
    // inside in the same frame has cleared the candy.
    if (!allOutSideCols.empty() && candyEatNum >= int(allOutSideCols.size())) {
        candyCleared = true;
        if (GameObject* inside = candyInSideParent.get())
            tween::scaleTo(*inside, 1.08f, 0.18f).setEase(Ease::OutQuad).setLoops(2, LoopType::Yoyo);
        l->CheckWinCondition(isRed ? Player::Player1 : Player::Player2);
        return;
    }
    const std::vector<PolygonCollider2D*> inside = within(insideLayer, allInSideCols);
    if (inside.empty()) return;
    // Goes before ResetLevel so that no further cut happens during the wait. The count shown stays
    // as it was until the fresh candy resets it.
    markBroken();
    for (PolygonCollider2D* piece : inside) crackOff(*piece);
    if (CameraShake* shake = CameraShake::Instance(runtime())) shake->TriggerShake();
    ResetLevel();
    if (sound) sound->PlayClip(l->failClip, true);
}

void Level_34_Player::showCount(bool zoom) {
    if (Level_34* l = level.get()) l->ShowCount(isRed, candyEatNum, int(allOutSideCols.size()), zoom);
}

void Level_34_Player::inspect(Inspector& out) const {
    out.field("isRed", isRed)
        .field("levelDalgonaName", levelDalgonaName)
        .field("candyEatNum", candyEatNum)
        .field("outlinePieces", int(allOutSideCols.size()))
        .field("isPinUsed", isPinUsed)
        .field("candyCleared", candyCleared)
        .field("candyFailed", candyFailed);
}

}  // namespace fo::game
