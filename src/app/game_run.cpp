/*
 * Starts a game directly in a chosen level or race and steps it, normally without a window.
 * RunHeadlessGame shows the full order: the script is read and its header laid over a copy of the
 * options before the Engine exists, because the seed goes into the constructor. SetUpEngine then
 * gives the engine its folders and preferences, StartInGame writes the selection into the
 * session's GlobalSettings and loads the scene, and RunInGameHeadless steps that scene and turns
 * the outcome into an exit code. The functions share no state beyond the engine and the options.
 */
#include "app/game_run.h"

#include <fstream>
#include <iostream>

#include "level/level_setup.h"
#include "level/level_text.h"
#include "platform/atomic_file.h"
#include "platform/bounded_read.h"
#include "platform/printable_text.h"
#include "platform/headless/headless_runner.h"
#include "platform/paths.h"
#include "platform/resources.h"
#include "rider/run_report.h"
#include "rider/skater_control.h"
#include "rules/ghost_file.h"
#include "scenes/ingame_scene.h"
#include "scenes/progress_at_start.h"
#include "settings/audio_prefs.h"
#include "settings/control_bindings.h"
#include "settings/game_session.h"
#include "platform/sdl/sdl_backend.h"

namespace tl {

namespace {

constexpr long kDefaultGameFrames = 20000;
constexpr float kPopupSecondsBeforeStop = 1;

// Called only once the run has ended, so the recording is complete when it is encoded. The encoded
// file is handed over in a single atomic write.
bool WriteGhostRecording(const SkaterControl& rider, const std::string& file) {
    std::string error;
    if (WriteFileAtomically(file, EncodeGhostFile(rider.ghost.ghostRecording), &error)) return true;
    std::cerr << "trickline: cannot write ghost recording " << file << ": " << error << "\n";
    return false;
}


// A ghost named on the command line must be a file that can be read whole:
// a FIFO would hold the race's start for ever, a device or a huge file
// would race with no ghost and no word said.
bool CheckGhostFile(const std::string& file, std::string& error) {
    // The overload taking an error_code does not throw for a missing or unreadable path. The
    // status it returns then is not that of a regular file, so such paths end in the same message.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::status(file, ec))) {
        error = "ghost file " + PrintableText(file) + " is not a regular file";
        return false;
    }
    std::string why;
    const auto bytes = ReadFileBounded(file, kMaxGhostFileBytes, &why);
    if (!bytes) {
        error = "ghost file " + PrintableText(why);
        return false;
    }
    // A recording read in part still races; the player hears what was wrong.
    const GhostFileContents ghost = ParseGhostFile(*bytes, kMaxGhostFrames);
    // The parsed ghost is needed only for its problem text and is dropped here. The session is
    // given the path, through ghostFileOverride.
    if (!ghost.problem.empty()) std::cerr << "trickline: ghost file " << PrintableText(file) << ": " << ghost.problem << "\n";
    return true;
}

}  // namespace

// Having no --script counts as success and leaves script untouched, so a caller must test the
// optional as well as the return value.
bool ReadScript(const AppOptions& o, std::optional<InputScript>& script) {
    if (!o.script) return true;
    std::string why;
    auto text = ReadFileBounded(*o.script, kMaxInputScriptBytes, &why);
    if (!text) {
        std::cerr << "trickline: input script " << PrintableText(why) << "\n";
        return false;
    }
    std::string error;
    script = ParseInputScript(std::string(text->begin(), text->end()), *o.script, error);
    if (!script) {
        std::cerr << "trickline: " << error << "\n";
        return false;
    }
    return true;
}

void TakeScriptHeader(const InputScript& script, AppOptions& o) {
    if (script.seed) o.seed = *script.seed;
    if (script.autoMode) o.autoMode = *script.autoMode;
    // The header's value picks which flag is raised: true raises o.skater, false raises o.bmx.
    // Without that header line both flags stay as they were.
    if (script.skater) (*script.skater ? o.skater : o.bmx) = true;
}

