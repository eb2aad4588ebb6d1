/*
 * Rides an input script handed over by a browser page and answers the page with JSON. Before a
 * step, a waiting request restarts the chosen level through StartInGame and the replay's current
 * frame is fed to engine.input; after the step, the replay is tested for its end and moved on one
 * frame. Once per shown frame the rates are updated. The three callbacks share one HookState
 * through a shared_ptr, and each returns at once unless PageTestMode is on.
 */
#include "app/page_test_hook.h"

#include <chrono>
#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/game_run.h"
#include "platform/headless/input_script.h"
#include "platform/sdl/sdl_backend.h"
#include "rider/run_report.h"
#include "rider/skater_control.h"
#include "scenes/ingame_scene.h"
#include "settings/game_session.h"

namespace tl {

namespace {

constexpr long kReplayFrameLimit = 20000;  // as a headless run's default

struct Replay {
    InputScript script;
    long frame = 0;
    bool done = false;
};

// Steps and frames over the last whole second of real time.
struct Rates {
    using Clock = std::chrono::steady_clock;
    Clock::time_point since = Clock::now();
    long steps = 0, frames = 0, totalSteps = 0;
    long stepsPerSecond = 0, framesPerSecond = 0;

    void Frame() {
        ++frames;
        const double seconds = std::chrono::duration<double>(Clock::now() - since).count();
        if (seconds < 1) return;
        // Divided by the time measured, since the window closes on the first frame at or past one
        // second: 66 steps in 1.1 s give 60, not 66.
        stepsPerSecond = std::lround(static_cast<double>(steps) / seconds);
        framesPerSecond = std::lround(static_cast<double>(frames) / seconds);
        // totalSteps is left alone here, as it counts over the hook's whole life.
        steps = frames = 0;
        since = Clock::now();
    }
};

struct HookState {
    std::unique_ptr<Replay> replay;
    Rates rates;
    std::string error;  // why the last request could not be ridden
    // Set once the status function has been installed, so later frames do not install it again.
    bool telling = false;
};

// The level the menus chose, restarted as --level with the script's header.
std::unique_ptr<Replay> StartReplay(Engine& engine, const std::string& text, std::string& error) {
    error.clear();
    std::optional<InputScript> script = ParseInputScript(text, "replay", error);
    if (!script) return nullptr;
    const GlobalSettings& gs = Globals(engine);
    AppOptions o;
    if (gs.raceMode) {
        o.race = gs.levelSelectCurrentLevelNumber;
    } else {
        o.location = gs.levelSelectCurrentLocationNumber;
        o.level = gs.levelSelectCurrentLevelNumber;
    }
    TakeScriptHeader(*script, o);
    // The engine already exists, so the seed cannot go in through its constructor as in
    // RunHeadlessGame. Both generators are seeded before StartInGame builds the scene, and the xor
    // gives the cosmetic one a different seed from the simulation's.
    engine.simRandom.Seed(o.seed);
    engine.cosmeticRandom.Seed(o.seed ^ 0x9e3779b97f4a7c15ULL);
    if (!StartInGame(engine, o, error)) return nullptr;
    script->FitTo(engine.screen);
    auto replay = std::make_unique<Replay>();
    replay->script = std::move(*script);
    return replay;
}

// What the test reads: the scene, the saved progress of the first level
// and, in a run, the rider (and the replay, when one rides).
std::string Progress(Engine& engine, const HookState& state) {
    const Replay* replay = state.replay.get();
    const Rates& rates = state.rates;
    const GlobalSettings& gs = Globals(engine);
    nlohmann::json status{{"scene", engine.CurrentSceneNumber()},
                          {"levelsUnlocked", gs.numberOfLevelsUnlocked[0]},
                          {"bestScore11", gs.levelScores[0][0]},
                          {"steps", rates.totalSteps},
                          {"stepsPerSecond", rates.stepsPerSecond},
                          {"framesPerSecond", rates.framesPerSecond}};
    if (replay) {
        // This is the number of steps ridden, since afterStep raises it on the ending step too.
        status["replayFrame"] = replay->frame;
        status["replayDone"] = replay->done;
    }
    if (SkaterControl* rider = FindRider(engine)) {
        ReportRun(*rider, status);
        status["finished"] = rider->showEndgameMenu;
    }
    if (!state.error.empty()) status["error"] = state.error;
    return status.dump();
}

}  // namespace

PageTestHook MakePageTestHook() {
    auto state = std::make_shared<HookState>();
    PageTestHook hook;
    hook.beforeStep = [state](Engine& engine) {
        if (!sdl::PageTestMode()) return;
        // A new request replaces a replay still under way. If it cannot be started, the pointer
        // becomes null and Progress reports the error text. A started one gets its frame 0 input
        // in this same step.
        if (std::optional<std::string> request = sdl::TakePageRequest())
            state->replay = StartReplay(engine, *request, state->error);
        Replay* r = state->replay.get();
        if (r && !r->done) r->script.Apply(r->frame, engine.input);
    };
    hook.afterStep = [state](Engine& engine) {
        if (!sdl::PageTestMode()) return;
        ++state->rates.steps;
        ++state->rates.totalSteps;
        Replay* r = state->replay.get();
        if (!r || r->done) return;
        SkaterControl* rider = FindRider(engine);
        // Judged on the frame just stepped, before the count goes up. With a last event on frame
        // 300, an open popup ends the replay from frame 301 on; otherwise the frame limit does.
        r->done = r->frame >= kReplayFrameLimit ||
                  (rider && rider->showEndgameMenu && r->frame > r->script.LastFrame());
        ++r->frame;
    };
    hook.afterFrame = [state](Engine& engine) {
        if (!sdl::PageTestMode()) return;
        state->rates.Frame();
        if (state->telling) return;
        // The installed function shares ownership of the state but holds the engine by reference,
        // so the engine must outlive the page's reads.
        state->telling = true;
        // Made when the page reads it: building it every frame was a
        // twentieth of the frame being measured.
        sdl::SetPageStatus([state, &engine] { return Progress(engine, *state); });
    };
    return hook;
}

}  // namespace tl
