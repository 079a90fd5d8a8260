// Tweens of values other than a transform: any float / Vec2 / Vec3 / Color / Quat through
// a getter and a setter, and the named ones the game uses (colour and fade of anything
// coloured, a fill amount, a camera's size). The getter and setter run only while the target is
// alive, so they may hold raw pointers into it, and into nothing else.
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "engine/core/component.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/tween/tween_target.hpp"
#include "engine/tween/value_ops.hpp"

namespace fo::tween {

// The target's tween system; null (with an error logged) when there is none, and null
// quietly when the target is already gone.
TweenSystem* systemFor(const TweenTarget& target);

// tween::to(sprite, [s] { return s->size; }, [s](Vec2 v) { s->size = v; }, Vec2{2, 2}, 0.3f)
template <Tweenable T>
TweenHandle to(const TweenTarget& target, std::type_identity_t<std::function<T()>> get,
               std::type_identity_t<std::function<void(T)>> set, T end, float duration) {
    TweenSystem* s = systemFor(target);
    return s ? s->to<T>(target, std::move(get), std::move(set), end, duration) : TweenHandle{};
}

// Colour through a getter / setter; channels stay within 0..1 even when the ease overshoots.
TweenHandle colorTo(const TweenTarget& target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                    float duration);
// Alpha only: the other channels stay as they are while the tween runs.
TweenHandle fadeTo(const TweenTarget& target, std::function<Color()> get, std::function<void(Color)> set, float alpha,
                   float duration);

// Any component showing a colour: Color getColor() const and setColor(Color). Renderers
// have these; so does anything implementing the animators' ColorTarget. No base class is
// asked for, so no module has to depend on this one to be tinted.
template <class T>
concept ColoredComponent = std::derived_from<T, Component> && requires(T& t, const T& ct, Color c) {
    { ct.getColor() } -> std::convertible_to<Color>;
    t.setColor(c);
};

template <ColoredComponent T>
TweenHandle colorTo(T& target, Color end, float duration) {
    T* c = &target;
    return colorTo(TweenTarget(static_cast<const Component&>(target)), [c] { return Color(c->getColor()); },
                   [c](Color v) { c->setColor(v); }, end, duration);
}

template <ColoredComponent T>
TweenHandle fadeTo(T& target, float alpha, float duration) {
    T* c = &target;
    return fadeTo(TweenTarget(static_cast<const Component&>(target)), [c] { return Color(c->getColor()); },
                  [c](Color v) { c->setColor(v); }, alpha, duration);
}

// A fill amount (a radial timer, a progress bar): 0..1, kept within it.
TweenHandle fillTo(const TweenTarget& target, std::function<float()> get, std::function<void(float)> set, float end,
                   float duration);
// An orthographic camera's size (half the visible height); must stay above 0.
TweenHandle cameraSizeTo(const TweenTarget& target, std::function<float()> get, std::function<void(float)> set,
                         float end, float duration);

}  // namespace fo::tween
