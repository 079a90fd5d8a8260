/*
 * Compares the object that would handle a press at a point with a widget, walking parent links in
 * both directions.
 */
#include "engine/ui/press_reach.hpp"

#include "engine/core/game_object.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/rect_transform.hpp"

namespace fo {

bool within(const GameObject* inner, const GameObject* outer) {
    // Starting at inner itself makes an object count as within itself; a null inner gives false.
    for (const GameObject* a = inner; a; a = a->parent())
        if (a == outer) return true;
    return false;
}

bool pressReaches(const InputSystem& input, const GameObject& widget, Vec2 screen) {
    const GameObject* handler = input.handlerUnder(screen);
    return handler && (within(handler, &widget) || within(&widget, handler));
}

bool pressReachesCentre(const InputSystem& input, const RectTransform& widget) {
    return pressReaches(input, widget.gameObject(), widget.screenCenter());
}

}  // namespace fo
