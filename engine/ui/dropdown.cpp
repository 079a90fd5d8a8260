/*
 * Opening a dropdown builds UI objects on its canvas and closing it destroys them. show() lays out
 * the canvas, puts a blocker over it, then hangs the list and one button per option under that
 * blocker. A button's click runs choose(), which closes the list and then sets the value. The
 * handles blocker_ and list_ are the whole open state, and hide() clears both. Stored values pass
 * through clampIndex(), and setValue() alone raises onValueChanged.
 */
#include "engine/ui/dropdown.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui_builder.hpp"

namespace fo {

namespace {

// Sits behind an open list over the whole canvas: a tap anywhere else closes the list
// and goes no further.
class DropdownBlocker : public Component {
public:
    Handle<Dropdown> owner;
    bool handlesPointerEvents() const override { return true; }
    void onPointerClick(const PointerEventData&) override {
        if (Dropdown* d = owner.get()) d->hide();
    }
    std::string typeName() const override { return "DropdownBlocker"; }
};

// All four corners are tested because a turned rect can leave the canvas by any of them. The half
// unit of slack keeps rounding from rejecting a list that lies flush with an edge.
bool insideCanvas(const Affine2& m, const Rect& r, Vec2 canvasSize) {
    constexpr float kSlack = 0.5f;
    const Vec2 corners[4] = {r.min(), {r.x + r.w, r.y}, r.max(), {r.x, r.y + r.h}};
    for (const Vec2& c : corners) {
        const Vec2 p = m.apply(c);
        if (p.x < -kSlack || p.y < -kSlack || p.x > canvasSize.x + kSlack || p.y > canvasSize.y + kSlack) return false;
    }
    return true;
}

}  // namespace

int Dropdown::clampIndex(int index) const {
    return options_.empty() ? 0 : std::clamp(index, 0, int(options_.size()) - 1);
}

void Dropdown::refreshCaption() {
    // With no options value_ is 0, which is not below a size of 0, so the caption goes blank
    // instead of indexing an empty vector.
    if (Label* l = captionText.get())
        l->text = value_ < int(options_.size()) ? options_[size_t(value_)] : std::string();
}

void Dropdown::setOptions(std::vector<std::string> options) {
    // Must come first: the open rows carry indices into the old options.
    hide();
    options_ = std::move(options);
    value_ = clampIndex(value_);
    refreshCaption();
}

void Dropdown::setValueWithoutNotify(int index) {
    value_ = clampIndex(index);
    refreshCaption();
}

void Dropdown::setValue(int index) {
    const int next = clampIndex(index);
    // Compared after clamping: with three options and value 2, setValue(9) also becomes 2 and
    // notifies nobody.
    if (next == value_) return;
    setValueWithoutNotify(next);
    onValueChanged.invoke(value_);
}

void Dropdown::choose(int index) {
    // Closed before the value changes, so listeners of onValueChanged find the dropdown shut and
    // may reopen it or replace its options.
    hide();
    setValue(index);
}

void Dropdown::handleClick() {
    if (isOpen()) hide();
    else show();
}

void Dropdown::onDisable() {
    Selectable::onDisable();
    // The list hangs under the canvas, not under this object, so disabling the dropdown would
    // otherwise leave it on screen.
    hide();
}

void Dropdown::hide() {
    if (GameObject* b = blocker_.get()) {
        // Switched off first so the list is out of use at once, without relying on when destroy()
        // removes it. The list is the blocker's child and needs no call of its own.
        b->setActive(false);
        b->scene().destroy(*b);
    }
    blocker_.reset();
    list_.reset();
}

void Dropdown::show() {
    if (isOpen() || options_.empty() || !isActiveAndEnabled()) return;
    RectTransform* self = gameObject().getComponent<RectTransform>();
    Canvas* canvas = self ? self->canvas() : nullptr;
    if (!canvas) return;
    // Has to precede frame(), or the list could be placed from out-of-date rects.
    canvas->layout();

    // Where the dropdown is on the canvas, as a turn, a scale and its rect: the list takes
    // the same turn and scale so it reads the same way as the dropdown.
    const UiFrame f = self->frame();
    const Affine2& m = f.toCanvas;
    // Splits the map into scale and turn. A half turn at scale 2 has a = -2, b = 0 and determinant
    // 4, giving sx 2, sy 2 and turn 180. A mirrored map gives a negative sy, and a collapsed one
    // gives 0 instead of a division by zero.
    const float sx = std::sqrt(m.a * m.a + m.b * m.b);
    const float sy = sx > 0 ? m.determinant() / sx : 0;
    const float turn = std::atan2(m.b, m.a) * kRad2Deg;
    const float listH = itemHeight * float(options_.size());
    const Rect below{f.rect.x, f.rect.y - listH, f.rect.w, listH};
    const Rect above{f.rect.x, f.rect.y + f.rect.h, f.rect.w, listH};
    // Both rects are in the dropdown's own units, so "below" follows its turn. When neither side
    // has room, the list still opens below.
    const bool openUp = !insideCanvas(m, below, canvas->size()) && insideCanvas(m, above, canvas->size());

    Scene::ActivationBatch batch(scene());
    RectTransform& blocker = makeUiObject(canvas->gameObject(), gameObject().name + " Blocker");
    // Pivot at the canvas origin: the blocker's local units are canvas units.
    blocker.anchorMin = {0, 0};
    blocker.anchorMax = {1, 1};
    blocker.pivot = {0, 0};
    blocker.anchoredPosition = {0, 0};
    blocker.sizeDelta = {0, 0};
    // Invisible, but still a raycast target by default, so it stops presses and passes them to the
    // DropdownBlocker on the same object.
    blocker.gameObject().addComponent<Image>().color = Colors::clear;
    blocker.gameObject().addComponent<DropdownBlocker>().owner = Handle<Dropdown>(this);

    Image& listFace = makeImage(blocker.gameObject(), gameObject().name + " List", listColor);
    RectTransform& list = rectOf(listFace);
    list.anchorMin = list.anchorMax = {0, 0};
    // The pivot is the edge that touches the dropdown, so turning and scaling the list leaves that
    // edge in place.
    list.pivot = {0.5f, openUp ? 0.0f : 1.0f};
    list.anchoredPosition = m.apply({f.rect.center().x, openUp ? f.rect.y + f.rect.h : f.rect.y});
    list.sizeDelta = {f.rect.w, listH};
    list.rotation = turn;
    list.scale = {sx, sy};
    auto& rows = list.gameObject().addComponent<VerticalLayoutGroup>();
    rows.childHeight = itemHeight;

    for (size_t i = 0; i < options_.size(); ++i) {
        const bool chosen = int(i) == value_;
        Button& item = makeButton(list.gameObject(), "Item " + std::to_string(i), options_[i],
                                  chosen ? selectedItemColor : itemColor, itemTextColor);
        if (auto* face = item.gameObject().getComponent<Image>()) face->shape = ImageShape::Rect;
        if (auto* text = item.gameObject().getComponentInChildren<Label>(true)) {
            // Long options shrink from itemFontSize down to 10; an itemFontSize under 10 makes
            // setAutoFit() throw.
            text->setAutoFit(10, itemFontSize);
            text->bold = chosen;
        }
        // Holds a handle, not a raw pointer, so a click that outlives the dropdown does nothing.
        item.onClick.add([owner = Handle<Dropdown>(this), index = int(i)] {
            if (Dropdown* d = owner.get()) d->choose(index);
        });
    }
    blocker_ = blocker.gameObject().handle();
    list_ = list.gameObject().handle();
}

void Dropdown::inspect(Inspector& in) const {
    in.field("value", value_).field("options", options_).field("open", isOpen()).field("interactable", interactable());
}

}  // namespace fo
