/*
 * Tests here build a bare Engine, fill its current scene or register builder functions, then call
 * Step with a chosen frame time and look at what changed. Behaviour order is observed through
 * Recorder, which appends to a vector owned by the test, so a whole call sequence can be compared
 * at once. Checks on either side of a Step tell changes that happen immediately from those that
 * wait for the end of the frame. The sound tests advance their sources by hand and need no engine.
 */
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "test_support.h"

namespace tl {
namespace {

using test::ExpectNear;

// Records what the engine calls, in order, into a shared log.
struct Recorder : BehaviourOf<Recorder> {
    // The log is borrowed and has to outlive every frame in which the behaviour runs. A copied
    // Recorder keeps the same pointer and id, so it writes to the same vector under the same name.
    explicit Recorder(std::vector<std::string>* log, std::string id) : log(log), id(std::move(id)) {}
    void SetUpScene() override { log->push_back("setup " + id); }
    void StepFrame() override { log->push_back("step " + id); }
    std::vector<std::string>* log;
    std::string id;
    // Takes no part in the logging; it is set on a template to show that plain fields reach the
    // copy.
    int counter = 0;
};

TEST(TemplateCopy, DeepCopiesNodesAndComponentsButSharesMeshAndMaterial) {
    Engine engine;
    Scene& scene = engine.CurrentScene();
    std::vector<std::string> log;
    SceneNode* master = scene.CreateNode("carMaster");
    master->tag = "car";
    master->localScale = {2, 2, 1};
    auto mesh = std::make_shared<Mesh>();
    auto mat = std::make_shared<Material>();
    master->AddRenderer(mesh, mat);
    master->AddCollider(Collider::Box({0, 0, 0}, {4, 2, 1}));
    master->AddTextLabel("CAR").color = Color::Red();
    master->AddBehaviour<Recorder>(&log, "master").counter = 7;
    master->CreateChild("wheel")->localPosition = {-3, -1, 0};

    SceneNode* copy = scene.Instantiate(*master, {50, 10, -0.6f}, Quat::Euler(0, 0, 45));
    ASSERT_NE(copy, master);
    EXPECT_EQ(copy->name, "carMaster");
    EXPECT_EQ(copy->tag, "car");
    ExpectNear(copy->Position(), {50, 10, -0.6f});
    EXPECT_EQ(copy->localScale, master->localScale);
    ASSERT_NE(copy->Find("wheel"), nullptr);
    EXPECT_NE(copy->Find("wheel"), master->Find("wheel"));
    // The wheel follows its new parent's place and turn.
    ExpectNear(copy->Find("wheel")->Position(), copy->TransformPoint({-3, -1, 0}));
    EXPECT_EQ(copy->renderer->mesh, mesh);
    EXPECT_EQ(copy->renderer->sharedMaterial, mat);
    EXPECT_EQ(copy->text->color, Color::Red());
    // Unlike the mesh and material, the collider is a separate object, so resizing one node's box
    // cannot change the other's.
    EXPECT_NE(copy->collider.get(), master->collider.get());
    auto* rec = copy->GetBehaviour<Recorder>();
    ASSERT_NE(rec, nullptr);
    EXPECT_NE(rec, master->GetBehaviour<Recorder>());
    // The back pointer has to be rebound to the new node; a plain member copy would leave the
    // behaviour acting on the template.
    EXPECT_EQ(rec->node, copy);
    EXPECT_EQ(rec->counter, 7);

    // Changing the copy's own material leaves the template's alone.
    copy->renderer->UniqueMaterial().color = Color::Black();
    EXPECT_EQ(mat->color, Color::White());
    EXPECT_EQ(master->renderer->sharedMaterial->color, Color::White());

    engine.Step(0.016f);  // both behaviours run, master first
    // Both Recorders carry the id "master", so the log shows two set-ups before two steps but not
    // which node wrote which entry. Instantiate itself ran no set-up, or there would be a third.
    EXPECT_EQ(log, (std::vector<std::string>{"setup master", "setup master", "step master", "step master"}));
}

// The nodes are created a then b but get their behaviours b then a. The expected log starts with
// b, so the order followed is that of the behaviours, not of the nodes.
TEST(Behaviours, SetUpOnceThenStepInCreationOrderSkippingInactive) {
    Engine engine;
    Scene& scene = engine.CurrentScene();
    std::vector<std::string> log;
    SceneNode* a = scene.CreateNode("a");
    SceneNode* b = scene.CreateNode("b");
    b->AddBehaviour<Recorder>(&log, "b");
    a->AddBehaviour<Recorder>(&log, "a");
    engine.Step(0.01f);
    engine.Step(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"setup b", "setup a", "step b", "step a", "step b", "step a"}));
    log.clear();
    // Only stepping stops for an inactive node; a keeps running, and its set-up is not repeated.
    b->active = false;
    engine.Step(0.01f);
    EXPECT_EQ(log, std::vector<std::string>{"step a"});
}

