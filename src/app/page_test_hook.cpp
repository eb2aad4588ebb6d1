#include "app/page_test_hook.h"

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

constexpr float kReplayStep = 1.0f / 60.0f;  // the solver's step
constexpr long kReplayFrameLimit = 20000;    // as a headless run's default

struct Replay {
    InputScript script;
    long frame = 0;
    bool done = false;
};

// The script's positions on the screen the game has now: the touch
// controls are the screen's halves, so positions scale with it.
void FitToScreen(InputScript& script, ScreenSize screen) {
    const float sx = static_cast<float>(screen.width) / static_cast<float>(script.screen.width);
    const float sy = static_cast<float>(screen.height) / static_cast<float>(script.screen.height);
    for (auto& [frame, events] : script.framesEvents)
        for (ScriptEvent& e : events) e.position = {e.position.x * sx, e.position.y * sy};
    script.screen = screen;
}


// The level the menus chose, restarted as --level with the script's header.
std::unique_ptr<Replay> StartReplay(Engine& engine, const std::string& text) {
    std::string error;
    std::optional<InputScript> script = ParseInputScript(text, "replay", error);
    if (!script) {
        sdl::TellPage(nlohmann::json{{"error", error}}.dump());
        return nullptr;
    }
    const GlobalSettings& gs = Globals(engine);
    AppOptions o;
    if (gs.raceMode) {
        o.race = gs.levelSelectCurrentLevelNumber;
    } else {
        o.location = gs.levelSelectCurrentLocationNumber;
        o.level = gs.levelSelectCurrentLevelNumber;
    }
    TakeScriptHeader(*script, o);
    engine.simRandom.Seed(o.seed);
    engine.cosmeticRandom.Seed(o.seed ^ 0x9e3779b97f4a7c15ULL);
    if (!StartInGame(engine, o, error)) {
        sdl::TellPage(nlohmann::json{{"error", error}}.dump());
        return nullptr;
    }
    FitToScreen(*script, engine.screen);
    auto replay = std::make_unique<Replay>();
    replay->script = std::move(*script);
    return replay;
}

// What the test reads each frame: the scene, the saved progress of the
// first level and, in a run, the rider (and the replay, when one rides).
void TellProgress(Engine& engine, const Replay* replay) {
    const GlobalSettings& gs = Globals(engine);
    nlohmann::json status{{"scene", engine.CurrentSceneNumber()},
                          {"levelsUnlocked", gs.numberOfLevelsUnlocked[0]},
                          {"bestScore11", gs.levelScores[0][0]}};
    if (replay) {
        status["replayFrame"] = replay->frame;
        status["replayDone"] = replay->done;
    }
    if (SkaterControl* rider = FindRider(engine)) {
        ReportRun(*rider, status);
        status["finished"] = rider->showEndgameMenu;
    }
    sdl::TellPage(status.dump());
}

}  // namespace

PageTestHook MakePageTestHook() {
    auto replay = std::make_shared<std::unique_ptr<Replay>>();
    PageTestHook hook;
    hook.beforeStep = [replay](Engine& engine) -> std::optional<float> {
        if (!sdl::PageTestMode()) return std::nullopt;
        if (std::optional<std::string> request = sdl::TakePageRequest())
            *replay = StartReplay(engine, *request);
        Replay* r = replay->get();
        if (!r || r->done) return std::nullopt;
        r->script.Apply(r->frame, engine.input);
        return kReplayStep;
    };
    hook.afterFrame = [replay](Engine& engine) {
        if (!sdl::PageTestMode()) return;
        Replay* r = replay->get();
        if (r && !r->done) {
            SkaterControl* rider = FindRider(engine);
            r->done = r->frame >= kReplayFrameLimit ||
                      (rider && rider->showEndgameMenu && r->frame > r->script.LastFrame());
            ++r->frame;
        }
        TellProgress(engine, r);
    };
    return hook;
}

}  // namespace tl
