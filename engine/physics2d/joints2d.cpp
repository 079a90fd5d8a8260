/*
 * Holds the settings of five joint kinds and turns them into Box2D joints. A setter that checks
 * its arguments does so before storing them, so a throw leaves the old settings and the live joint
 * alone. The base calls make() on each connect, and make() fills a definition from the stored
 * values, so settings given while unconnected simply wait. Changes reach a live joint by two
 * routes: hinge motor, hinge limits, target and maximum force are pushed straight into it, the
 * others go through rebuild().
 */
#include "engine/physics2d/joints2d.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/physics2d/internal/box2d_access.hpp"
#include "engine/physics2d/internal/joint_ends2d.hpp"
#include "engine/physics2d/internal/physics_units.hpp"

namespace fo {

namespace {

void requirePositive(const char* what, float v) {
    // Zero, negatives and NaN fail the first test, infinity the second.
    if (!(v > 0) || !std::isfinite(v))
        throw std::invalid_argument(std::string(what) + " must be positive, got " + std::to_string(v));
}

void requireSpring(const char* joint, float frequency, float dampingRatio) {
    // Zero passes here because SpringJoint2D and FixedJoint2D read it as rigid; TargetJoint2D
    // rejects it with a test of its own.
    if (!(frequency >= 0) || !std::isfinite(frequency))
        throw std::invalid_argument(std::string(joint) + " frequency must be zero or more, got " + std::to_string(frequency));
    if (!(dampingRatio >= 0) || !std::isfinite(dampingRatio))
        throw std::invalid_argument(std::string(joint) + " dampingRatio must be zero or more, got " +
                                    std::to_string(dampingRatio));
}

// Box2D keeps a distance above its linear slop.
float jointLength(float d) { return std::max(phys::toB2Length(d), b2_linearSlop); }

}  // namespace

// ---- DistanceJoint2D

void DistanceJoint2D::setDistance(float distance) {
    requirePositive("DistanceJoint2D distance", distance);
    distance_ = distance;
    // If this stayed on, make() would overwrite the distance just given with the measured one.
    autoDistance_ = false;
    rebuild();
}

void DistanceJoint2D::setAutoConfigureDistance(bool on) {
    autoDistance_ = on;
    rebuild();
}

void DistanceJoint2D::setMaxDistanceOnly(bool on) {
    maxOnly_ = on;
    rebuild();
}

float DistanceJoint2D::currentDistance() const {
    // Measured between the live anchors, so with maxOnly_ it can lie well below distance_. It
    // reads zero while there is no joint.
    auto* j = static_cast<b2DistanceJoint*>(phys::box(joint()));
    return j ? phys::fromB2Length(b2Distance(j->GetAnchorA(), j->GetAnchorB())) : 0;
}

BackendJoint2D* DistanceJoint2D::make(const Ends& e) {
    b2World& world = *e.world;
    // Measured anew each time the joint is made: if the anchors were 2 m apart before a disconnect
    // and are 3 m apart at the reconnect, 3 becomes the distance.
    if (autoDistance_) distance_ = phys::fromB2Length(b2Distance(e.anchor, e.connectedAnchor));
    b2DistanceJointDef def;
    def.bodyA = e.connected;
    def.bodyB = e.own;
    def.localAnchorA = e.connected->GetLocalPoint(e.connectedAnchor);
    def.localAnchorB = e.own->GetLocalPoint(e.anchor);
    def.collideConnected = e.collide;
    // Anchors on the same spot give a distance of 0, which jointLength() raises to the linear
    // slop.
    def.length = jointLength(distance_);
    def.maxLength = def.length;
    // The two limits do the work. A distance of 3 gives a range of 3 to 3, a rod; with maxOnly_ it
    // runs from the linear slop to 3, a rope that may go slack.
    def.minLength = maxOnly_ ? b2_linearSlop : def.length;
    def.stiffness = 0;  // rigid
    def.damping = 0;
    return phys::handle(world.CreateJoint(&def));
}

void DistanceJoint2D::inspect(Inspector& out) const {
    Joint2D::inspect(out);
    out.field("distance", distance_).field("maxDistanceOnly", maxOnly_);
}

// ---- SpringJoint2D

void SpringJoint2D::setDistance(float distance) {
    requirePositive("SpringJoint2D distance", distance);
    distance_ = distance;
    autoDistance_ = false;
    rebuild();
}

void SpringJoint2D::setAutoConfigureDistance(bool on) {
    autoDistance_ = on;
    rebuild();
}

void SpringJoint2D::setSpring(float frequencyHz, float dampingRatio) {
    requireSpring("SpringJoint2D", frequencyHz, dampingRatio);
    frequency_ = frequencyHz;
    dampingRatio_ = dampingRatio;
    // Stiffness and damping are worked out in make(), from the frequency and the masses together,
    // so a live joint has to be made again.
    rebuild();
}

BackendJoint2D* SpringJoint2D::make(const Ends& e) {
    b2World& world = *e.world;
    if (autoDistance_) distance_ = phys::fromB2Length(b2Distance(e.anchor, e.connectedAnchor));
    b2DistanceJointDef def;
    def.bodyA = e.connected;
    def.bodyB = e.own;
    def.localAnchorA = e.connected->GetLocalPoint(e.connectedAnchor);
    def.localAnchorB = e.own->GetLocalPoint(e.anchor);
    def.collideConnected = e.collide;
    def.length = jointLength(distance_);
    if (frequency_ > 0) {
        // Free to stretch and squash, pulled back toward the rest length.
        def.minLength = b2_linearSlop;
        def.maxLength = b2_maxFloat;
        // Box2D derives the stiffness from the masses of both bodies, or from the one that has
        // mass if the other is static. An effective mass of 1 kg at 1 Hz gives about 39.5 N/m. The
        // masses are read only now, so a later change of mass leaves the stiffness as it is until
        // the next make().
        b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, e.connected, e.own);
    } else {
        // Stiffness and damping keep their default of zero, and equal limits leave no play, so the
        // spring becomes a rigid rod.
        def.minLength = def.maxLength = def.length;
    }
    return phys::handle(world.CreateJoint(&def));
}

