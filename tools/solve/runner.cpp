// Riding one attempt: in this process on a fresh engine, or through the
// game binary as a child process.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/game_run.h"
#include "attempt.h"
#include "platform/paths.h"

// Both ways of riding start from the same script text and end in an Outcome. One builds an engine
// and steps it in this process, where a watch can look at each frame. The other writes the script
// to a file, spawns the game and parses what it prints. A ride that cannot start, or ends with a
// non-zero code, gives a default-built Outcome. Child rides keep their files in a folder per slot,
// so rides running at the same time need different slots.
extern char** environ;

namespace solve {

AttemptRunner::AttemptRunner() = default;

AttemptRunner::AttemptRunner(std::string gameBinary, std::string workDir)
    : game_(std::move(gameBinary)), work_(std::move(workDir)) {
    std::filesystem::create_directories(work_);
}

Outcome AttemptRunner::Run(const RunSetup& setup, const std::vector<Action>& actions, long maxFrames,
                           int slot) const {
    return InProcess() ? RunHere(setup, actions, maxFrames) : RunChild(setup, actions, maxFrames, slot);
}

// A new engine is a new game: no save folder (the store stays in memory,
// so nothing carries from one attempt to the next) and no log lines.
Outcome AttemptRunner::RunHere(const RunSetup& setup, const std::vector<Action>& actions, long maxFrames) const {
    return RideHere(setup, actions, maxFrames, {});
}

Outcome RideHere(const RunSetup& setup, const std::vector<Action>& actions, long maxFrames, const FrameWatch& watch) {
    std::string error;
    std::optional<tl::InputScript> script = tl::ParseInputScript(ScriptText(setup, actions, ""), "attempt", error);
    if (!script) return {};
    tl::AppOptions o;
    o.headless = true;
    // A race above 0 wins over location and level, the same choice RunChild makes with its
    // arguments.
    if (setup.race > 0) {
        o.race = setup.race;
    } else {
        o.location = setup.location;
        o.level = setup.level;
    }
    if (!setup.levelFile.empty()) o.levelFile = setup.levelFile;
    if (maxFrames > 0) {
        o.frames = maxFrames;
        o.framesGiven = true;
    }
    // Must come before the engine is built, because the constructor reads the window size and seed
    // from these options.
    tl::TakeScriptHeader(*script, o);
    tl::Engine engine({o.windowWidth, o.windowHeight}, o.seed);
    engine.logSink = [](std::string_view) {};
    engine.resources.SetRoots(tl::DataRoots(std::nullopt));
    if (!tl::StartInGame(engine, o, error)) return {};
    nlohmann::json report;
    tl::StepRunner step;
    // Without a watch, step stays empty. With one, the options are copied because h is const, and
    // a callback already set there still runs first.
    if (watch)
        step = [&](tl::Engine& e, const tl::HeadlessOptions& h) {
            tl::HeadlessOptions watched = h;
            watched.afterFrame = [&](long frame) {
                if (h.afterFrame) h.afterFrame(frame);
                watch(e, frame);
            };
            return std::optional<tl::HeadlessResult>(tl::RunHeadless(e, watched));
        };
    if (tl::RunInGameHeadless(engine, o, &*script, &report, nullptr, step) != 0) return {};
    return OutcomeOf(std::move(report));
}

Outcome AttemptRunner::RunChild(const RunSetup& setup, const std::vector<Action>& actions, long maxFrames,
                                int slot) const {
    const std::string dir = work_ + "/slot" + std::to_string(slot);
    std::filesystem::create_directories(dir);
    // A fresh save folder each time: no progress carries from one attempt to the next.
    std::filesystem::remove(dir + "/store.sqlite");
    const std::string scriptFile = dir + "/script.txt";
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the child starts.
    std::ofstream(scriptFile, std::ios::trunc) << ScriptText(setup, actions, "");
    std::vector<std::string> args = {game_,       "--headless", "--json",
                                     "--level",   std::to_string(setup.location) + "-" + std::to_string(setup.level),
                                     "--script",  scriptFile,   "--save-dir", dir};
    // Slots 3 and 4 hold the level flag and its value: location 2, level 5 gives "--level 2-5",
    // and race 3 turns that into "--race 3".
    if (setup.race > 0) args[3] = "--race", args[4] = std::to_string(setup.race);
    if (!setup.levelFile.empty()) args.insert(args.end(), {"--level-file", setup.levelFile});
    if (maxFrames > 0) args.insert(args.end(), {"--frames", std::to_string(maxFrames)});
    std::vector<char*> argv;
    // These pointers reach into the strings of args, so args must not change from here until the
    // spawn.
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
    // While this process holds the write end, the read loop below would never see the end of the
    // output.
    close(out[1]);
    std::string text;
    char buf[4096];
    // Reading comes before waitpid: a child that filled the pipe would block, and both sides would
    // wait forever.
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(out[0]);
    if (spawned != 0) return {};
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return ParseOutcome(text);
}

}  // namespace solve
