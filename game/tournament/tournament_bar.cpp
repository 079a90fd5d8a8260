/*
 * Lights the stars and sizes the side icons from the stored results when the bar is enabled.
 * onEnable only switches stars on, so it relies on a scene where they start hidden.
 */
#include "game/tournament/tournament_bar.hpp"

#include "engine/core/game_object.hpp"
#include "engine/harness/services.hpp"
#include "game/base/pref_keys.hpp"

namespace fo::game {

void TournamentBar::onEnable() {
    const PrefStore& prefs = Services::of(runtime()).prefs;
    int red = 0, blue = 0;
    // The index is both the game number and the slot: a red win in the second game lights
    // redStars[1] and leaves blue's second slot empty.
    for (size_t i = 0; i < redStars.size(); ++i) {
        int v = prefs.getInt(keys::star(int(i)), 0);
        // A game not played yet leaves both stars as the scene has them.
        if (v == 1) {
            if (GameObject* s = redStars[i].get()) s->setActive(true);
            ++red;
        } else if (v != 0) {
            if (i < blueStars.size())
                if (GameObject* s = blueStars[i].get()) s->setActive(true);
            ++blue;
        }
    }
    RectTransform* r = redIcon.get();
    RectTransform* b = blueIcon.get();
    // Both icons return to normal size first, so a tie leaves neither enlarged.
    if (r) r->scale = {1, 1};
    if (b) b->scale = {1, 1};
    RectTransform* leader = red > blue ? r : blue > red ? b : nullptr;
    if (leader) leader->scale = {kLeaderScale, kLeaderScale};
}

void TournamentBar::inspect(Inspector& out) const {
    int red = 0, blue = 0;
    // Counts each star's own flag, even while the bar itself is hidden; missing stars count as
    // zero.
    for (const auto& s : redStars) red += s.get() && s.get()->activeSelf();
    for (const auto& s : blueStars) blue += s.get() && s.get()->activeSelf();
    RectTransform* r = redIcon.get();
    RectTransform* b = blueIcon.get();
    out.field("redStarsShown", red)
        .field("blueStarsShown", blue)
        .field("redIconScale", r ? r->scale.x : 0.0f)
        .field("blueIconScale", b ? b->scale.x : 0.0f);
}

}  // namespace fo::game
