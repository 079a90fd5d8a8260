// Moves its object along a path at a set speed. While running, every frame adds speed
// times the scaled frame time to the distance and puts the object at that point of the
// path (its z and its rotation stay as they are), so a time scale of 0 holds it still. On a
// closed path it goes round and round; on an open one it stops at the end (or at the start,
// running backwards). A stopped follower moves nothing.
//
// The path is given at run time and kept as a copy, so the follower refers to nothing that
// could go away under it: removing the follower (or its object) leaves nothing behind.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/path/path.hpp"

namespace fo {

class PathFollower : public Component {
public:
    // Units a second along the path; negative runs backwards.
    float speed = 1;

    // The distance is kept, read as the new path reads it.
    void setPath(Path path);
    const Path& path() const { return path_; }

    // How far along the path the object is (or goes when it next runs), as the path reads
    // it: wrapped on a closed path, held to its ends on an open one, 0 without a path.
    float distance() const { return distance_; }
    // Moves nothing by itself: a running follower takes its object there next frame, and
    // place() does it now.
    void setDistance(float distance);

    // Runs from the present distance; without a path there is nowhere to go, and it stays
    // stopped. (Not `start`: that is every component's first-frame hook, which the runtime
    // calls by itself.)
    void startMoving();
    void stop() { running_ = false; }
    bool running() const { return running_; }

    // Puts the object at the present distance now, running or not.
    void place();

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "PathFollower"; }

private:
    Path path_;
    float distance_ = 0;
    bool running_ = false;
};

}  // namespace fo
