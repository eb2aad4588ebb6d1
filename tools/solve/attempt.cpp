#include "attempt.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace solve {
namespace {

// Pixel positions on the 1280 x 720 screen the scripts refer to.
constexpr int kPushX = 200, kTrickX = 900, kY = 360, kSwipeLength = 70;
constexpr double kPi = 3.14159265358979323846;

std::string EventLine(const Action& a) {
    const std::string f = std::to_string(a.frame);
    switch (a.kind) {
        case Action::Push: return f + " tap " + std::to_string(kPushX) + " " + std::to_string(kY);
        case Action::Hop: return f + " tap " + std::to_string(kTrickX) + " " + std::to_string(kY);
        case Action::Swipe: break;
    }
    const double angle = a.direction * kPi / 4;
    const int dx = static_cast<int>(std::lround(kSwipeLength * std::cos(angle)));
    const int dy = static_cast<int>(std::lround(kSwipeLength * std::sin(angle)));
    return f + " swipe " + std::to_string(kTrickX) + " " + std::to_string(kY) + " " + std::to_string(kTrickX + dx) +
           " " + std::to_string(kY + dy);
}

}  // namespace

std::string ScriptText(const RunSetup& setup, const std::vector<Action>& actions, const std::string& comment) {
    std::string s;
    if (!comment.empty()) s += "# " + comment + "\n";
    s += "mode manual\n";
    s += std::string("rider ") + (setup.skater ? "skater" : "bmx") + "\n";
    s += "seed " + std::to_string(setup.seed) + "\n";
    std::vector<Action> sorted = actions;
    std::stable_sort(sorted.begin(), sorted.end());
    for (const Action& a : sorted) s += EventLine(a) + "\n";
    return s;
}

Outcome ParseOutcome(const std::string& text) {
    Outcome o;
    auto start = text.rfind("\n{");
    const std::string body = text.substr(start == std::string::npos ? 0 : start + 1);
    o.json = nlohmann::json::parse(body, nullptr, false);
    if (o.json.is_discarded() || !o.json.is_object()) return o;
    o.ran = true;
    const nlohmann::json& j = o.json;
    o.finished = j.value("levelFinished", false);
    o.frames = j.value("frames", 0L);
    o.score = static_cast<int>(j.value("score", 0.0));
    o.slams = j.value("slams", 0);
    o.tokens = j.value("tokens", 0);
    o.x = j.value("x", 0.0);
    o.raceWon = j.value("raceWon", false);
    o.raceTime = j.value("raceTime", 0.0);
    for (const auto& f : j.value("flagsEarned", nlohmann::json::array())) {
        o.scoreFlag |= f == "score";
        o.tokensFlag |= f == "tokens";
        o.noSlamsFlag |= f == "noSlams";
    }
    if (o.finished) o.tokens = j.value("tokensCollected", 0);
    return o;
}

AttemptRunner::AttemptRunner(std::string gameBinary, std::string workDir)
    : game_(std::move(gameBinary)), work_(std::move(workDir)) {
    std::filesystem::create_directories(work_);
}

Outcome AttemptRunner::Run(const RunSetup& setup, const std::vector<Action>& actions, long maxFrames,
                           int slot) const {
    const std::string dir = work_ + "/slot" + std::to_string(slot);
    std::filesystem::create_directories(dir);
    // A fresh save folder each time: no progress carries from one attempt to the next.
    std::filesystem::remove(dir + "/store.sqlite");
    const std::string script = dir + "/script.txt";
    std::ofstream(script, std::ios::trunc) << ScriptText(setup, actions, "");
    std::vector<std::string> args = {game_,       "--headless", "--json",
                                     "--level",   std::to_string(setup.location) + "-" + std::to_string(setup.level),
                                     "--script",  script,       "--save-dir", dir};
    if (setup.race > 0) args[3] = "--race", args[4] = std::to_string(setup.race);
    if (!setup.levelFile.empty()) args.insert(args.end(), {"--level-file", setup.levelFile});
    if (maxFrames > 0) args.insert(args.end(), {"--frames", std::to_string(maxFrames)});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&fa, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, game_.c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    close(out[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(out[0]);
    if (spawned != 0) return {};
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return ParseOutcome(text);
}

}  // namespace solve
