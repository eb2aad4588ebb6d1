/*
 * Runs the game one frame at a time over two scenes, the loaded one and one whose nodes survive
 * scene changes; lookups that cover both visit the loaded one first. Step advances the clock,
 * resolves input, then steps behaviours, advances components and flushes destroyed nodes, and only
 * then changes scene. LoadScene and LoadSceneAsync just leave a request while a frame runs, and
 * SwitchTo carries it out. The screen size is copied into each scene's cameras after a resize,
 * after a switch and at the start of each step.
 */
#include "platform/engine.h"

#include <algorithm>
#include <vector>

#include "platform/log.h"

namespace tl {

namespace {
// The engines alive on this thread, oldest first; games on other threads
// (the level solver) are not ours. Engines may end in any order.
thread_local std::vector<Engine*> gAlive;
}

Engine::Engine(ScreenSize s, uint64_t seed)
    : screen(s),
      simRandom(seed),
      cosmeticRandom(seed ^ 0x9e3779b97f4a7c15ULL),
      current_(std::make_unique<Scene>(this, -1)),
      persistent_(std::make_unique<Scene>(this, -2)) {
    gAlive.push_back(this);
}

Engine::~Engine() {
    // The scenes go while the other members still exist and this engine is still in gAlive, so
    // code run by node destructors can still reach both.
    current_.reset();
    persistent_.reset();
    std::erase(gAlive, this);
}

Engine* Engine::Current() { return gAlive.empty() ? nullptr : gAlive.back(); }

void Engine::SetScreenSize(ScreenSize size) {
    screen = size;
    SyncCameras();
}

void Engine::SyncCameras() {
    for (const Scene* scene : {current_.get(), persistent_.get()})
        for (SceneNode* n : scene->Listed(Scene::kCameras))
            if (n->camera) n->camera->screen = screen;
}

void Engine::RegisterScene(int number, std::string name, SceneBuilder builder) {
    registry_[number] = {std::move(name), std::move(builder)};
}

std::string Engine::SceneName(int number) const {
    auto it = registry_.find(number);
    return it == registry_.end() ? std::string() : it->second.name;
}

bool Engine::LoadScene(int number) {
    if (onSceneRequest && !onSceneRequest(number)) return false;
    if (!HasScene(number)) {
        Log("Scene not registered: " + std::to_string(number));
        return false;
    }
    // Switching now would destroy the scene whose behaviours may be running, so the number waits
    // for the end of Step; a later request in the same frame replaces it.
    if (inStep_) {
        pendingScene_ = number;
    } else {
        SwitchTo(number);
    }
    return true;
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(int number) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneNumber = number;
    // A refused or unregistered load still returns a handle, but its progress stays 0 and isDone
    // stays false.
    if (onSceneRequest && !onSceneRequest(number)) return load;
    if (!HasScene(number)) {
        Log("Scene not registered: " + std::to_string(number));
        return load;
    }
    load->progress = 0.5f;
    pendingAsync_ = load;
    return load;
}

void Engine::SwitchTo(int number) {
    pendingScene_.reset();
    if (pendingAsync_ && pendingAsync_->sceneNumber != number) pendingAsync_.reset();
    // The new scene is in place and the old one destroyed before the builder runs, so a builder
    // that asks for CurrentScene gets the scene it is filling.
    current_ = std::make_unique<Scene>(this, number);
    registry_.at(number).builder(*current_);
    SyncCameras();
}

void Engine::KeepAcrossScenes(SceneNode* node) {
    if (!node || node->GetScene() == persistent_.get()) return;
    Scene* from = node->GetScene();
    std::unique_ptr<SceneNode> owned;
    if (node->Parent()) {
        node->SetParent(nullptr, true);
    }
    if (from) owned = from->ReleaseRoot(node);
    if (owned) persistent_->AddRoot(std::move(owned));
}

SceneNode* Engine::Find(std::string_view name) const {
    if (SceneNode* n = current_->Find(name)) return n;
    return persistent_->Find(name);
}

void Engine::Step(float frameSeconds) {
    inStep_ = true;
    // A negative frame counts as 0. With the default maximum, a 2 s stall counts as 0.25 s, and a
    // timeScale of 0.5 then gives a deltaTime of 0.125.
    float raw = std::clamp(frameSeconds, 0.0f, time.maximumDeltaTime);
    time.unscaledDeltaTime = raw;
    time.deltaTime = raw * time.timeScale;
    time.unscaledTime += raw;
    time.time += time.deltaTime;
    ++time.frameCount;
    SyncCameras();
    input.ResolveActions(raw);

    // An asynchronous load started last frame is ready now.
    std::shared_ptr<SceneLoad> readyLoad;
    // Taken before behaviours run, so a load that one of them starts in this step waits until the
    // next.
    if (pendingAsync_ && pendingAsync_->progress >= 0.5f) readyLoad = pendingAsync_;

    persistent_->StepBehaviours();
    current_->StepBehaviours();
    persistent_->AdvanceComponents(time.deltaTime);
    current_->AdvanceComponents(time.deltaTime);
    persistent_->FlushDestroyed();
    current_->FlushDestroyed();
    inStep_ = false;

    // A direct request wins over a finished load. The handle comparison fails when a behaviour
    // started another asynchronous load during this step, which replaced the ready one.
    if (pendingScene_) {
        SwitchTo(*pendingScene_);
    } else if (readyLoad && readyLoad == pendingAsync_) {
        pendingAsync_.reset();
        SwitchTo(readyLoad->sceneNumber);
        readyLoad->progress = 1;
        readyLoad->isDone = true;
    }
}

std::vector<const Camera*> Engine::Cameras() const {
    std::vector<const Camera*> cams;
    for (const Scene* scene : {current_.get(), persistent_.get()})
        for (const SceneNode* n : scene->Listed(Scene::kCameras))
            if (n->camera && n->camera->enabled && n->ActiveInHierarchy()) cams.push_back(n->camera.get());
    // Stable, so cameras of equal depth keep the loaded scene's ahead of the kept ones.
    std::stable_sort(cams.begin(), cams.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cams;
}

std::optional<RaycastHit> Engine::Raycast(const Ray& ray, float maxDistance) const {
    std::optional<RaycastHit> best;
    for (const Scene* scene : {current_.get(), persistent_.get()})
        for (SceneNode* n : scene->Listed(Scene::kColliders)) {
            if (!n->collider || !n->ActiveInHierarchy()) continue;
            auto d = n->collider->RayTest(ray, n->LocalToWorld(), maxDistance);
            // Strictly nearer hits replace the best, so on a tie the first one found stays.
            if (d && (!best || *d < best->distance)) best = RaycastHit{n, *d, ray.At(*d)};
        }
    return best;
}

SceneNode* Engine::PickNode(const Camera& camera, Vec2 screenPoint) const {
    Ray ray = camera.ScreenPointToRay(screenPoint);
    auto hit = Raycast(ray, camera.farClipPlane - camera.nearClipPlane);
    return hit ? hit->node : nullptr;
}

}  // namespace tl
