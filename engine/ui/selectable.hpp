// What buttons, toggles and dropdowns share: being interactable, tinting a target graphic
// for their state, and deciding what a press means. A press that slides off shows the
// normal colour and lifts without a click; a press inside a scroll view that moves past a
// few reference units hands the drag to the scroll view and clicks nothing, so players can
// scroll a list of buttons by grabbing a button. One finger owns a press at a time.
#pragma once

#include "engine/core/component.hpp"
#include "engine/ui/graphic.hpp"

namespace fo {

class ScrollView;

class Selectable : public Component {
public:
    // How far a press may move, in reference units, before a scroll view takes it over.
    static constexpr float kScrollDragThreshold = 12.0f;

    Handle<Graphic> targetGraphic;  // none: the object's own Image, if it has one
    Color normalColor = Colors::white;
    Color pressedColor = Color::rgb(200, 200, 200);
    Color disabledColor = Color::rgb(200, 200, 200, 128);

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Held down by a finger that is still over it.
    bool isPressed() const { return pointer_ >= 0 && over_ && !handedOff_; }
    // What a click does, without a finger: the keyboard's Enter on a focused widget, a
    // replay's shortcut. Nothing when not interactable or not active.
    void press();
    // Re-applies the tint for the current state (after changing the colours).
    void refreshTint();

    bool handlesPointerEvents() const override { return true; }
    void onPointerDown(const PointerEventData& e) override;
    void onPointerDrag(const PointerEventData& e) override;
    void onPointerUp(const PointerEventData& e) override;
    void onPointerClick(const PointerEventData& e) override;
    void onEnable() override;
    void onDisable() override;

protected:
    // A real click: pressed and lifted over this widget while interactable.
    virtual void handleClick() {}

private:
    Graphic* graphic() const;
    float referenceUnits(Vec2 screenDelta) const;
    ScrollView* enclosingScrollView() const;

    bool interactable_ = true;
    int pointer_ = -1;         // the finger holding it, -1 when none
    int liftedPointer_ = -1;   // the finger that just lifted, until its click arrives
    bool liftedClickable_ = false;
    bool over_ = false;
    bool handedOff_ = false;
};

}  // namespace fo
