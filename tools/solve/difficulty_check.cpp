// difficulty-check: the difficulty curve of each location, from the
// solver's figures beside the committed solutions. It prints, per level,
// the solution's timing tolerance and the share of random riders that
// finish cleanly or earn every flag, and fails when a location's last
// third of proven levels lets more random riders through than its first
// third. The tolerance (the median window, in frames, of the solution's key
// inputs, and how many key inputs it has) is shown, not judged: a level
// proven by a luckier search reads wider without being easier.
//
//   difficulty-check data/Solutions
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

struct Figures {
    int level = 0;
    double clean = 0, allFlags = 0, toleranceMedian = 0, keyInputs = 0;
};

double Mean(const std::vector<Figures>& f, size_t from, size_t to, double Figures::*field) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += f[i].*field;
    return to > from ? sum / static_cast<double>(to - from) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: difficulty-check SOLUTIONS_DIR\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    bool ok = true;
    for (int location = 1; location <= 4; ++location) {
        std::vector<Figures> levels;
        for (int n = 1; n <= 15; ++n) {
            const auto path = root / ("Location" + std::to_string(location)) / ("Level" + std::to_string(n) + ".figures.json");
            std::ifstream in(path);
            if (!in) continue;
            const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
            if (j.is_discarded() || !j.value("solved", false)) {
                std::cerr << path.string() << ": not a proven level's figures\n";
                ok = false;
                continue;
            }
            const double riders = std::max(1, j.value("randomRiders", 0));
            levels.push_back({n, j.value("randomFinishedClean", 0) / riders, j.value("randomAllFlags", 0) / riders,
                              j.value("toleranceMedian", 0.0), j.value("toleranceKeyInputs", 0.0)});
        }
        if (levels.empty()) continue;
        std::printf("location %d: level, random clean finishes, random three flags, "
                    "key inputs' median window (frames), key inputs\n",
                    location);
        for (const Figures& f : levels)
            std::printf("  %d-%-2d  %5.1f%%  %5.1f%%  %2.0f  %3.0f\n", location, f.level, 100 * f.clean,
                        100 * f.allFlags, f.toleranceMedian, f.keyInputs);
        if (levels.size() < 6) continue;  // too few to tell a curve
        const size_t third = levels.size() / 3, n = levels.size();
        struct Rule {
            const char* what;
            double Figures::*field;
        };
        for (const Rule& r : {Rule{"random clean finishes", &Figures::clean}, Rule{"random three flags", &Figures::allFlags}}) {
            const double first = Mean(levels, 0, third, r.field), last = Mean(levels, n - third, n, r.field);
            if (last > first) {
                std::printf("location %d: %s rise from %.3f (first third) to %.3f (last third): not harder\n", location,
                            r.what, first, last);
                ok = false;
            }
        }
    }
    std::printf(ok ? "difficulty rises within every location\n" : "difficulty check FAILED\n");
    return ok ? 0 : 1;
}
