/*
 * Steps a game through its scene changes and records which scenes it passed. The caller must have
 * loaded a scene first, as the visited list begins with the current one. Requests are noted and
 * granted, afterFrame detects the resulting change, and the closing entries go into engine.report
 * before the JSON is printed.
 */
#include "app/start_run.h"

#include <iostream>

#include "platform/headless/headless_runner.h"
#include "rider/run_report.h"
#include "rider/skater_control.h"
#include "scenes/ingame_scene.h"
#include "settings/global_settings.h"
#include "ui/menu_report.h"

namespace tl {

namespace {
constexpr long kDefaultFrames = 20000;
}

int RunFromStartHeadless(Engine& engine, const AppOptions& o, const InputScript* script, const StepRunner& runner) {
    nlohmann::json visited = nlohmann::json::array({engine.CurrentSceneNumber()});
    int sceneRequested = -1;
    long sceneStartFrame = 0;
    const Scene* sceneNow = &engine.CurrentScene();  // a reload of the same number is a new scene
    engine.onSceneRequest = [&](int number) {
        sceneRequested = number;
        // True lets the load go ahead, where RunInGameHeadless refuses it.
        return true;
    };
    HeadlessOptions h;
    h.frames = o.framesGiven ? o.frames : kDefaultFrames;
    h.frameSeconds = o.frameSeconds;
    h.script = script;
    h.countDrawing = false;
    h.afterFrame = [&](long frame) {
        if (&engine.CurrentScene() == sceneNow) return;
        // The frame after this one is the new scene's first.
        sceneNow = &engine.CurrentScene();
        // A change noticed after frame 120 gives a start frame of 121.
        sceneStartFrame = frame + 1;
        visited.push_back(engine.CurrentSceneNumber());
    };
    const std::optional<HeadlessResult> ran = runner ? runner(engine, h) : RunHeadless(engine, h);
    if (!ran) return 1;
    const HeadlessResult& result = *ran;
    nlohmann::json& report = engine.report;
    report["scene"] = engine.CurrentSceneNumber();
    report["scenesVisited"] = visited;
    report["sceneStartFrame"] = sceneStartFrame;
    if (sceneRequested >= 0) report["sceneRequested"] = sceneRequested;
    ReportMenus(engine, report);
    // The rider's figures are added only when the run ended in the in-game scene, not when it
    // merely passed through.
    if (engine.CurrentSceneNumber() == GlobalSettings::SCENE_INGAME) {
        if (SkaterControl* rider = FindRider(engine)) ReportRun(*rider, report);
    }
    if (o.json) std::cout << HeadlessReport(engine, result).dump() << "\n";
    return 0;
}

}  // namespace tl
