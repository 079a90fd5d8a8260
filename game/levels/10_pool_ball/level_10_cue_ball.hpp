// The cue ball, shared by both sides. While it waits for a shot its collider is a large
// trigger (radius 1) that is easy to press; a press on it, a pull away and a release shoot
// it the opposite way, with a line to the finger and a line along the shot, the camera
// zooming out when the finger nears the screen's edge. The computer shoots it through
// ShootBall (Easy), AimAndShoot (Medium) and AimAndShootHard (Hard).
//
// The aim belongs to the one pointer whose press the input gate accepted: another finger,
// or a release whose press came during the countdown, does nothing; a cancelled touch
// puts the cue down without a shot.
#pragma once

#include <optional>
#include <string>

#include "engine/effects/line_renderer.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/tween/tween_handle.hpp"

namespace fo::game {

class Level_10;
class Level_10_Ball;

class Level_10_CueBall : public Component, public CollisionListener2D {
public:
    static constexpr float kWaitRadius = 1;      // easy to press while it waits
    static constexpr float kRollRadius = 0.355f;  // its true size once it rolls
    static constexpr float kCameraBackSeconds = 0.25f;
    static constexpr float kResetDelay = 0.25f;  // after the shrink in the pocket

    Handle<Level_10> level;
    float power = 10;  // times the pull of a player's shot
    Handle<Rigidbody2D> rb;
    Handle<CircleCollider2D> circleCollider;
    Vec2 minPower{-1, -1}, maxPower{1, 1};
    Handle<Camera> cam;
    Vec2 force;
    Vec3 startPoint, endPoint;
    Handle<LineRenderer> lineRenderer;     // cue ball to finger
    Handle<LineRenderer> lineRendererDir;  // cue ball along the shot
    bool isSleep = true;  // at rest: a shot may be taken
    Handle<GameObject> tapImage;
    Handle<GameObject> sprite;  // its look, hidden between the pocket and its return
    bool isPot = false;
    Vec3 startPosition;
    int currentStreak = 0;
    float camSize = 0;
    bool isHit = false;

    // The input gate lets input through and a person is to shoot.
    bool isAVailableToShoot() const;
    // Easy: straight at the point, its pull clamped as a player's is, times `power`.
    void ShootBall(Vec3 targetPoint);
    // Medium: at the point one unit beyond the ball on the far side from the pocket.
    void AimAndShoot(Vec3 targetBall, Vec3 targetPocket);
    // Hard: the blue ball and pocket whose aim point lies nearest; the black when no blue is left.
    void AimAndShootHard();
    float EvaluateShot(Vec3 targetBall, Vec3 pocket) const;
    static float CalculatePower(Vec3 cueBallPosition, Vec3 aimPoint);
    void RenderLine(Vec3 point_1, Vec3 point_2);
    void AdjustCamSize(Vec3 point);
    // Back on its spot after a scratch; the turn passes when the table rests.
    void ResetCueBall();
    void HitOff() { isHit = false; }

    // The pointer aiming now, if any.
    std::optional<int> aimingPointer() const { return aimPointer_; }
    Vec2 position() const;
    // Clears both lines and brings the camera back (a restart, a cancelled touch).
    void CancelAim();
    // Moves the waiting cue ball off any ball that came to rest under it.
    void MoveClearOfBalls();

    bool handlesPointerEvents() const override { return true; }
    void onPointerDown(const PointerEventData& e) override;
    void onPointerDrag(const PointerEventData& e) override;
    void onPointerUp(const PointerEventData& e) override;

    void start() override;
    void update() override;
    void onTriggerEnter2D(Collider2D& other) override;
    void onCollisionEnter2D(const Collision2D& collision) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_10_CueBall"; }

private:
    Level_10* controller() const { return level.get(); }
    // A person may press, pull and release now.
    bool mayAim() const;
    // The computer may shoot: its turn, the table at rest.
    bool computerMayShoot(const char* shot) const;
    // Everything a shot does besides its impulse: lines off, rolling size, hint hidden.
    void launch(Vec2 impulse);
    void clearLines();
    void cameraBack();
    void dropInto(const GameObject& hole);
    void shootAt(const Level_10_Ball& ball, Vec2 pocket);
    Camera* camera() const;
    Vec3 worldOf(Vec2 screen) const;
    // The start position, or the nearest point beside it that no ball covers.
    Vec2 freeSpotNear(Vec2 spot) const;


    std::optional<int> aimPointer_;
    Vec2 aimScreen_;
    TweenHandle cameraTween_;
};

}  // namespace fo::game