void SetUpEngine(Engine& engine, const AppOptions& o) {
    engine.resources.SetRoots(DataRoots(o.dataDir));
    if (!o.headless) sdl::InstallImageDecoder(engine.resources);
    engine.saveDir = SaveDir(o.saveDir);
    LoadControlBindings(engine);
    LoadMasterVolume(engine);
}

bool StartInGame(Engine& engine, const AppOptions& o, std::string& error) {
    // Checked before any setting is touched, so a ghost file that is refused leaves the saved
    // choices as they were.
    if (o.ghostFile && !CheckGhostFile(*o.ghostFile, error)) return false;
    GameSession& session = GameSession::Of(engine);
    GlobalSettings& gs = session.globals;
    // The options below are laid over what this puts into gs, so it has to come first.
    LoadProgressAtStart(gs);
    // The rider and the controls are settings: chosen here as in the
    // settings menu, and kept for the next start.
    if (o.skater) gs.useSkater = true;
    if (o.bmx) gs.useSkater = false;
    // These options are optionals: one that was not given leaves the loaded setting alone, while
    // an explicit false is written like a true.
    if (o.autoMode) gs.levelSelectAutoMode = *o.autoMode;
    if (o.ownBest) gs.raceAgainstOwnBest = *o.ownBest;
    if (o.ghostGap) gs.showGhostGap = *o.ghostGap;
    // Saved before the race or level fields are set, so this save carries the rider and control
    // choices but not the selection made for this run.
    gs.SaveLevelSelectUserData();
    // As the level menu's button does: a fresh run of the level.
    gs.raceMode = o.race > 0;
    gs.levelSelectMode = true;
    // A race number above 0 both turns race mode on and names the race. With race 3, raceMode is
    // true and the start and current level are 3; with race 0, location 2 and level 5, raceMode is
    // false, the start and current level are 5 and the location is 2.
    gs.resetStartLevel = o.race > 0 ? o.race : o.level;
    gs.ResetLevelSelectGame();
    // The current numbers are written after the reset, so they stand whatever the reset left in
    // them.
    if (o.race > 0) {
        gs.levelSelectCurrentLevelNumber = o.race;
    } else {
        gs.levelSelectCurrentLocationNumber = o.location;
        gs.levelSelectCurrentLevelNumber = o.level;
    }
    session.options.developmentEditor = o.dev;
    // Written on every start, so a path from an earlier call on the same engine does not carry
    // over when this one names no ghost.
    session.options.ghostFileOverride = o.ghostFile.value_or("");
    std::string levelText;
    if (o.levelFile) {
        std::string why;
        auto bytes = ReadFileBounded(*o.levelFile, kMaxLevelTextBytes, &why);
        if (!bytes) {
            error = "level file " + PrintableText(why);
            return false;
        }
        levelText.assign(bytes->begin(), bytes->end());
        // An empty text would quietly ride the packaged level instead.
        if (TrimLevelWhiteSpace(levelText).empty()) {
            error = "level file " + PrintableText(*o.levelFile) + " is empty";
            return false;
        }
    }
    engine.RegisterScene(GlobalSettings::SCENE_INGAME, "in-game", BuildInGameScene);
    engine.LoadScene(GlobalSettings::SCENE_INGAME);
    if (o.levelFile) {
        // The text goes into the LevelSetup of the scene just loaded, so this must follow
        // LoadScene.
        SceneNode* node = engine.CurrentScene().Find("LevelSetup");
        LevelSetup* setup = node ? node->GetBehaviour<LevelSetup>() : nullptr;
        if (setup) {
            setup->useCustomLevel = true;
            setup->currentCustomLevel = levelText;
            setup->customLevelName = *o.levelFile;
        }
    }
    return true;
}

