#include "game/levels/26_ludo/level_26_dice_cube.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/camera.hpp"

namespace fo::game {

namespace {

// Each face's two in-plane axes (u right, v up as the face is seen from outside) and its
// pip layout in face units of -1..1.
struct Face {
    Vec3 normal, u, v;
};

const std::array<Face, 6>& faces() {
    static const std::array<Face, 6> f = [] {
        const auto& n = Level_26_DiceCube::FaceNormals();
        std::array<Face, 6> out{};
        for (size_t i = 0; i < 6; ++i) {
            Vec3 normal = n[i];
            // Any up that is not along the normal; faces seen from the front keep +y up.
            Vec3 up = std::fabs(normal.y) > 0.5f ? Vec3{0, 0, normal.y > 0 ? -1.0f : 1.0f} : Vec3{0, 1, 0};
            Vec3 right = Vec3::cross(up, normal).normalized();
            out[i] = {normal, right, Vec3::cross(normal, right)};
        }
        return out;
    }();
    return f;
}

const std::vector<Vec2>& pips(int count) {
    static const std::array<std::vector<Vec2>, 7> layouts = {{
        {},
        {{0, 0}},
        {{-0.5f, 0.5f}, {0.5f, -0.5f}},
        {{-0.5f, 0.5f}, {0, 0}, {0.5f, -0.5f}},
        {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}},
        {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0}, {-0.5f, 0.5f}, {0.5f, 0.5f}},
        {{-0.5f, -0.55f}, {0.5f, -0.55f}, {-0.5f, 0}, {0.5f, 0}, {-0.5f, 0.55f}, {0.5f, 0.55f}},
    }};
    return layouts[size_t(std::clamp(count, 0, 6))];
}

constexpr float kPipRadius = 0.17f;   // in face units
constexpr float kFaceInset = 0.86f;   // the face plate inside the cube's rounded edge
constexpr int kPipSegments = 14;
const Vec3 kLight = Vec3{0.35f, 0.8f, 0.5f}.normalized();

}  // namespace

const std::array<Vec3, 6>& Level_26_DiceCube::FaceNormals() {
    // 1 front, 6 back; 2 top, 5 bottom; 3 right, 4 left.
    static const std::array<Vec3, 6> n{{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}};
    return n;
}

int Level_26_DiceCube::FaceTowardsViewer(Quat orientation) {
    int best = 1;
    float bestZ = -2;
    for (int i = 0; i < 6; ++i) {
        float z = orientation.rotate(FaceNormals()[size_t(i)]).z;
        if (z > bestZ) {
            bestZ = z;
            best = i + 1;
        }
    }
    return best;
}

void Level_26_DiceCube::draw(Painter& p) {
    // A small pinhole camera a little above and to the right of the die, so its top and
    // right side show along with the face it landed on. Its image is scaled so the cube's
    // front face spans about 2 * halfSize of the object's units.
    PerspectiveCamera cam;
    cam.position = {1.1f, 1.7f, 4.6f};
    cam.target = {0, 0, 0};
    cam.fovYDeg = 28;
    const float distance = Vec3::distance(cam.position, cam.target);
    const float focalUnits = 1.0f / std::tan(cam.fovYDeg * 0.5f * kDeg2Rad);
    // project() works in the viewport's units: a viewport 2 * s tall gives units where one
    // unit of cube at the camera's distance spans focal * s / distance.
    const float s = halfSize * distance / focalUnits;
    cam.viewport = Rect{-s, -s, 2 * s, 2 * s};
    auto toLocal = [&](Vec3 world) {
        Vec2 sp = cam.project(world).screen;
        return Vec2{sp.x, -sp.y + hop};
    };

    struct Drawn {
        float depth;
        int face;
    };
    std::vector<Drawn> order;
    for (int i = 0; i < 6; ++i) {
        Vec3 n = orientation.rotate(faces()[size_t(i)].normal);
        if (Vec3::dot(n, cam.position - n) <= 0) continue;  // turned away
        order.push_back({cam.depthOf(n), i});
    }
    std::sort(order.begin(), order.end(), [](Drawn a, Drawn b) { return a.depth > b.depth; });

    // A soft shadow under the cube.
    p.fillCircle({0.05f * halfSize * 2, -halfSize * 1.05f}, halfSize * 0.9f, Color{0, 0, 0, 0.12f});

    for (const Drawn& d : order) {
        const Face& f = faces()[size_t(d.face)];
        Vec3 n = orientation.rotate(f.normal), u = orientation.rotate(f.u), v = orientation.rotate(f.v);
        auto at = [&](float a, float b, float inset = 1.0f) { return toLocal(n + u * (a * inset) + v * (b * inset)); };
        const float light = 0.62f + 0.38f * std::max(0.0f, Vec3::dot(n, kLight));
        const Color shade{faceColor.r * light, faceColor.g * light, faceColor.b * light, faceColor.a};
        const Vec2 outer[4] = {at(-1, -1), at(1, -1), at(1, 1), at(-1, 1)};
        p.fillPolygon(outer, Color{edgeColor.r, edgeColor.g, edgeColor.b, faceColor.a});
        const Vec2 plate[4] = {at(-1, -1, kFaceInset), at(1, -1, kFaceInset), at(1, 1, kFaceInset),
                               at(-1, 1, kFaceInset)};
        p.fillPolygon(plate, shade);
        const Color pip{pipColor.r * light, pipColor.g * light, pipColor.b * light, pipColor.a};
        for (Vec2 c : pips(d.face + 1)) {
            Vec2 ring[kPipSegments];
            for (int j = 0; j < kPipSegments; ++j) {
                float t = float(j) / kPipSegments * 2 * kPi;
                ring[j] = at((c.x + kPipRadius * std::cos(t)) * kFaceInset, (c.y + kPipRadius * std::sin(t)) * kFaceInset);
            }
            p.fillPolygon(ring, pip);
        }
    }
}

void Level_26_DiceCube::inspect(Inspector& out) const {
    out.field("faceShown", FaceTowardsViewer(orientation));
}

}  // namespace fo::game
