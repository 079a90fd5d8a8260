// Everything a game needs for 3D physics and the perspective view, in one include.
#pragma once

#include "engine/physics3d/collider3d.hpp"
#include "engine/physics3d/collision3d.hpp"
#include "engine/physics3d/collision_listener3d.hpp"
#include "engine/physics3d/perspective_camera3d.hpp"
#include "engine/physics3d/perspective_lens.hpp"
#include "engine/physics3d/physics_material3d.hpp"
#include "engine/physics3d/physics_world3d.hpp"
#include "engine/physics3d/rigidbody3d.hpp"
#include "engine/physics3d/scene_renderer3d.hpp"
#include "engine/physics3d/shape_colliders3d.hpp"
#include "engine/physics3d/solid_mesh.hpp"
#include "engine/physics3d/solid_renderer3d.hpp"
