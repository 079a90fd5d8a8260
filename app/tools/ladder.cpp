/*
 * Plays many matches in forked processes, gathers their outcomes through shared memory and turns
 * them into a table, lists of odd results and JSON. A run first lists the built games, then probes
 * them for a computer side, then plays the remaining ones at three difficulties. Each stage must
 * map its slots before runPool forks, since that mapping is how a child hands its result back.
 * Results are read by task number once the pool has finished, so the order in which processes end
 * does not affect the report.
 */
#include "app/tools/ladder.hpp"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>

#include "app/tools/game_view.hpp"
#include "engine/harness/engine.hpp"
#include "game/base/game_context.hpp"

namespace fo::tools {

namespace {

using Clock = std::chrono::steady_clock;
using Result = LadderMatchOutcome::Result;

// What a match's process hands back, in memory shared with the parent.
struct Slot {
    // Set after the other fields, so the parent can tell a finished result from one cut short by a
    // crash. The fields are plain values and a fixed array because a pointer into a child's heap
    // would mean nothing in the parent.
    int32_t written = 0;
    int32_t result = 0;
    double seconds = 0;
    uint32_t gatedMoves = 0;
    uint64_t gestures = 0;
    char note[1024] = {};
};

void put(Slot& s, const LadderMatchOutcome& o) {
    s.result = int32_t(o.result);
    s.seconds = o.seconds;
    s.gatedMoves = o.gatedMoves;
    s.gestures = o.gestures;
    // A longer note is cut to 1023 bytes and still ends in a zero, so take can read it as a
    // string.
    std::snprintf(s.note, sizeof s.note, "%s", o.note.c_str());
    s.written = 1;
}

LadderMatchOutcome take(const Slot& s) {
    LadderMatchOutcome o;
    o.result = Result(s.result);
    o.seconds = s.seconds;
    o.gatedMoves = s.gatedMoves;
    o.gestures = s.gestures;
    o.note = s.note;
    return o;
}

// Memory every process of the run sees: one slot a task.
class SharedSlots {
public:
    // A length of zero makes mmap fail, and a run whose games all failed their probe has no tasks,
    // so at least one slot is mapped.
    explicit SharedSlots(size_t n) : n_(std::max<size_t>(n, 1)) {
        // MAP_SHARED keeps the pages common after a fork; with a private mapping a child's writes
        // would stay in its own copy. On failure slots_ is null, and callers must test ok() before
        // indexing.
        void* p = mmap(nullptr, n_ * sizeof(Slot), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        slots_ = p == MAP_FAILED ? nullptr : static_cast<Slot*>(p);
        if (slots_)
            for (size_t i = 0; i < n_; ++i) new (&slots_[i]) Slot();
    }
    ~SharedSlots() {
        if (slots_) munmap(slots_, n_ * sizeof(Slot));
    }
    SharedSlots(const SharedSlots&) = delete;
    SharedSlots& operator=(const SharedSlots&) = delete;
    bool ok() const { return slots_ != nullptr; }
    Slot& operator[](size_t i) { return slots_[i]; }

private:
    size_t n_;
    Slot* slots_ = nullptr;
};

// Runs `task` for 0..count-1, each in a process of its own, at most `jobs` at a time. A task
// whose process dies without writing its slot is marked failed with how it died.
// `progress` is called after each task ends, with the number done.
bool runPool(size_t count, int jobs, SharedSlots& slots, const std::function<void(size_t, Slot&)>& task,
             const std::function<void(size_t)>& progress, std::string* error) {
    std::map<pid_t, size_t> running;
    size_t next = 0, done = 0;
    while (next < count || !running.empty()) {
        // Fills up to the limit before waiting, so a new task starts as soon as a child ends. jobs
        // must be at least 1: with 0 nothing starts and the wait below fails for want of children.
        while (next < count && running.size() < size_t(jobs)) {
            // Output still buffered here would be copied into the child and could be written
            // twice, once by each process.
            std::cout.flush();
            std::cerr.flush();
            std::fflush(nullptr);
            pid_t pid = fork();
            if (pid < 0) {
                *error = std::string("cannot start a match's process: ") + std::strerror(errno);
                // Waits for the children already started, so that none still writes to a slot
                // after the caller unmaps them.
                for (auto& [p, i] : running) waitpid(p, nullptr, 0);
                return false;
            }
            if (pid == 0) {
                task(next, slots[next]);
                // Ends the child without returning into its copy of the parent's stack, and
                // without running exit handlers or static destructors there.
                _exit(0);
            }
            running[pid] = next++;
        }
        int status = 0;
        // Takes whichever child ends first. One that this pool did not start is reaped as well and
        // skipped below.
        pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) {
            if (errno == EINTR) continue;
            *error = std::string("waiting for a match's process: ") + std::strerror(errno);
            return false;
        }
        auto it = running.find(pid);
        if (it == running.end()) continue;
        Slot& s = slots[it->second];
        // A written slot is not enough: a result from a process that then died of a signal or left
        // with a non-zero status is replaced by a failure.
        if (!s.written || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            LadderMatchOutcome o;
            o.result = Result::Failed;
            o.note = WIFSIGNALED(status) ? "the match's process died of signal " + std::to_string(WTERMSIG(status))
                                         : "the match's process ended without a result";
            put(s, o);
        }
        running.erase(it);
        if (progress) progress(++done);
    }
    return true;
}

std::string fixed(double v, int digits) {
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", digits, v);
    return b;
}

// The built games (number and key), listed by an engine in a process of its own so that the
// run's own process never starts one before it forks.
std::optional<std::vector<std::pair<int, std::string>>> builtGames(const GameInstaller& install, const LadderConfig& c,
                                                                   std::string* error) {
    SharedSlots slots(1);
    if (!slots.ok()) return *error = "cannot share memory with the match processes", std::nullopt;
    // The child answers in the slot's note: a line for each game with its number, a tab and its
    // key, or a leading "!" followed by the reason there is no list. The loop at the end splits
    // the lines back into pairs.
    auto list = [&](size_t, Slot& s) {
        EngineConfig ec;
        ec.headless = true;
        ec.render = false;
        ec.width = c.width;
        ec.height = c.height;
        ec.memoryStore = true;
        std::string why;
        auto engine = Engine::create(ec, &why);
        std::ostringstream text;
        if (!engine) {
            text << "!" << why;
        } else {
            install(*engine);
            // The level asked for is checked here because this process has an engine to ask, while
            // the parent starts none.
            if (c.level)
                if (auto bad = game::levelListOf(engine->runtime()).whyNotOpenable(*c.level))
                    text << "!--level " << *c.level << ": " << *bad;
            if (text.str().empty())
                for (int l : builtLevels(*engine)) text << l << "\t" << levelKey(*engine, l) << "\n";
        }
        std::snprintf(s.note, sizeof s.note, "%s", text.str().c_str());
        s.written = 1;
    };
    if (!runPool(1, 1, slots, list, {}, error)) return std::nullopt;
    std::string text = slots[0].note;
    if (!slots[0].written || text.rfind("!", 0) == 0) {
        *error = text.empty() ? "the level list could not be read" : text.substr(1);
        return std::nullopt;
    }
    std::vector<std::pair<int, std::string>> out;
    std::istringstream in(text);
    int level;
    std::string key;
    while (in >> level >> key) out.emplace_back(level, key);
    return out;
}

}  // namespace

// Counts the outcomes of one game at one difficulty, then derives rates, margin and times. An
// empty vector gives zero rates and times and a margin of 1, since p is then 1/2 and the divisor
// is held at 1.
LadderRow summarize(const std::vector<LadderMatchOutcome>& matches) {
    LadderRow r;
    std::vector<double> lengths;
    for (const LadderMatchOutcome& m : matches) {
        ++r.matches;
        r.gatedMoves += m.gatedMoves;
        // The note serves two purposes: it names the first changed field when a match has gated
        // moves, and gives the reason when a match failed.
        if (m.gatedMoves && r.firstGatedField.empty()) r.firstGatedField = m.note;
        switch (m.result) {
            case Result::ComputerWin: ++r.computerWins; break;
            case Result::RedWin: ++r.redWins; break;
            case Result::Draw: ++r.draws; break;
            case Result::Undecided: ++r.undecided; break;
            // A result outside the four played ones counts as failed, including a probe's answer.
            // The continue keeps its seconds out of the lengths.
            default:
                ++r.failed;
                if (r.firstFailure.empty()) r.firstFailure = m.note;
                continue;
        }
        if (m.result != Result::Undecided) lengths.push_back(m.seconds);
    }
    if (r.matches > 0) {
        // Failed and undecided matches stay in the divisor: 30 wins and 20 undecided of 50 give
        // 0.60, not 1.00.
        r.computerRate = double(r.computerWins) / r.matches;
        r.redRate = double(r.redWins) / r.matches;
    }
    // For 0 wins of 10, p is 1/12 and the margin 2 * sqrt(0.0833 * 0.9167 / 10), about 0.17; the
    // plain rate of 0 would give no margin at all. The shift affects the margin alone, not the
    // reported rate.
    double p = (r.computerWins + 1.0) / (r.matches + 2.0);
    r.margin = 2 * std::sqrt(p * (1 - p) / std::max(1, r.matches));
    if (!lengths.empty()) {
        std::sort(lengths.begin(), lengths.end());
        // Takes the lower middle for an even count: of four sorted lengths the second, at index 1,
        // and of five the third.
        r.medianSeconds = lengths[(lengths.size() - 1) / 2];
        r.longestSeconds = lengths.back();
    }
    return r;
}

// Easy is compared with Hard as well as with its neighbour, so a gradual fall can be caught even
// when both steps stay within their error.
std::vector<std::string> monotoneBreaks(const std::array<LadderRow, 3>& rows) {
    std::vector<std::string> out;
    for (size_t lo = 0; lo < 3; ++lo)
        for (size_t hi = lo + 1; hi < 3; ++hi) {
            // Independent errors add as squares. For 30 wins of 50 against 10 of 50 the margins
            // are about 0.14 and 0.12, together 0.18; the rate falls by 0.40, so the pair is
            // reported. A rise gives a negative difference and passes.
            double allowed = std::hypot(rows[lo].margin, rows[hi].margin);
            if (rows[lo].computerRate - rows[hi].computerRate > allowed)
                out.push_back(std::string(kDifficultyNames[lo]) + " " + fixed(rows[lo].computerRate, 2) + " > " +
                              kDifficultyNames[hi] + " " + fixed(rows[hi].computerRate, 2) + " (±" +
                              fixed(allowed, 2) + ")");
        }
    return out;
}

namespace {

std::array<LadderRow, 3> rowsOf(const LadderGame& g) {
    return {summarize(g.matches[0]), summarize(g.matches[1]), summarize(g.matches[2])};
}

}  // namespace

void printLadder(const LadderReport& report, std::ostream& out) {
    const LadderConfig& c = report.config;
    out << "ladder: " << report.games.size() << (report.games.size() == 1 ? " game" : " games") << " with a computer side, "
        << c.matches << " matches at each difficulty, seed " << c.seed << "\n";
    char line[256];
    std::snprintf(line, sizeof line, "%-16s %5s %-6s %8s %6s %6s %6s %8s %9s %9s %7s\n", "game", "level", "diff",
                  "computer", "±", "red", "draws", "median s", "longest s", "undecided", "gated");
    out << line;
    for (const LadderGame& g : report.games) {
        auto rows = rowsOf(g);
        for (size_t d = 0; d < 3; ++d) {
            const LadderRow& r = rows[d];
            std::snprintf(line, sizeof line, "%-16s %5d %-6s %8.2f %6.2f %6.2f %6d %8.1f %9.1f %9d %7llu\n",
                          g.key.c_str(), g.level, kDifficultyNames[d], r.computerRate, r.margin, r.redRate, r.draws,
                          r.medianSeconds, r.longestSeconds, r.undecided,
                          static_cast<unsigned long long>(r.gatedMoves));
            out << line;
        }
    }
    out << "(computer, red: win rates over all matches; ±: two standard errors of the computer's rate; median and "
           "longest: decided matches, game seconds from the vs-computer press; undecided: no decision in "
        << int(kLadderMatchCap / 60) << " minutes of game time; gated: computer moves while the input gate was closed)\n";
    // An empty list still prints its title with "none", so a reader can tell that the check was
    // made and found nothing.
    auto list = [&](const char* title, const std::vector<std::string>& items) {
        out << title << ": " << (items.empty() ? "none" : "") << "\n";
        for (const std::string& s : items) out << "  " << s << "\n";
    };
    std::vector<std::string> notMonotone, undecided, gated, failed;
    for (const LadderGame& g : report.games) {
        auto rows = rowsOf(g);
        auto breaks = monotoneBreaks(rows);
        if (!breaks.empty()) {
            std::string s = g.key + ":";
            for (size_t i = 0; i < breaks.size(); ++i) s += (i ? "; " : " ") + breaks[i];
            notMonotone.push_back(s);
        }
        std::string u, m, f;
        uint64_t moves = 0;
        std::string field;
        for (size_t d = 0; d < 3; ++d) {
            if (rows[d].undecided)
                u += std::string(u.empty() ? " " : ", ") + kDifficultyNames[d] + " " + std::to_string(rows[d].undecided) +
                     " of " + std::to_string(rows[d].matches);
            if (rows[d].failed)
                f += std::string(f.empty() ? " " : ", ") + kDifficultyNames[d] + " " + std::to_string(rows[d].failed) +
                     " (" + rows[d].firstFailure + ")";
            moves += rows[d].gatedMoves;
            // Keeps the field from the easiest difficulty that has one, while moves sums all
            // three.
            if (field.empty()) field = rows[d].firstGatedField;
        }
        if (!u.empty()) undecided.push_back(g.key + ":" + u);
        if (!f.empty()) failed.push_back(g.key + ":" + f);
        if (moves) gated.push_back(g.key + ": " + std::to_string(moves) + " (first changed: " + field + ")");
    }
    list("not monotone", notMonotone);
    list("undecided matches", undecided);
    list("computer moves while the gate was closed", gated);
    // Unlike the lists above, this one is left out when empty.
    if (!failed.empty()) list("matches that could not be played", failed);
    if (!report.noComputer.empty()) {
        out << "no computer side (not on the ladder):";
        for (const std::string& k : report.noComputer) out << " " << k;
        out << "\n";
    }
    out << "ladder: " << fixed(report.wallSeconds, 1) << " s of wall time on " << c.jobs
        << (c.jobs == 1 ? " job" : " jobs") << "\n";
}

nlohmann::json ladderJson(const LadderReport& report) {
    nlohmann::json j;
    j["seed"] = report.config.seed;
    j["matches"] = report.config.matches;
    j["capSeconds"] = kLadderMatchCap;
    j["games"] = nlohmann::json::array();
    for (const LadderGame& g : report.games) {
        auto rows = rowsOf(g);
        nlohmann::json game{{"level", g.level}, {"key", g.key}, {"notMonotone", monotoneBreaks(rows)}};
        for (size_t d = 0; d < 3; ++d) {
            const LadderRow& r = rows[d];
            nlohmann::json results = nlohmann::json::array();
            for (const LadderMatchOutcome& m : g.matches[d]) results.push_back(resultName(m.result));
            // The key does not exist on the first pass; the library creates it as null and
            // push_back turns it into an array.
            game["difficulties"].push_back({{"difficulty", kDifficultyNames[d]},
                                            {"matches", r.matches},
                                            {"computerWins", r.computerWins},
                                            {"redWins", r.redWins},
                                            {"draws", r.draws},
                                            {"undecided", r.undecided},
                                            {"failed", r.failed},
                                            {"computerRate", r.computerRate},
                                            {"redRate", r.redRate},
                                            {"margin", r.margin},
                                            {"medianSeconds", r.medianSeconds},
                                            {"longestSeconds", r.longestSeconds},
                                            {"gatedMoves", r.gatedMoves},
                                            {"firstGatedField", r.firstGatedField},
                                            {"results", results}});
        }
        j["games"].push_back(game);
    }
    j["noComputer"] = report.noComputer;
    return j;
}

// Accepts the same four results as summarize, so it is true exactly when some row's failed count
// is above zero.
bool anyFailed(const LadderReport& report) {
    for (const LadderGame& g : report.games)
        for (const auto& byDifficulty : g.matches)
            for (const LadderMatchOutcome& m : byDifficulty)
                if (m.result != Result::ComputerWin && m.result != Result::RedWin && m.result != Result::Draw &&
                    m.result != Result::Undecided)
                    return true;
    return false;
}

std::optional<LadderReport> runLadder(const LadderConfig& config, const GameInstaller& install, std::ostream& log,
                                      std::string* error) {
    // Taken before the listing and probing, so the reported wall time covers them too.
    auto t0 = Clock::now();
    LadderReport report;
    report.config = config;
    auto built = builtGames(install, config, error);
    if (!built) return std::nullopt;
    if (config.level) {
        auto it = std::find_if(built->begin(), built->end(), [&](const auto& b) { return b.first == *config.level; });
        if (it == built->end()) return *error = "--level " + std::to_string(*config.level) + " is not built", std::nullopt;
        built = std::vector<std::pair<int, std::string>>{*it};
    }

    // The difficulty is 0, 1 or 2 for Easy, Medium or Hard. The seed comes from the match's place
    // in the ladder, not from a running counter, so the job count cannot change it.
    auto plan = [&](int level, int difficulty, int index) {
        LadderMatchPlan s;
        s.level = level;
        s.difficulty = difficulty;
        s.seed = ladderMatchSeed(config.seed, level, difficulty, index);
        s.width = config.width;
        s.height = config.height;
        s.offline = config.offline;
        return s;
    };

    // Which of them the computer plays: the mode panel offers it.
    SharedSlots probes(built->size());
    if (!probes.ok()) return *error = "cannot share memory with the match processes", std::nullopt;
    auto probe = [&](size_t i, Slot& s) {
        // Probes at Medium with index -1, which no played match uses, as theirs start at 0.
        LadderMatchPlan p = plan((*built)[i].first, 1, -1);
        p.probeOnly = true;
        put(s, playLadderMatch(install, p));
    };
    if (!runPool(built->size(), config.jobs, probes, probe, {}, error)) return std::nullopt;
    for (size_t i = 0; i < built->size(); ++i) {
        // NoComputer drops the game from the table, HasComputer leaves its match lists empty for
        // the play stage, and any other result counts as a failed probe.
        LadderMatchOutcome o = take(probes[i]);
        const auto& [level, key] = (*built)[i];
        if (o.result == Result::NoComputer) {
            report.noComputer.push_back(key);
            continue;
        }
        LadderGame g;
        g.level = level;
        g.key = key;
        if (o.result != Result::HasComputer) {
            // Every match of it will say why; the table shows them failed.
            for (auto& m : g.matches) m.assign(size_t(config.matches), o);
            report.games.push_back(std::move(g));
            continue;
        }
        report.games.push_back(std::move(g));
    }
    // A run over all games goes on even if none has a computer side; the empty table is an error
    // just for a game asked for by number.
    if (config.level && report.games.empty())
        return *error = "--level " + std::to_string(*config.level) + " (" + (*built)[0].second +
                        ") has no computer side to measure",
               std::nullopt;

    // Every match of every game that was opened fine, in a fixed order.
    struct Task {
        // An index into report.games, which must keep its order until the results are stored.
        size_t game;
        int difficulty, index;
    };
    std::vector<Task> tasks;
    for (size_t g = 0; g < report.games.size(); ++g) {
        // Before the play stage only a failed probe has filled these lists, so a non-empty one
        // marks a game with nothing to play.
        if (!report.games[g].matches[0].empty()) continue;
        for (int d = 0; d < 3; ++d)
            for (int i = 0; i < config.matches; ++i) tasks.push_back({g, d, i});
    }
    SharedSlots slots(tasks.size());
    if (!slots.ok()) return *error = "cannot share memory with the match processes", std::nullopt;
    // Runs in the child, which reads its own copy of tasks and report as they stood at the fork;
    // the slot alone carries the outcome back.
    auto play = [&](size_t i, Slot& s) {
        const Task& t = tasks[i];
        put(s, playLadderMatch(install, plan(report.games[t.game].level, t.difficulty, t.index)));
    };
    // Gives about ten lines a run: 150 tasks report every 15. The lower bound of 1 matters below
    // ten tasks, where the division gives 0 and the remainder in progress would divide by zero.
    size_t nextReport = std::max<size_t>(1, tasks.size() / 10);
    auto progress = [&](size_t done) {
        if (done % nextReport != 0 && done != tasks.size()) return;
        double s = std::chrono::duration<double>(Clock::now() - t0).count();
        log << "ladder: " << done << " / " << tasks.size() << " matches, " << fixed(s, 0) << " s\n" << std::flush;
    };
    if (!runPool(tasks.size(), config.jobs, slots, play, progress, error)) return std::nullopt;
    // Tasks were listed by game, difficulty and index, so appending in that order gives match
    // order however the processes finished.
    for (size_t i = 0; i < tasks.size(); ++i) {
        const Task& t = tasks[i];
        report.games[t.game].matches[size_t(t.difficulty)].push_back(take(slots[i]));
    }
    report.wallSeconds = std::chrono::duration<double>(Clock::now() - t0).count();
    return report;
}

}  // namespace fo::tools
