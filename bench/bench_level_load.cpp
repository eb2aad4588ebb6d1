// Level loading and the tile lookup on a full-size level (250 x 24 cells):
// parsing the text, the whole LoadMap (segments, objects, meshes) and the
// rider's per-probe query, GetTileAtIndex followed by CheckCollision.
#include <benchmark/benchmark.h>

#include <string>

#include "level/level_setup.h"
#include "level/level_text.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "rider/tile_registry.h"
#include "scenes/ingame_templates.h"
#include "settings/game_session.h"

namespace {

using namespace tl;

constexpr int kWide = 250, kHigh = 24, kGroundRow = 16;

// Sky with tokens and stars, a ground line of floors, slopes, rails and
// obstacles, and solid fill below.
std::string LevelText() {
    const int ground[] = {1, 1, 31, 29, 1, 76, 76, 1, 30, 28, 1, 1, 103, 1, 94, 1, 2, 5, 1, 116};
    std::string text;
    for (int row = 0; row < kHigh; ++row) {
        for (int col = 0; col < kWide; ++col) {
            int id = 0;
            if (row == kGroundRow) id = ground[col % 20];
            else if (row > kGroundRow) id = 33;
            else if (row == kGroundRow - 2 && col % 7 == 0) id = col % 21 == 0 ? 100 : 99;
            else if (row == kGroundRow - 1 && col % 50 == 25) id = 101;
            if (row == kGroundRow && col == 245) id = 96;
            text += (col ? "," : "") + std::to_string(id);
        }
        text += "\r\n";
    }
    return text;
}

const std::string& Text() {
    static const std::string text = LevelText();
    return text;
}

void BM_ParseLevelText(benchmark::State& state) {
    for (auto _ : state) {
        auto result = ParseLevelText(Text(), "bench");
        benchmark::DoNotOptimize(result.grid);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_ParseLevelText)->Unit(benchmark::kMicrosecond);

// A fresh in-game scene per load, as a level start has; its set-up is not
// timed.
void BM_LoadMap(benchmark::State& state) {
    LogSink quiet = SetLogSink([](std::string_view) {});
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        GlobalSettings& gs = Globals(*engine);
        gs.levelSelectCurrentLocationNumber = static_cast<int>(state.range(0));
        gs.levelSelectCurrentLevelNumber = 1;
        Scene& scene = engine->CurrentScene();
        IngameTemplates templates = BuildIngameTemplates(scene);
        LevelSetup& ls = scene.CreateNode("LevelSetup")->AddBehaviour<LevelSetup>();
        WireLevelSetupTemplates(ls, templates);
        ls.tileMaterial = std::make_shared<Material>();
        ls.useCustomLevel = true;
        ls.currentCustomLevel = Text();
        state.ResumeTiming();

        ls.Initialise();
        benchmark::DoNotOptimize(ls.LoadMap(gs.CurrentRunRequest()));

        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    SetLogSink(std::move(quiet));
}
BENCHMARK(BM_LoadMap)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The wheel probe rolling along the ground row: one lookup and one
// forced contact test per step, as the rider does each frame per probe.
void BM_TileLookupAndContact(benchmark::State& state) {
    LevelSetup ls;
    ls.levelMap = *ParseLevelText(Text(), "bench").grid;
    TileRegistry tiles;
    tiles.UseMap(&ls.levelMap);
    tiles.ApplyLocationTileVariants();
    Scene scene;
    SceneNode* rider = scene.CreateNode("rider");
    SceneNode* probe = rider->CreateChild("probe");
    int col = 0;
    int contacts = 0;
    for (auto _ : state) {
        rider->SetPosition({10.0f * col + 3.3f, -10.0f * kGroundRow - 1, 0});
        if (Tile* t = tiles.GetTileAtIndex(col, kGroundRow, false))
            contacts += t->CheckCollision(*rider, *probe, true);
        col = (col + 1) % kWide;
    }
    benchmark::DoNotOptimize(contacts);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TileLookupAndContact);

}  // namespace

BENCHMARK_MAIN();
