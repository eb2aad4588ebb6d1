/*
 * Builds or takes a script, rides it with its inputs shifted at random, and reports how it held up
 * as JSON. The line path goes from BuildLine through the jittered replays to LineJson, then to the
 * script and the figures file; the jitter path skips the building and measures the actions it is
 * handed. Both print one JSON object on stdout and keep messages on stderr, so stdout can be
 * parsed.
 */
#include "line_command.h"

#include <algorithm>
#include <fstream>
#include <iostream>

#include "command_checks.h"
#include "jitter.h"
#include "line.h"

namespace solve {
namespace {

constexpr int kLineJitters[] = {1, 2, 4, 6};

// With no trials the share is 0 instead of a division by zero; 30 clean of 40 gives 0.75.
nlohmann::json JitterJson(const JitterFigures& f) {
    return {{"trials", f.trials},
            {"clean", f.clean},
            {"allFlags", f.allFlags},
            {"cleanShare", f.trials > 0 ? static_cast<double>(f.clean) / f.trials : 0.0}};
}

nlohmann::json LineJson(const Line& line, const nlohmann::json& jitter) {
    nlohmann::json actions = nlohmann::json::array();
    std::vector<int> windows;
    std::optional<double> cueMin;
    for (const LineAction& k : line.keys) {
        nlohmann::json a = {
            {"frame", k.action.frame}, {"kind", k.action.kind == Action::Hop ? "hop" : "grind"}, {"cueMoves", k.cueMoves}};
        // Unmeasured keys still hold earlier = later = 0, which would read as a real window of one
        // frame, so these fields are left out.
        if (line.measured) {
            a.update({{"window", k.Window()}, {"earlier", k.earlier}, {"later", k.later}, {"capped", k.capped}});
            windows.push_back(k.Window());
        }
        // A cueFrame of -1 means the cue never came into view and becomes null. An action at frame
        // 150 with its cue at 90 gives 1.0 second.
        a["cueSeconds"] = k.cueFrame < 0 ? nlohmann::json() : nlohmann::json(k.CueSeconds());
        if (k.cueFrame >= 0) cueMin = std::min(cueMin.value_or(k.CueSeconds()), k.CueSeconds());
        actions.push_back(a);
    }
    std::sort(windows.begin(), windows.end());
    nlohmann::json j = {{"clean", line.clean},
                        {"rideSeconds", line.clean ? nlohmann::json(line.outcome.frames / 60.0) : nlohmann::json()},
                        {"checkpoints", line.checkpoints},
                        {"pushEvery", kPushEvery},
                        {"keyActions", line.keys.size()},
                        {"actions", actions},
                        {"jitter", jitter}};
    // No key action: nothing to time, so no smallest window or cue.
    j["windowMin"] = windows.empty() ? nlohmann::json() : nlohmann::json(windows.front());
    // With an even count this is the upper of the two middle values: 3, 5, 9, 12 gives 9.
    j["windowMedian"] = windows.empty() ? nlohmann::json() : nlohmann::json(windows[windows.size() / 2]);
    j["cueMin"] = cueMin ? nlohmann::json(*cueMin) : nlohmann::json();
    if (!line.stuck.empty()) j["stuck"] = line.stuck;
    return j;
}

// The figures file with one key set to value, the rest kept.
bool MergeIntoFigures(const std::string& path, const std::string& key, const nlohmann::json& value) {
    if (path.empty()) return true;
    std::ifstream in(path);
    // Parsing without exceptions yields a non-object for broken text, so a missing or unparsable
    // file starts again as an empty object.
    nlohmann::json fig = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!fig.is_object()) fig = nlohmann::json::object();
    // Jitter results merge by k: a run at 2 replaces the entry "2" and leaves "4" alone.
    if (key == "jitter" && fig.contains(key) && fig[key].is_object()) {
        for (auto& [k, v] : value.items()) fig[key][k] = v;
    } else {
        fig[key] = value;
    }
    return WriteText(path, fig.dump(2) + "\n");
}

}  // namespace

int LineCommand(const RunSetup& setup, const MeasureSetup& m) {
    LineOptions opt;
    opt.jobs = m.jobs;
    opt.progress = [&](const std::string& text) { std::cerr << "solve " << m.level << " --line: " << text << "\n"; };
    const Line line = BuildLine(setup, opt);
    nlohmann::json jitter = nlohmann::json::object();
    if (line.clean) {
        const AttemptRunner runner;
        for (int k : kLineJitters)
            jitter[std::to_string(k)] = JitterJson(Jitter(runner, setup, line.actions, k, m.trials, m.seed, m.jobs));
    }
    const nlohmann::json figures = LineJson(line, jitter);
    const std::string comment = "the human line of level " + m.level + " (held push, forced hops and grinds)";
    bool written = WriteText(m.out, ScriptText(setup, line.actions, comment));
    // The merge stands left of && so that it runs even when the script could not be written.
    written = MergeIntoFigures(m.figures, "line", figures) && written;
    const nlohmann::json report = {{"level", m.level}, {"rider", setup.skater ? "skater" : "bmx"}, {"line", figures}};
    // Printed before the write check, so the figures still come out when a file fails.
    std::cout << report.dump() << "\n";
    if (!written) {
        std::cerr << "solve: cannot write the results\n";
        return 2;
    }
    if (!line.clean) std::cerr << "solve " << m.level << " --line: " << line.stuck << "\n";
    return line.clean ? 0 : 1;
}

int JitterCommand(const AttemptRunner& runner, const RunSetup& setup, const std::vector<Action>& actions, int k,
                  const MeasureSetup& m) {
    const JitterFigures f = Jitter(runner, setup, actions, k, m.trials, m.seed, m.jobs);
    const nlohmann::json entry = {{std::to_string(k), JitterJson(f)}};
    const bool written = MergeIntoFigures(m.figures, "jitter", entry);
    std::cout << nlohmann::json({{"level", m.level}, {"rider", setup.skater ? "skater" : "bmx"}, {"jitter", entry}}).dump()
              << "\n";
    if (!written) {
        std::cerr << "solve: cannot write the results\n";
        return 2;
    }
    // A low clean share is a result, not a failure, so it does not change the exit code.
    return 0;
}

}  // namespace solve
