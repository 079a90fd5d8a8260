#include "game/levels/34_dalgona/candy_shapes.hpp"

#include <algorithm>
#include <cmath>

#include "engine/path/path.hpp"
#include "engine/physics2d/polygon_pieces.hpp"

namespace fo::game::dalgona {

namespace {

// The line is sampled this close, so a needle on it never skips a piece.
constexpr float kSampleStep = 0.04f;
// Sharp turns get more pieces than their length alone would give: a piece spanning a tight
// corner would bring the inside's straight edge too near the line.
constexpr float kTurnWeight = 0.3f;  // units of length a radian of turning counts for
constexpr float kPieceMeasure = 0.5f;
// Arcs of a rounded corner are drawn in steps no larger than this.
constexpr float kArcStepDeg = 6;

Vec2 left(Vec2 d) { return {-d.y, d.x}; }

float turnBetween(Vec2 in, Vec2 out) { return std::atan2(Vec2::cross(in, out), Vec2::dot(in, out)); }

Vec2 centroid(const std::vector<Vec2>& pts) {
    Vec2 sum;
    for (Vec2 p : pts) sum += p;
    return pts.empty() ? Vec2{} : sum / float(pts.size());
}

// The area centroid of a simple polygon (the mean of its points when it has no area).
Vec2 areaCentroid(const std::vector<Vec2>& pts) {
    float twice = 0;
    Vec2 c;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        const float k = Vec2::cross(a, b);
        twice += k;
        c += (a + b) * k;
    }
    return std::fabs(twice) < 1e-6f ? centroid(pts) : c / (3 * twice);
}

// Whether every point of the polygon can be seen from `p`: then a fan from it cuts the
// polygon into triangles that meet only at their edges.
bool seesEverything(const std::vector<Vec2>& pts, Vec2 p) {
    for (size_t i = 0; i < pts.size(); ++i) {
        const Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        if (Vec2::cross(b - a, p - a) <= 1e-3f) return false;
    }
    return true;
}

Level_34_Piece piece(std::string name, std::vector<Vec2> points) {
    const Vec2 at = centroid(points);
    for (Vec2& p : points) p -= at;
    return {std::move(name), at, std::move(points)};
}

// Shapes are drawn upright, their line within about 1.65 of the middle.
std::vector<Vec2> star() {
    std::vector<Corner> c;
    for (int k = 0; k < 10; ++k) {
        const bool tip = k % 2 == 0;
        const float a = (90 + 36.0f * float(k)) * kDeg2Rad;
        const float r = tip ? 1.65f : 0.8f;
        c.push_back({{r * std::cos(a), r * std::sin(a)}, tip ? 0.25f : 0.3f});
    }
    return roundedLoop(c);
}

std::vector<Vec2> circle() {
    std::vector<Corner> c;
    for (int k = 0; k < 96; ++k) {
        const float a = float(k) * (360.0f / 96) * kDeg2Rad;
        c.push_back({{1.45f * std::cos(a), 1.45f * std::sin(a)}});
    }
    return roundedLoop(c);
}

std::vector<Vec2> square() {
    constexpr float h = 1.3f, r = 0.35f;
    return roundedLoop({{{h, -h}, r}, {{h, h}, r}, {{-h, h}, r}, {{-h, -h}, r}});
}

// A wide body of four lobes with a short stem leaning to the right.
std::vector<Vec2> pumpkin() {
    return roundedLoop({
        {{0, -1.05f}, 0.3f},
        {{0.85f, -1.35f}, 0.7f},
        {{1.7f, -0.45f}, 0.7f},
        {{1.55f, 0.75f}, 0.6f},
        {{0.9f, 1.05f}, 0.5f},
        {{0.3f, 0.8f}, 0.22f},
        {{0.38f, 1.6f}, 0.27f},
        {{-0.24f, 1.66f}, 0.27f},
        {{-0.3f, 0.82f}, 0.22f},
        {{-0.9f, 1.05f}, 0.5f},
        {{-1.55f, 0.75f}, 0.6f},
        {{-1.7f, -0.45f}, 0.7f},
        {{-0.85f, -1.35f}, 0.7f},
    });
}

// A pointed head, a fin either side and three tentacles.
std::vector<Vec2> squid() {
    const std::vector<Corner> right = {
        {{0.4f, -0.95f}, 0.2f}, {{0.95f, -1.45f}, 0.22f}, {{1.0f, -0.65f}, 0.3f},
        {{0.65f, 0.05f}, 0.25f}, {{1.45f, 0.35f}, 0.22f}, {{0.7f, 0.95f}, 0.22f},
    };
    std::vector<Corner> c = {{{0, -1.6f}, 0.22f}};
    c.insert(c.end(), right.begin(), right.end());
    c.push_back({{0, 1.8f}, 0.25f});
    for (auto it = right.rbegin(); it != right.rend(); ++it) c.push_back({{-it->p.x, it->p.y}, it->radius});
    return roundedLoop(c);
}

// A dome with a scalloped edge either side of a handle that hooks to the left. The dome,
// the hook's bend and its rounded end are the corners of polygons drawn round circles, so
// rounding each corner to the circle's radius gives the circle back.
std::vector<Vec2> umbrella() {
    constexpr float dome = 1.5f;                            // about (0, 0.35)
    const float reach = dome / std::cos(22.5f * kDeg2Rad);  // to a corner of the dome's polygon
    const Vec2 domeAt{0, 0.35f};
    auto onDome = [&](float deg) { return domeAt + Vec2{std::cos(deg * kDeg2Rad), std::sin(deg * kDeg2Rad)} * reach; };
    const Vec2 bend{-0.55f, -0.9f};  // the hook's middle: the handle's line runs 0.25 and 0.85 round it
    const float outer = 0.85f, outerReach = outer / std::cos(22.5f * kDeg2Rad);
    auto onBend = [&](float deg) {
        return bend + Vec2{std::cos(deg * kDeg2Rad), std::sin(deg * kDeg2Rad)} * outerReach;
    };
    return roundedLoop({
        {{dome, 0}, 0.21f},
        {onDome(22.5f), dome},
        {onDome(67.5f), dome},
        {onDome(112.5f), dome},
        {onDome(157.5f), dome},
        {{-dome, 0}, 0.21f},
        {{-0.9f, 0.22f}, 0.5f},
        {{-0.3f, 0}, 0.22f},
        {{-0.3f, -1.15f}, 0.25f},
        {{-0.8f, -1.15f}, 0.25f},
        {{-0.8f, -0.6f}, 0.3f},
        {{-1.4f, -0.6f}, 0.3f},
        {onBend(202.5f), outer},
        {onBend(247.5f), outer},
        {onBend(292.5f), outer},
        {onBend(337.5f), outer},
        {{0.3f, 0}, 0.22f},
        {{0.9f, 0.22f}, 0.5f},
    });
}

}  // namespace

