// The command line of the trickline executable.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tl {

struct AppOptions {
    bool headless = false;
    bool json = false;
    bool fullscreen = false;
    int windowWidth = 1280, windowHeight = 720;
    bool windowGiven = false;  // --window: otherwise the remembered size
    bool vsync = true;
    bool verbose = false;      // the log on stderr too, not only in the save folder
    long frames = 600;   // demo runs and screenshots
    bool framesGiven = false;
    float frameSeconds = 1.0f / 60.0f;
    unsigned long long seed = 1;
    std::optional<std::string> script;
    std::optional<std::string> screenshot;
    std::optional<std::string> dataDir;
    std::optional<std::string> saveDir;
    // A level or race to start straight in (location 1..4, level 1..15; race 1..30).
    int location = 0, level = 0, race = 0;
    std::optional<std::string> levelFile;  // ride this level text instead
    std::optional<std::string> ghostFile;    // race this ghost recording instead
    std::optional<bool> ownBest;    // race the own best run (kept as the setting)
    std::optional<bool> ghostGap;   // show the gap to the ghost (kept as the setting)
    std::optional<std::string> recordGhost;  // write the rider's path here as a ghost
    bool skater = false;
    bool bmx = false;  // the bike chosen over a saved skateboard setting
    std::optional<bool> autoMode;  // --auto / --manual; none: the saved setting
    std::optional<std::string> trace;
    bool dev = false;
    bool fromStart = false;
    bool timedemo = false;  // replay --script as fast as it can run, then print figures
    int timedemoHz = 0;     // above 0: the timedemo paced to this rate
    // Above 0: a window run against an imagined display of this rate, with
    // no waiting, ended and reported as a headless run is.
    int frameClockHz = 0;
    bool StartsInGame() const { return level > 0 || race > 0; }
};

struct ParseOutcome {
    std::optional<AppOptions> options;  // none: exit with exitCode
    int exitCode = 0;
    std::string output;  // help, version or the one-line error
};

ParseOutcome ParseCommandLine(const std::vector<std::string>& args);

}  // namespace tl
