/*
 * Turns the text of a replay file into a list of typed commands, checking every argument before
 * anything can run. Loading reads the file whole and hands its text to the parser, which splits it
 * into lines, cuts comments, takes the command word and lets one branch per command consume the
 * rest of the line from left to right. The first bad line ends the parse with an error and no
 * script, so a caller gets all the commands or none.
 */
#include "engine/harness/replay.hpp"

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/harness/parse.hpp"
#include "engine/store/pref_store.hpp"

namespace fo {

namespace {

// Strips spaces, tabs and carriage returns from both ends; text made only of those gives an empty
// string.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Splits off the first word; the rest keeps its inner spaces (object names have them).
std::string nextWord(std::string& rest) {
    // `rest` is consumed: for "  down 3 10" the word is "down" and `rest` becomes "3 10". When
    // nothing is left both are empty, which is how a missing argument reaches the number parsers
    // and fails there.
    rest = trim(rest);
    size_t sp = rest.find_first_of(" \t");
    std::string word = rest.substr(0, sp);
    rest = sp == std::string::npos ? "" : trim(rest.substr(sp));
    return word;
}

// The file's lines: LF, CRLF and a lone CR each end one, so a file saved on any system
// reads as its author sees it.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\n' || ch == '\r') {
            lines.push_back(std::move(line));
            // A moved-from string holds unspecified text, so it is cleared before the next line is
            // gathered.
            line.clear();
            // Steps over the LF of a CRLF pair. Counted as two line ends, it would add an empty
            // line and put every later error message on the wrong line.
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += ch;
        }
    }
    // The last line may lack a line end; text that does end with one adds no extra empty line.
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

bool hasControlCharacter(const std::string& s) {
    // The bytes are read as unsigned because those of a multi-byte UTF-8 character are 0x80 or
    // more, and where char is signed they would be negative and count as below 0x20.
    for (unsigned char ch : s)
        if (ch < 0x20 || ch == 0x7f) return true;
    return false;
}

// What is wrong with a name written into the run's output (a key, a file): nothing, or why.
std::optional<std::string> badName(const std::string& name) {
    if (!isValidUtf8(name)) return "is not valid UTF-8";
    if (hasControlCharacter(name)) return "holds a control character";
    return std::nullopt;
}

}  // namespace

