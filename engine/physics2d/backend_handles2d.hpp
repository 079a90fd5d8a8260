// The physics backend's bodies, fixtures and joints as the public headers see them: names
// without a definition. Only the module's own sources look inside (internal/box2d_access.hpp),
// so no game compiles against the backend, and the 3D module can do the same for its own.
#pragma once

namespace fo {

struct BackendBody2D;
struct BackendFixture2D;
struct BackendJoint2D;

}  // namespace fo
