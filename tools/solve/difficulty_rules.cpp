#include "difficulty_rules.h"

#include <cstdio>

namespace solve {
namespace {

// Levels up to lastLevel (0: every level) need windows of at least
// windowMin frames and the line clean in at least share of its replays
// with inputs moved up to k frames.
struct Threshold {
    int lastLevel, windowMin, k;
    double share;
};
constexpr Threshold kThresholds[] = {{5, 12, 4, 0.90}, {0, 6, 2, 0.75}};

// A line with no forced action has no window to miss: it counts as wide
// as a window is measured (45 frames each way).
constexpr int kOpenWindow = 91;

double ShareAt(const LevelFigures& f, int k) { return k == 1 ? f.k1 : k == 2 ? f.k2 : f.k4; }

std::string Phrase(const char* format, double a, double b) {
    char text[96];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

double Mean(const std::vector<LevelFigures>& levels, size_t from, size_t to, double (*figure)(const LevelFigures&)) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += figure(levels[i]);
    return to > from ? sum / static_cast<double>(to - from) : 0;
}

double WindowFigure(const LevelFigures& f) { return f.clean ? f.windowMin.value_or(kOpenWindow) : 0; }
double CleanFigure(const LevelFigures& f) { return f.clean ? f.k2 : 0; }

}  // namespace

std::vector<std::string> Misses(const LevelFigures& f) {
    if (!f.measured) return {"no line figures (scripts/measure-lines.sh)"};
    if (!f.clean) return {"the line does not ride clean"};
    std::vector<std::string> misses;
    bool windowMissed = false;  // the stricter threshold said it already
    for (const Threshold& t : kThresholds) {
        if (t.lastLevel > 0 && f.level > t.lastLevel) continue;
        if (f.windowMin && *f.windowMin < t.windowMin && !windowMissed) {
            misses.push_back(Phrase("window %.0f < %.0f frames", *f.windowMin, t.windowMin));
            windowMissed = true;
        }
        const double share = ShareAt(f, t.k);
        if (share < t.share)
            misses.push_back(Phrase("k = %.0f clean %.0f%%", t.k, share * 100) + Phrase(" < %.0f%%", t.share * 100, 0));
    }
    return misses;
}

std::string CurveMiss(const std::vector<LevelFigures>& levels) {
    if (levels.size() < 6) return "";  // too few to tell a curve
    const size_t third = levels.size() / 3, n = levels.size();
    struct Figure {
        const char* what;
        double (*of)(const LevelFigures&);
    };
    std::string why;
    for (const Figure& fig : {Figure{"smallest window", WindowFigure}, Figure{"k = 2 clean share", CleanFigure}}) {
        const double first = Mean(levels, 0, third, fig.of), last = Mean(levels, n - third, n, fig.of);
        if (last > first)
            why += (why.empty() ? "" : "; ") + std::string(fig.what) +
                   Phrase(" is larger in the last third (%.2f) than in the first (%.2f): not hardest last", last, first);
    }
    return why;
}

}  // namespace solve
