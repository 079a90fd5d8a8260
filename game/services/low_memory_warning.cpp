/*
 * Ties the platform's low-memory signal to the component's lifetime and answers each warning by
 * counting it, clearing cached text and logging an event.
 */
#include "game/services/low_memory_warning.hpp"

#include "engine/core/runtime.hpp"
#include "engine/harness/services.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/services/analytics.hpp"

namespace fo::game {

void LowMemory::start() {
    // A handle instead of a bare this: once the component is gone the callback gets null and does
    // nothing.
    Handle<Component> self(this);
    listener_ = Services::of(runtime()).platform.lowMemory.addListener([self] {
        if (auto* m = static_cast<LowMemory*>(self.get())) m->OnLowMemory();
    });
    listening_ = true;
}

void LowMemory::onDestroy() {
    // Destroyed before its start, it has no listener id to remove.
    if (!listening_) return;
    if (auto* s = runtime().findSystem<Services>()) s->platform.lowMemory.removeListener(listener_);
    listening_ = false;
}

void LowMemory::OnLowMemory() {
    ++warnings_;
    if (auto* ui = runtime().findSystem<UiSystem>())
        if (Painter* p = ui->painter()) p->clearTextCache();
    GA_Aanalytics::GA_CustomDesingEvent(runtime(), "LowMemory");
}

}  // namespace fo::game