void SpringJoint2D::inspect(Inspector& out) const {
    Joint2D::inspect(out);
    out.field("distance", distance_).field("frequency", frequency_).field("dampingRatio", dampingRatio_);
}

// ---- HingeJoint2D

void HingeJoint2D::setMotor(bool on, float speed, float maxTorque) {
    if (!std::isfinite(speed)) throw std::invalid_argument("HingeJoint2D motor speed must be finite");
    if (!(maxTorque >= 0) || !std::isfinite(maxTorque))
        throw std::invalid_argument("HingeJoint2D maxMotorTorque must be zero or more, got " + std::to_string(maxTorque));
    useMotor_ = on;
    motorSpeed_ = speed;
    maxMotorTorque_ = maxTorque;
    // Changed in place rather than by rebuild(), which would take a new reference angle and so
    // move the zero that the limits and jointAngle() are measured from.
    if (auto* j = static_cast<b2RevoluteJoint*>(phys::box(joint()))) {
        j->EnableMotor(on);
        j->SetMotorSpeed(phys::toB2Angle(speed));
        j->SetMaxMotorTorque(maxTorque);
        // A sleeping body is not simulated, so it is woken for the new motor setting to act.
        j->GetBodyB()->SetAwake(true);
    }
}

void HingeJoint2D::setLimits(bool on, float lower, float upper) {
    // Equal bounds are allowed and hold the hinge at one angle. NaN needs its own test, as it
    // would slip through the comparison.
    if (!std::isfinite(lower) || !std::isfinite(upper) || lower > upper)
        throw std::invalid_argument("HingeJoint2D limits: lower (" + std::to_string(lower) +
                                    ") must not be above upper (" + std::to_string(upper) + ")");
    useLimits_ = on;
    lower_ = lower;
    upper_ = upper;
    if (auto* j = static_cast<b2RevoluteJoint*>(phys::box(joint()))) {
        j->EnableLimit(on);
        j->SetLimits(phys::toB2Angle(lower), phys::toB2Angle(upper));
        j->GetBodyB()->SetAwake(true);
    }
}

float HingeJoint2D::jointAngle() const {
    // Degrees turned since the joint was made, not the body's own rotation; zero while
    // unconnected.
    auto* j = static_cast<b2RevoluteJoint*>(phys::box(joint()));
    return j ? phys::fromB2Angle(j->GetJointAngle()) : 0;
}

float HingeJoint2D::jointSpeed() const {
    auto* j = static_cast<b2RevoluteJoint*>(phys::box(joint()));
    return j ? phys::fromB2Angle(j->GetJointSpeed()) : 0;
}

