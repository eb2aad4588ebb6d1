/*
 * Turns the program's arguments into one ParseOutcome: options to run with, or text to print and
 * an exit code. CLI11 fills an AppOptions and checks single values, ranges and existing paths; the
 * window size and the level are first taken as plain text and split by the two helpers here. Rules
 * between options are checked last, once the level is known, since several of them ask whether the
 * run starts in a game. A failed check returns at once, so a half-filled AppOptions never gets
 * out.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <map>

namespace tl {

namespace {

// "1280x720" into width and height; both 1 to 16384.
bool ParseWindowSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    // from_chars stops at the first character that is not part of the number, so the test on r.ptr
    // is what rejects trailing text. In "1280x720x2" the second half is "720x2", which stops at
    // the x and fails. An empty half, as in "1280x", or a number too big for int fails through
    // r.ec.
    auto num = [](std::string_view s, int& out) {
        auto r = std::from_chars(s.data(), s.data() + s.size(), out);
        return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= 1 && out <= 16384;
    };
    std::string_view all(text);
    return num(all.substr(0, x), w) && num(all.substr(x + 1), h);
}

// "L-N" into location 1..4 and level 1..15.
bool ParseLevel(const std::string& text, int& location, int& level) {
    auto dash = text.find('-');
    if (dash == std::string::npos) return false;
    auto num = [](std::string_view s, int& out, int high) {
        auto r = std::from_chars(s.data(), s.data() + s.size(), out);
        return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= 1 && out <= high;
    };
    // Only the first dash splits, so "2-7" gives location 2 and level 7, while "2--7" leaves "-7",
    // which parses as a negative number and fails the lower bound.
    std::string_view all(text);
    return num(all.substr(0, dash), location, 4) && num(all.substr(dash + 1), level, 15);
}

// Leaves options empty, which tells the caller to print the output and exit with code 2.
ParseOutcome Fail(std::string message) {
    ParseOutcome out;
    out.exitCode = 2;
    out.output = "trickline: " + std::move(message);
    return out;
}

}  // namespace

ParseOutcome ParseCommandLine(const std::vector<std::string>& args) {
    CLI::App app{"Trickline: a side-scrolling BMX and skateboard trick-riding game.", "trickline"};
    AppOptions o;
    std::string window;
    bool version = false;
    app.add_flag("--version", version, "Print the version and exit");
    app.add_flag("--headless", o.headless, "Run without a window or audio device");
    app.add_flag("--json", o.json, "Print the run's outcome as one JSON object (headless)");
    app.add_option("--frames", o.frames, "Frames to run (headless and screenshots)")
        ->check(CLI::Range(1L, 10000000L));
    app.add_option("--dt", o.frameSeconds, "Fixed frame time in seconds (headless)")
        ->check(CLI::Range(0.0001f, 0.25f));
    app.add_option("--seed", o.seed, "Seed of the run's random generator");
    app.add_option("--script", o.script, "Input script to replay (headless)")->check(CLI::ExistingFile);
    // Paths the program writes to get no existence check, unlike the input files, as they may not
    // be there yet.
    app.add_option("--screenshot", o.screenshot, "Render offscreen and save a PNG");
    app.add_option("--data", o.dataDir, "Folder of the game's assets")->check(CLI::ExistingDirectory);
    app.add_option("--save-dir", o.saveDir, "Folder for saved progress and settings");
    app.add_option("--window", window, "Window size, WIDTHxHEIGHT");
    app.add_flag("--fullscreen", o.fullscreen, "Start in full-screen mode (F11 or Alt+Enter toggles it)");
    bool noVsync = false;
    app.add_flag("--no-vsync", noVsync, "Pace frames by a sleep to the display rate instead of vsync");
    app.add_flag("--verbose", o.verbose, "Print the game's log on stderr too (it is always in the save folder)");
    std::string level;
    auto* levelOpt = app.add_option("--level", level, "Start straight in a level, LOCATION-LEVEL (for example 2-7)");
    // The range starts at 1 so that the default 0 can mean no race; excluding --level keeps one
    // run from naming both.
    app.add_option("--race", o.race, "Start straight in a race, 1 to 30")
        ->check(CLI::Range(1, 30))
        ->excludes(levelOpt);
    app.add_option("--level-file", o.levelFile, "Ride this level text instead of the packaged one")
        ->check(CLI::ExistingFile);
    app.add_option("--ghost-file", o.ghostFile, "Race this ghost recording instead of the packaged one")
        ->check(CLI::ExistingFile);
    app.add_option("--record-ghost", o.recordGhost, "Write the rider's path as a ghost recording (headless)");
    // The words become 1 and 0 for the conversion to bool. Without the option the optional stays
    // empty, which is not the same as off.
    app.add_option("--own-best", o.ownBest, "Race your own best run instead of the packaged ghost: on or off (kept as the setting)")
        ->transform(CLI::Transformer(std::map<std::string, std::string>{{"on", "1"}, {"off", "0"}}));
    app.add_option("--ghost-gap", o.ghostGap, "Show the live gap to the ghost in races: on or off (kept as the setting)")
        ->transform(CLI::Transformer(std::map<std::string, std::string>{{"on", "1"}, {"off", "0"}}));
    app.add_flag("--skater", o.skater, "Ride the skateboard (kept as the setting)");
    bool autoControls = false, manualControls = false;
    auto* autoOpt = app.add_flag("--auto", autoControls, "Two-button auto controls (kept as the setting)");
    app.add_flag("--manual", manualControls, "Joystick and swipe controls (kept as the setting)")->excludes(autoOpt);
    app.add_option("--trace", o.trace, "Write one line per frame of the rider's state (headless)");
    app.add_flag("--dev", o.dev, "Enable the level editor's development keys");
    app.add_flag("--timedemo", o.timedemo,
                 "Replay --script in a level as fast as it can be drawn (or simulated, with --headless); "
                 "print frames a second and CPU a frame");
    app.add_option("--timedemo-hz", o.timedemoHz, "Pace the timedemo to this many frames a second")
        ->check(CLI::Range(1, 1000));
    app.add_option("--frame-clock", o.frameClockHz,
                   "Run the window against a display of this many frames a second, with no waiting; "
                   "ends and reports (--json) as a headless run")
        ->check(CLI::Range(1, 1000));
    app.add_flag("--from-start", o.fromStart, "Play from the start scene through the menus (headless, screenshots)");

    // CLI11's parse of a vector takes its arguments from the back, so they go in last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    ParseOutcome out;
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler has to come first; otherwise a
        // request for help would end as an error with code 2.
        out.output = app.help();
        return out;
    } catch (const CLI::ParseError& e) {
        out.exitCode = 2;
        out.output = std::string("trickline: ") + e.what();
        return out;
    }
    // Comes before the rules between options, so --version answers even beside a combination they
    // refuse. An argument that CLI11 itself rejects has already returned above.
    if (version) {
        out.output = std::string("trickline ") + TRICKLINE_VERSION;
        return out;
    }
    if (!window.empty() && !ParseWindowSize(window, o.windowWidth, o.windowHeight))
        return Fail("--window wants WIDTHxHEIGHT (for example 1280x720), got '" + window + "'");
    if (!level.empty() && !ParseLevel(level, o.location, o.level))
        return Fail("--level wants LOCATION-LEVEL with location 1-4 and level 1-15, got '" + level + "'");
    // StartsInGame reads the level set by ParseLevel just above, so these checks cannot move ahead
    // of it.
    if (o.levelFile && !o.StartsInGame()) return Fail("--level-file needs --level or --race");
    if (o.ghostFile && o.race == 0) return Fail("--ghost-file needs --race");
    if (o.recordGhost && !o.StartsInGame()) return Fail("--record-ghost needs --level or --race");
    if (o.fromStart && o.StartsInGame()) return Fail("--from-start cannot go with --level or --race");
    if (o.timedemo && !o.StartsInGame()) return Fail("--timedemo needs --level or --race");
    if (o.timedemoHz && !o.timedemo) return Fail("--timedemo-hz needs --timedemo");
    if (o.frameClockHz && (o.headless || o.screenshot || o.timedemo))
        return Fail("--frame-clock runs a window: it cannot go with --headless, --screenshot or --timedemo");
    // The two flags exclude each other, so at most one of these lines acts; with neither, autoMode
    // stays empty and the saved setting holds.
    if (autoControls) o.autoMode = true;
    if (manualControls) o.autoMode = false;
    // Asks the parser rather than comparing values, so an explicit --frames 600 still differs from
    // the default 600.
    o.framesGiven = app.count("--frames") > 0;
    o.windowGiven = !window.empty();
    o.vsync = !noVsync;
    out.options = o;
    return out;
}

}  // namespace tl
