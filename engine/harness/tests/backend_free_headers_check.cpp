// Built with the harness tests: the engine headers a game includes must compile without the
// backends' own headers, so the backends can change (or a second one arrive) behind them.
// A backend header that slips back into one of these fails the build here.
#include "engine/effects/animator.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/effects/particle_presets.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/harness/engine.hpp"
#include "engine/harness/services.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_builder.hpp"
#include "engine/ui/ui_system.hpp"

#if defined(BOX2D_H) || defined(B2_MATH_H)
#error "a header games include pulls in Box2D; keep it under engine/physics2d/internal/"
#endif
#if defined(BT_SCALAR_H) || defined(BULLET_DYNAMICS_COMMON_H)
#error "a header games include pulls in Bullet; keep it under engine/physics3d/internal/"
#endif
#if defined(SDL_h_) || defined(SDL_stdinc_h_)
#error "a header games include pulls in SDL; keep it in the module's sources or internal/ headers"
#endif
