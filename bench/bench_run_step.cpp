// The rider's run step on a 250 x 24 level: rolling over floors and slopes,
// hopping every second, once per frame as the game steps it.
#include <benchmark/benchmark.h>

#include <string>

#include "level/level_setup.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "rider/skater_control.h"
#include "scenes/ingame_scene.h"
#include "settings/global_settings.h"

namespace {

using tl::SkaterControl;

// Row 20 is floor, with a rise and fall of half-grade slopes every 25 columns.
std::string BenchLevel() {
    const int columns = 250, rows = 24;
    std::string text;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            int id = 0;
            if (r == 1 && c < 10) id = 1;
            if (r == 3 && c >= 10) id = (c % 25 == 12) ? 30 : (c % 25 == 13) ? 31 : 1;
            text += (c ? "," : "") + std::to_string(id);
        }
        text += "\n";
    }
    return text;
}

struct RunningLevel {
    tl::Engine engine{{1280, 720}, 3};
    SkaterControl* rider = nullptr;
    long frame = 0;

    RunningLevel() {
        tl::SetLogSink([](std::string_view) {});  // resources are absent here
        engine.RegisterScene(tl::GlobalSettings::SCENE_INGAME, "in-game", tl::BuildInGameScene);
        engine.LoadScene(tl::GlobalSettings::SCENE_INGAME);
        auto* setup = engine.CurrentScene().Find("LevelSetup")->GetBehaviour<tl::LevelSetup>();
        setup->useCustomLevel = true;
        setup->currentCustomLevel = BenchLevel();
        rider = engine.CurrentScene().Find("SkaterControl")->GetBehaviour<SkaterControl>();
        while (rider->currentMoveType != SkaterControl::MOVE_ROLLING) Step();
    }
    void Step() {
        engine.Step(1.0f / 60.0f);
        if (++frame % 60 == 0) rider->DoTrick(SkaterControl::TRICK_BUNNY_HOP);
        // Back to the start before the right end, so every step is a ride.
        if (rider->theSkater->Position().x > 2300) Restart();
    }
    // Onto the floor of column 15, rolling.
    void Restart() {
        rider->theSkater->SetPosition({152, -25.9f, rider->theSkater->Position().z});
    }
};

void BM_RunStepDirect(benchmark::State& state) {
    RunningLevel level;
    SkaterControl& rider = *level.rider;
    for (auto _ : state) {
        rider.currentDelta = 1.0f / 60.0f;
        rider.RunStep();
        if (++level.frame % 60 == 0) rider.DoTrick(SkaterControl::TRICK_BUNNY_HOP);
        if (rider.theSkater->Position().x > 2300) level.Restart();
    }
}
BENCHMARK(BM_RunStepDirect)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_EngineFrame(benchmark::State& state) {
    RunningLevel level;
    for (auto _ : state) level.Step();
}
BENCHMARK(BM_EngineFrame)->Repetitions(5)->ReportAggregatesOnly(true);

// A minute of play at 60 frames a second.
void BM_MinuteOfPlay(benchmark::State& state) {
    RunningLevel level;
    long rolling = 0, airborne = 0, frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < 3600; ++i) {
            level.Step();
            int move = level.rider->currentMoveType;
            rolling += move == SkaterControl::MOVE_ROLLING;
            airborne += move == SkaterControl::MOVE_JUMPING || move == SkaterControl::MOVE_FALLING;
        }
        frames += 3600;
    }
    // What the minute was spent doing, so a stuck rider shows.
    state.counters["rollingShare"] = static_cast<double>(rolling) / static_cast<double>(frames);
    state.counters["airborneShare"] = static_cast<double>(airborne) / static_cast<double>(frames);
}
BENCHMARK(BM_MinuteOfPlay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