TEST(Destroy, HidesAtOnceAndFreesAtFrameEnd) {
    Engine engine;
    Scene& scene = engine.CurrentScene();
    std::vector<std::string> log;
    SceneNode* parent = scene.CreateNode("parent");
    SceneNode* child = scene.CreateNode("child", parent);
    child->AddBehaviour<Recorder>(&log, "child");
    scene.CreateNode("other")->tag = "keep";
    scene.Destroy(parent);
    // The child pointer may still be read here because the memory is released only at the end of
    // the next Step. After that Step the test goes through the scene's lookups instead.
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_EQ(scene.Find("child"), nullptr);
    engine.Step(0.01f);
    // Not even the set-up is logged, although the child's behaviour was added before its parent
    // was destroyed.
    EXPECT_TRUE(log.empty());  // a destroyed behaviour never runs
    ASSERT_EQ(scene.Roots().size(), 1u);
    EXPECT_EQ(scene.Roots()[0]->name, "other");
    EXPECT_EQ(scene.FindAllWithTag("keep").size(), 1u);
}

TEST(SceneLoading, ImmediateAsyncAndKeptNodes) {
    Engine engine;
    int builds = 0;
    engine.RegisterScene(0, "start", [&](Scene& s) { s.CreateNode("startNode"); ++builds; });
    engine.RegisterScene(3, "menu", [&](Scene& s) { s.CreateNode("menuNode"); ++builds; });

    EXPECT_TRUE(engine.LoadScene(0));  // between frames: at once
    EXPECT_EQ(engine.CurrentSceneNumber(), 0);
    SceneNode* music = engine.CurrentScene().CreateNode("music");
    engine.KeepAcrossScenes(music);

    // Even between frames an asynchronous load waits for the next Step, where LoadScene above
    // switched before returning.
    auto load = engine.LoadSceneAsync(3);
    EXPECT_FALSE(load->isDone);
    engine.Step(0.01f);  // the old scene still runs this frame, then switches
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(engine.CurrentSceneNumber(), 3);
    EXPECT_EQ(engine.Find("startNode"), nullptr);
    EXPECT_NE(engine.Find("menuNode"), nullptr);
    // Comparing pointers shows that the kept node itself moved over, so references held to it stay
    // valid across the change.
    EXPECT_EQ(engine.Find("music"), music);  // survived the change

    LogCapture logs;
    EXPECT_FALSE(engine.LoadScene(9));
    EXPECT_TRUE(logs.Contains("Scene not registered: 9"));
    // One build for each successful load; the unregistered number 9 ran no builder.
    EXPECT_EQ(builds, 2);

    // A refused request leaves the scene as it is.
    engine.onSceneRequest = [](int) { return false; };
    EXPECT_FALSE(engine.LoadScene(0));
    EXPECT_EQ(engine.CurrentSceneNumber(), 3);
}

