// Position, rotation and scale of a game object, local to its parent. Most games are flat
// and only turn about z (rotationZ), but the rotation is a full quaternion for the 3D views.
#pragma once

#include "engine/core/math.hpp"

namespace fo {

class GameObject;

// Affine 3D map as a 3x4 matrix (rows), enough for translate / rotate / scale chains.
struct Mat34 {
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    static Mat34 trs(Vec3 t, Quat r, Vec3 s);
    Mat34 operator*(const Mat34& o) const;
    Vec3 point(Vec3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    Vec3 vector(Vec3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    Vec3 translation() const { return {m[0][3], m[1][3], m[2][3]}; }
    // A singular matrix inverts to identity.
    Mat34 inverse() const;
    // The xy plane part, for drawing.
    Affine2 toAffine2() const { return {m[0][0], m[1][0], m[0][1], m[1][1], m[0][3], m[1][3]}; }
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition{0, 0, 0};
    Quat localRotation{};
    Vec3 localScale{1, 1, 1};

    Mat34 localMatrix() const { return Mat34::trs(localPosition, localRotation, localScale); }
    Mat34 worldMatrix() const;

    Vec3 position() const;
    void setPosition(Vec3 world);
    void setPosition(Vec2 world) { setPosition(Vec3{world, position().z}); }
    Vec2 position2D() const { return position().xy(); }

    Quat rotation() const;
    void setRotation(Quat world);
    // Rotation about z in degrees, for flat games.
    float rotationZ() const;
    void setRotationZ(float degrees);
    float localRotationZ() const;
    void setLocalRotationZ(float degrees) { localRotation = Quat::axisAngle({0, 0, 1}, degrees); }

    // World scale, ignoring shear (what "lossy scale" means in game engines).
    Vec3 lossyScale() const;

    Vec3 transformPoint(Vec3 local) const { return worldMatrix().point(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldMatrix().inverse().point(world); }
    Vec3 transformDirection(Vec3 local) const { return rotation().rotate(local); }
    Vec3 up() const { return transformDirection({0, 1, 0}); }
    Vec3 right() const { return transformDirection({1, 0, 0}); }

    void translate(Vec3 delta) { setPosition(position() + delta); }

private:
    GameObject& owner_;
};

// z-angle of a rotation, degrees in (-180, 180].
float eulerZ(Quat q);

}  // namespace fo
