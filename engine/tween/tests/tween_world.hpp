// A runtime with a tween system and one empty scene, stepped at 60 frames a second, plus
// a component with a colour for the colour tweens (plain getColor / setColor, as the
// renderers have).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.hpp"
#include "engine/tween/tweens.hpp"

namespace fo::test {

constexpr float kFrame = 1.0f / 60.0f;

class Tint : public Component {
public:
    Color color = Colors::white;
    Color getColor() const { return color; }
    void setColor(Color c) { color = c; }
};

struct TweenWorld : ::testing::Test {
    Runtime rt;
    TweenSystem* tweens = nullptr;

    void SetUp() override {
        tweens = &rt.addSystem<TweenSystem>();
        rt.registerScene("main", [](Scene&) {});
        rt.loadScene("main");
    }
    GameObject& make(const std::string& name, Vec3 at = {}) {
        GameObject& g = rt.scene().createObject(name);
        g.transform().localPosition = at;
        return g;
    }
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) rt.step(dt);
    }
    float x(GameObject& g) { return g.transform().position().x; }
    bool logged(const std::string& needle) { return rt.log().contains("error", needle); }
};

}  // namespace fo::test