// Replacing the scene at once would free the Loader while its own StepFrame is still on the call
// stack, so the request has to wait until the behaviours have run.
TEST(SceneLoading, LoadDuringAFrameHappensAtItsEnd) {
    Engine engine;
    std::vector<std::string> log;
    engine.RegisterScene(1, "game", [&](Scene& s) { s.CreateNode("n")->AddBehaviour<Recorder>(&log, "game"); });
    engine.RegisterScene(2, "credits", [&](Scene&) {});
    engine.LoadScene(1);
    struct Loader : BehaviourOf<Loader> {
        void StepFrame() override { GetEngine().LoadScene(2); }
    };
    // Added after the scene's Recorder and therefore stepped after it. The log has one step
    // because the old scene gets no further frame.
    engine.CurrentScene().CreateNode("loader")->AddBehaviour<Loader>();
    engine.Step(0.01f);
    EXPECT_EQ(engine.CurrentSceneNumber(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"setup game", "step game"}));
}

TEST(Clock, ScalesAndCapsFrameTime) {
    Engine engine;
    engine.Step(1.0f);  // a stall counts as the maximum
    EXPECT_FLOAT_EQ(engine.time.unscaledDeltaTime, engine.time.maximumDeltaTime);
    engine.time.timeScale = 0;
    engine.Step(0.02f);
    EXPECT_FLOAT_EQ(engine.time.deltaTime, 0);
    EXPECT_FLOAT_EQ(engine.time.unscaledDeltaTime, 0.02f);
    // A frame with a time scale of zero is still counted, so frameCount keeps advancing during a
    // pause.
    EXPECT_EQ(engine.time.frameCount, 2);
}

TEST(Sound, NonLoopingClipStopsAtItsEndLoopingWraps) {
    auto clip = std::make_shared<SoundClip>();
    clip->lengthSeconds = 1.0f;
    SoundSource once, looped;
    once.clip = looped.clip = clip;
    looped.loop = true;
    looped.pitch = 2;
    once.Play();
    looped.Play();
    once.Advance(0.6f);
    looped.Advance(0.6f);  // pitch 2: 1.2 s of clip
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    EXPECT_NEAR(looped.Time(), 0.2f, 1e-5f);
    once.Advance(0.6f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_EQ(once.PlayCount(), 1u);
}

TEST(Sound, ReadsWavLengthAndRejectsOtherBytes) {
    // 44-byte header of 1 s of 8 kHz mono 16-bit, data chunk claiming 16000 bytes.
    std::vector<uint8_t> wav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E',
                                'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
                                0x40, 0x1f, 0, 0, 0x80, 0x3e, 0, 0, 2, 0, 16, 0,
                                'd', 'a', 't', 'a', 0x80, 0x3e, 0, 0};
    wav.resize(wav.size() + 8000);  // only half the promised data is there
    SoundClip clip;
    ASSERT_TRUE(ReadWavInfo(wav, clip));
    EXPECT_EQ(clip.sampleRate, 8000);
    // The length comes from the bytes present: 8000 bytes at 2 bytes a sample and 8000 samples a
    // second make 0.5 s. The claimed 16000 bytes would have given 1 s.
    EXPECT_NEAR(clip.lengthSeconds, 0.5f, 1e-6f);
    // Thirty bytes keep the opening tags but end before the data chunk, which starts at byte 36.
    std::vector<uint8_t> junk(wav.begin(), wav.begin() + 30);
    EXPECT_FALSE(ReadWavInfo(junk, clip));
}

// The log finds the game of this thread through Engine::Current: engines
// that end in any order never leave it pointing at one that is gone.
TEST(EngineCurrent, EnginesEndingInAnyOrderLeaveALiveOne) {
    // The newest engine becomes current, and ending an older one must not disturb that. Only when
    // the current one ends with no other alive does the pointer become null.
    auto first = std::make_unique<Engine>();
    auto second = std::make_unique<Engine>();
    EXPECT_EQ(Engine::Current(), second.get());
    first.reset();
    EXPECT_EQ(Engine::Current(), second.get());
    auto third = std::make_unique<Engine>();
    second.reset();
    EXPECT_EQ(Engine::Current(), third.get());
    third.reset();
    EXPECT_EQ(Engine::Current(), nullptr);
}

}  // namespace
}  // namespace tl
