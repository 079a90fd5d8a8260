// The product headless with one blocking panel of the test's own as the input gate's only
// panel, so the gate is open or closed exactly when the test says.
#pragma once

#include "game/tests/game_fixture.hpp"

namespace fo::game::testing {

class OwnGateFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameObject& b = rt().scene().createObject("Blocker");
        ui().panelToBlockInput = {b.handle()};
        blocker_ = b.handle();
        gate(true);
    }
    void gate(bool open) { setActive(blocker_, !open); }

private:
    Handle<GameObject> blocker_;
};

}  // namespace fo::game::testing
