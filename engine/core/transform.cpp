/*
 * Computes world poses from local ones and turns world values back into local ones. Only local
 * position, rotation and scale are stored; each world query walks the parent chain again, so its
 * cost grows with depth and no cache needs refreshing after a local field is written. Position
 * goes through full matrices, while rotation and scale are combined separately.
 */
#include "engine/core/transform.hpp"

#include "engine/core/game_object.hpp"

namespace fo {

// The rotation terms hold only for a unit quaternion, hence the normalising. Each column is
// multiplied by one scale component, so points are scaled first, then rotated, then moved.
Mat34 Mat34::trs(Vec3 t, Quat q, Vec3 s) {
    q = q.normalized();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Mat34 r;
    r.m[0][0] = (1 - 2 * (yy + zz)) * s.x;
    r.m[0][1] = (2 * (xy - wz)) * s.y;
    r.m[0][2] = (2 * (xz + wy)) * s.z;
    r.m[1][0] = (2 * (xy + wz)) * s.x;
    r.m[1][1] = (1 - 2 * (xx + zz)) * s.y;
    r.m[1][2] = (2 * (yz - wx)) * s.z;
    r.m[2][0] = (2 * (xz - wy)) * s.x;
    r.m[2][1] = (2 * (yz + wx)) * s.y;
    r.m[2][2] = (1 - 2 * (xx + yy)) * s.z;
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Mat34 Mat34::operator*(const Mat34& o) const {
    Mat34 r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
            // The unstored bottom row is 0 0 0 1, so only the last column picks up this matrix's
            // translation.
            if (j == 3) v += m[i][3];
            r.m[i][j] = v;
        }
    }
    return r;
}

Mat34 Mat34::inverse() const {
    const auto& a = m;
    float c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    float c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
    float c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
    float det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
    // The default Mat34 is the identity. A zero scale on one axis lands here, as does a uniform
    // scale below about 0.0001, whose cube is under the limit.
    if (std::fabs(det) < 1e-12f) return {};
    float id = 1.0f / det;
    Mat34 r;
    r.m[0][0] = c00 * id;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * id;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * id;
    r.m[1][0] = c01 * id;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * id;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * id;
    r.m[2][0] = c02 * id;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * id;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * id;
    Vec3 t{a[0][3], a[1][3], a[2][3]};
    // Undoing the map removes the translation before the linear part, so the new offset is the old
    // one through the inverted 3x3, negated. That part must be complete first.
    for (int i = 0; i < 3; ++i) r.m[i][3] = -(r.m[i][0] * t.x + r.m[i][1] * t.y + r.m[i][2] * t.z);
    return r;
}

float eulerZ(Quat q) {
    // Angle of the rotated x axis in the xy plane.
    Vec3 x = q.rotate({1, 0, 0});
    return std::atan2(x.y, x.x) * kRad2Deg;
}

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Mat34 Transform::worldMatrix() const {
    Mat34 m = localMatrix();
    // Parents multiply from the left, so a point passes through the nearest local matrix first and
    // the root's last.
    for (Transform* p = parent(); p; p = p->parent()) m = p->localMatrix() * m;
    return m;
}

Vec3 Transform::position() const {
    Transform* p = parent();
    // localPosition is already in the parent's space, so the object's own rotation and scale play
    // no part.
    return p ? p->worldMatrix().point(localPosition) : localPosition;
}

void Transform::setPosition(Vec3 world) {
    Transform* p = parent();
    localPosition = p ? p->worldMatrix().inverse().point(world) : world;
}

Quat Transform::rotation() const {
    Quat q = localRotation;
    for (Transform* p = parent(); p; p = p->parent()) q = p->localRotation * q;
    return q;
}

void Transform::setRotation(Quat world) {
    Transform* p = parent();
    if (!p) {
        localRotation = world;
        return;
    }
    Quat pr = p->rotation();
    // The conjugate equals the inverse only for a unit quaternion, so the rotations up the chain
    // need to be unit length.
    Quat inv{-pr.x, -pr.y, -pr.z, pr.w};
    localRotation = (inv * world).normalized();
}

float Transform::rotationZ() const { return eulerZ(rotation()); }
float Transform::localRotationZ() const { return eulerZ(localRotation); }
// Replaces the whole world rotation, so any tilt about x or y is lost.
void Transform::setRotationZ(float degrees) { setRotation(Quat::axisAngle({0, 0, 1}, degrees)); }

// Multiplies axis by axis without regard to rotation: under a parent scaled (2,1,1), a child
// turned 90 degrees still reports the 2 on x, though its y axis is the one stretched.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (Transform* p = parent(); p; p = p->parent()) {
        s.x *= p->localScale.x;
        s.y *= p->localScale.y;
        s.z *= p->localScale.z;
    }
    return s;
}

}  // namespace fo
