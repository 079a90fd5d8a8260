// The JSON dump of a run: time, the object tree with each component's inspected fields,
// the preference store, what the systems report, and the logs (design events, sounds,
// haptic pulses, advertising calls, debug lines). Deterministic for a given replay and seed.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace fo {

class Runtime;
class PrefStore;

nlohmann::json buildDump(Runtime& rt, const PrefStore* prefs);
// Reads the inspected fields of the first component of `type` on the object at `path`;
// null json when either is missing. Tests read game state through this.
nlohmann::json inspectComponent(Runtime& rt, const std::string& path, const std::string& type);
bool writeJsonFile(const std::string& path, const nlohmann::json& json, std::string* error);

}  // namespace fo
