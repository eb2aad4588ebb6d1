// The engine finds what a frame visits (cameras, stepping behaviours,
// sounds, colliders, drawn nodes) through registries, not by walking the
// graph. Long seeded runs of scene changes in any order (nodes added as
// roots or children, copied, disabled, re-enabled, reparented, kept across
// scenes, given or stripped of components, destroyed) check after every
// frame that the engine sees exactly what a walk of the whole graph sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/random.h"

namespace tl {
namespace {

struct Stepper : BehaviourOf<Stepper> {
    explicit Stepper(std::vector<const Behaviour*>* log) : log(log) {}
    void StepFrame() override { log->push_back(this); }
    std::vector<const Behaviour*>* log;
};

// Set up once, then nothing a frame: it must drop out of the stepping.
struct SetUpOnly : BehaviourOf<SetUpOnly> {
    explicit SetUpOnly(std::vector<const Behaviour*>* log) : log(log) {}
    void SetUpScene() override { log->push_back(this); }
    std::vector<const Behaviour*>* log;
};

void WalkAll(const Engine& e, const std::function<void(SceneNode&)>& visit) {
    e.CurrentScene().ForEachNode(visit);
    e.PersistentScene().ForEachNode(visit);
}

class SceneChanges : public ::testing::TestWithParam<uint64_t> {
protected:
    SceneChanges() : random(GetParam()) {
        clip->lengthSeconds = 1000;
        clip->name = "hum";
    }

    std::vector<SceneNode*> AllNodes() const {
        std::vector<SceneNode*> all;
        WalkAll(engine, [&](SceneNode& n) { all.push_back(&n); });
        return all;
    }
    SceneNode* AnyNode() {
        auto all = AllNodes();
        return all.empty() ? nullptr : all[static_cast<size_t>(random.Range(0, static_cast<int>(all.size())))];
    }
    // The behaviours of a subtree entering a scene, depth first.
    void Entered(SceneNode& n) {
        for (const auto& b : n.Behaviours()) entered[b.get()] = tick++;
        for (const auto& c : n.Children()) Entered(*c);
    }

    void Forget(const SceneNode& n) {
        for (const auto& b : n.Behaviours()) std::erase(setUp, b.get());
        for (const auto& c : n.Children()) Forget(*c);
    }

    void AddComponent(SceneNode& n) {
        switch (random.Range(0, 6)) {
            case 0: {
                // Sees every node: all lie on z = 0, well inside its view.
                Camera& c = n.AddCamera();
                c.depth = static_cast<float>(random.Range(0, 3));
                c.orthographicSize = 1000;
                c.nearClipPlane = -1000;
                break;
            }
            case 1: entered[&n.AddBehaviour<Stepper>(&stepped)] = tick++; break;
            case 2: {
                SoundSource& s = n.AddSoundSource(clip);
                s.loop = true;
                s.Play();
                break;
            }
            case 3: n.AddCollider(Collider::Box({0, 0, 0}, {4, 4, 4})); break;
            case 4: n.AddRenderer(QuadMesh(2, 2), std::make_shared<Material>()); break;
            default: entered[&n.AddBehaviour<SetUpOnly>(&setUp)] = tick++; break;
        }
    }

    // One change of the scene, chosen at random.
    void Change() {
        SceneNode* n = AnyNode();
        const int op = n ? random.Range(0, 11) : 0;
        Scene& scene = random.Range(0, 4) ? engine.CurrentScene() : engine.PersistentScene();
        switch (op) {
            case 0:
            case 1: {
                SceneNode* made = (op == 1 && n) ? n->CreateChild("child") : scene.CreateNode("root");
                made->localPosition = {static_cast<float>(random.Range(-5, 6)), static_cast<float>(random.Range(-5, 6)), 0};
                AddComponent(*made);
                break;
            }
            case 2: AddComponent(*n); break;
            case 3: n->active = !n->active; break;
            case 4:
                if (n->camera) n->camera->enabled = !n->camera->enabled;
                if (!n->Behaviours().empty()) n->Behaviours()[0]->enabled = !n->Behaviours()[0]->enabled;
                break;
            case 5:
                Forget(*n);  // a freed behaviour's address may be a new one's
                n->GetScene()->Destroy(n);
                break;
            case 6: {
                SceneNode* to = AnyNode();
                if (to && to->GetScene() == n->GetScene()) n->SetParent(to == n || random.Range(0, 3) == 0 ? nullptr : to);
                break;
            }
            case 7:
                if (!n->IsDestroyed() && n->GetScene() != &engine.PersistentScene()) {
                    engine.KeepAcrossScenes(n);
                    Entered(*n);
                }
                break;
            case 8:
                if (!n->IsDestroyed()) Entered(*n->GetScene()->Instantiate(*n));
                break;
            case 9:  // a component taken away by hand: the engine must not trip over it
                if (random.Range(0, 2)) {
                    n->camera.reset();
                } else {
                    n->sound.reset();
                }
                break;
            default: n->localPosition = {static_cast<float>(random.Range(-5, 6)), 0, 0}; break;
        }
    }