int RunInGameHeadless(Engine& engine, const AppOptions& o, const InputScript* script, nlohmann::json* report,
                      HeadlessResult* out, const StepRunner& runner) {
    std::ofstream trace;
    if (o.trace) {
        trace.open(*o.trace);
        if (!trace) {
            std::cerr << "trickline: cannot write trace file " << *o.trace << "\n";
            return 2;
        }
    }
    // Stays -1 until a scene is asked for, which lets scene number 0 count as a request in the
    // tests below.
    int sceneRequested = -1;
    engine.onSceneRequest = [&](int number) {
        sceneRequested = number;
        return false;  // the run ends here; the caller learns which scene was asked for
    };
    // The run never changes scene (every load is refused), so the controller
    // found now serves every frame.
    SkaterControl* rider = FindRider(engine);
    // Switched on before the first step; the file is written from ghostRecording after the run.
    if (rider && o.recordGhost) rider->ghost.recordGhost = true;
    float popupSeconds = 0;
    HeadlessOptions h;
    h.frames = o.framesGiven ? o.frames : kDefaultGameFrames;
    h.frameSeconds = o.frameSeconds;
    h.script = script;
    h.countDrawing = false;
    h.afterFrame = [&](long frame) {
        if (rider && trace.is_open()) trace << TraceLine(frame, *rider) << "\n";
        // The sum falls back to 0 whenever the popup is closed, so the second must be unbroken. At
        // 1/60 s a frame that takes about 60 frames in a row.
        popupSeconds = rider && rider->showEndgameMenu ? popupSeconds + o.frameSeconds : 0;
    };
    // A scene request or a failed level load stops the run at once, even with script events left.
    // The popup stops it only when the script is done as well: with a last event on frame 300,
    // that is from frame 300 on.
    h.shouldStop = [&](long frame) {
        if (sceneRequested >= 0) return true;
        if (rider && rider->levelLoadFailed) return true;
        bool scriptDone = !script || script->LastFrame() <= frame;
        return scriptDone && popupSeconds >= kPopupSecondsBeforeStop;
    };
    const std::optional<HeadlessResult> ran = runner ? runner(engine, h) : RunHeadless(engine, h);
    if (!ran) return 1;
    const HeadlessResult& result = *ran;
    // Copied before the checks below, so the caller has the run's figures even when the exit code
    // is 2.
    if (out) *out = result;
    // The stream buffers its output, so a failed write may show only when the rest is flushed.
    if (trace.is_open() && !trace.flush()) {
        std::cerr << "trickline: cannot write trace file " << PrintableText(*o.trace) << " (disk full?)\n";
        return 2;
    }
    if (rider && o.recordGhost && !WriteGhostRecording(*rider, *o.recordGhost)) return 2;
    if (rider && rider->levelLoadFailed) {
        const std::string& why = rider->levelSetupScript->lastLoad.error;
        std::cerr << "trickline: " << (why.empty() ? "the level did not load" : why) << "\n";
        return 2;
    }
    // These entries go into engine.report before HeadlessReport is called with the engine to make
    // the outcome.
    if (rider) ReportRun(*rider, engine.report);
    if (sceneRequested >= 0) engine.report["sceneRequested"] = sceneRequested;
    if (report) *report = HeadlessReport(engine, result);
    // With report given, the object already built for the caller is printed, so both outputs are
    // the same.
    if (o.json) std::cout << (report ? *report : HeadlessReport(engine, result)).dump() << "\n";
    return 0;
}

int RunHeadlessGame(const AppOptions& options) {
    AppOptions o = options;
    std::optional<InputScript> script;
    if (!ReadScript(o, script)) return 2;
    if (script) TakeScriptHeader(*script, o);
    Engine engine({o.windowWidth, o.windowHeight}, o.seed);
    SetUpEngine(engine, o);
    std::string error;
    if (!StartInGame(engine, o, error)) {
        std::cerr << "trickline: " << error << "\n";
        return 2;
    }
    return RunInGameHeadless(engine, o, script ? &*script : nullptr);
}

}  // namespace tl
