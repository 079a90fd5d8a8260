// The joint types the games use. Angles are degrees, speeds degrees per second; a
// frequency of 0 means rigid. Bad settings throw std::invalid_argument naming the joint.
#pragma once

#include "engine/physics2d/joint2d.hpp"

namespace fo {

// Keeps the two anchors at a distance (a rope when only the maximum is kept).
class DistanceJoint2D : public Joint2D {
public:
    DistanceJoint2D() : Joint2D(false) {}
    float distance() const { return distance_; }
    // Setting it turns auto-configuration off.
    void setDistance(float distance);
    // When on, the distance is how far apart the anchors are when the joint is made.
    bool autoConfigureDistance() const { return autoDistance_; }
    void setAutoConfigureDistance(bool on);
    bool maxDistanceOnly() const { return maxOnly_; }
    void setMaxDistanceOnly(bool on);
    float currentDistance() const;
    void inspect(Inspector& out) const override;

protected:
    BackendJoint2D* make(const Ends& ends) override;

private:
    float distance_ = 1;
    bool autoDistance_ = true;
    bool maxOnly_ = false;
};

// Pulls the anchors toward a rest distance like a spring.
class SpringJoint2D : public Joint2D {
public:
    SpringJoint2D() : Joint2D(false) {}
    float distance() const { return distance_; }
    void setDistance(float distance);
    bool autoConfigureDistance() const { return autoDistance_; }
    void setAutoConfigureDistance(bool on);
    float frequency() const { return frequency_; }
    float dampingRatio() const { return dampingRatio_; }
    void setSpring(float frequencyHz, float dampingRatio);
    void inspect(Inspector& out) const override;

protected:
    BackendJoint2D* make(const Ends& ends) override;

private:
    float distance_ = 1;
    bool autoDistance_ = true;
    float frequency_ = 1;
    float dampingRatio_ = 0;
};

// Pins the anchor to the connected body (or the world) and lets the body turn about it.
class HingeJoint2D : public Joint2D {
public:
    HingeJoint2D() : Joint2D(true) {}
    bool useMotor() const { return useMotor_; }
    float motorSpeed() const { return motorSpeed_; }
    float maxMotorTorque() const { return maxMotorTorque_; }
    void setMotor(bool on, float speedDegreesPerSecond, float maxTorque);
    bool useLimits() const { return useLimits_; }
    float lowerAngle() const { return lower_; }
    float upperAngle() const { return upper_; }
    void setLimits(bool on, float lowerDegrees, float upperDegrees);
    // This body's angle relative to the connected one, from where the joint was made.
    float jointAngle() const;
    float jointSpeed() const;
    void inspect(Inspector& out) const override;

protected:
    BackendJoint2D* make(const Ends& ends) override;

private:
    bool useMotor_ = false;
    float motorSpeed_ = 0;
    float maxMotorTorque_ = 10000;
    bool useLimits_ = false;
    float lower_ = 0, upper_ = 0;
};

// Welds the two bodies together as they are (springy when given a frequency).
class FixedJoint2D : public Joint2D {
public:
    FixedJoint2D() : Joint2D(true) {}
    float frequency() const { return frequency_; }
    float dampingRatio() const { return dampingRatio_; }
    void setSpring(float frequencyHz, float dampingRatio);
    void inspect(Inspector& out) const override;

protected:
    BackendJoint2D* make(const Ends& ends) override;

private:
    float frequency_ = 0;
    float dampingRatio_ = 0;
};

// Drags the anchor toward a world target, as a finger drags a puck.
class TargetJoint2D : public Joint2D {
public:
    TargetJoint2D() : Joint2D(false) {}
    Vec2 target() const { return target_; }
    void setTarget(Vec2 worldPoint);
    float maxForce() const { return maxForce_; }
    void setMaxForce(float newtons);
    float frequency() const { return frequency_; }
    float dampingRatio() const { return dampingRatio_; }
    void setSpring(float frequencyHz, float dampingRatio);
    void inspect(Inspector& out) const override;

protected:
    BackendJoint2D* make(const Ends& ends) override;
    bool usesConnectedBody() const override { return false; }

private:
    Vec2 target_;
    bool targetSet_ = false;
    float maxForce_ = 1000;
    float frequency_ = 5;
    float dampingRatio_ = 1;
};

}  // namespace fo
