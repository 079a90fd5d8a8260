// A component that writes every lifecycle call it receives into a shared trace.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace fo::test {

struct Trace {
    std::vector<std::string> calls;
    void add(const std::string& s) { calls.push_back(s); }
    // Calls of one kind, e.g. "awake", in the order they came.
    std::vector<std::string> only(const std::string& kind) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind(kind + ":", 0) == 0) out.push_back(c.substr(kind.size() + 1));
        return out;
    }
};

class Recorder : public Component {
public:
    explicit Recorder(Trace& t) : trace(t) {}
    Trace& trace;
    std::string who() const { return gameObject().name; }
    void awake() override { trace.add("awake:" + who()); }
    void onEnable() override { trace.add("onEnable:" + who()); }
    void start() override { trace.add("start:" + who()); }
    void update() override { trace.add("update:" + who()); }
    void onDisable() override { trace.add("onDisable:" + who()); }
    void onDestroy() override { trace.add("onDestroy:" + who()); }
};

}  // namespace fo::test