std::vector<Vec2> roundedLoop(const std::vector<Corner>& given) {
    std::vector<Corner> corners = given;
    const size_t n = corners.size();
    if (n < 3) return {};
    std::vector<Vec2> pts;
    for (const Corner& c : corners) pts.push_back(c.p);
    if (phys::signedArea(pts) < 0) std::reverse(corners.begin(), corners.end());

    // How far along each edge a corner's arc begins: r tan(turn / 2), shrunk where two
    // corners would want more than their edge has.
    std::vector<float> turn(n), tangent(n), radius(n);
    std::vector<Vec2> in(n), out(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 p = corners[i].p, a = corners[(i + n - 1) % n].p, b = corners[(i + 1) % n].p;
        in[i] = (p - a).normalized();
        out[i] = (b - p).normalized();
        turn[i] = turnBetween(in[i], out[i]);
        radius[i] = std::max(0.0f, corners[i].radius);
        tangent[i] = radius[i] * std::tan(std::fabs(turn[i]) / 2);
    }
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const float edge = Vec2::distance(corners[i].p, corners[j].p);
        const float want = tangent[i] + tangent[j];
        if (want > edge && want > 0) {
            const float k = edge / want;
            tangent[i] *= k;
            tangent[j] *= k;
        }
    }
    std::vector<Vec2> raw;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 p = corners[i].p;
        const float t = tangent[i];
        if (t <= 1e-5f || std::fabs(turn[i]) < 1e-4f) {
            raw.push_back(p);
            continue;
        }
        const float r = t / std::tan(std::fabs(turn[i]) / 2);
        const Vec2 from = p - in[i] * t;
        const Vec2 centre = from + left(in[i]) * (turn[i] > 0 ? r : -r);
        const float sweep = turn[i] / kDeg2Rad;
        const int steps = std::max(2, int(std::ceil(std::fabs(sweep) / kArcStepDeg)));
        for (int s = 0; s <= steps; ++s) raw.push_back(centre + (from - centre).rotated(sweep * float(s) / float(steps)));
    }
    // Evenly spaced along the whole loop.
    const Path loop(raw, true);
    const int count = std::max(3, int(std::lround(loop.length() / kSampleStep)));
    std::vector<Vec2> line;
    line.reserve(size_t(count));
    for (int s = 0; s < count; ++s) line.push_back(*loop.pointAt(loop.length() * float(s) / float(count)));
    return line;
}

