#include "game/front/custom_slider_handle.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/base/enums.hpp"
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
    // It starts showing the difficulty already chosen (Medium on a fresh panel: the
    // builder chooses it so).
    UIManager* u = ui();
    ShowDifficulty(u ? u->diffIndex : static_cast<int>(Difficulty::Medium));
}

UIManager* CustomSliderHandle::ui() {
    UIManager* u = uIManager.get();
    if (!u) {
        u = UIManager::Instance(runtime());
        uIManager = Handle<UIManager>(u);
    }
    return u;
}

void CustomSliderHandle::showValue(float v) {
    if (RectTransform* h = customHandle.get()) h->anchoredPosition.x = rules::handleX(v);
    if (SliderAnimation* a = animator.get()) {
        a->speed = 0;
        a->setFloat("Progress", v);
    }
}

void CustomSliderHandle::OnValueChanged(float v) {
    showValue(v);
    if (auto rest = rules::restIndex(v))
        if (UIManager* u = ui()) u->SetDifficulty(*rest);
}

void CustomSliderHandle::ShowDifficulty(int index) {
    Slider* s = slider.get();
    if (!s || isPressed || index < 0 || index > 2) return;
    s->setValueWithoutNotify(rules::kRestValues[index]);
    showValue(s->value());
}

void CustomSliderHandle::update() {
    if (isPressed) return;
    Slider* s = slider.get();
    if (!s) return;
    float v = s->value();
    if (rules::restIndex(v)) return;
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
