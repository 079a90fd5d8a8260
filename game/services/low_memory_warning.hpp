// Answers the platform's low-memory warning: drops what can be made again (the rendered
// text the painter keeps; the engine has no other caches to let go of, and memory is
// returned as objects go, so there is no collection to run) and sends the design event
// "LowMemory". Listens from its start until it is destroyed.
#pragma once

#include "engine/core/component.hpp"
#include "engine/platform/listeners.hpp"

namespace fo::game {

class LowMemory : public Component {
public:
    // What the warning does; public so a test or a tool can raise it without the platform.
    void OnLowMemory();
    int warnings() const { return warnings_; }

    void start() override;
    void onDestroy() override;
    void inspect(Inspector& out) const override { out.field("warnings", warnings_); }
    std::string typeName() const override { return "LowMemory"; }

private:
    ListenerId listener_ = 0;
    bool listening_ = false;
    int warnings_ = 0;
};

}  // namespace fo::game
