/*
 * Collects the state of a running game into one JSON value: clock, scene objects with their
 * components, preferences, systems and logs. Components describe themselves through an inspector,
 * and the full dump and the single-component lookup share that path, so both give the same fields.
 */
#include "engine/harness/dump.hpp"

#include <fstream>

#include "engine/core/runtime.hpp"
#include "engine/store/pref_store.hpp"

namespace fo {

namespace {

// The inspector writes into `fields`, so `inspect` must run before the result is put together.
nlohmann::json componentJson(const Component& c) {
    nlohmann::json fields = nlohmann::json::object();
    Inspector in(fields);
    c.inspect(in);
    return {{"type", c.typeName()}, {"enabled", c.enabled()}, {"fields", fields}};
}

}  // namespace

nlohmann::json buildDump(Runtime& rt, const PrefStore* prefs) {
    nlohmann::json d;
    const Time& t = rt.time();
    d["time"] = t.time;
    d["unscaledTime"] = t.unscaledTime;
    d["frame"] = t.frameCount;
    d["timeScale"] = t.timeScale;
    d["scene"] = rt.hasActiveScene() ? rt.scene().name() : "";

    // Created as an array so that an empty scene gives [] and not null; the objects below do the
    // same for their sections.
    nlohmann::json objects = nlohmann::json::array();
    if (rt.hasActiveScene()) {
        rt.scene().forEachObject([&](GameObject& g) {
            nlohmann::json o;
            o["path"] = g.path();
            // Inactive objects are listed too, with this flag to tell them apart.
            o["active"] = g.activeInHierarchy();
            Vec3 p = g.transform().position();
            o["position"] = {p.x, p.y, p.z};
            nlohmann::json comps = nlohmann::json::array();
            for (size_t i = 0; i < g.componentCount(); ++i)
                if (!g.component(i)->isDestroyed()) comps.push_back(componentJson(*g.component(i)));
            o["components"] = comps;
            objects.push_back(std::move(o));
        });
    }
    d["objects"] = objects;

    nlohmann::json pj = nlohmann::json::object();
    if (prefs) {
        for (const PrefEntry& e : prefs->allEntries()) {
            nlohmann::json v;
            // Stores the value as its own JSON type, so a number stays a number and not text.
            std::visit([&](const auto& x) { v = x; }, e.value);
            pj[e.key] = {{"type", std::string(prefTypeName(e.type()))}, {"value", v}};
        }
    }
    d["prefs"] = pj;

    nlohmann::json systems = nlohmann::json::object();
    for (const auto& s : rt.systems()) s->dump(systems);
    d["systems"] = systems;

    nlohmann::json logs = nlohmann::json::object();
    // These categories appear even with no entries. Another category gets its array when its first
    // entry is pushed.
    for (const char* cat : {"event", "sound", "haptic", "ad", "debug", "error"}) logs[cat] = nlohmann::json::array();
    for (const LogEntry& e : rt.log().entries())
        logs[e.category].push_back({{"time", e.time}, {"frame", e.frame}, {"text", e.text}});
    d["logs"] = logs;
    return d;
}

// Returns the fields of the first live component of that type. A null result means no scene,
// object or match, which differs from the empty object of a component that reports no fields.
nlohmann::json inspectComponent(Runtime& rt, const std::string& path, const std::string& type) {
    if (!rt.hasActiveScene()) return nullptr;
    GameObject* g = rt.scene().find(path);
    if (!g) return nullptr;
    for (size_t i = 0; i < g->componentCount(); ++i) {
        const Component* c = g->component(i);
        if (!c->isDestroyed() && c->typeName() == type) return componentJson(*c)["fields"];
    }
    return nullptr;
}

bool writeJsonFile(const std::string& path, const nlohmann::json& json, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << json.dump(1) << "\n";
    // One check covers both a failed open and a failed write, as either leaves the stream in a
    // failed state.
    if (!out) {
        if (error) *error = path + ": cannot write the file";
        return false;
    }
    return true;
}

}  // namespace fo
