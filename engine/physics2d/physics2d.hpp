// Everything a game needs for 2D physics, in one include.
#pragma once

#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/physics2d/collision_listener2d.hpp"
#include "engine/physics2d/joints2d.hpp"
#include "engine/physics2d/layers2d.hpp"
#include "engine/physics2d/physics_material2d.hpp"
#include "engine/physics2d/physics_queries.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
