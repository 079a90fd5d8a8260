#include "game/front/custom_slider_handle.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/front/difficulty_slider_rules.hpp"

namespace fo::game {

// The member `slider` hides the namespace of the same name inside the member functions.
namespace rules = fo::game::slider;

void CustomSliderHandle::start() {
    Slider* s = slider.get();
    if (!s) {
        log().debug("CustomSliderHandle: no slider");
        return;
    }
    if (RectTransform* own = s->handleRect.get()) own->gameObject().setActive(false);
    Handle<Component> self(this);
    s->onValueChanged.add([self](float v) {
        if (auto* h = static_cast<CustomSliderHandle*>(self.get())) h->OnValueChanged(v);
    });
    // It starts where the shared dropdown stands (Medium on a fresh panel: the builder
    // sets it so), and applies it whether or not the slider already showed it.
    s->setValueWithoutNotify(rules::kRestValues[shownIndex()]);
    OnValueChanged(s->value());
}

int CustomSliderHandle::shownIndex() {
    UIManager* u = ui();
    Dropdown* d = u ? u->aiDifficultyDropdown.get() : nullptr;
    int index = d ? d->value() : 1;
    return index >= 0 && index <= 2 ? index : 1;
}

UIManager* CustomSliderHandle::ui() {
    UIManager* u = uIManager.get();
    if (!u) {
        u = UIManager::Instance(runtime());
        uIManager = Handle<UIManager>(u);
    }
    return u;
}

void CustomSliderHandle::OnValueChanged(float v) {
    if (RectTransform* h = customHandle.get()) h->anchoredPosition.x = rules::handleX(v);
    if (SliderAnimation* a = animator.get()) {
        a->speed = 0;
        a->setFloat("Progress", v);
    }
    if (auto rest = rules::restIndex(v)) setDifficulty(*rest);
}

void CustomSliderHandle::setDifficulty(int index) {
    UIManager* u = ui();
    if (!u) return;
    u->diffIndex = index;
    // Does nothing when the dropdown already shows it; the difficulty is set above.
    if (Dropdown* d = u->aiDifficultyDropdown.get()) d->setValue(index);
}

void CustomSliderHandle::update() {
    if (isPressed) return;
    Slider* s = slider.get();
    if (!s) return;
    float v = s->value();
    if (auto rest = rules::restIndex(v)) {
        // At rest it shows what the dropdown shows, should the dropdown be set some other way.
        int shown = shownIndex();
        if (shown != *rest) {
            s->setValueWithoutNotify(rules::kRestValues[shown]);
            OnValueChanged(s->value());
        }
        return;
    }
    s->setValue(rules::easeTowardRest(v));  // notifies: OnValueChanged
}

void CustomSliderHandle::onPointerDown(const PointerEventData& e) {
    if (pointer_ >= 0) return;  // one finger holds the slider at a time
    pointer_ = e.pointerId;
    isPressed = true;
}

void CustomSliderHandle::onPointerUp(const PointerEventData& e) {
    // A lift and a cancelled touch end the hold alike.
    if (e.pointerId == pointer_) release();
}

void CustomSliderHandle::release() {
    pointer_ = -1;
    isPressed = false;
}

void CustomSliderHandle::inspect(Inspector& out) const {
    Slider* s = slider.get();
    out.field("isPressed", isPressed).field("value", s ? s->value() : 0.0f);
}

}  // namespace fo::game
