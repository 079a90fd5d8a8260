// A rack of turned pins on their spots: untouched they stand a minute without creeping or
// leaning; a ball rolled into the middle of them knocks them about.
#include "engine/physics3d/tests/physics3d_scene.hpp"

namespace fo {
namespace {

using Pins = test3d::PhysicsScene3D;

std::vector<Vec3> rack() {
    std::vector<Vec3> spots;
    constexpr float apart = 0.55f, row = 0.476f;
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i <= r; ++i) spots.push_back({(float(i) - float(r) / 2) * apart, 0, 6 + float(r) * row});
    return spots;
}

TEST_F(Pins, UntouchedPinsStandOnTheirSpotsForAMinute) {
    floor();
    std::vector<GameObject*> pins;
    std::vector<Vec3> spots = rack();
    for (size_t i = 0; i < spots.size(); ++i) pins.push_back(&pin("pin" + std::to_string(i), spots[i]));
    steps(3000);
    for (size_t i = 0; i < pins.size(); ++i) {
        const Transform& t = pins[i]->transform();
        // pin() takes the spot under the pin and puts the object's origin 0.5 above it.
        const Vec3 home = spots[i] + Vec3{0, 0.5f, 0};
        EXPECT_LT(Vec3::distance(t.position(), home), 0.01f) << "pin " << i << " crept";
        // up().y is the cosine of the lean, so this allows half a degree.
        EXPECT_GT(t.up().y, std::cos(0.5f * kDeg2Rad)) << "pin " << i << " leans";
        EXPECT_FALSE(rbOf(*pins[i]).isAwake()) << "pin " << i << " never settled";
    }
}

TEST_F(Pins, ABallIntoTheRackKnocksPinsDown) {
    floor();
    std::vector<GameObject*> pins;
    for (const Vec3& s : rack()) pins.push_back(&pin("pin", s));
    GameObject& b = ball("ball", {0.1f, 0.35f, 0});
    Rigidbody3D& rb = rbOf(b);
    steps(1);
    rb.setVelocity({0, 0, 5});
    for (int i = 0; i < 240; ++i) {
        rt.step(1.0f / 60);
        Vec3 v = rb.velocity();
        // Rewritten each frame so the pins cannot stop the ball; 4 s at 5 m/s carries it well past
        // the last row.
        v.z = 5;
        rb.setVelocity(v);
    }
    int down = 0;
    // Below 0.9 means leaning more than about 26 degrees.
    for (GameObject* p : pins) down += p->transform().up().y < 0.9f ? 1 : 0;
    EXPECT_GE(down, 6) << "a ball through the middle of the rack";
}

}  // namespace
}  // namespace fo
