// trickline: plays in a window, runs headless for tests and tools, or
// renders offscreen screenshots. See --help.
#include <cstdio>
#include <iostream>
#include <memory>

#include "app/clocked_window_run.h"
#include "app/command_line.h"
#include "app/game_run.h"
#include "app/page_test_hook.h"
#include "app/process_stats.h"
#include "app/start_run.h"
#include "app/timedemo.h"
#include "app/window_prefs.h"
#include "scenes/scene_registry.h"
#include "settings/global_settings.h"
#include "platform/engine.h"
#include "platform/audio/audio_out.h"
#include "platform/headless/headless_runner.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/resources.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// Quiet by default: the game's messages go to a log in the save folder
// (and stderr with --verbose); a real problem is also one line on stderr.
void SetUpLog(const std::filesystem::path& saveDir, bool verbose) {
    tl::LogToFile(saveDir / "trickline.log", verbose);
    if (!verbose)
        tl::SetProblemSink([](std::string_view line) {
            std::cerr << "trickline: " << line << "\n";
        });
}

int RunHeadless(tl::Engine& engine, const tl::AppOptions& o, const std::optional<tl::InputScript>& script) {
    if (o.StartsInGame()) return tl::RunInGameHeadless(engine, o, script ? &*script : nullptr);
    return tl::RunFromStartHeadless(engine, o, script ? &*script : nullptr);
}

int RenderScreenshot(tl::Engine& engine, const tl::AppOptions& o, std::optional<tl::InputScript>& script) {
    std::function<void(long, tl::Input&)> feed;
    if (script) feed = [&](long frame, tl::Input& input) { script->Apply(frame, input); };
    std::string error;
    if (!tl::sdl::RenderScreenshot(engine, o.frames, o.frameSeconds, *o.screenshot, error, feed)) {
        std::cerr << "trickline: " << error << "\n";
        return 1;
    }
    return 0;
}

// A window against an imagined display, silent, reporting as headless.
int RunClocked(tl::Engine& engine, const tl::AppOptions& o, const tl::InputScript* script, tl::sdl::WindowOptions w) {
    w.frameClockHz = o.frameClockHz;
    w.onClose = nullptr;  // a test's window size is not the player's
    // --window: a size of its own, the script fitted to it.
    const tl::StepRunner runner = [&w, fit = o.windowGiven](tl::Engine& e, const tl::HeadlessOptions& h) {
        return tl::RunClockedWindow(e, w, h, fit);
    };
    if (o.StartsInGame()) return tl::RunInGameHeadless(engine, o, script, nullptr, nullptr, runner);
    return tl::RunFromStartHeadless(engine, o, script, runner);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    tl::ParseOutcome parsed = tl::ParseCommandLine(args);
    if (!parsed.options) {
        std::ostream& out = parsed.exitCode == 0 ? std::cout : std::cerr;
        out << parsed.output;
        if (!parsed.output.empty() && parsed.output.back() != '\n') out << "\n";
        return parsed.exitCode;
    }
    tl::AppOptions o = *parsed.options;
    std::optional<tl::InputScript> script;
    // A screenshot replays the script as the headless run does, header and all.
    if (o.headless || o.timedemo || o.screenshot || o.frameClockHz) {
        if (!tl::ReadScript(o, script)) return 2;
        if (script) tl::TakeScriptHeader(*script, o);
    }
#ifndef __EMSCRIPTEN__  // the page carries its data with it
    // Without its data the window would open plain white and say nothing.
    if (const auto missing = tl::MissingDataMessage(o.dataDir)) {
        std::cerr << "trickline: " << *missing << "\n";
        if (!o.headless && !o.screenshot) tl::sdl::ShowErrorBox("Trickline cannot start", *missing);
        return 1;
    }
#endif
    SetUpLog(tl::SaveDir(o.saveDir), o.verbose);
    tl::Engine engine({o.windowWidth, o.windowHeight}, o.seed);
    tl::SetUpEngine(engine, o);
    tl::RegisterGameScenes(engine);
    // A level or race starts straight in its run, as the level menu's
    // button does; anything else opens the start scene.
    if (o.StartsInGame()) {
        std::string error;
        if (!tl::StartInGame(engine, o, error)) {
            std::cerr << "trickline: " << error << "\n";
            return 2;
        }
    } else {
        engine.LoadScene(tl::GlobalSettings::SCENE_START);
    }

    if (o.screenshot) return RenderScreenshot(engine, o, script);
    const tl::InputScript* scriptPtr = script ? &*script : nullptr;
    if (o.headless && o.timedemo) return tl::RunTimedemoHeadless(engine, o, scriptPtr);
    if (o.headless) return RunHeadless(engine, o, script);
    // Before the sound device, so the one line says what is wrong.
    if (!tl::sdl::DisplayReachable()) {
        tl::LogProblem("no display found; run with --headless or set DISPLAY");
        return 1;
    }
    tl::sdl::WindowOptions w = tl::WindowOptionsFor(engine, o);
    if (o.frameClockHz) return RunClocked(engine, o, scriptPtr, w);
    // Only a window opens the sound device; headless runs stay silent.
    std::unique_ptr<tl::audio::AudioOut> audio = tl::audio::AudioOut::OpenDevice();
    tl::PageTestHook page = tl::MakePageTestHook();
    w.beforeStep = page.beforeStep;
    w.afterStep = page.afterStep;
    w.afterFrame = [&audio, tell = page.afterFrame](tl::Engine& e) {
        if (audio) audio->Sync(e);
        tell(e);
    };
    // When each scene is first seen, for measuring how soon the menu comes.
    w.onPresent = [&engine, shown = -1](long) mutable {
        if (engine.CurrentSceneNumber() == shown) return;
        shown = engine.CurrentSceneNumber();
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.3f", tl::SecondsSinceProcessStart());
        tl::Log("Scene " + std::to_string(shown) + " first shown " + seconds + " s after start");
    };
    w.persistFolder = engine.saveDir;
    if (o.timedemo) return tl::RunTimedemoWindow(engine, o, scriptPtr, w);
    return tl::sdl::RunWindow(engine, w);
}