Level_34_DalgonaData cutShape(std::string name, std::vector<Vec2> line) {
    Level_34_DalgonaData d;
    d.levelName = std::move(name);
    const size_t n = line.size();
    if (n < 3) return d;
    if (phys::signedArea(line) < 0) std::reverse(line.begin(), line.end());

    // Outward normals (the line runs counter-clockwise) and each sample's share of length
    // and turning.
    std::vector<Vec2> normal(n);
    std::vector<float> measure(n + 1, 0);
    for (size_t j = 0; j < n; ++j) {
        const Vec2 prev = line[(j + n - 1) % n], here = line[j], next = line[(j + 1) % n];
        const Vec2 along = (next - prev).normalized();
        normal[j] = {along.y, -along.x};
        const float bend = std::fabs(turnBetween(here - prev, next - here));
        measure[j + 1] = measure[j] + Vec2::distance(here, next) + kTurnWeight * bend;
    }
    const float total = measure[n];
    const int pieces = std::clamp(int(std::lround(total / kPieceMeasure)), kFewestPieces, kMostPieces);
    std::vector<size_t> cuts;
    for (int k = 0; k < pieces; ++k) {
        const float want = total * float(k) / float(pieces);
        size_t j = size_t(std::lower_bound(measure.begin(), measure.begin() + long(n), want) - measure.begin());
        if (!cuts.empty() && j <= cuts.back()) j = cuts.back() + 1;
        if (j >= n) break;
        cuts.push_back(j);
    }

    const float half = kGroove / 2;
    auto innerAt = [&](size_t j) { return line[j] - normal[j] * half; };
    auto outerAt = [&](size_t j) { return line[j] + normal[j] * half; };
    std::vector<Vec2> inner;
    for (size_t k = 0; k < cuts.size(); ++k) {
        const size_t a = cuts[k], b = cuts[(k + 1) % cuts.size()];
        d.outSprites.push_back(
            piece("Out " + std::to_string(k), {outerAt(a), outerAt(b), innerAt(b), innerAt(a)}));
        inner.push_back(innerAt(a));
        d.floor.push_back(outerAt(a));
    }

    // The inside: a fan from its middle when that sees all of it, otherwise ear clipping.
    const Vec2 middle = areaCentroid(inner);
    std::vector<std::array<Vec2, 3>> triangles;
    if (seesEverything(inner, middle)) {
        for (size_t k = 0; k < inner.size(); ++k) triangles.push_back({middle, inner[k], inner[(k + 1) % inner.size()]});
    } else {
        triangles = phys::triangulate(inner);
    }
    for (size_t k = 0; k < triangles.size(); ++k)
        d.inSprites.push_back(piece("In " + std::to_string(k), {triangles[k].begin(), triangles[k].end()}));
    d.inner = std::move(inner);
    d.line = std::move(line);
    return d;
}

const std::vector<Level_34_DalgonaData>& candyShapes() {
    static const std::vector<Level_34_DalgonaData> shapes = {
        cutShape("star", star()),       cutShape("circle", circle()), cutShape("square", square()),
        cutShape("pumpkin", pumpkin()), cutShape("squid", squid()),   cutShape("umberella", umbrella()),
    };
    return shapes;
}

}  // namespace fo::game::dalgona
