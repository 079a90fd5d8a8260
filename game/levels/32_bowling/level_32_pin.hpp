// One pin. It sounds the first time a pin or the ball knocks it, and is counted as down
// when it has left its spot, or has moved a little and turned from the way it stood.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/physics3d/collision_listener3d.hpp"
#include "engine/physics3d/rigidbody3d.hpp"
#include "game/feedback/sound_clip.hpp"

namespace fo::game {

class Level_32_Pin : public Component, public CollisionListener3D {
public:
    // Further than this from its spot, a pin is down; nearer than kStillStanding it stands.
    static constexpr float kGone = 1.0f;
    static constexpr float kStillStanding = 0.5f;
    // In between it is down once turned from its standing rotation (q and -q are one turn).
    static constexpr float kUpright = 0.999999f;

    Handle<Rigidbody3D> rb;
    Vec3 startPos;
    Quat startRot;
    Vec3 startScale{1, 1, 1};
    bool isHit = false;
    SoundClip pinClip_1, pinClip_2;

    bool CheckItsDownByHit() const;
    // The rule itself, for a pin that stood at `fromPos` turned `fromRot`.
    static bool IsDown(Vec3 fromPos, Quat fromRot, Vec3 pos, Quat rot);
    void SaveState();
    // Back on its spot, still, unheard.
    void ResetMe();
    void SetKinematic(bool kinematic);

    void onCollisionEnter3D(const Collision3D& c) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_32_Pin"; }
};

}  // namespace fo::game
