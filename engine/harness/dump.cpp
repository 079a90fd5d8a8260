/*
 * Gathers the state of a run into one JSON value, reads back the fields of a single component, and
 * writes JSON to disk. Both readers go through componentJson, so a test sees the same fields as
 * the dump. buildDump collects the logs last, because reading the preferences can itself add a log
 * line that belongs in the result.
 */
#include "engine/harness/dump.hpp"

#include <cstdio>
#include <exception>
#include <fstream>

#include "engine/core/runtime.hpp"
#include "engine/store/pref_store.hpp"

namespace fo {

namespace {

nlohmann::json componentJson(const Component& c) {
    // Starting from an object makes a component that reports nothing give {} rather than null,
    // which inspectComponent keeps for "not found".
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

    nlohmann::json objects = nlohmann::json::array();
    if (rt.hasActiveScene()) {
        rt.scene().forEachObject([&](GameObject& g) {
            nlohmann::json o;
            o["path"] = g.path();
            o["active"] = g.activeInHierarchy();
            Vec3 p = g.transform().position();
            o["position"] = {p.x, p.y, p.z};
            nlohmann::json comps = nlohmann::json::array();
            // A component already marked destroyed can still be in the list, so it is skipped here
            // and in inspectComponent.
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
            // Assigning inside the visit keeps the stored type, so a number stays a number in the
            // JSON.
            std::visit([&](const auto& x) { v = x; }, e.value);
            const auto* text = std::get_if<std::string>(&e.value);
            // The raw bytes still go into the JSON; the replacement happens when writeJsonFile
            // turns it into text.
            if (!isValidUtf8(e.key) || (text && !isValidUtf8(*text)))
                rt.log().debug("dump: the stored value '" + e.key + "' is not valid UTF-8; written with replacement characters");
            pj[e.key] = {{"type", std::string(prefTypeName(e.type()))}, {"value", v}};
        }
    }
    d["prefs"] = pj;

    nlohmann::json systems = nlohmann::json::object();
    for (const auto& s : rt.systems()) s->dump(systems);
    d["systems"] = systems;

    nlohmann::json logs = nlohmann::json::object();
    // Each of these categories is present even when empty, so a reader need not test for it.
    for (const char* cat : {"event", "sound", "haptic", "ad", "debug", "error"}) logs[cat] = nlohmann::json::array();
    for (const LogEntry& e : rt.log().entries())
        logs[e.category].push_back({{"time", e.time}, {"frame", e.frame}, {"text", e.text}});
    d["logs"] = logs;
    return d;
}

// Null also means that no scene is active.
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
    // Text that is not UTF-8 (a damaged stored value, a name from outside) is written with
    // replacement characters rather than throwing half way through a dump.
    std::string text;
    try {
        // Indents by one space and leaves non-ASCII characters as they are.
        text = json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception& e) {
        if (error) *error = path + ": cannot write the dump: " + e.what();
        return false;
    }
    // Written beside the file and renamed into place: a failed write leaves no half file.
    const std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (out) out << text << "\n";
        // Flushing brings out write errors, such as a full disk, before the check below. The
        // stream closes at the end of this block, ahead of the rename.
        if (out) out.flush();
        if (!out) {
            std::remove(part.c_str());
            if (error) *error = path + ": cannot write the file";
            return false;
        }
    }
    if (std::rename(part.c_str(), path.c_str()) != 0) {
        std::remove(part.c_str());
        if (error) *error = path + ": cannot write the file";
        return false;
    }
    return true;
}

}  // namespace fo
