/*
 * Each update first settles whether the ring shows and whether its widget can still be pressed,
 * and only then acts on keys. Candidates are gathered afresh from the scene for each move, so no
 * widget list can go stale between frames. Keys that move the focus go through reveal() first,
 * which uses up the key if the ring was hidden. focusOn() is the one place that changes focus_,
 * which keeps the ring and the list scrolling in step with it.
 */
#include "engine/ui/focus_navigator.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/painter.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/press_reach.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"

namespace fo {

namespace {

// Selectable and Slider are tested separately, so an object with a disabled Selectable still
// counts when its Slider is usable.
bool liveWidget(const GameObject& g) {
    if (const auto* s = g.getComponent<Selectable>(); s && s->isActiveAndEnabled() && s->interactable()) return true;
    const auto* s = g.getComponent<Slider>();
    return s && s->isActiveAndEnabled() && s->interactable;
}

// The search starts at the parent, so a list is not its own enclosing list. Disabled lists are
// passed over in favour of one further up.
ScrollView* enclosingList(const GameObject& g) {
    for (GameObject* a = g.parent(); a; a = a->parent())
        if (auto* s = a->getComponent<ScrollView>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

Slider* focusedSlider(GameObject* g) { return g ? g->getComponent<Slider>() : nullptr; }

}  // namespace

bool FocusNavigator::focusable(const InputSystem& input, GameObject& g) const {
    if (!g.activeInHierarchy() || !liveWidget(g)) return false;
    const auto* r = g.getComponent<RectTransform>();
    if (!r) return false;
    if (pressReachesCentre(input, *r)) return true;
    // A row scrolled out of its list is still on the way: focusing it scrolls it back, as
    // long as a finger could reach the list itself.
    ScrollView* list = enclosingList(g);
    const auto* listRect = list ? list->gameObject().getComponent<RectTransform>() : nullptr;
    return listRect && pressReachesCentre(input, *listRect);
}

// The result keeps the order of the scene walk; step() and the fallback to the first widget depend
// on it.
std::vector<GameObject*> FocusNavigator::targets(const InputSystem& input, Scene& scene) const {
    std::vector<GameObject*> found;
    scene.forEachObject([&](GameObject& g) {
        if (g.activeInHierarchy() && liveWidget(g)) found.push_back(&g);
    });
    // Tested after the walk: finding a widget's centre lays its canvas out, which must not
    // happen while the scene is being walked.
    std::erase_if(found, [&](GameObject* g) { return !focusable(input, *g); });
    return found;
}

ScrollView* FocusNavigator::focusedList() const {
    GameObject* g = focus_.get();
    return g ? enclosingList(*g) : nullptr;
}

// Null clears the focus and hides the ring together. Focusing the same object again is still
// useful: it shows the ring and scrolls the row back.
void FocusNavigator::focusOn(GameObject* g) {
    focus_ = g ? g->handle() : Handle<GameObject>();
    visible_ = g != nullptr;
    if (!g) return;
    if (ScrollView* list = enclosingList(*g))
        if (const auto* r = g->getComponent<RectTransform>()) list->scrollToShow(*r);
}

// True means the key has been spent, even when nothing could be focused, so callers must stop
// there.
bool FocusNavigator::reveal(InputSystem& input, Scene& scene) {
    if (visible()) return false;
    GameObject* g = focus_.get();
    if (!g || !focusable(input, *g)) {
        std::vector<GameObject*> all = targets(input, scene);
        g = all.empty() ? nullptr : all.front();
    }
    focusOn(g);
    return true;
}

void FocusNavigator::step(InputSystem& input, Scene& scene, bool backwards) {
    if (reveal(input, scene)) return;
    std::vector<GameObject*> all = targets(input, scene);
    if (all.empty()) return focusOn(nullptr);
    const auto at = std::find(all.begin(), all.end(), focus_.get());
    const int n = int(all.size());
    // Used when the focus is not among the targets: forwards starts at the first widget, backwards
    // at the last. Otherwise the index wraps, so with 4 widgets a step back from 0 goes to 3.
    int next = backwards ? n - 1 : 0;
    if (at != all.end()) next = mathf::mod(int(at - all.begin()) + (backwards ? -1 : 1), n);
    focusOn(all[size_t(next)]);
}

void FocusNavigator::moveTowards(InputSystem& input, Scene& scene, Vec2 direction) {
    if (reveal(input, scene)) return;
    GameObject* from = focus_.get();
    const auto* fromRect = from ? from->getComponent<RectTransform>() : nullptr;
    if (!fromRect) return;
    const Vec2 c = fromRect->screenCenter();
    GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (GameObject* g : targets(input, scene)) {
        if (g == from) continue;
        // The RectTransform needs no null check, because focusable() turns away objects without
        // one.
        const Vec2 v = g->getComponent<RectTransform>()->screenCenter() - c;
        const float along = v.x * direction.x + v.y * direction.y;
        if (along < 1.0f) continue;  // not that way
        // Straight ahead beats nearer but off to the side.
        const float aside = std::fabs(v.x * direction.y - v.y * direction.x);
        // With direction {1, 0}, a widget at offset (100, 0) scores 100 and one at (60, 30) scores
        // 60 + 2 * 30 = 120, so the farther but straight one wins. On a tie the earlier target
        // stays.
        const float score = along + 2.0f * aside;
        if (score < bestScore) {
            bestScore = score;
            best = g;
        }
    }
    if (best) focusOn(best);
}

void FocusNavigator::pressFocused(InputSystem& input) {
    GameObject* g = focus_.get();
    if (!visible() || !g || !focusable(input, *g)) return;
    // An object with a Slider but no Selectable ignores the press.
    if (auto* s = g->getComponent<Selectable>()) s->press();
}

void FocusNavigator::update(InputSystem& input, Scene& scene, bool enabled) {
    if (!enabled || !input.routingEnabled) {
        // Only the ring goes; focus_ is kept so that a later key can return to it.
        visible_ = false;
        return;
    }
    if (input.anyPointerPressed()) visible_ = false;
    // visible() also checks the handle, which makes the dereference valid.
    if (visible() && !focusable(input, *focus_.get())) {
        // The screen changed under the ring (a panel opened, a list closed): it moves to
        // the first widget of what is shown now.
        std::vector<GameObject*> all = targets(input, scene);
        focusOn(all.empty() ? nullptr : all.front());
    }
    const bool shift = input.keyHeld("left shift") || input.keyHeld("right shift");
    if (input.keyDown("tab")) step(input, scene, shift);
    // Screen y runs downwards, so up is -1 here.
    if (input.keyDown("up")) moveTowards(input, scene, {0, -1});
    if (input.keyDown("down")) moveTowards(input, scene, {0, 1});
    for (int way : {-1, 1}) {
        if (!input.keyDown(way < 0 ? "left" : "right")) continue;
        // Looked up on each pass, since the first may have moved the focus. With the ring hidden
        // the slider is left alone, and moveTowards() merely reveals it.
        Slider* slider = visible() ? focusedSlider(focus_.get()) : nullptr;
        if (slider) slider->stepBy(way);
        else moveTowards(input, scene, {float(way), 0});
    }
    if (input.keyDown("return") || input.keyDown("keypad enter") || input.keyDown("space")) pressFocused(input);
}

void FocusNavigator::draw(Painter& painter) const {
    GameObject* g = focus_.get();
    const auto* r = visible() && g->activeInHierarchy() ? g->getComponent<RectTransform>() : nullptr;
    if (!r) return;
    constexpr float kMargin = 14, kRadius = 28;
    // Mirrored into the draw frame: y 10 with height 40 becomes y -50. The flip in the transform
    // below cancels this, so the ring lands around the widget.
    const Rect inner = mirrorY(r->rect());
    const Rect ring{inner.x - kMargin, inner.y - kMargin, inner.w + 2 * kMargin, inner.h + 2 * kMargin};
    painter.setTransform(r->localToScreen() * Affine2::scale({1, -1}));
    // A dark edge under the bright one keeps the ring readable on light and dark buttons.
    painter.strokeRoundedRect(ring, kRadius, 16, Color::rgb(20, 20, 28, 200));
    painter.strokeRoundedRect(ring, kRadius, 8, kRingColor);
}

}  // namespace fo