    // What a walk of the whole graph says the frame must visit.
    std::vector<const Camera*> WalkedCameras() const {
        std::vector<const Camera*> cams;
        WalkAll(engine, [&](SceneNode& n) {
            if (n.camera && n.camera->enabled && n.ActiveInHierarchy()) cams.push_back(n.camera.get());
        });
        std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
        return cams;
    }
    std::vector<const Behaviour*> WalkedSteppers(const Scene& scene) const {
        std::vector<const Behaviour*> due;
        scene.ForEachNode([&](SceneNode& n) {
            for (const auto& b : n.Behaviours())
                if (dynamic_cast<Stepper*>(b.get()) && b->enabled && n.ActiveInHierarchy()) due.push_back(b.get());
        });
        std::sort(due.begin(), due.end(), [&](const Behaviour* a, const Behaviour* b) {
            return entered.at(a) < entered.at(b);
        });
        return due;
    }

    void CheckFrame(int frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        // Sounds of nodes still there (active or not) advance; who was due
        // to step is known before the frame frees the destroyed.
        std::map<const SoundSource*, float> before;
        WalkAll(engine, [&](SceneNode& n) {
            if (n.sound && n.sound->IsPlaying()) before[n.sound.get()] = n.sound->Time();
        });
        std::vector<const Behaviour*> due = WalkedSteppers(engine.PersistentScene());
        for (const Behaviour* b : WalkedSteppers(engine.CurrentScene())) due.push_back(b);
        stepped.clear();
        engine.Step(0.25f);
        EXPECT_EQ(stepped, due);
        WalkAll(engine, [&](SceneNode& n) {
            if (n.sound && before.count(n.sound.get())) {
                EXPECT_GT(n.sound->Time(), before[n.sound.get()]) << n.name;
            }
        });
        std::vector<const Behaviour*> once = setUp;
        std::sort(once.begin(), once.end());
        EXPECT_EQ(std::adjacent_find(once.begin(), once.end()), once.end()) << "a behaviour set up twice";
        EXPECT_EQ(engine.Cameras(), WalkedCameras());

        // Each registry holds its kind in graph order: ties in camera depth,
        // draw depth and hit distance go by it.
        for (const Scene* scene : {&engine.CurrentScene(), &engine.PersistentScene()}) {
            const std::pair<Scene::Registry, bool (*)(const SceneNode&)> kinds[] = {
                {Scene::kCameras, [](const SceneNode& n) { return n.camera != nullptr; }},
                {Scene::kAdvancing, [](const SceneNode& n) { return n.sound || n.particles; }},
                {Scene::kColliders, [](const SceneNode& n) { return n.collider != nullptr; }},
                {Scene::kDrawn, [](const SceneNode& n) { return n.renderer || n.text || n.particles; }},
            };
            for (const auto& kind : kinds) {
                const Scene::Registry registry = kind.first;
                bool (*has)(const SceneNode&) = kind.second;
                std::vector<const SceneNode*> walked, listed;
                scene->ForEachNode([&](SceneNode& n) {
                    if (has(n)) walked.push_back(&n);
                });
                for (const SceneNode* n : scene->Listed(registry))
                    if (has(*n)) listed.push_back(n);
                EXPECT_EQ(listed, walked) << "registry " << registry;
            }
        }

        // Straight down the view axis through (0, 0): the nearest collider.
        const Ray ray{{0, 0, -100}, {0, 0, 1}};
        SceneNode* nearest = nullptr;
        float best = 0;
        WalkAll(engine, [&](SceneNode& n) {
            if (!n.collider || !n.ActiveInHierarchy()) return;
            auto d = n.collider->RayTest(ray, n.LocalToWorld(), 1e9f);
            if (d && (!nearest || *d < best)) nearest = &n, best = *d;
        });
        auto hit = engine.Raycast(ray);
        EXPECT_EQ(hit ? hit->node : nullptr, nearest);

        // Every camera sees every active quad.
        size_t meshes = 0;
        WalkAll(engine, [&](SceneNode& n) {
            if (n.renderer && n.ActiveInHierarchy()) ++meshes;
        });
        DrawList list;
        BuildDrawList(engine, list);
        EXPECT_EQ(list.CountCommands(DrawKind::Mesh), meshes * engine.Cameras().size());
    }

