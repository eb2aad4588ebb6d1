// difficulty-check: each level judged by its human line (the "line" key of
// the solver's figures beside the committed solutions): every action's
// window and the share of jittered replays of the line that still ride
// clean. It prints every level's figures against the thresholds, and
// fails when a level misses them, unless the level is on the list of those
// not yet revised (unrevised-levels.txt in the same folder). That list only
// shrinks: a listed level that now passes must leave it, and it may name
// no level outside the set that was unrevised when the check began judging
// by the line. A location with no listed level must also end hardest: its
// last third no easier than its first.
//
//   difficulty-check data/Solutions
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "difficulty_rules.h"

namespace {

using solve::LevelFigures;

// The levels whose lines missed the thresholds when the check began
// judging by the line: the most the list of unrevised levels may hold.
const std::set<std::string> kUnrevisedAtStart = {
    "1-13", "1-14", "2-2",  "2-3",  "2-4",  "2-5",  "2-6",  "2-7",  "2-8",  "2-9",  "2-10", "2-11",
    "2-12", "2-13", "2-14", "2-15", "3-12", "3-15", "4-2",  "4-7",  "4-8",  "4-9",  "4-10", "4-11",
    "4-12", "4-13", "4-14", "4-15"};

// "L-N" a line, # comments; anything else is a mistake worth a failure.
bool ReadList(const std::filesystem::path& path, std::set<std::string>& out) {
    std::ifstream in(path);
    if (!in) return true;  // no list: every level is judged
    std::string line;
    bool ok = true;
    for (int n = 1; std::getline(in, line); ++n) {
        line = line.substr(0, line.find('#'));
        line.erase(0, line.find_first_not_of(" \t\r"));
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line.empty()) continue;
        if (!kUnrevisedAtStart.count(line)) {
            std::printf("%s:%d: %s was not an unrevised level: the list only shrinks\n", path.string().c_str(), n,
                        line.c_str());
            ok = false;
        }
        out.insert(line);
    }
    return ok;
}

double Share(const nlohmann::json& jitter, const char* k) {
    const nlohmann::json& f = jitter.value(k, nlohmann::json::object());
    return f.is_object() ? f.value("cleanShare", 0.0) : 0.0;
}

LevelFigures FiguresOf(const nlohmann::json& j, int level) {
    LevelFigures f;
    f.level = level;
    const nlohmann::json& line = j.value("line", nlohmann::json());
    const nlohmann::json& solution = j.value("jitter", nlohmann::json::object());
    if (solution.is_object() && solution.contains("1") && solution["1"].is_object()) {
        const nlohmann::json& s = solution["1"];
        f.solutionFlagsK1 = s.value("allFlags", 0) / std::max(1.0, s.value("trials", 0) * 1.0);
    }
    if (!line.is_object()) return f;
    f.measured = true;
    f.clean = line.value("clean", false);
    f.keyActions = line.value("keyActions", 0);
    if (line.contains("windowMin") && line["windowMin"].is_number()) f.windowMin = line["windowMin"].get<int>();
    if (line.contains("windowMedian") && line["windowMedian"].is_number())
        f.windowMedian = line["windowMedian"].get<int>();
    if (line.contains("cueMin") && line["cueMin"].is_number()) f.cueMin = line["cueMin"].get<double>();
    f.checkpoints = line.value("checkpoints", 0);
    if (line.contains("rideSeconds") && line["rideSeconds"].is_number()) f.rideSeconds = line["rideSeconds"].get<double>();
    const nlohmann::json& jitter = line.value("jitter", nlohmann::json::object());
    if (jitter.is_object()) f.k1 = Share(jitter, "1"), f.k2 = Share(jitter, "2"), f.k4 = Share(jitter, "4");
    return f;
}

std::string Percent(double share) { return std::to_string(static_cast<int>(share * 100 + 0.5)) + "%"; }

std::string OrDash(const std::optional<int>& v) { return v ? std::to_string(*v) : "-"; }

void PrintLevel(int location, const LevelFigures& f, const std::string& verdict) {
    char cue[16] = "-";
    if (f.cueMin) std::snprintf(cue, sizeof cue, "%.2f", *f.cueMin);
    std::printf("  %d-%-2d  %-5s  %3s  %3s  %5s  %4s  %4s  %4s  %4s  %d  %5.1f  %s\n", location, f.level,
                f.clean ? "yes" : "no", OrDash(f.windowMin).c_str(), OrDash(f.windowMedian).c_str(), cue,
                Percent(f.k1).c_str(), Percent(f.k2).c_str(), Percent(f.k4).c_str(),
                f.solutionFlagsK1 ? Percent(*f.solutionFlagsK1).c_str() : "-", f.checkpoints, f.rideSeconds,
                verdict.c_str());
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string s;
    for (const std::string& p : parts) s += (s.empty() ? "" : "; ") + p;
    return s;
}

// One location's levels: printed, judged; false when one fails.
bool CheckLocation(const std::filesystem::path& root, int location, const std::set<std::string>& unrevised) {
    std::vector<LevelFigures> levels;
    bool ok = true, anyListed = false;
    for (int n = 1; n <= 15; ++n) {
        const auto path = root / ("Location" + std::to_string(location)) / ("Level" + std::to_string(n) + ".figures.json");
        std::ifstream in(path);
        if (!in) continue;
        const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            std::printf("%s: not a figures file\n", path.string().c_str());
            ok = false;
            continue;
        }
        levels.push_back(FiguresOf(j, n));
    }
    if (levels.empty()) return ok;
    std::printf("location %d: level, line clean, window min, median (frames), cue min (s), line clean at "
                "k = 1, 2, 4, solution's three flags at k = 1, checkpoints, ride (s), verdict\n",
                location);
    for (const LevelFigures& f : levels) {
        const std::string name = std::to_string(location) + "-" + std::to_string(f.level);
        const std::vector<std::string> misses = solve::Misses(f);
        const bool listed = unrevised.count(name) > 0;
        anyListed = anyListed || listed;
        std::string verdict = misses.empty() ? "ok" : (listed ? "not yet revised: " : "FAILS: ") + Joined(misses);
        if (misses.empty() && listed) verdict = "FAILS: passes now, take it off the unrevised list";
        ok = ok && (listed ? !misses.empty() : misses.empty());
        PrintLevel(location, f, verdict);
    }
    const std::string curve = solve::CurveMiss(levels);
    if (!curve.empty()) {
        std::printf("location %d: %s%s\n", location, curve.c_str(),
                    anyListed ? " (judged once no level of it is on the unrevised list)" : "");
        ok = ok && anyListed;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: difficulty-check SOLUTIONS_DIR\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::set<std::string> unrevised;
    bool ok = ReadList(root / "unrevised-levels.txt", unrevised);
    for (int location = 1; location <= 4; ++location) ok = CheckLocation(root, location, unrevised) && ok;
    std::printf(ok ? "every level meets the human line's thresholds or is listed as not yet revised\n"
                   : "difficulty check FAILED\n");
    return ok ? 0 : 1;
}
