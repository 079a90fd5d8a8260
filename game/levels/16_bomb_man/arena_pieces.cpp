/*
 * Assembles bombs and slimes from a root object with children for their pictures, and hands the
 * game component handles to the parts it works with. The pictures hang on children of their own,
 * so the tweens that scale them leave the colliders at their size. The bombers' animation
 * controller is made here too, as data that names its target by path.
 */
#include "game/levels/16_bomb_man/arena_pieces.hpp"

#include <string>

#include "engine/core/scene.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/tween/tweens.hpp"
#include "game/levels/16_bomb_man/arena_pictures.hpp"
#include "game/levels/16_bomb_man/arena_renderers.hpp"
#include "game/levels/16_bomb_man/arena_tags.hpp"
#include "game/levels/16_bomb_man/level_16_bomb.hpp"
#include "game/levels/16_bomb_man/level_16_slime.hpp"
#include "game/base/ui_style.hpp"

namespace fo::game {

using namespace bomber;
using namespace bomber_order;

namespace {

// Copies the parent's layer at the moment of the call, so a builder must set the layer on its root
// before it makes children. `at` is an offset from the parent, not a world position.
GameObject& child(GameObject& parent, const std::string& name, Vec2 at = {}) {
    GameObject& g = parent.scene().createObject(name, &parent);
    g.transform().localPosition = {at, 0};
    g.layer = parent.layer;
    return g;
}

}  // namespace

Level_16_Bomb* buildBomb(GameObject& parent, Vec2 at, Color side) {
    Scene& scene = parent.scene();
    // Stays open until the function returns, so every handle of the bomb is filled in while the
    // batch still lasts.
    Scene::ActivationBatch batch(scene);
    GameObject& g = scene.createObject("Bomb", &parent);
    g.transform().setPosition(at);
    g.tag = kBombTag;
    g.layer = kBombLayer;
    BoxCollider2D& body = g.addComponent<BoxCollider2D>();
    // A little under a full tile, which keeps the box 0.02 clear of the tiles on each side.
    body.setSize({0.96f, 0.96f});
    body.setTrigger(true);  // whoever laid it stands inside until they walk off
    Level_16_Bomb& bomb = g.addComponent<Level_16_Bomb>();
    bomb.bombCollider = Handle<BoxCollider2D>(&body);

    GameObject& pic = child(g, "bomb");
    picture(pic, bombPicture(), kBomb);
    // A child of the picture rather than of the bomb, so hiding or moving the picture takes the
    // spark along.
    GameObject& spark = child(pic, "spark", {0.31f, 0.42f});
    picture(spark, fuseSpark(), kBombTop);
    tween::scaleTo(spark, Vec3{0.6f, 0.6f, 1}, 0.08f).setLoops(-1, LoopType::Yoyo);
    bomb.bomb = pic.handle();

    GameObject& timer = child(g, "timerOb");
    ShapeRenderer& ring = timer.addComponent<ShapeRenderer>();
    ring.shape = ShapeRenderer::Shape::Arc;
    ring.radius = 0.47f;
    ring.innerRadius = 0.4f;
    // 90 degrees is the top and a negative sweep runs clockwise, so the ring starts full and is
    // measured like a clock face.
    ring.startDeg = 90;
    ring.sweepDeg = -360;
    ring.color = side;
    ring.sortingOrder = kBombTop;
    bomb.timerRing = Handle<ShapeRenderer>(&ring);
    // The digits share one spot, so they overlap unless only one is active at a time. They hang
    // under the timer and disappear with it.
    auto digit = [&](const char* name, const char* text) {
        GameObject& d = child(timer, name, {-0.01f, -0.03f});
        TextRenderer& t = d.addComponent<TextRenderer>();
        t.text = text;
        t.fontSize = 0.36f;
        t.color = Colors::white;
        t.sortingOrder = kBombTop;
        return d.handle();
    };
    bomb._3 = digit("_3", "3");
    bomb._2 = digit("_2", "2");
    bomb._1 = digit("_1", "1");
    bomb.timerOb = timer.handle();

    GameObject& fire = child(g, "fire");
    BlastRenderer& blast = fire.addComponent<BlastRenderer>();
    blast.sortingOrder = kFire;
    bomb.fire = fire.handle();
    bomb.fireRenderer = Handle<BlastRenderer>(&blast);
    // Switched off only once its handles are stored; the bomb reaches the fire through those when
    // it needs it.
    fire.setActive(false);
    return &bomb;
}

Level_16_Slime* buildSlime(GameObject& parent, Vec2 at, bool huntsRed) {
    Scene& scene = parent.scene();
    Scene::ActivationBatch batch(scene);
    GameObject& g = scene.createObject("Slime", &parent);
    g.transform().setPosition(at);
    // Set before the first child is made, because child() passes it on to the collider's object.
    g.layer = kSlimeLayer;
    Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
    rb.setGravityScale(0);
    rb.setFreezeRotation(true);
    Level_16_Slime& slime = g.addComponent<Level_16_Slime>();
    slime.rb = Handle<Rigidbody2D>(&rb);

    GameObject& col = child(g, "Collider");
    // The tag sits on the collider's own object and the root gets none here, so a test for a slime
    // has to look at the object that was hit.
    col.tag = kSlimeTag;
    BoxCollider2D& box = col.addComponent<BoxCollider2D>();
    box.setSize({0.7f, 0.7f});
    box.setTrigger(true);  // it walks its graph; it never shoves
    slime._collider = Handle<BoxCollider2D>(&box);

    // A sibling of the body's picture, so it neither pops nor wobbles with it.
    GameObject& shadow = child(g, "Shadow", {0.05f, -0.08f});
    picture(shadow, SpriteRecipe::circle(0.36f, Color::rgb(0, 0, 0, 60)), kShadow);
    GameObject& base = child(g, "_base");
    Color rim = huntsRed ? style::kRed : style::kBlue;
    RecipeRenderer& look = picture(base, slimePicture(rim), kSlime);
    slime._base = base.handle();
    slime._renderer = Handle<RecipeRenderer>(&look);
    // Only stored here; the living picture stays on the renderer until something swaps it.
    slime.dieSp = deadSlimePicture();
    // Pops out of its spawn point, then wobbles as it goes.
    base.transform().localScale = {0.2f, 0.2f, 1};
    // The wobble starts in the completion callback, so two tweens never pull at the same scale.
    // The callback holds a handle instead of a reference because the slime may be gone before the
    // 0.25 seconds are over.
    tween::scaleTo(base, Vec3{1, 1, 1}, 0.25f).setEase(Ease::OutBack).onComplete([h = base.handle()] {
        if (GameObject* b = h.get()) tween::scaleTo(*b, Vec3{1.08f, 0.93f, 1}, 0.35f).setLoops(-1, LoopType::Yoyo);
    });
    return &slime;
}

std::shared_ptr<const AnimatorController> bomberAnimations() {
    auto c = std::make_shared<AnimatorController>();
    c->addTrigger("Idle");
    c->addTrigger("Run");
    c->addTrigger("Die");
    // Idle and Run end on the values they began with, so the loop shows no jump. "Figure" must
    // match the name of the bomber's picture object.
    c->addClip(AnimationClip("Idle", 1.2f, true).scale({{0, {1, 1}}, {0.6f, {1.04f, 1.04f}}, {1.2f, {1, 1}}}, "Figure"));
    c->addClip(AnimationClip("Run", 0.3f, true)
                   .scale({{0, {1, 1}}, {0.15f, {1.07f, 0.93f}}, {0.3f, {1, 1}}}, "Figure")
                   .rotation({{0, -6}, {0.15f, 6}, {0.3f, -6}}, "Figure"));
    // Swells to 1.3 in the first 0.15 seconds, then shrinks while turning one and a half times in
    // all; it stays opaque until 0.5 and fades over the last 0.3.
    c->addClip(AnimationClip("Die", 0.8f)
                   .scale({{0, {1, 1}}, {0.15f, {1.3f, 1.3f}}, {0.8f, {0.05f, 0.05f}}}, "Figure")
                   .rotation({{0, 0}, {0.8f, 540}}, "Figure")
                   .alpha({{0, 1}, {0.5f, 1}, {0.8f, 0}}, "Figure"));
    c->addState("Idle", "Idle");
    c->addState("Run", "Run");
    c->addState("Die", "Die");
    // Each trigger works from any state, so callers need not know the current one. Nothing here
    // holds Die against a later trigger, so none should follow it.
    c->addTransition(std::string(kAnyState), "Idle").ifSet("Idle");
    c->addTransition(std::string(kAnyState), "Run").ifSet("Run");
    c->addTransition(std::string(kAnyState), "Die").ifSet("Die");
    c->defaultState = "Idle";
    return c;
}

}  // namespace fo::game