    Engine engine{{800, 600}};
    Random random;
    std::shared_ptr<SoundClip> clip = std::make_shared<SoundClip>();
    std::vector<const Behaviour*> stepped, setUp;
    std::map<const Behaviour*, uint64_t> entered;
    uint64_t tick = 0;
};

TEST_P(SceneChanges, TheEngineSeesWhatAWalkOfTheGraphSees) {
    for (int frame = 0; frame < 400; ++frame) {
        const int changes = random.Range(0, 4);
        for (int i = 0; i < changes; ++i) Change();
        CheckFrame(frame);
        if (HasFailure()) return;
    }
    EXPECT_GT(AllNodes().size(), 5u);  // the run built a scene worth checking
}

INSTANTIATE_TEST_SUITE_P(Seeds, SceneChanges, ::testing::Values(1u, 2u, 3u, 17u, 99u));

// The same checks by hand, one kind at a time: what is added mid-scene is
// found on the next frame, what is disabled or removed is dropped.
TEST(SceneRegistry, AddedDisabledAndRemovedNodesAreFoundOrDroppedNextFrame) {
    Engine engine{{800, 600}};
    Scene& scene = engine.CurrentScene();
    std::vector<const Behaviour*> stepped;
    auto clip = std::make_shared<SoundClip>();
    clip->lengthSeconds = 100;
    engine.Step(0.1f);

    SceneNode* holder = scene.CreateNode("holder");
    SceneNode* cam = holder->CreateChild("cam");
    cam->AddCamera().depth = 1;
    SceneNode* early = scene.CreateNode("early");
    early->AddCamera().depth = 1;  // same depth, later in the graph: after cam
    Stepper& stepper = scene.CreateNode("stepper")->AddBehaviour<Stepper>(&stepped);
    SceneNode* hum = scene.CreateNode("hum");
    hum->AddSoundSource(clip).Play();
    engine.Step(0.1f);
    EXPECT_EQ(engine.Cameras(), (std::vector<const Camera*>{cam->camera.get(), early->camera.get()}));
    EXPECT_EQ(stepped, std::vector<const Behaviour*>{&stepper});
    EXPECT_FLOAT_EQ(hum->sound->Time(), 0.1f);

    holder->active = false;  // disabled: its camera is dropped
    stepper.node->active = false;
    stepped.clear();
    engine.Step(0.1f);
    EXPECT_EQ(engine.Cameras(), std::vector<const Camera*>{early->camera.get()});
    EXPECT_TRUE(stepped.empty());

    holder->active = true;
    cam->SetParent(nullptr);  // now a root after early: depth order ties go by the graph
    stepper.node->active = true;
    engine.KeepAcrossScenes(hum);
    stepped.clear();
    engine.Step(0.1f);
    EXPECT_EQ(engine.Cameras(), (std::vector<const Camera*>{early->camera.get(), cam->camera.get()}));
    EXPECT_EQ(stepped, std::vector<const Behaviour*>{&stepper});
    EXPECT_FLOAT_EQ(hum->sound->Time(), 0.3f);  // kept across scenes, still sounding

    scene.Destroy(early);
    scene.Destroy(stepper.node);
    engine.PersistentScene().Destroy(hum);
    stepped.clear();
    engine.Step(0.1f);
    EXPECT_EQ(engine.Cameras(), std::vector<const Camera*>{cam->camera.get()});
    EXPECT_TRUE(stepped.empty());
    EXPECT_EQ(engine.PersistentScene().Listed(Scene::kAdvancing).size(), 0u);
    EXPECT_EQ(scene.Listed(Scene::kCameras).size(), 1u);
}

// A behaviour with nothing to do a frame is set up, then leaves the
// stepping for good; one that steps stays.
TEST(SceneRegistry, SetUpOnlyBehavioursLeaveTheStepping) {
    Engine engine;
    std::vector<const Behaviour*> stepped, setUp;
    SceneNode* n = engine.CurrentScene().CreateNode("n");
    auto& once = n->AddBehaviour<SetUpOnly>(&setUp);
    n->AddBehaviour<Stepper>(&stepped);
    for (int i = 0; i < 3; ++i) engine.Step(0.1f);
    EXPECT_EQ(setUp, std::vector<const Behaviour*>{&once});
    EXPECT_EQ(stepped.size(), 3u);
    SceneNode* copy = engine.CurrentScene().Instantiate(*n);
    engine.Step(0.1f);
    engine.Step(0.1f);
    // A copy is set up anew, once.
    EXPECT_EQ(setUp, (std::vector<const Behaviour*>{&once, copy->GetBehaviour<SetUpOnly>()}));
    EXPECT_EQ(stepped.size(), 7u);
}

struct Wheel final : BehaviourOf<Wheel> {};
struct Horn final : BehaviourOf<Horn> {};

// The rules ask for final behaviours every frame, found by their kind: the
// right one among others, on a copy too, and none of another kind.
TEST(SceneRegistry, FinalBehavioursAreFoundByTheirKind) {
    SceneNode n("n");
    n.AddBehaviour<Wheel>();
    EXPECT_EQ(n.GetBehaviour<Horn>(), nullptr);
    Horn& horn = n.AddBehaviour<Horn>();
    EXPECT_EQ(n.GetBehaviour<Horn>(), &horn);
    auto copy = n.CloneTree();
    EXPECT_EQ(copy->GetBehaviour<Wheel>(), copy->Behaviours()[0].get());
    EXPECT_EQ(copy->GetBehaviour<Horn>(), copy->Behaviours()[1].get());
}

}  // namespace
}  // namespace tl
