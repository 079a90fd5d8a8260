/*
 * Builds the dialog hidden and ties it to the component that runs it. The check sits on a holder
 * that fills the canvas and keeps a handle to the dialog beneath it; a tap on OK goes back to the
 * check, and the same dialog handle joins the UI manager's list of panels.
 */
#include "game/front/no_network_dialog.hpp"

#include "game/match/ui_manager.hpp"
#include "game/base/ui_style.hpp"
#include "game/services/internet_connectivity_check.hpp"

namespace fo::game {

namespace {

using namespace style;

// A router with a struck-through signal: "no network" without words.
SpriteRecipe noSignal() {
    SpriteRecipe r;
    r.add(SpriteRing{{0, -0.55f}, 0.95f, 1.15f, kGrey});
    r.add(SpriteRing{{0, -0.55f}, 0.55f, 0.75f, kGrey});
    // The patch has the card's own colour, so it does not show there. Its top edge is at -1.3 +
    // 0.75 = -0.55, the rings' centre, which leaves arcs above it. It must come after the rings
    // and before the dot, whose lower half it would otherwise cover.
    r.add(SpriteRect{Rect{-1.3f, -1.3f, 2.6f, 0.75f}, kPaper});  // the rings' lower halves
    r.add(SpriteCircle{{0, -0.55f}, 0.18f, kGrey});
    r.add(SpriteLine{{-0.8f, 0.75f}, {0.8f, -0.85f}, 0.16f, kRed});
    return r;
}

}  // namespace

InternetConnectivityCheck& buildNoNetworkDialog(GameObject& canvas, UIManager& ui) {
    RectTransform& holder = makeUiObject(canvas, "InternetConnectivityCheck");
    holder.setFill();
    InternetConnectivityCheck& check = holder.gameObject().addComponent<InternetConnectivityCheck>();

    Image& shade = makePanel(holder.gameObject(), "NoNetworkDialogue", kShade, true);
    GameObject& dialog = shade.gameObject();
    // Made before the top title, so that it is the dialog's first child, the one the check scales.
    Image& card = makeImage(dialog, "Panel", kPaper, ImageShape::RoundedRect);
    rectOf(card).setCentered({860, 820});
    card.cornerRadius = 50;
    RectTransform& cardRect = rectOf(card);
    // Closed, as the closing animation leaves it, so the first opening pops in as well.
    cardRect.scale = {InternetConnectivityCheck::kClosedScale, InternetConnectivityCheck::kClosedScale};
    GameObject& c = card.gameObject();
    Image& icon = makeImage(c, "Icon", Colors::white, ImageShape::Sprite);
    icon.sprite = noSignal();
    rectOf(icon).setAnchored({0.5f, 1}, {0.5f, 1}, {0, -60}, {220, 200});
    icon.raycastTarget = false;
    placeLabel(c, "Title", "No connection", 72, kInk, {0.5f, 1}, {0, -330}, {780, 100});
    Label& body = placeLabel(c, "Body", "Check your network, then tap OK.", 44, Color::rgb(70, 74, 92), {0.5f, 1},
                             {0, -440}, {760, 120}, false);
    (void)body;
    Button& ok = makeButton(c, "OkBtn", "OK", kGreen);
    rectOf(ok).setAnchored({0.5f, 0}, {0.5f, 0}, {0, 60}, {420, 140});
    // The button keeps a handle, not a reference: a tap does nothing once the handle no longer
    // resolves.
    Handle<Component> self(&check);
    ok.onClick.add([self] {
        if (auto* k = static_cast<InternetConnectivityCheck*>(self.get())) k->OnClickOKtoCheckConnection();
    });
    // For whoever sits at the top end.
    Label& top = placeLabel(dialog, "TitleTop", "No connection", 60, Colors::white, {0.5f, 0.5f}, {0, 620},
                            {900, 100});
    turnForBlue(rectOf(top));

    dialog.setActive(false);
    check.NoNetworkDialogue = dialog.handle();
    ui.panelToBlockInput.push_back(dialog.handle());
    return check;
}

}  // namespace fo::game
