/*
 * Turns the scene's solids into a sorted list of flat screen polygons and paints it. render() gets
 * the list from collect(), where add() and addShadow() append corners to polygons_ and, to faces_,
 * a DrawnFace that finds them by index. Sorting moves the faces but not the corners, so the
 * indices hold until the next collect(). The vectors are kept between frames to spare allocations,
 * until sceneWillUnload() frees them.
 */
#include "engine/physics3d/scene_renderer3d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/physics3d/perspective_camera3d.hpp"
#include "engine/physics3d/solid_renderer3d.hpp"

namespace fo {

namespace {

// Corners of the polygon that stands in for a round shadow; as a fan it costs 14 - 2 = 12
// triangles.
constexpr int kShadowCorners = 14;
constexpr Color kShadow{0, 0, 0, 0.28f};
// Corners this close count as one line of pixels.
constexpr float kAligned = 0.01f;

// A four-cornered face that lands on screen as an upright rectangle (a floor's top seen
// from straight above): the painter fills those as rectangles, far faster than triangles.
bool uprightRect(const Vec2* p, Rect* out) {
    auto same = [](float a, float b) { return std::fabs(a - b) <= kAligned; };
    // Going round the face, edges must alternate between upright and level: a has an upright first
    // edge, b a level one. (0,0), (0,2), (3,2), (3,0) matches a and gives a rectangle 3 wide and 2
    // high.
    const bool a = same(p[0].x, p[1].x) && same(p[1].y, p[2].y) && same(p[2].x, p[3].x) && same(p[3].y, p[0].y);
    const bool b = same(p[0].y, p[1].y) && same(p[1].x, p[2].x) && same(p[2].y, p[3].y) && same(p[3].x, p[0].x);
    if (!a && !b) return false;
    const float x0 = std::min({p[0].x, p[1].x, p[2].x, p[3].x}), x1 = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    const float y0 = std::min({p[0].y, p[1].y, p[2].y, p[3].y}), y1 = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    *out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// With focal 500, the view point (1, 1, 10) lands 50 pixels right of the viewport's centre and 50
// above it: y is subtracted because screen y grows downwards. z must not be 0; callers test it
// against the clip range first.
Vec2 toScreen(const PerspectiveLens& lens, Vec3 view, float focal) {
    const Vec2 c = lens.viewport.center();
    return {c.x + view.x / view.z * focal, c.y - view.y / view.z * focal};
}

}  // namespace

void SceneRenderer3D::render(Runtime& rt) {
    // Emptied before the early returns, so drawnLastFrame() doesn't report an older frame's faces
    // when nothing is drawn.
    faces_.clear();
    // Without drawing there is nothing to work out (tests call collect() themselves).
    if (!painter_ || !rt.hasActiveScene()) return;
    const PerspectiveCamera3D* cam = PerspectiveCamera3D::main(rt.scene());
    if (!cam) return;
    collect(rt, cam->lens());
    if (faces_.empty()) return;
    painter_->setTransform({});
    triangles_.clear();
    colors_.clear();
    // Triangles gathered so far go out before a rectangle, keeping the order far to near.
    auto flush = [this] {
        if (triangles_.empty()) return;
        painter_->fillTriangles(triangles_, colors_);
        triangles_.clear();
        colors_.clear();
    };
    try {
        for (const DrawnFace& f : faces_) {
            const Vec2* p = polygons_.data() + f.firstVertex;
            Rect r;
            if (f.vertexCount == 4 && uprightRect(p, &r)) {
                flush();
                painter_->fillRect(r, f.color);
                continue;
            }
            // A fan from the first corner: every face is convex.
            for (uint32_t k = 1; k + 1 < f.vertexCount; ++k) {
                triangles_.insert(triangles_.end(), {p[0], p[k], p[k + 1]});
                colors_.insert(colors_.end(), {f.color, f.color, f.color});
            }
        }
        flush();
    } catch (const std::exception& ex) {
        // Faces not yet painted are lost for this frame; leftovers in triangles_ are cleared
        // before the next one is drawn.
        rt.log().error(std::string("SceneRenderer3D: ") + ex.what());
    }
}

void SceneRenderer3D::sceneWillUnload(Runtime&, Scene&) {
    // The next scene may have no solids at all: the lists give their memory back.
    for (auto* v : {&world_, &view_}) std::vector<Vec3>().swap(*v);
    std::vector<Vec2>().swap(polygons_);
    std::vector<Vec2>().swap(triangles_);
    std::vector<Color>().swap(colors_);
    // These hold raw pointers to the scene's renderers, so emptying them also keeps
    // drawnLastFrame() from handing out pointers into the old scene.
    std::vector<DrawnFace>().swap(faces_);
    std::vector<const SolidRenderer3D*>().swap(renderers_);
}

const std::vector<SceneRenderer3D::DrawnFace>& SceneRenderer3D::collect(Runtime& rt, const PerspectiveLens& lens) {
    faces_.clear();
    polygons_.clear();
    renderers_.clear();
    if (!rt.hasActiveScene() || lens.focalPixels() <= 0) return faces_;
    rt.scene().forEachObject([&](GameObject& g) {
        if (!g.activeInHierarchy()) return;
        for (size_t i = 0; i < g.componentCount(); ++i)
            if (auto* r = dynamic_cast<SolidRenderer3D*>(g.component(i)); r && r->isActiveAndEnabled() && r->mesh)
                renderers_.push_back(r);
    });
    for (const SolidRenderer3D* r : renderers_) {
        add(*r, lens);
        if (r->shadowRadius > 0) addShadow(*r, lens);
    }
    // Layer wins over distance: depths 5 and 9 in layer 0 and 20 in layer 1 are drawn as 9, 5, 20.
    // Being stable, the sort leaves equal faces in the order they were collected, so they don't
    // swap from frame to frame.
    std::stable_sort(faces_.begin(), faces_.end(), [](const DrawnFace& a, const DrawnFace& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.depth > b.depth;
    });
    return faces_;
}

void SceneRenderer3D::add(const SolidRenderer3D& r, const PerspectiveLens& lens) {
    const SolidMesh& mesh = *r.mesh;
    const Mat34 m = r.transform().worldMatrix();
    const size_t n = mesh.vertices.size();
    world_.resize(n);
    view_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        world_[i] = m.point(mesh.vertices[i]);
        view_[i] = lens.toView(world_[i]);
    }
    const float focal = lens.focalPixels();
    for (const SolidFace& face : mesh.faces) {
        const uint32_t* idx = mesh.indices.data() + face.first;
        Vec3 normal, centre;
        float depth = 0;
        bool inView = true;
        for (uint32_t k = 0; k < face.count; ++k) {
            const Vec3& a = world_[idx[k]];
            const Vec3& b = world_[idx[(k + 1) % face.count]];
            // Newell's normal: sound for any convex polygon, even one with a repeated corner.
            normal.x += (a.y - b.y) * (a.z + b.z);
            normal.y += (a.z - b.z) * (a.x + b.x);
            normal.z += (a.x - b.x) * (a.y + b.y);
            centre += a;
            const float z = view_[idx[k]].z;
            depth += z;
            // One corner outside the clip range drops the whole face; faces are not cut at the
            // near plane.
            if (z < lens.nearClip || z > lens.farClip) inView = false;
        }
        if (!inView) continue;
        centre = centre / float(face.count);
        // The normal points outwards when the corners run counter-clockwise seen from outside. A
        // face without area has a zero normal and stops here too, so normalized() below isn't
        // given a zero vector.
        if (Vec3::dot(normal, lens.position - centre) <= 0) continue;  // turned away
        // With ambient 0.6, a face square to the light keeps 0.6 + 0.4 = 1 of its colour, one at a
        // dot of 0.5 keeps 0.8, and one turned from the light 0.6.
        const float lit = ambient + (1 - ambient) * std::max(0.0f, Vec3::dot(normal.normalized(), light));
        Color c = face.color * r.color;
        c.r *= lit;
        c.g *= lit;
        c.b *= lit;
        DrawnFace d;
        d.renderer = &r;
        d.layer = r.layer;
        d.depth = depth / float(face.count);
        d.color = c;
        d.firstVertex = uint32_t(polygons_.size());
        d.vertexCount = face.count;
        Vec2 mid;
        for (uint32_t k = 0; k < face.count; ++k) {
            const Vec2 s = toScreen(lens, view_[idx[k]], focal);
            polygons_.push_back(s);
            mid += s;
        }
        d.screenCentre = mid / float(face.count);
        faces_.push_back(d);
    }
}

// Lays a level disc at world height shadowHeight, centred on the object's x and z whatever its own
// height. It shares the solid's layer and is sorted by its mean depth like other faces.
void SceneRenderer3D::addShadow(const SolidRenderer3D& r, const PerspectiveLens& lens) {
    const Vec3 at = r.transform().position();
    const float focal = lens.focalPixels();
    DrawnFace d;
    d.layer = r.layer;
    d.color = kShadow;
    d.firstVertex = uint32_t(polygons_.size());
    d.vertexCount = kShadowCorners;
    Vec2 mid;
    float depth = 0;
    for (int k = 0; k < kShadowCorners; ++k) {
        const float a = 2 * kPi * float(k) / kShadowCorners;
        const Vec3 v = lens.toView({at.x + r.shadowRadius * std::cos(a), r.shadowHeight, at.z + r.shadowRadius * std::sin(a)});
        if (v.z < lens.nearClip || v.z > lens.farClip) {
            // Takes back the corners pushed so far, since no face will refer to them.
            polygons_.resize(d.firstVertex);
            return;
        }
        const Vec2 s = toScreen(lens, v, focal);
        polygons_.push_back(s);
        mid += s;
        depth += v.z;
    }
    d.depth = depth / kShadowCorners;
    d.screenCentre = mid / float(kShadowCorners);
    faces_.push_back(d);
}

}  // namespace fo
