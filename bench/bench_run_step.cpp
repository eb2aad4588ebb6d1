// The rider's run step and the whole engine frame on two 250 x 24 levels
// ridden alike (bench_levels.h): rolling over floors and slopes, hopping
// every second, once per frame as the game steps it. The dense level's
// 500 pickups and 50 boulders should cost a frame little more than the
// plain level's bare floors.
#include <benchmark/benchmark.h>

#include <string>

#include "level/level_setup.h"
#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "rider/skater_control.h"
#include "scenes/ingame_scene.h"
#include "settings/global_settings.h"
#include "bench_levels.h"

namespace {

using tl::SkaterControl;

struct RunningLevel {
    tl::Engine engine{{1280, 720}, 3};
    SkaterControl* rider = nullptr;
    long frame = 0;

    explicit RunningLevel(const std::string& text) {
        tl::SetLogSink([](std::string_view) {});  // resources are absent here
        engine.RegisterScene(tl::GlobalSettings::SCENE_INGAME, "in-game", tl::BuildInGameScene);
        engine.LoadScene(tl::GlobalSettings::SCENE_INGAME);
        auto* setup = engine.CurrentScene().Find("LevelSetup")->GetBehaviour<tl::LevelSetup>();
        setup->useCustomLevel = true;
        setup->currentCustomLevel = text;
        rider = engine.CurrentScene().Find("SkaterControl")->GetBehaviour<SkaterControl>();
        while (rider->body.currentMoveType != SkaterControl::MOVE_ROLLING) Step();
    }
    void Step() {
        engine.Step(1.0f / 60.0f);
        if (++frame % 60 == 0) rider->DoTrick(SkaterControl::TRICK_BUNNY_HOP);
        // Back to the start before the right end, so every step is a ride.
        if (rider->theSkater->Position().x > 2300) Restart();
    }
    // Onto the floor of column 15, rolling, as a fresh ride: a real level
    // ends, so the combos landed on earlier laps are forgotten (the repeat
    // count looks through them all, and unbounded they would cost each
    // landing more the longer the benchmark happens to run).
    void Restart() {
        rider->theSkater->SetPosition({152, -25.9f, rider->theSkater->Position().z});
        rider->scoring.comboList.clear();
        rider->scoring.landedCombos.clear();
        rider->scoring.combosKept = 0;
    }
};

void BM_RunStepDirect(benchmark::State& state, const std::string& (*text)()) {
    RunningLevel level(text());
    SkaterControl& rider = *level.rider;
    for (auto _ : state) {
        rider.currentDelta = 1.0f / 60.0f;
        rider.RunStep();
        if (++level.frame % 60 == 0) rider.DoTrick(SkaterControl::TRICK_BUNNY_HOP);
        if (rider.theSkater->Position().x > 2300) level.Restart();
    }
}
BENCHMARK_CAPTURE(BM_RunStepDirect, plain, bench::PlainLevel)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_RunStepDirect, dense, bench::DenseLevel)->Repetitions(5)->ReportAggregatesOnly(true);

// What the level solver pays per attempt: a new game (engine and session),
// the in-game scene built, and its first frame, which loads the level.
void BM_NewGameAndLevelLoad(benchmark::State& state) {
    tl::SetLogSink([](std::string_view) {});
    const std::string& text = bench::PlainLevel();
    for (auto _ : state) {
        tl::Engine engine{{1280, 720}, 3};
        engine.RegisterScene(tl::GlobalSettings::SCENE_INGAME, "in-game", tl::BuildInGameScene);
        engine.LoadScene(tl::GlobalSettings::SCENE_INGAME);
        auto* setup = engine.CurrentScene().Find("LevelSetup")->GetBehaviour<tl::LevelSetup>();
        setup->useCustomLevel = true;
        setup->currentCustomLevel = text;
        engine.Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(setup->levelMap.Rows());
    }
}
BENCHMARK(BM_NewGameAndLevelLoad)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_EngineFrame(benchmark::State& state, const std::string& (*text)()) {
    RunningLevel level(text());
    for (auto _ : state) level.Step();
}
BENCHMARK_CAPTURE(BM_EngineFrame, plain, bench::PlainLevel)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_EngineFrame, dense, bench::DenseLevel)->Repetitions(5)->ReportAggregatesOnly(true);

// What a window draws a frame: the engine frame and its draw list.
void BM_EngineFrameDrawn(benchmark::State& state, const std::string& (*text)()) {
    RunningLevel level(text());
    tl::DrawList list;
    for (auto _ : state) {
        level.Step();
        tl::BuildDrawList(level.engine, list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["drawCalls"] = static_cast<double>(list.DrawCalls());
}
BENCHMARK_CAPTURE(BM_EngineFrameDrawn, plain, bench::PlainLevel)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_EngineFrameDrawn, dense, bench::DenseLevel)->Repetitions(5)->ReportAggregatesOnly(true);

// A minute of play at 60 frames a second.
void BM_MinuteOfPlay(benchmark::State& state) {
    RunningLevel level(bench::PlainLevel());
    long rolling = 0, airborne = 0, frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < 3600; ++i) {
            level.Step();
            int move = level.rider->body.currentMoveType;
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
