// Headless runs of the whole game from the start scene: the input script
// drives the menus like a player, scenes change as they ask, and the run
// ends after --frames or when the game quits.
#pragma once

#include "app/command_line.h"
#include "app/game_run.h"
#include "platform/engine.h"
#include "platform/headless/input_script.h"

namespace tl {

// Prints the JSON outcome when asked; returns the exit code. With runner
// given, it steps the run instead of the headless runner.
int RunFromStartHeadless(Engine& engine, const AppOptions& options, const InputScript* script,
                         const StepRunner& runner = {});

}  // namespace tl
