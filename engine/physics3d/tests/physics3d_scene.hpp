// A runtime with the 3D physics system and an empty scene, builders for the bodies most
// tests need, and a component that writes down every collision callback it hears.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/physics3d/physics3d.hpp"

namespace fo::test3d {

// What a ContactLog3D heard, kept apart from it so a test can read it after the object died.
struct Journal {
    std::vector<std::string> calls;
    std::vector<Collision3D> enters;
    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }
};

// Records "enter:<other>" and "exit:<other>". The hook lets a test act inside a callback.
class ContactLog3D : public Component, public CollisionListener3D {
public:
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::function<void(const Collision3D&)> onEnter;

    int count(const std::string& call) const { return journal->count(call); }
    void onCollisionEnter3D(const Collision3D& c) override {
        journal->enters.push_back(c);
        journal->calls.push_back("enter:" + c.gameObject->name);
        if (onEnter) onEnter(c);
    }
    void onCollisionExit3D(const Collision3D& c) override { journal->calls.push_back("exit:" + c.gameObject->name); }
};

// The pin every test that stands pins uses: a turned profile 1.0 tall around its middle,
// balancing low.
inline std::vector<Vec3> pinHull() {
    const float profile[][2] = {{0.06f, -0.5f}, {0.1f, -0.36f}, {0.12f, -0.16f}, {0.1f, 0.02f},
                                {0.06f, 0.2f},  {0.075f, 0.34f}, {0.05f, 0.46f}, {0.02f, 0.5f}};
    std::vector<Vec3> out;
    for (const auto& ring : profile)
        for (int s = 0; s < 8; ++s) {
            const float a = 2 * kPi * float(s) / 8;
            out.push_back({ring[0] * std::cos(a), ring[1], ring[0] * std::sin(a)});
        }
    return out;
}

struct PhysicsScene3D : ::testing::Test {
    static constexpr float kStep = Time::kFixedDeltaTime;
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    Runtime& rt = *runtime;
    PhysicsWorld3D* physics = nullptr;

    // Called again by a table of cases: a fresh scene and world each time.
    void SetUp() override {
        if (!physics) {
            physics = &rt.addSystem<PhysicsWorld3D>();
            rt.registerScene("main", [](Scene&) {});
        }
        rt.loadScene("main");
        physics->setGravity(PhysicsWorld3D::kDefaultGravity);
    }
    // One frame is one physics step.
    void steps(int n) {
        for (int i = 0; i < n; ++i) rt.step(kStep);
    }
    GameObject& object(const std::string& name, Vec3 at, GameObject* parent = nullptr) {
        GameObject& g = rt.scene().createObject(name, parent);
        g.transform().setPosition(at);
        return g;
    }
    Rigidbody3D& body(GameObject& g, float mass = 1, BodyType3D type = BodyType3D::Dynamic) {
        auto& rb = g.addComponent<Rigidbody3D>();
        rb.setMass(mass);
        rb.setBodyType(type);
        return rb;
    }
    GameObject& ball(const std::string& name, Vec3 at, float radius = 0.35f, float mass = 4) {
        GameObject& g = object(name, at);
        body(g, mass);
        g.addComponent<SphereCollider3D>().setRadius(radius);
        return g;
    }
    GameObject& box(const std::string& name, Vec3 at, Vec3 size) {
        GameObject& g = object(name, at);
        g.addComponent<BoxCollider3D>().setSize(size);
        return g;
    }
    GameObject& pin(const std::string& name, Vec3 base) {
        GameObject& g = object(name, base + Vec3{0, 0.5f, 0});
        g.tag = "Pin";
        Rigidbody3D& rb = body(g, 0.5f);
        rb.setCenterOfMass({0, -0.12f, 0});
        g.addComponent<ConvexHullCollider3D>().setPoints(pinHull());
        return g;
    }
    // A wide static floor whose top is at y = 0.
    GameObject& floor(float friction = 0.5f) {
        GameObject& g = box("floor", {0, -0.5f, 0}, {40, 1, 40});
        g.getComponent<BoxCollider3D>()->setMaterial({friction, 0, 0});
        return g;
    }
    static ContactLog3D& logOn(GameObject& g) { return g.addComponent<ContactLog3D>(); }
    static Rigidbody3D& rbOf(GameObject& g) { return *g.getComponent<Rigidbody3D>(); }
};

}  // namespace fo::test3d
