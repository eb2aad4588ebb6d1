// Starting straight in a level or race, as the menus will: the selection
// in GlobalSettings, the in-game scene, and the headless run of it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "platform/headless/headless_runner.h"
#include "platform/engine.h"
#include "platform/headless/input_script.h"

namespace tl {

// Reads the --script file; false (after printing why) when it is unusable.
bool ReadScript(const AppOptions& options, std::optional<InputScript>& script);
// A script's header lines stand in for the command line's choices.
void TakeScriptHeader(const InputScript& script, AppOptions& options);

// A new game's engine as the options want it: their data and save folders,
// the player's key bindings and volume; pictures are decoded only for a
// window (headless runs need their sizes alone). Before any scene is built,
// so templates made at build time keep their picture files too.
void SetUpEngine(Engine& engine, const AppOptions& options);

// Sets location, level or race, rider and controls; registers and loads
// the in-game scene, riding the --level-file text when given. False (with
// error set to one line) when the level file cannot be read.
bool StartInGame(Engine& engine, const AppOptions& options, std::string& error);

// Steps a run as the headless runner does; another back end (a window
// with a frame clock) may take its place. None: it could not run (it said why).
using StepRunner = std::function<std::optional<HeadlessResult>(Engine&, const HeadlessOptions&)>;

// Runs the loaded in-game scene headless until --frames (default 20000),
// a popup that has been open for a second with no script event left, or a
// request for another scene; prints the JSON outcome with --json. The exit
// code: 0, or 2 when the trace file or the --record-ghost recording
// cannot be written. With report given, the outcome is put there too, so
// a tool running games in-process needs no output to parse; with result
// given, it is told how the run went (frames, time). With runner given,
// it steps the run instead of the headless runner (exit code 1 when it
// could not).
int RunInGameHeadless(Engine& engine, const AppOptions& options, const InputScript* script,
                      nlohmann::json* report = nullptr, HeadlessResult* result = nullptr,
                      const StepRunner& runner = {});

// A whole headless game in this process, as `trickline --headless` with a
// level or race runs it: a new engine (a new game) on the options' data and
// save folders, started in the run and ridden to its end. The exit code.
int RunHeadlessGame(const AppOptions& options);

}  // namespace tl