std::optional<ReplayScript> parseReplay(const std::string& text, const std::string& source, std::string* error) {
    ReplayScript script;
    script.source = source;
    int lineNo = 0;
    // Captures `lineNo` by reference, so the message names the line being read at the time of the
    // call. It returns nullopt to let each branch write `return fail(...)`, and `error` may be
    // null.
    auto fail = [&](const std::string& why) -> std::optional<ReplayScript> {
        if (error) *error = source + ":" + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    for (const std::string& raw : splitLines(text)) {
        // Counted before blank and comment lines are skipped, so numbers match what an editor
        // shows.
        ++lineNo;
        // A '#' anywhere in the line starts the comment, even inside a path or a preference value.
        size_t hash = raw.find('#');
        std::string rest = trim(hash == std::string::npos ? raw : raw.substr(0, hash));
        if (rest.empty()) continue;
        std::string cmd = nextWord(rest);
        ReplayCommand c;
        c.line = lineNo;
        // Each call takes the next word off `rest`, so the order of calls in a condition is the
        // order of the arguments. `out` is written only on success.
        auto number = [&](const char* what, float& out) -> bool {
            std::string w = nextWord(rest);
            auto v = parseFloat(w);
            // strtof accepts "inf" and "nan" and turns an overflow such as 1e99 into infinity; the
            // finite check rejects all three.
            if (!v || !std::isfinite(*v)) return false;
            out = *v;
            (void)what;
            return true;
        };
        auto integer = [&](int& out) -> bool {
            auto v = parseInt(nextWord(rest));
            if (!v) return false;
            out = *v;
            return true;
        };
        // Tested after the last argument, so "tap 1 2 3" is an error and the 3 is not silently
        // dropped.
        auto noMore = [&]() { return trim(rest).empty(); };

        if (cmd == "wait") {
            c.kind = ReplayCommand::Kind::Wait;
            if (!number("S", c.seconds) || c.seconds < 0 || !noMore()) return fail("wait needs S (seconds, 0 or more)");
        } else if (cmd == "tap") {
            c.kind = ReplayCommand::Kind::Tap;
            if (!number("X", c.position.x) || !number("Y", c.position.y) || !noMore()) return fail("tap needs X Y");
        } else if (cmd == "down" || cmd == "move") {
            c.kind = cmd == "down" ? ReplayCommand::Kind::Down : ReplayCommand::Kind::Move;
            if (!integer(c.pointerId) || !number("X", c.position.x) || !number("Y", c.position.y) || !noMore())
                return fail(cmd + " needs ID X Y");
        } else if (cmd == "up") {
            c.kind = ReplayCommand::Kind::Up;
            if (!integer(c.pointerId) || !noMore()) return fail("up needs ID");
        } else if (cmd == "tap-object" || cmd == "press") {
            c.kind = cmd == "press" ? ReplayCommand::Kind::Press : ReplayCommand::Kind::TapObject;
            // The whole remainder is the path, so object names with spaces need no quotes.
            c.text = trim(rest);
            if (c.text.empty()) return fail(cmd + " needs PATH");
        } else if (cmd == "key") {
            c.kind = ReplayCommand::Kind::Key;
            // Key names have spaces ("left shift", "pad0 a"): the state is the last word.
            const size_t sp = rest.find_last_of(" \t");
            // For "pad0 a down" the state is "down" and the name "pad0 a". A lone "down" has no
            // space to split at, leaves the name empty and fails below.
            const std::string state = sp == std::string::npos ? rest : rest.substr(sp + 1);
            c.text = sp == std::string::npos ? "" : trim(rest.substr(0, sp));
            if (c.text.empty() || (state != "down" && state != "up")) return fail("key needs NAME down|up");
            if (auto why = badName(c.text)) return fail("key name " + *why);
            c.down = state == "down";
        } else if (cmd == "wheel") {
            c.kind = ReplayCommand::Kind::Wheel;
            if (!number("X", c.position.x) || !number("Y", c.position.y) || !number("DY", c.notches) || !noMore())
                return fail("wheel needs X Y DY");
        } else if (cmd == "stick") {
            c.kind = ReplayCommand::Kind::Stick;
            // The range is tested last, once both axes hold parsed numbers; exactly -1 and 1 are
            // allowed.
            if (!integer(c.pointerId) || c.pointerId < 0 || !number("X", c.position.x) || !number("Y", c.position.y) ||
                !noMore() || std::fabs(c.position.x) > 1 || std::fabs(c.position.y) > 1)
                return fail("stick needs PAD (0 or more) X Y (each -1..1)");
        } else if (cmd == "pref") {
            c.kind = ReplayCommand::Kind::PrefSet;
            std::string verb = nextWord(rest);
            c.text = nextWord(rest);
            c.prefType = nextWord(rest);
            // Keeps inner spaces, so a string value can be several words. It may also be empty for
            // a string, while an int or float needs a number. The checks below only validate: the
            // value stays as text beside its type.
            c.value = trim(rest);
            if (verb != "set" || c.text.empty()) return fail("pref needs: set KEY int|float|string VALUE");
            if (c.prefType == "int") {
                if (!parseInt(c.value)) return fail("pref set " + c.text + ": '" + c.value + "' is not an int");
            } else if (c.prefType == "float") {
                auto f = parseFloat(c.value);
                if (!f || !std::isfinite(*f)) return fail("pref set " + c.text + ": '" + c.value + "' is not a float");
            } else if (c.prefType != "string") {
                return fail("pref set " + c.text + ": type must be int, float or string, not '" + c.prefType + "'");
            }
        } else if (cmd == "dump" || cmd == "screenshot") {
            c.kind = cmd == "dump" ? ReplayCommand::Kind::Dump : ReplayCommand::Kind::Screenshot;
            c.text = trim(rest);
            if (c.text.empty()) return fail(cmd + " needs FILE");
            if (auto why = badName(c.text)) return fail(cmd + ": the file name " + *why);
        } else {
            return fail("unknown command '" + cmd + "'");
        }
        script.commands.push_back(std::move(c));
    }
    return script;
}

std::optional<ReplayScript> loadReplay(const std::string& path, std::string* error) {
    // Binary mode keeps the line ends as they are in the file, leaving them to the parser's own
    // splitting.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = path + ": cannot read the replay file";
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    // The path doubles as the source name, so messages read "<path>:<line>: <reason>".
    return parseReplay(ss.str(), path, error);
}

}  // namespace fo
