/*
 * Keeps a distance along a path and turns it into a position on each running update. Each new path
 * or distance goes through wrap(), so the stored value always fits the current path.
 */
#include "engine/path/path_follower.hpp"

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace fo {

void PathFollower::setPath(Path path) {
    path_ = std::move(path);
    distance_ = path_.wrap(distance_);
    if (path_.empty()) running_ = false;
}

void PathFollower::setDistance(float distance) { distance_ = path_.wrap(distance); }

void PathFollower::startMoving() { running_ = !path_.empty(); }

void PathFollower::place() {
    auto at = path_.pointAt(distance_);
    if (!at) return;
    Transform& t = transform();
    t.setPosition(Vec3{*at, t.position().z});
}

void PathFollower::update() {
    if (!running_) return;
    const float step = speed * time().deltaTime;
    // Kept unwrapped for the end test below: on an open path of length 4, 3.9 plus 0.2 gives 4.1,
    // which is stored as 4 and ends the run.
    const float wanted = distance_ + step;
    distance_ = path_.wrap(wanted);
    // An open path ends the run at whichever end it reached.
    if (!path_.closed() && (wanted >= path_.length() || wanted <= 0) && step != 0) running_ = false;
    place();
}

void PathFollower::inspect(Inspector& out) const {
    out.field("distance", distance_)
        .field("speed", speed)
        .field("running", running_)
        .field("pathLength", path_.length())
        .field("closedPath", path_.closed());
}

}  // namespace fo