BackendJoint2D* HingeJoint2D::make(const Ends& e) {
    b2World& world = *e.world;
    b2RevoluteJointDef def;
    def.bodyA = e.connected;
    def.bodyB = e.own;
    def.localAnchorA = e.connected->GetLocalPoint(e.connectedAnchor);
    def.localAnchorB = e.own->GetLocalPoint(e.anchor);
    // The pose at connect counts as angle zero. With own at 30 degrees and connected at 10 the
    // reference is 20, so turning own to 50 reads as a joint angle of 20.
    def.referenceAngle = e.own->GetAngle() - e.connected->GetAngle();
    def.collideConnected = e.collide;
    def.enableMotor = useMotor_;
    def.motorSpeed = phys::toB2Angle(motorSpeed_);
    def.maxMotorTorque = maxMotorTorque_;
    def.enableLimit = useLimits_;
    def.lowerAngle = phys::toB2Angle(lower_);
    def.upperAngle = phys::toB2Angle(upper_);
    return phys::handle(world.CreateJoint(&def));
}

void HingeJoint2D::inspect(Inspector& out) const {
    Joint2D::inspect(out);
    out.field("useMotor", useMotor_)
        .field("motorSpeed", motorSpeed_)
        .field("useLimits", useLimits_)
        .field("limits", Vec2{lower_, upper_})
        .field("jointAngle", jointAngle());
}

// ---- FixedJoint2D

void FixedJoint2D::setSpring(float frequencyHz, float dampingRatio) {
    requireSpring("FixedJoint2D", frequencyHz, dampingRatio);
    frequency_ = frequencyHz;
    dampingRatio_ = dampingRatio;
    rebuild();
}

BackendJoint2D* FixedJoint2D::make(const Ends& e) {
    b2World& world = *e.world;
    b2WeldJointDef def;
    def.bodyA = e.connected;
    def.bodyB = e.own;
    def.localAnchorA = e.connected->GetLocalPoint(e.connectedAnchor);
    def.localAnchorB = e.own->GetLocalPoint(e.anchor);
    // The weld holds the relative angle the bodies have at this moment, so they do not snap into
    // line when connected.
    def.referenceAngle = e.own->GetAngle() - e.connected->GetAngle();
    def.collideConnected = e.collide;
    // Softens only the rotation; the anchors stay rigidly together. At zero frequency the default
    // stiffness of zero remains, which Box2D treats as a fully rigid weld.
    if (frequency_ > 0) b2AngularStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, e.connected, e.own);
    return phys::handle(world.CreateJoint(&def));
}

void FixedJoint2D::inspect(Inspector& out) const {
    Joint2D::inspect(out);
    out.field("frequency", frequency_).field("dampingRatio", dampingRatio_);
}

// ---- TargetJoint2D

void TargetJoint2D::setTarget(Vec2 worldPoint) {
    if (!std::isfinite(worldPoint.x) || !std::isfinite(worldPoint.y))
        throw std::invalid_argument("TargetJoint2D target must be finite");
    target_ = worldPoint;
    // From now on make() keeps this target instead of taking the anchor's position.
    targetSet_ = true;
    if (auto* j = static_cast<b2MouseJoint*>(phys::box(joint()))) j->SetTarget(phys::toB2(worldPoint));
}

void TargetJoint2D::setMaxForce(float newtons) {
    requirePositive("TargetJoint2D maxForce", newtons);
    maxForce_ = newtons;
    if (auto* j = static_cast<b2MouseJoint*>(phys::box(joint()))) j->SetMaxForce(newtons);
}

void TargetJoint2D::setSpring(float frequencyHz, float dampingRatio) {
    requireSpring("TargetJoint2D", frequencyHz, dampingRatio);
    // requireSpring() lets zero through, but this joint has no rigid form to fall back on.
    if (frequencyHz <= 0) throw std::invalid_argument("TargetJoint2D frequency must be positive (it is always a spring)");
    frequency_ = frequencyHz;
    dampingRatio_ = dampingRatio;
    rebuild();
}

BackendJoint2D* TargetJoint2D::make(const Ends& e) {
    b2World& world = *e.world;
    b2MouseJointDef def;
    def.bodyA = e.connected;  // the ground
    def.bodyB = e.own;
    // Box2D takes the grabbed point on the body from the first target; the real target
    // follows, so the body is held at its anchor rather than its centre.
    def.target = e.anchor;
    def.maxForce = maxForce_;
    // The ground has no mass, so the stiffness follows from the own body's mass alone.
    b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, e.connected, e.own);
    auto* j = static_cast<b2MouseJoint*>(world.CreateJoint(&def));
    // With no target given, the body is held where its anchor is now. targetSet_ stays false, so a
    // later reconnect takes the anchor's new place instead of pulling the body back to the old
    // one.
    if (!targetSet_) target_ = phys::fromB2(e.anchor);
    j->SetTarget(phys::toB2(target_));
    return phys::handle(j);
}

void TargetJoint2D::inspect(Inspector& out) const {
    Joint2D::inspect(out);
    out.field("target", target_).field("maxForce", maxForce_);
}

}  // namespace fo
