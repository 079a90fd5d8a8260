// The no-network dialog. From the moment it starts, every 3 s (real time, so an ad pause
// does not stop it) it compares the dialog with the platform's reachability: a closed
// dialog opens when the network is gone, an open one closes when it is back. A closed
// dialog on a working network is left alone, and so is an open one while still offline.
// Each change pops the dialog's first child (its panel): up to 1.2 and back to 1 when
// opening, up to 1.2 and down to 0.3 when closing, 0.25 s a step, then the dialog hides.
// The OK button does nothing while offline and closes the dialog once online.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace fo {
class RectTransform;
}

namespace fo::game {

class InternetConnectivityCheck : public Component {
public:
    static constexpr float kCheckEvery = 3.0f;
    static constexpr float kPopStep = 0.25f;
    static constexpr float kPopScale = 1.2f;
    static constexpr float kClosedScale = 0.3f;

    Handle<GameObject> NoNetworkDialogue;  // its first child is the animated panel
    bool isNoNetwrokDialogueOpen = false;

    // One comparison of the dialog with the network (what the 3 s check runs).
    void Check();
    void OnClickOKtoCheckConnection();

    void onEnable() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "InternetConnectivityCheck"; }

private:
    Routine CheckEvery();
    bool online() const;
    RectTransform* panel() const;
    void open();
    void close();
};

}  // namespace fo::game
