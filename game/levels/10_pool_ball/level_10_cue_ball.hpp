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
#include "game/kit/gated_input.hpp"
#include "game/levels/10_pool_ball/pool_rest_watch.hpp"

namespace fo::game {

class Level_10;
class Level_10_Ball;

class Level_10_CueBall : public GatedPointer, public CollisionListener2D {
public:
    static constexpr float kWaitRadius = 1;      // easy to press while it waits
    static constexpr float kRollRadius = 0.355f;  // its true size once it rolls
    static constexpr float kCameraBackSeconds = 0.25f;
    static constexpr float kResetDelay = 0.25f;  // after the shrink in the pocket
    // Every shot with a direction leaves at least this fast (units a second), well above the
    // cloth's dead stop, so a short one still rolls instead of being stopped where it lies.
    static constexpr float kMinShotSpeed = 2.5f;
    // The shot's rest test waits until the ball has left its spot or this long has passed.
    static constexpr float kRestTestDelay = 0.25f;
    static constexpr float kLeftSpotDistance = 0.05f;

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
    // How far its centre may stand from the table's middle and still lie on the cloth; zero
    // sets no bound.
    Vec2 clothReach;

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

    // A person may press, pull and release now.
    bool mayAim() const;
    // A pull held back from the ball by `pull` (world units, away from the shot), shown as
    // a finger's drag shows it; and released: the shot a finger's release with that pull
    // makes.
    void ShowPull(Vec2 pull);
    void ShootPull(Vec2 pull);
    // The pointer aiming now, if any.
    std::optional<int> aimingPointer() const { return aimPointer_; }
    Vec2 position() const;
    // Clears both lines and brings the camera back (a restart, a cancelled touch).
    void CancelAim();
    // Moves the waiting cue ball off any ball that came to rest under it, and back onto the
    // cloth should it have come to rest off it.
    void MoveClearOfBalls();
    // The rest test of the shot may judge it: the ball has left its spot, or the shot is
    // no longer new.
    bool restTestStarted() const;
    // It has not moved for a while since the shot, whether or not its body sleeps.
    bool stayedPut() const { return still_.stayedPut(); }

    void start() override;
    void update() override;
    void onTriggerEnter2D(Collider2D& other) override;
    void onCollisionEnter2D(const Collision2D& collision) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_10_CueBall"; }

protected:
    // Press, pull and release: the input gate has let the press through (and a lift under
    // a closed gate arrives cancelled).
    void onPress(const PointerEventData& e) override;
    void onDragTo(const PointerEventData& e) override;
    void onRelease(const PointerEventData& e) override;

private:
    Level_10* controller() const { return level.get(); }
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
    // The spot brought onto the cloth if it is free, else the nearest free point on the
    // cloth around it; failing that the start position or the nearest free point around it.
    Vec2 freeSpotNear(Vec2 spot) const;
    // Searched outward from `spot` over the cloth; none when every point is covered.
    std::optional<Vec2> freeSpotAround(Vec2 spot) const;
    bool covered(Vec2 p) const;
    Vec2 onCloth(Vec2 p) const;
    bool isOnCloth(Vec2 p) const { return onCloth(p) == p; }


    std::optional<int> aimPointer_;
    Vec2 aimScreen_;
    TweenHandle cameraTween_;
    float shotAt_ = 0;
    Vec2 shotFrom_;
    pool::RestWatch still_;
};

}  // namespace fo::game
