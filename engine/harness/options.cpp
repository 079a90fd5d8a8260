#include "engine/harness/options.hpp"

#include <cmath>

#include "engine/harness/parse.hpp"

namespace fo {

std::string usageText() {
    return "usage: faceoff [--level N] [--offline] [--data-dir DIR]\n"
           "       faceoff --headless [--seconds S] [--replay FILE] [--dump FILE] [--screenshot FILE]\n"
           "               [--size WxH] [--seed N] [--data-dir DIR] [--level N] [--offline]\n"
           "       faceoff --list | --help | --version\n";
}

OptionsResult parseOptions(const std::vector<std::string>& args) {
    Options o;
    auto fail = [](std::string why) { return OptionsResult{std::nullopt, std::move(why)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--list") {
            o.action = Options::Action::List;
        } else if (a == "--help" || a == "-h") {
            o.action = Options::Action::Help;
        } else if (a == "--version") {
            o.action = Options::Action::Version;
        } else if (a == "--level") {
            if (!value(v)) return fail("--level needs a value N");
            auto n = parseInt(v);
            if (!n) return fail("--level: '" + v + "' is not a whole number");
            o.level = *n;
        } else if (a == "--seconds") {
            if (!value(v)) return fail("--seconds needs a value S");
            auto s = parseFloat(v);
            if (!s || !std::isfinite(*s) || *s < 0) return fail("--seconds: '" + v + "' is not a number of seconds (0 or more)");
            o.seconds = *s;
        } else if (a == "--size") {
            if (!value(v)) return fail("--size needs a value WxH");
            size_t x = v.find('x');
            auto w = x == std::string::npos ? std::nullopt : parseInt(v.substr(0, x));
            auto h = x == std::string::npos ? std::nullopt : parseInt(v.substr(x + 1));
            if (!w || !h) return fail("--size: '" + v + "' is not WxH (for example 540x960)");
            if (*w < 16 || *h < 16 || *w > 8192 || *h > 8192)
                return fail("--size: " + v + " is out of range (each side 16 to 8192 pixels)");
            o.width = *w;
            o.height = *h;
            o.sizeGiven = true;
        } else if (a == "--seed") {
            if (!value(v)) return fail("--seed needs a value N");
            auto s = parseU64(v);
            if (!s) return fail("--seed: '" + v + "' is not a non-negative whole number");
            o.seed = *s;
        } else if (a == "--replay" || a == "--dump" || a == "--screenshot" || a == "--data-dir") {
            if (!value(v) || v.empty()) return fail(a + " needs a value");
            (a == "--replay" ? o.replayPath : a == "--dump" ? o.dumpPath : a == "--screenshot" ? o.screenshotPath : o.dataDir) = v;
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    bool headlessOnly = o.seconds || !o.replayPath.empty() || !o.dumpPath.empty() || !o.screenshotPath.empty();
    if (headlessOnly && !o.headless && o.action == Options::Action::Play)
        return fail("--seconds, --replay, --dump and --screenshot need --headless");
    return {o, {}};
}

}  // namespace fo
