// The physics backend's bodies as the public headers see them: a name without a
// definition. Only the module's own sources look inside (internal/bullet_access.hpp), so no
// game compiles against Bullet.
#pragma once

namespace fo {

struct BackendBody3D;

}  // namespace fo
