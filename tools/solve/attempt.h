// One attempt at a level: an input script ridden headless, and what came
// of it. Scripts are built from a small set of player actions.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tl {
class Engine;
}

namespace solve {

// What a player can do on one frame: push (left half), hop (a tap on the
// right half) or swipe on the right half in one of eight directions
// (0 right, 1 up-right, ... counter-clockwise; in the air over a rail the
// diagonals grind).
struct Action {
    enum Kind { Push, Hop, Swipe };
    long frame = 0;
    Kind kind = Push;
    int direction = 0;
    bool operator<(const Action& o) const { return frame < o.frame; }
};

struct RunSetup {
    int location = 1, level = 1;
    int race = 0;  // ride race R (--race R) in place of the level
    bool skater = false;
    unsigned long long seed = 1;
    std::string levelFile;  // ride this level text in place of the packaged one
};

// The input-script text of a run: header lines, then one event a line.
std::string ScriptText(const RunSetup& setup, const std::vector<Action>& actions, const std::string& comment);

// The actions of a script the solver wrote (its header sets setup's rider
// and seed); none, with error naming the line, for anything else.
std::optional<std::vector<Action>> ActionsFromScript(const std::string& text, RunSetup& setup, std::string& error);

struct Outcome {
    bool ran = false;  // the game ran and printed its JSON
    bool finished = false;
    bool scoreFlag = false, tokensFlag = false, noSlamsFlag = false;
    long frames = 0;
    int score = 0, slams = 0, tokens = 0;
    double x = 0;
    nlohmann::json json;
    bool raceWon = false;
    double raceTime = 0;  // s, thousandths
    bool AllFlags() const { return finished && scoreFlag && tokensFlag && noSlamsFlag; }
};

// Rides attempts. By default each is a fresh game in this process (a new
// engine on the calling thread, its store in memory, its log dropped), so
// any number run side by side on threads. Given a game binary, each is a
// child process of it instead (slower; kept to compare against).
class AttemptRunner {
public:
    AttemptRunner();
    AttemptRunner(std::string gameBinary, std::string workDir);
    // Rides the script for at most maxFrames (0: to the end of the run).
    // slot picks the worker's own save folder and script file (child
    // processes only).
    Outcome Run(const RunSetup& setup, const std::vector<Action>& actions, long maxFrames, int slot) const;
    bool InProcess() const { return game_.empty(); }

private:
    Outcome RunHere(const RunSetup& setup, const std::vector<Action>& actions, long maxFrames) const;
    Outcome RunChild(const RunSetup& setup, const std::vector<Action>& actions, long maxFrames, int slot) const;
    std::string game_, work_;
};

// Rides one attempt in this process as AttemptRunner does, calling watch
// after every frame with the engine it runs on (to read what a tool
// measures; watch must change nothing).
using FrameWatch = std::function<void(tl::Engine& engine, long frame)>;
Outcome RideHere(const RunSetup& setup, const std::vector<Action>& actions, long maxFrames, const FrameWatch& watch);

Outcome ParseOutcome(const std::string& jsonText);
// The outcome of a run's JSON report.
Outcome OutcomeOf(nlohmann::json report);

}  // namespace solve
