// trickline: plays in a window, runs headless for tests and tools, or
// renders offscreen screenshots. See --help.
#include <cstdio>
#include <iostream>

#include "app/command_line.h"
#include "app/game_run.h"
#include "scenes/demo_scene.h"
#include "platform/bounded_read.h"
#include "platform/engine.h"
#include "platform/printable_text.h"
#include "platform/headless/headless_runner.h"
#include "platform/paths.h"
#include "platform/resources.h"
#include "platform/sdl/sdl_backend.h"

namespace {

constexpr int kFirstScene = 0;

void RegisterScenes(tl::Engine& engine) {
    engine.RegisterScene(kFirstScene, "demo", tl::BuildDemoScene);
}

// Reads the --script file; false (after printing why) when it is unusable.
bool ReadScript(const tl::AppOptions& o, std::optional<tl::InputScript>& script) {
    if (!o.script) return true;
    std::string why;
    auto text = tl::ReadFileBounded(*o.script, tl::kMaxInputScriptBytes, &why);
    if (!text) {
        std::cerr << "trickline: input script " << tl::PrintableText(why) << "\n";
        return false;
    }
    std::string error;
    script = tl::ParseInputScript(std::string(text->begin(), text->end()), *o.script, error);
    if (!script) {
        std::cerr << "trickline: " << error << "\n";
        return false;
    }
    return true;
}

int RunHeadless(tl::Engine& engine, const tl::AppOptions& o) {
    std::optional<tl::InputScript> script;
    if (!ReadScript(o, script)) return 2;
    if (o.StartsInGame()) return tl::RunInGameHeadless(engine, o, script ? &*script : nullptr);
    tl::HeadlessOptions h;
    h.frames = o.frames;
    h.frameSeconds = o.frameSeconds;
    h.script = script ? &*script : nullptr;
    tl::HeadlessResult result = tl::RunHeadless(engine, h);
    if (o.json) std::cout << tl::HeadlessReport(engine, result).dump() << "\n";
    return 0;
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
    const tl::AppOptions& o = *parsed.options;
    tl::Engine engine({o.windowWidth, o.windowHeight}, o.seed);
    engine.resources.SetRoots(tl::DataRoots(o.dataDir));
    // Pictures are decoded before any scene is built, so templates made at
    // build time carry their pixels too (headless runs only need sizes).
    if (!o.headless) tl::sdl::InstallImageDecoder(engine.resources);
    engine.saveDir = tl::SaveDir(o.saveDir);
    RegisterScenes(engine);
    engine.LoadScene(kFirstScene);
    // Until the menus exist, a window with no level chosen opens level 1-1
    // when it is packaged (the demo scene otherwise).
    tl::AppOptions run = o;
    if (!o.headless && !o.screenshot && !o.StartsInGame() && engine.resources.Resolve("Levels/Location1/Level1", {".txt"})) {
        run.location = 1;
        run.level = 1;
    }
    if (run.StartsInGame()) {
        std::string error;
        if (!tl::StartInGame(engine, run, error)) {
            std::cerr << "trickline: " << error << "\n";
            return 2;
        }
    }

    if (o.screenshot) {
        std::string error;
        if (!tl::sdl::RenderScreenshot(engine, o.frames, o.frameSeconds, *o.screenshot, error)) {
            std::cerr << "trickline: " << error << "\n";
            return 1;
        }
        return 0;
    }
    if (o.headless) return RunHeadless(engine, o);
    tl::sdl::WindowOptions w;
    w.width = o.windowWidth;
    w.height = o.windowHeight;
    w.fullscreen = o.fullscreen;
    return tl::sdl::RunWindow(engine, w);
}
