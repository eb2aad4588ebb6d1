// Scene graph costs: world-position queries and a render pass (draw-list
// build) over a 2,000-node scene shaped like a level: a few deep GUI
// chains and many shallow textured quads.
#include <benchmark/benchmark.h>

#include "platform/draw_list.h"
#include "platform/engine.h"

namespace {

using namespace tl;

constexpr int kNodes = 2000;

// Both triangles index the same four corners; the second runs 2, 3, 0 to close the square along
// the diagonal from corner 2 to corner 0.
std::shared_ptr<Mesh> Quad() {
    auto m = std::make_shared<Mesh>();
    m->vertices = {{-5, 5, 0}, {5, 5, 0}, {5, -5, 0}, {-5, -5, 0}};
    m->uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    m->triangles = {0, 1, 2, 2, 3, 0};
    return m;
}

// 2,000 nodes: 40 parents of 49 children each (a quad, some rotated and
// scaled), plus a camera.
struct BenchScene {
    Engine engine{{1280, 720}};
    // Plain pointers into the engine's current scene, camera first; they hold only while the
    // engine above lives and keeps that scene.
    std::vector<SceneNode*> nodes;
    BenchScene() {
        Scene& s = engine.CurrentScene();
        SceneNode* cam = s.CreateNode("cam");
        cam->localPosition = {500, -100, -10};
        cam->AddCamera().orthographicSize = 20;
        nodes.push_back(cam);
        auto mesh = Quad();
        auto mat = std::make_shared<Material>();
        mat->mainTexture = std::make_shared<Texture>();
        for (int p = 0; p < 40; ++p) {
            SceneNode* parent = s.CreateNode("group");
            parent->localPosition = {p * 25.0f, -100, 0};
            parent->SetLocalEulerAngles({0, 0, static_cast<float>(p % 7)});
            nodes.push_back(parent);
            // The size test trims the last group. The camera and 39 full groups of 50 make 1,951
            // nodes, the 40th parent makes 1,952, and 48 more quads reach 2,000.
            for (int c = 0; c < 49 && static_cast<int>(nodes.size()) < kNodes; ++c) {
                SceneNode* n = parent->CreateChild("quad");
                // A grid seven wide at a spacing of 3: quad 48 lands at x 18, y 18. The small z
                // step gives each quad of a group its own depth.
                n->localPosition = {static_cast<float>(c % 7) * 3, static_cast<float>(c / 7) * 3, 0.01f * c};
                n->localScale = {1 + 0.01f * c, 1, 1};
                n->AddRenderer(mesh, mat);
                nodes.push_back(n);
            }
        }
    }
};

void BM_WorldPositionQueries(benchmark::State& state) {
    BenchScene scene;
    for (auto _ : state) {
        // The sum is handed to DoNotOptimize so the compiler cannot drop the position reads.
        float sum = 0;
        for (SceneNode* n : scene.nodes) sum += n->Position().x;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(scene.nodes.size()));
    state.counters["nodes"] = static_cast<double>(scene.nodes.size());
}
BENCHMARK(BM_WorldPositionQueries);

void BM_RenderPass(benchmark::State& state) {
    BenchScene scene;
    // Kept outside the loop so each pass builds into the same list, and the last pass is still
    // there for the draw call counter.
    DrawList list;
    for (auto _ : state) {
        BuildDrawList(scene.engine, list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["nodes"] = static_cast<double>(scene.nodes.size());
    state.counters["drawCalls"] = static_cast<double>(list.DrawCalls());
}
BENCHMARK(BM_RenderPass);

void BM_FrameStep(benchmark::State& state) {
    BenchScene scene;
    for (auto _ : state) scene.engine.Step(1.0f / 60);
}
BENCHMARK(BM_FrameStep);

}  // namespace

BENCHMARK_MAIN();
