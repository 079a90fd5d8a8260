// A runtime with input and UI systems, one empty scene and one canvas over a 540 x 960
// viewport: half the reference size, so one reference unit is half a pixel.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/runtime.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/ui_builder.hpp"
#include "engine/ui/ui_system.hpp"

namespace fo::test {

inline constexpr float kFrame = 1.0f / 60.0f;

struct UiTest : ::testing::Test {
    Runtime rt;
    InputSystem* input = nullptr;
    UiSystem* ui = nullptr;
    Canvas* canvas = nullptr;

    void SetUp() override {
        input = &rt.addSystem<InputSystem>();
        ui = &rt.addSystem<UiSystem>(nullptr);
        ui->setViewport({0, 0, 540, 960});
        rt.registerScene("main", [](Scene&) {});
        rt.loadScene("main");
        canvas = &makeCanvas(rt.scene(), "Canvas");
    }

    GameObject& root() { return canvas->gameObject(); }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) rt.step(kFrame);
    }
    void down(int id, Vec2 p) { input->pointerDown(id, p); }
    void move(int id, Vec2 p) { input->pointerMove(id, p); }
    void up(int id) { input->pointerUp(id); }
    void tap(Vec2 p, int id = 0) {
        down(id, p);
        up(id);
        frame();
    }
    void tap(const Component& c) { tap(rectOf(c).screenCenter()); }
};

// Counts calls of a UiEvent and keeps the last argument.
template <class T>
struct Calls {
    int count = 0;
    T last{};
    auto listener() {
        return [this](T v) {
            ++count;
            last = v;
        };
    }
};

}  // namespace fo::test
