// A runtime with the physics system and an empty scene, plus builders for the bodies most
// tests need and a component that writes down every contact callback it receives.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/physics2d/physics2d.hpp"

namespace fo::test {

// What a ContactLog heard, kept apart from it so a test can read it after the object died.
struct Journal {
    std::vector<std::string> calls;
    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }
    // Calls of one kind ("enter", "texit", ...), whoever the other was.
    int countKind(const std::string& kind) const {
        int n = 0;
        for (const auto& c : calls) n += c.rfind(kind + ":", 0) == 0 ? 1 : 0;
        return n;
    }
};

// Records callbacks as "enter:<other>", "stay:<other>", "exit:<other>" (collisions) and
// "tenter:", "tstay:", "texit:" (triggers). The hook lets a test act from inside a callback.
class ContactLog : public Component, public CollisionListener2D {
public:
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::vector<Collision2D> enters;
    std::function<void(GameObject& other)> onEnter;

    const std::vector<std::string>& calls() const { return journal->calls; }
    int count(const std::string& call) const { return journal->count(call); }
    int countKind(const std::string& kind) const { return journal->countKind(kind); }

    void onCollisionEnter2D(const Collision2D& c) override {
        enters.push_back(c);
        add("enter", *c.gameObject);
    }
    void onCollisionStay2D(const Collision2D& c) override { add("stay", *c.gameObject); }
    void onCollisionExit2D(const Collision2D& c) override { add("exit", *c.gameObject); }
    void onTriggerEnter2D(Collider2D& o) override { add("tenter", o.gameObject()); }
    void onTriggerStay2D(Collider2D& o) override { add("tstay", o.gameObject()); }
    void onTriggerExit2D(Collider2D& o) override { add("texit", o.gameObject()); }

private:
    void add(const std::string& kind, GameObject& other) {
        journal->calls.push_back(kind + ":" + other.name);
        if ((kind == "enter" || kind == "tenter") && onEnter) onEnter(other);
    }
};

// Readable names for table-driven cases: the case's `what`, as letters and digits.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        std::string out;
        for (char ch : std::string(info.param.what)) out += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return out;
    }
};

struct PhysicsScene : ::testing::Test {
    static constexpr float kStep = Time::kFixedDeltaTime;
    Runtime rt;
    PhysicsWorld2D* physics = nullptr;

    void SetUp() override {
        physics = &rt.addSystem<PhysicsWorld2D>();
        rt.registerScene("main", [](Scene&) {});
        rt.loadScene("main");
    }
    // One frame is one physics step.
    void steps(int n) {
        for (int i = 0; i < n; ++i) rt.step(kStep);
    }
    GameObject& object(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
        GameObject& g = rt.scene().createObject(name, parent);
        g.transform().setPosition(Vec3{at});
        return g;
    }
    Rigidbody2D& body(GameObject& g, BodyType2D type = BodyType2D::Dynamic) {
        auto& rb = g.addComponent<Rigidbody2D>();
        rb.setBodyType(type);
        return rb;
    }
    GameObject& ball(const std::string& name, Vec2 at, float radius = 0.25f, BodyType2D type = BodyType2D::Dynamic) {
        GameObject& g = object(name, at);
        body(g, type);
        g.addComponent<CircleCollider2D>().setRadius(radius);
        return g;
    }
    GameObject& box(const std::string& name, Vec2 at, Vec2 size) {
        GameObject& g = object(name, at);
        g.addComponent<BoxCollider2D>().setSize(size);
        return g;
    }
    // A wide static floor whose top is at y = 0.
    GameObject& floor() { return box("floor", {0, -0.5f}, {40, 1}); }
    static ContactLog& logOn(GameObject& g) { return g.addComponent<ContactLog>(); }
};

}  // namespace fo::test
