// Components show their state through one inspect() method: the dump, the tests and a
// debug overlay all read the same fields under their code names.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace fo {

class Inspector {
public:
    explicit Inspector(nlohmann::json& out) : out_(out) {}

    template <class T>
    Inspector& field(std::string_view name, const T& value) {
        out_[std::string(name)] = toJson(value);
        return *this;
    }
    nlohmann::json& raw() { return out_; }

    static nlohmann::json toJson(Vec2 v) { return nlohmann::json::array({v.x, v.y}); }
    static nlohmann::json toJson(Vec3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }
    static nlohmann::json toJson(Color c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }
    template <class T>
        requires std::is_enum_v<T>
    static nlohmann::json toJson(T v) { return static_cast<int>(v); }
    template <class T>
    static nlohmann::json toJson(const std::vector<T>& v) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& x : v) a.push_back(toJson(x));
        return a;
    }
    template <class T>
        requires(!std::is_enum_v<T>)
    static nlohmann::json toJson(const T& v) { return v; }

private:
    nlohmann::json& out_;
};

}  // namespace fo
