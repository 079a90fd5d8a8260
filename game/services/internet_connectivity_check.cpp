#include "game/services/internet_connectivity_check.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/harness/services.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"

namespace fo::game {

namespace {

TweenHandle scaleTo(RectTransform& r, float scale, float seconds) {
    RectTransform* p = &r;
    return tween::to<Vec2>(r, [p] { return p->scale; }, [p](Vec2 v) { p->scale = v; }, Vec2{scale, scale}, seconds)
        .setEase(Ease::OutQuad);
}

}  // namespace

void InternetConnectivityCheck::onEnable() {
    // The check lives as long as its object is shown; it starts with a look at once.
    startRoutine(CheckEvery());
}

Routine InternetConnectivityCheck::CheckEvery() {
    while (true) {
        Check();
        co_await waitRealtime(kCheckEvery);
    }
}

bool InternetConnectivityCheck::online() const { return Services::of(runtime()).platform.reachability.online(); }

RectTransform* InternetConnectivityCheck::panel() const {
    GameObject* d = NoNetworkDialogue.get();
    GameObject* first = d ? d->child(0) : nullptr;
    return first ? first->getComponent<RectTransform>() : nullptr;
}

void InternetConnectivityCheck::Check() {
    bool net = online();
    if (!isNoNetwrokDialogueOpen && !net) {
        log().debug("OPEN");
        open();
    } else if (isNoNetwrokDialogueOpen && net) {
        close();
    }
    // Closed and online, or open and still offline: nothing to do.
}

void InternetConnectivityCheck::OnClickOKtoCheckConnection() {
    if (!online()) return;
    if (isNoNetwrokDialogueOpen) close();
}

void InternetConnectivityCheck::open() {
    isNoNetwrokDialogueOpen = true;
    if (GameObject* d = NoNetworkDialogue.get()) d->setActive(true);
    RectTransform* p = panel();
    if (!p) return;
    tween::killTweensOf(*p);
    // Real time, like the check: an ad pause must not freeze the dialog half-open.
    tween::sequence(*p).append(scaleTo(*p, kPopScale, kPopStep)).append(scaleTo(*p, 1.0f, kPopStep)).setUpdate(true);
}

void InternetConnectivityCheck::close() {
    isNoNetwrokDialogueOpen = false;
    RectTransform* p = panel();
    Handle<GameObject> dialog = NoNetworkDialogue;
    if (!p) {
        if (GameObject* d = dialog.get()) d->setActive(false);
        return;
    }
    tween::killTweensOf(*p);
    Handle<Component> self(this);
    tween::sequence(*p)
        .append(scaleTo(*p, kPopScale, kPopStep))
        .append(scaleTo(*p, kClosedScale, kPopStep))
        .appendCallback([self, dialog] {
            // Opened again meanwhile: that opening's animation has taken over.
            auto* c = static_cast<InternetConnectivityCheck*>(self.get());
            if (c && c->isNoNetwrokDialogueOpen) return;
            if (GameObject* d = dialog.get()) d->setActive(false);
        })
        .setUpdate(true);
}

void InternetConnectivityCheck::inspect(Inspector& out) const {
    out.field("isNoNetwrokDialogueOpen", isNoNetwrokDialogueOpen).field("online", online());
}

}  // namespace fo::game
