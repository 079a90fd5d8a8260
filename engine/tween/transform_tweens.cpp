/*
 * Turns each part of a Transform into a tween by pairing a getter with a setter and handing both
 * to the runtime's TweenSystem. The public functions reach it through make, those for a single
 * axis by way of axis and the turns about z by way of rotation, which also picks the direction of
 * the turn. The kind string given along the way is the name that error messages show for the
 * tween. Where the runtime has no tween system, the result is an empty handle with id 0.
 */
#include "engine/tween/transform_tweens.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/tween/value_tweener.hpp"

namespace fo::tween {
namespace {

// The getters and setters below hold a raw pointer: a tween calls them only after
// checking that its target object is still alive.
template <class T>
TweenHandle make(GameObject& g, std::function<T()> get, std::function<void(T)> set, T end, float duration,
                 const char* kind) {
    // The tween system is optional, so it is looked up on each call. An empty handle lets the
    // caller go on chaining settings without a check.
    TweenSystem* s = TweenSystem::of(g.scene().runtime());
    return s ? s->to<T>(TweenTarget(g), std::move(get), std::move(set), end, duration, kind) : TweenHandle{};
}

// Adapts a pair of plain functions on a Transform to the float getter and setter that make
// expects. Get and Set are deduced, so each lambda can be passed as it is.
template <class Get, class Set>
TweenHandle axis(GameObject& g, float end, float duration, const char* kind, Get get, Set set) {
    Transform* t = &g.transform();
    return make<float>(g, [t, get] { return get(*t); }, [t, set](float v) { set(*t, v); }, end, duration, kind);
}

// Makes the z turn as a float tween of degrees, then for the shortest mode attaches a hook that
// corrects the end angle.
TweenHandle rotation(GameObject& g, float degrees, float duration, RotateMode mode, bool local) {
    Transform* t = &g.transform();
    TweenHandle h = local ? make<float>(g, [t] { return t->localRotationZ(); },
                                        [t](float v) { t->setLocalRotationZ(v); }, degrees, duration, "localRotateZ")
                          : make<float>(g, [t] { return t->rotationZ(); }, [t](float v) { t->setRotationZ(v); },
                                        degrees, duration, "rotateZ");
    // An id other than 0 means that make found the system, so the lookup below needs no null check
    // of its own.
    if (mode == RotateMode::Shortest && h.id() != 0) {
        TweenSystem* s = TweenSystem::of(g.scene().runtime());
        if (auto* v = dynamic_cast<detail::ValueTweener<float>*>(s->node(h.id()))) {
            // The correction has to wait for the start angle, which is not known yet at this
            // point: a delay or a later from() can still change it.
            v->prepare = [](float& start, float& end, bool relative) {
                // Moves the end to the equal angle nearest the start. From 170 to -170 the
                // difference is 20, so the end becomes 190 and the turn passes 180 instead of 0. A
                // relative turn is left alone, or 360 would shrink to 0.
                if (!relative) end = start + mathf::deltaAngle(start, end);
            };
        }
    }
    return h;
}

}  // namespace

TweenHandle moveTo(GameObject& g, Vec3 end, float duration) {
    Transform* t = &g.transform();
    return make<Vec3>(g, [t] { return t->position(); }, [t](Vec3 v) { t->setPosition(v); }, end, duration, "move");
}

// The getter and setter deal in x and y only, so another tween can drive z at the same time.
TweenHandle moveXY(GameObject& g, Vec2 end, float duration) {
    Transform* t = &g.transform();
    return make<Vec2>(g, [t] { return t->position2D(); }, [t](Vec2 v) { t->setPosition(v); }, end, duration,
                      "moveXY");
}

// The world position is set as a whole, so the setter has to supply y and z as well.
TweenHandle moveX(GameObject& g, float end, float duration) {
    return axis(g, end, duration, "moveX", [](Transform& t) { return t.position().x; },
                [](Transform& t, float v) {
                    // Reads the position afresh on each step instead of keeping a copy from the
                    // start. A moveY on the same object, or game code, can then change the other
                    // axes without being overwritten.
                    Vec3 p = t.position();
                    p.x = v;
                    t.setPosition(p);
                });
}

TweenHandle moveY(GameObject& g, float end, float duration) {
    return axis(g, end, duration, "moveY", [](Transform& t) { return t.position().y; },
                [](Transform& t, float v) {
                    Vec3 p = t.position();
                    p.y = v;
                    t.setPosition(p);
                });
}

TweenHandle moveZ(GameObject& g, float end, float duration) {
    return axis(g, end, duration, "moveZ", [](Transform& t) { return t.position().z; },
                [](Transform& t, float v) {
                    Vec3 p = t.position();
                    p.z = v;
                    t.setPosition(p);
                });
}

// Writes the local field directly, so the end is not affected by where the parent is or how it
// moves meanwhile.
TweenHandle localMoveTo(GameObject& g, Vec3 end, float duration) {
    Transform* t = &g.transform();
    return make<Vec3>(g, [t] { return t->localPosition; }, [t](Vec3 v) { t->localPosition = v; }, end, duration,
                      "localMove");
}

// A local axis is a field of its own and can be written without reading the other two, unlike the
// world axes above.
TweenHandle localMoveX(GameObject& g, float end, float duration) {
    return axis(g, end, duration, "localMoveX", [](Transform& t) { return t.localPosition.x; },
                [](Transform& t, float v) { t.localPosition.x = v; });
}

TweenHandle localMoveY(GameObject& g, float end, float duration) {
    return axis(g, end, duration, "localMoveY", [](Transform& t) { return t.localPosition.y; },
                [](Transform& t, float v) { t.localPosition.y = v; });
}

TweenHandle localMoveZ(GameObject& g, float end, float duration) {
    return axis(g, end, duration, "localMoveZ", [](Transform& t) { return t.localPosition.z; },
                [](Transform& t, float v) { t.localPosition.z = v; });
}

TweenHandle rotateZ(GameObject& g, float degrees, float duration, RotateMode mode) {
    return rotation(g, degrees, duration, mode, false);
}

TweenHandle localRotateZ(GameObject& g, float degrees, float duration, RotateMode mode) {
    return rotation(g, degrees, duration, mode, true);
}

// The end is normalized once here because rotations are interpolated between unit quaternions. The
// caller may pass one that is slightly off unit length.
TweenHandle rotateTo(GameObject& g, Quat end, float duration) {
    Transform* t = &g.transform();
    return make<Quat>(g, [t] { return t->rotation(); }, [t](Quat q) { t->setRotation(q); }, end.normalized(),
                      duration, "rotate");
}

TweenHandle localRotateTo(GameObject& g, Quat end, float duration) {
    Transform* t = &g.transform();
    return make<Quat>(g, [t] { return t->localRotation; }, [t](Quat q) { t->localRotation = q; }, end.normalized(),
                      duration, "localRotate");
}

TweenHandle scaleTo(GameObject& g, Vec3 end, float duration) {
    Transform* t = &g.transform();
    return make<Vec3>(g, [t] { return t->localScale; }, [t](Vec3 v) { t->localScale = v; }, end, duration, "scale");
}

// A uniform 2 becomes (2, 2, 2). The object's three scales may differ at the start; each runs from
// its own value and they meet at the end.
TweenHandle scaleTo(GameObject& g, float uniform, float duration) {
    return scaleTo(g, Vec3{uniform, uniform, uniform}, duration);
}

// Touches only its own axis, so scaleX and scaleY can run together with different lengths or
// eases.
TweenHandle scaleX(GameObject& g, float end, float duration) {
    return axis(g, end, duration, "scaleX", [](Transform& t) { return t.localScale.x; },
                [](Transform& t, float v) { t.localScale.x = v; });
}

TweenHandle scaleY(GameObject& g, float end, float duration) {
    return axis(g, end, duration, "scaleY", [](Transform& t) { return t.localScale.y; },
                [](Transform& t, float v) { t.localScale.y = v; });
}

}  // namespace fo::tween
