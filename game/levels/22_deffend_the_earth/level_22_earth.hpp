// The planet in the middle and its launcher. Missiles are sent in from a random whole
// degree, 13, 14 or 15 units out, ever faster and ever more often (the schedule). A missile
// entering the planet's outer ring is reported as incoming; one reaching its body
// explodes and the planet flashes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/collision_listener2d.hpp"
#include "game/levels/22_deffend_the_earth/planet_rules.hpp"

namespace fo::game {

class Level_22;
class Level_22_Missile;

// Makes a missile carrier under `parent` at the world's origin: its first child is the
// missile, at its place below the carrier's local y.
using CarrierTemplate = std::function<GameObject&(GameObject& parent)>;

class Level_22_Earth : public Component, public CollisionListener2D {
public:
    Handle<Level_22> level;
    CarrierTemplate rocketTemplate;
    // The planet's face, tinted by a flash; its normal look and the looks shown when hit.
    Handle<ShapeRenderer> _base;
    Handle<GameObject> _baseSprite;
    std::vector<Handle<GameObject>> _hurtSprite;
    Color baseColor = Colors::white, darkColor = Colors::black;
    float minInvokeWait = 1, maxInvokeWait = 2;
    float _rocketSpeed = 3;
    float outerDistance = 2;
    Handle<GameObject> missileParent;
    float startTime = 0;
    defence::LaunchSchedule schedule;
    int launched = 0;

    // Play starts: the schedule from the beginning and the first launch at once.
    void Init(Difficulty difficulty);
    // Launches one missile and the next after a wait from the current range.
    void InitiateRocket();
    // One missile from `rotation` (the carrier's turn), `distance` beyond its place.
    Level_22_Missile* launchAt(float rotation, float distance);
    // No more launches; every missile in the air goes.
    void StopLaunching();
    void ClearMissiles();
    // The planet shows it was hit: a hurt look and a darkening there and back.
    void Flash();
    float currRocketSpeed() const { return schedule.speed; }

    void onTriggerEnter2D(Collider2D& other) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_22_Earth"; }

private:
    void restoreLook();
    void launchOne();
};

}  // namespace fo::game
