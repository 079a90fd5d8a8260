/*
 * Handles presses on the shape and bundle buttons and keeps their look in step with the stored
 * unlocks. A locked button goes through offer, which takes two callbacks: one writes the unlock
 * keys and needs no scene object, the other refreshes and selects through a handle to the button.
 * Selecting stores the shape number first, then has the level restart the candies and refresh the
 * buttons. The preferences are the shared state, so locks and the selected mark are read from
 * there and not kept in the buttons.
 */
#include "game/levels/34_dalgona/level_34_button.hpp"

#include "engine/harness/services.hpp"
#include "game/levels/34_dalgona/level_34.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/analytics.hpp"

namespace fo::game {

namespace {

PrefStore& prefsOf(Runtime& rt) { return Services::of(rt).prefs; }

// Words for the ad's question, not keys: "umbrella" here differs from the shape name "umberella".
// The bound 6 must match the list's length; a number outside it gives "shape".
const char* shapeTitle(int shape) {
    static const char* const titles[] = {"star", "circle", "square", "pumpkin", "squid", "umbrella"};
    return shape >= 0 && shape < 6 ? titles[shape] : "shape";
}

// A rewarded ad for `what`: `earned` stores what the reward buys (it runs whatever scene is
// loaded by then), `followUp` is the scene's own part.
void offer(Runtime& rt, const std::string& what, std::function<void(Runtime&)> earned, std::function<void()> followUp) {
    // With no ads manager neither callback runs, so nothing is stored or selected.
    AdsManager* ads = AdsManager::instance(rt);
    if (!ads) {
        rt.log().debug("Level_34: no rewarded ads here; " + what + " stays locked");
        return;
    }
    ads->ShowRewardedAd(std::move(followUp), {}, "Unlock the " + what + "?", std::move(earned));
}

}  // namespace

// --- Shape buttons --------------------------------------------------------------------------

bool Level_34_Button::unlocked() const { return prefsOf(runtime()).getInt(prefName + std::to_string(mylevel), 0) == 1; }

void Level_34_Button::CheckStatus() {
    // Written before unlocked() is read below, so shape 0 shows as open even with an empty store.
    if (mylevel == 0) prefsOf(runtime()).setInt(prefName + "0", 1);
    if (GameObject* ad = adIcon.get()) ad->setActive(!unlocked());
    const Level_34* l = myLevel.get();
    // Compares with the wrapped number, so an out-of-range stored value still marks the button of
    // the shape it stands for.
    if (GameObject* mark = selectedIcon.get()) mark->setActive(l && l->selectedShape() == mylevel);
}

void Level_34_Button::ONPressed() {
    if (unlocked()) {
        SelectShape();
        return;
    }
    // Copied into locals so the reward's callback captures plain values and never touches this
    // button.
    const std::string key = prefName + std::to_string(mylevel);
    const int shape = mylevel;
    Handle<Level_34_Button> self(this);
    offer(
        runtime(), shapeTitle(shape),
        [key, shape](Runtime& rt) {
            prefsOf(rt).setInt(key, 1);
            GA_Aanalytics::GA_CustomDesingEvent(rt, "Dalgona_Shape_" + std::to_string(shape) + "_Unlocked_Rew");
        },
        [self] {
            if (auto* b = static_cast<Level_34_Button*>(self.get())) b->ChangeStatusThrowAD();
        });
}

void Level_34_Button::ChangeStatusThrowAD() {
    // Needed as well as the refresh inside SelectShape, which returns early when the shape is
    // already selected and would leave the ad icon showing.
    CheckStatus();
    SelectShape();
}

// Does not test unlocked() itself: ONPressed does so first, and the reward follow-ups call it
// directly.
void Level_34_Button::SelectShape() {
    Level_34* l = myLevel.get();
    if (!l || l->selectedShape() == mylevel) return;
    // Must come before ShapeSelected and UpdateButtonStatus, as selectedShape reads this stored
    // number.
    prefsOf(runtime()).setInt("Dalgona_Level", mylevel);
    l->ShapeSelected();
    l->UpdateButtonStatus();
    GA_Aanalytics::GA_CustomDesingEvent(runtime(), "Dalgona_Shape_" + std::to_string(mylevel) + "_Selected");
}

void Level_34_Button::inspect(Inspector& out) const {
    out.field("mylevel", mylevel).field("unlocked", unlocked());
}

// --- Bundle buttons -------------------------------------------------------------------------

bool Level_34_BundleRew::unlocked() const {
    return prefsOf(runtime()).getInt(prefName + std::to_string(myBundle), 0) == 1;
}

void Level_34_BundleRew::CheckStatus() {
    const bool open = unlocked();
    for (const auto& s : {shape_1, shape_2})
        if (Level_34_Button* b = s.get()) b->gameObject().setActive(open);
    gameObject().setActive(!open);
}

void Level_34_BundleRew::ONPressed() {
    const Level_34_Button* first = shape_1.get();
    const Level_34_Button* second = shape_2.get();
    // Both buttons are needed for the keys and the question, so with one missing no ad is offered.
    if (!first || !second) return;
    const std::string bundleKey = prefName + std::to_string(myBundle);
    // Built just as the shape button's own unlocked() builds it, such as "Dalgona_Shape_3" for
    // mylevel 3.
    const std::string firstKey = first->prefName + std::to_string(first->mylevel);
    const std::string secondKey = second->prefName + std::to_string(second->mylevel);
    const int bundle = myBundle;
    Handle<Level_34_BundleRew> self(this);
    // For shapes 1 and 2 the question reads "Unlock the circle and the square?".
    offer(
        runtime(), std::string(shapeTitle(first->mylevel)) + " and the " + shapeTitle(second->mylevel),
        [bundle, bundleKey, firstKey, secondKey](Runtime& rt) {
            GA_Aanalytics::GA_CustomDesingEvent(rt, "Dalgona_Bundle_" + std::to_string(bundle) + "_Unlocked_Rew");
            PrefStore& p = prefsOf(rt);
            // The bundle's key hides the bundle and shows its two buttons; the shape keys let
            // those be selected without an ad of their own.
            p.setInt(bundleKey, 1);
            p.setInt(firstKey, 1);
            p.setInt(secondKey, 1);
        },
        [self] {
            if (auto* b = static_cast<Level_34_BundleRew*>(self.get())) b->ChangeStatusThrowAD();
        });
}

void Level_34_BundleRew::ChangeStatusThrowAD() {
    // Shown first, so the shape it selects has its button there to mark it.
    CheckStatus();
    if (Level_34_Button* first = shape_1.get()) first->SelectShape();
}

void Level_34_BundleRew::inspect(Inspector& out) const {
    out.field("myBundle", myBundle).field("unlocked", unlocked());
}

}  // namespace fo::game
