// What a tween is bound to: a game object or a component, held weakly. A tween checks its
// target before every touch and dies with it, so an animation can never write into an
// object the game has already thrown away.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/handle.hpp"

namespace fo {

class GameObject;
class Component;
class Runtime;

class TweenTarget {
public:
    enum class Kind : uint8_t { None, Object, Component };

    // Unbound: only sequences may be unbound (they die only by kill or complete).
    TweenTarget() = default;
    TweenTarget(const GameObject& object);
    TweenTarget(const Component& component);
    TweenTarget(Handle<GameObject> object);
    TweenTarget(Handle<Component> component);

    Kind kind() const { return kind_; }
    bool bound() const { return kind_ != Kind::None; }
    // Still there and not destroyed. A destroyed object stops taking part in its frame at
    // once (the core disables it on the spot), so its tweens stop with it, not at frame end.
    bool alive() const;
    GameObject* object() const;  // the object, or the component's object; null when gone
    Runtime* runtime() const;    // null when unbound or gone
    // "Board/Piece 3" or "Board/Piece 3:SpriteRenderer", for dumps and error lines.
    std::string describe() const;

    bool operator==(const TweenTarget& o) const {
        return kind_ == o.kind_ && index_ == o.index_ && generation_ == o.generation_;
    }

private:
    Kind kind_ = Kind::None;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace fo
