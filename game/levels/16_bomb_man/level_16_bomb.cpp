/*
 * Runs one laid bomb from its ticking fuse through the blast to its own removal. Init must hand it
 * a tile and a layer before anything counts; from then on each frame advances the fuse until it
 * runs out and the explosion starts. The explosion measures the cross once, and both the drawn
 * flame and the hit test use that one measurement. Bombs caught in the cross are not exploded on
 * the spot but have their fuse run out, so a chain spreads over later frames. Two delayed calls
 * end it: one gives the tile back to the level, the other destroys the object.
 */
#include "game/levels/16_bomb_man/level_16_bomb.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/effects/particle_presets.hpp"
#include "engine/effects/particle_system.hpp"
#include "game/levels/16_bomb_man/arena_probe.hpp"
#include "game/levels/16_bomb_man/arena_tags.hpp"
#include "game/levels/16_bomb_man/ground_tilemap.hpp"
#include "game/levels/16_bomb_man/level_16.hpp"
#include "game/levels/16_bomb_man/level_16_bomb_man.hpp"
#include "game/levels/16_bomb_man/level_16_brick.hpp"
#include "game/levels/16_bomb_man/level_16_slime.hpp"
#include "game/levels/16_bomb_man/level_16_slime_controller.hpp"

namespace fo::game {

using namespace bomber;

namespace {
// The cross is a little narrower than a tile and stops a little short of the tile past its
// end, so a bomber in the next lane or just beyond the reach is spared.
constexpr float kArmHalfWidth = 0.4f;
constexpr float kArmEnd = 0.45f;
}  // namespace

void Level_16_Bomb::onEnable() {
    bombTimer = 0;
    canTrigger = false;
    // Means the fuse is still running, not that the object is enabled: it drops to false just
    // before the explosion, while the flame is yet to be shown.
    isActive = true;
    if (GameObject* f = fire.get()) f->setActive(false);
    if (GameObject* b = bomb.get()) {
        b->transform().localScale = {1, 1, 1};
        // A tenth smaller and back, six times over the fuse.
        bombTween = tween::scaleTo(*b, Vec3{0.9f, 0.9f, 1}, 0.6f)
                        .setEase(Ease::Linear)
                        .setDelay(0.3f)
                        .setLoops(6, LoopType::Yoyo);
    }
    showDigits();
}

// The callback is kept until the explosion and is then called with true. Both pointers may be
// null: without a layer the digit stays unrotated, without a level no sound is played.
void Level_16_Bomb::Init(Level_16* game, TileCell cell, Level_16_BombMan* layer, std::function<void(bool)> callback) {
    level = Handle<Level_16>(game);
    tile = cell;
    bombman = Handle<Level_16_BombMan>(layer);
    onExplodeCallback = std::move(callback);
    // The digit faces the side that laid the bomb.
    if (GameObject* t = timerOb.get()) t->transform().setLocalRotationZ(layer && !layer->isRedBomber ? 180.0f : 0.0f);
    if (game) game->Play(game->deploySfx);
    // Until this is set, update and both trigger handlers return at once, and the computer
    // bomber's forecast leaves the bomb out.
    initialised_ = true;
}

// One digit for each of the first three seconds, none after that. The ring shrinks with the share
// of the fuse left: a quarter of the way through, the sweep is -270 degrees.
void Level_16_Bomb::showDigits() {
    auto show = [](const Handle<GameObject>& h, bool on) {
        if (GameObject* g = h.get(); g && g->activeSelf() != on) g->setActive(on);
    };
    show(_3, bombTimer <= 1);
    show(_2, bombTimer > 1 && bombTimer <= 2);
    show(_1, bombTimer > 2 && bombTimer <= 3);
    if (ShapeRenderer* ring = timerRing.get()) ring->sweepDeg = -360.0f * std::clamp(1 - bombTimer / explodeTime, 0.0f, 1.0f);
}

void Level_16_Bomb::update() {
    // Only a bomb that was laid ticks: a template left active in the scene never explodes.
    if (!initialised_ || !isActive || chainedAt_ == time().frameCount) return;
    bombTimer += time().deltaTime;
    showDigits();
    if (bombTimer >= explodeTime) {
        // Cleared before Explode, so the explosion runs once: a later update returns early, and
        // ChainFrom from another blast does nothing.
        isActive = false;
        Explode();
    }
}

void Level_16_Bomb::Explode() {
    exploded_ = true;
    bombTween.kill();
    if (GameObject* b = bomb.get()) b->setActive(false);
    if (BoxCollider2D* c = bombCollider.get()) c->setEnabled(false);
    if (GameObject* t = timerOb.get()) t->setActive(false);
    // Measured before HandleBlast switches off the bricks it hits, so the arms stop where the
    // bricks stood when the bomb went off.
    arms_ = measureArms();
    if (GameObject* f = fire.get()) {
        if (BlastRenderer* r = fireRenderer.get()) {
            r->arms = arms_;
            r->color = Colors::white;
            // The fade ends 0.05 seconds before DisableBomb removes the object, so the flame is
            // gone before it is.
            tween::fadeTo(*r, 0.0f, 0.25f).setDelay(explosionTime - 0.3f);
        }
        f->setActive(true);
        f->transform().localScale = {0.6f, 0.6f, 1};
        tween::scaleTo(*f, Vec3{1, 1, 1}, 0.12f).setEase(Ease::OutBack);
    }
    ParticleSystem::spawnBurst(scene(), transform().position2D(), particle_presets::hit(Color::rgb(255, 150, 40), 18));
    canTrigger = true;
    if (onExplodeCallback) {
        // Moved out and cleared first, so the callback cannot run twice even if it reaches back
        // into this bomb.
        auto cb = std::move(onExplodeCallback);
        onExplodeCallback = nullptr;
        cb(true);
    }
    invoke("DisableCollider", kColliderOffDelay, [this] { DisableCollider(); });
    invoke("DisableBomb", explosionTime, [this] { DisableBomb(); });
    HandleBlast();
}

// Arm lengths in tiles for each direction, at most blastReach. Without a physics world the arms
// are default ones, and underBlast then finds nothing to hit.
BlastArms Level_16_Bomb::measureArms() const {
    auto* world = runtime().findSystem<PhysicsWorld2D>();
    Level_16* g = level.get();
    if (!world) return {};
    return blastArms(tile, blastReach, tilesFromPhysics(*world, g ? g->_groundTilemap.get() : nullptr));
}

// Gathers the colliders under two crossing boxes. Both cover the bomb's own tile, so the search
// before each push keeps a collider from being listed twice.
std::vector<Collider2D*> Level_16_Bomb::underBlast() const {
    std::vector<Collider2D*> out;
    auto* world = runtime().findSystem<PhysicsWorld2D>();
    if (!world) return out;
    Vec2 c = transform().position2D();
    const QueryFilter2D everything{Layers2D::kAllLayers, true};
    // With one tile of arm to the left and two to the right, the box is 3.9 wide and centred 0.5
    // to the right: it runs from 1.45 left of the bomb to 2.45 right, just short of the next
    // tile's edge at 2.5.
    float across = float(arms_.left + arms_.right) + 2 * kArmEnd;
    float along = float(arms_.down + arms_.up) + 2 * kArmEnd;
    Vec2 acrossCentre = c + Vec2{(arms_.right - arms_.left) * 0.5f, 0};
    Vec2 alongCentre = c + Vec2{0, (arms_.up - arms_.down) * 0.5f};
    for (Collider2D* col : world->overlapBoxAll(acrossCentre, {across, 2 * kArmHalfWidth}, 0, everything))
        if (std::find(out.begin(), out.end(), col) == out.end()) out.push_back(col);
    for (Collider2D* col : world->overlapBoxAll(alongCentre, {2 * kArmHalfWidth, along}, 0, everything))
        if (std::find(out.begin(), out.end(), col) == out.end()) out.push_back(col);
    return out;
}

void Level_16_Bomb::HandleBlast() {
    Level_16* g = level.get();
    // The blast always lies on the arena's floor, which is neither bomb, brick, bomber nor
    // slime: the boom is heard once per explosion.
    if (g) g->Play(g->explodeSfx);
    // Held by handle because dealing with one hit may destroy the owner of another; such a handle
    // comes back null below and is skipped.
    std::vector<Handle<Collider2D>> hit;
    for (Collider2D* c : underBlast()) hit.emplace_back(c);
    for (const Handle<Collider2D>& h : hit) {
        Collider2D* c = h.get();
        // Handled already (a bomber's second collider, a slime that died a moment ago).
        if (!c || !c->isActiveAndEnabled()) continue;
        GameObject& other = c->gameObject();
        // The bomb component is looked for on the tagged object itself, while bricks, bombers and
        // slimes may carry theirs on a parent.
        if (other.tag == kBombTag) {
            c->setEnabled(false);
            // Chain: it explodes on its own next frame.
            if (auto* b = other.getComponent<Level_16_Bomb>()) b->ChainFrom();
        } else if (other.tag == kBrickTag) {
            c->setEnabled(false);
            if (auto* brick = other.getComponentInParent<Level_16_Brick>()) brick->Destroy();
            if (g) g->PlayRandom(g->bricksBrokenSfxs);
        } else if (other.tag == kPlayerTag) {
            c->setEnabled(false);
            if (auto* man = other.getComponentInParent<Level_16_BombMan>()) man->Die();
            else log().debug("Level_16_Bomb: a Player collider without a bomber: " + other.path());
        } else if (other.tag == kSlimeTag) {
            c->setEnabled(false);
            if (auto* slime = other.getComponentInParent<Level_16_Slime>()) {
                if (g) g->PlayRandom(g->enemyDeadSfxs);
                if (auto* sc = g ? g->slimeController.get() : nullptr) sc->OnDie(slime);
            }
        }
    }
    canTrigger = false;
}

// Runs the fuse out instead of exploding here. Noting the frame makes update skip the rest of it,
// so the bomb goes off on the next frame whichever of the two bombs updates first.
void Level_16_Bomb::ChainFrom() {
    if (!isActive) return;
    bombTimer = explodeTime;
    chainedAt_ = time().frameCount;
}

// The collider was already switched off in Explode; what remains is to free the tile in the level.
void Level_16_Bomb::DisableCollider() {
    canTrigger = false;
    if (Level_16* g = level.get()) g->releaseTile(tile);
}

void Level_16_Bomb::DisableBomb() {
    gameObject().setActive(false);
    // Nothing refers to a spent bomb by more than a weak handle; it need not pile up.
    scene().destroy(gameObject());
}

// Turns a slime back while the fuse runs. The direction points from bomb to slime: a slime at (4,
// 2) meeting a bomb at (3, 2) is sent along (1, 0).
void Level_16_Bomb::onTriggerEnter2D(Collider2D& other) {
    if (!initialised_ || !isActive || other.gameObject().tag != kSlimeTag) return;
    auto* slime = other.gameObject().getComponentInParent<Level_16_Slime>();
    if (!slime) return;
    Vec2 away = (slime->transform().position2D() - transform().position2D()).normalized();
    slime->GetSafe(away, remainingTime());
}

// The collider lets bombers through while it is a trigger, so the layer can walk off its own bomb.
// If the other bomber is within a distance of 1, it stays passable after this exit.
void Level_16_Bomb::onTriggerExit2D(Collider2D& other) {
    if (!initialised_ || !isActive || other.gameObject().tag != kPlayerTag) return;
    BoxCollider2D* body = bombCollider.get();
    if (!body || !body->isTrigger()) return;
    auto* leaving = other.gameObject().getComponentInParent<Level_16_BombMan>();
    if (!leaving) {
        log().debug("Bomber Not Found");
        return;
    }
    Level_16* g = level.get();
    Level_16_BombMan* red = g ? g->redBomber.get() : nullptr;
    Level_16_BombMan* blue = g ? g->blueBomber.get() : nullptr;
    Level_16_BombMan* staying = leaving == red ? blue : red;
    // Solid for both once its layer is off it, unless the other bomber is standing close
    // enough to be caught inside.
    if (!staying || Vec2::distance(staying->position(), transform().position2D()) > 1) body->setTrigger(false);
}

void Level_16_Bomb::inspect(Inspector& out) const {
    out.field("tile", std::vector<int>{tile.x, tile.y})
        .field("bombTimer", bombTimer)
        .field("isActive", isActive)
        .field("exploded", exploded_)
        .field("canTrigger", canTrigger)
        .field("solid", bombCollider.get() ? !bombCollider.get()->isTrigger() : false);
}

}  // namespace fo::game
