// Until the home screen exists, the game opens on a small scene that shows the engine at
// work: shapes, text, a tween and a sound.
#include "game/game.hpp"

#include "engine/graphics/camera_component.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/harness/engine.hpp"
#include "engine/harness/services.hpp"

namespace fo::game {

namespace {

// Bobs its object up and down and pops a sound each time it turns.
class Bobber : public Component {
public:
    float phase = 0;
    void update() override {
        float before = std::sin(phase);
        phase += time().deltaTime * 2.0f;
        float now = std::sin(phase);
        transform().localPosition.y = 2.0f * now;
        if ((before < 0) != (now < 0)) Services::of(runtime()).playClip(runtime(), "pop");
    }
    void inspect(Inspector& out) const override { out.field("phase", phase); }
};

void buildDemo(Scene& s) {
    auto& cam = s.createObject("Main Camera");
    cam.tag = "MainCamera";
    cam.addComponent<Camera>().orthographicSize = 8;

    auto& red = s.createObject("Red");
    red.transform().localPosition = {0, -4, 0};
    auto& r = red.addComponent<ShapeRenderer>();
    r.shape = ShapeRenderer::Shape::Circle;
    r.radius = 1.2f;
    r.color = Colors::red;
    red.addComponent<Bobber>();

    auto& blue = s.createObject("Blue");
    blue.transform().localPosition = {0, 4, 0};
    auto& b = blue.addComponent<ShapeRenderer>();
    b.shape = ShapeRenderer::Shape::RoundedRect;
    b.size = {3, 2};
    b.radius = 0.4f;
    b.color = Colors::blue;

    auto& title = s.createObject("Title");
    auto& t = title.addComponent<TextRenderer>();
    t.text = "Faceoff";
    t.fontSize = 1.0f;
    auto& top = s.createObject("Top Title");
    top.transform().localPosition = {0, 6.5f, 0};
    top.transform().setLocalRotationZ(180);  // readable from the blue end of the table
    auto& tt = top.addComponent<TextRenderer>();
    tt.text = "Faceoff";
    tt.fontSize = 0.8f;
}

}  // namespace

void install(Engine& engine) {
    engine.runtime().registerScene("Demo", buildDemo);
    engine.runtime().loadScene("Demo");
}

std::string levelList() { return ""; }

std::optional<std::string> openLevel(Engine&, int index) {
    return "--level " + std::to_string(index) + ": no mini-game is built yet";
}

}  // namespace fo::game
