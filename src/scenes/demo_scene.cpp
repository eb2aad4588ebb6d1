/*
 * Builds a small demo scene by hand: a camera, a checkered quad, a turning quad with a shrunken
 * checker as its child, a title and a particle burst. Positions and most colours come from
 * DemoLayout, so a test can look for the same places. After building, the only moving logic is
 * DemoSpinner, which turns its own node and fires the emitter on the burst node it is pointed at.
 */
#include "scenes/demo_scene.h"

#include "platform/engine.h"

namespace tl {

namespace {

// Fills the texture with kCheckerB, then paints the cells whose column and row add up to an even
// number. Checker(4, 16) is 64 pixels square; pixel (20, 5) lies in cell (1, 0), an odd sum, and
// keeps kCheckerB.
std::shared_ptr<Texture> Checker(int cells, int cellPixels) {
    int size = cells * cellPixels;
    auto tex = std::make_shared<Texture>(Texture::Solid("demo_checker", size, size, DemoLayout::kCheckerB));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (((x / cellPixels) + (y / cellPixels)) % 2 == 0) tex->SetPixel(x, y, DemoLayout::kCheckerA);
    // Point filtering keeps the cell edges hard when the texture is enlarged.
    tex->filterMode = FilterMode::Point;
    return tex;
}

// Turns the quad it sits on and sends out a burst now and then.
class DemoSpinner : public BehaviourOf<DemoSpinner> {
public:
    void StepFrame() override {
        float dt = GetEngine().time.deltaTime;
        // At 45 degrees a second, a full turn takes eight seconds.
        node->SetLocalEulerAngles({0, 0, node->LocalEulerAngles().z + 45 * dt});
        sinceBurst += dt;
        // Without a burst node the quad just turns. The timer restarts at 0, so time beyond 1.5
        // seconds is dropped.
        if (burst && sinceBurst > 1.5f) {
            burst->particles->Emit(burst->Position(), 40);
            sinceBurst = 0;
        }
    }
    SceneNode* burst = nullptr;
    float sinceBurst = 0;
};

}  // namespace

void BuildDemoScene(Scene& scene) {
    SceneNode* cam = scene.CreateNode("MainCamera");
    cam->localPosition = {0, 0, -10};
    Camera& c = cam->AddCamera();
    c.orthographicSize = DemoLayout::kCameraSize;
    c.backgroundColor = DemoLayout::kBackground;

    auto checkerMat = std::make_shared<Material>();
    checkerMat->mainTexture = Checker(4, 16);
    SceneNode* checker = scene.CreateNode("DemoChecker");
    checker->localPosition = DemoLayout::kCheckerCenter;
    checker->AddRenderer(QuadMesh(DemoLayout::kCheckerSize, DemoLayout::kCheckerSize), checkerMat);

    auto solidMat = std::make_shared<Material>();
    solidMat->color = DemoLayout::kSpinnerColor;
    SceneNode* spinner = scene.CreateNode("DemoSpinner");
    spinner->localPosition = DemoLayout::kSpinnerCenter;
    spinner->SetLocalEulerAngles({0, 0, 30});
    spinner->AddRenderer(QuadMesh(10, 10), solidMat);

    // A smaller copy of the checker under the spinner: scale and rotation compose.
    SceneNode* child = scene.Instantiate(*checker);
    child->name = "DemoCheckerChild";
    child->SetParent(spinner, false);
    // The camera looks down +z, so the negative z puts the copy in front of the spinner's face.
    child->localPosition = {0, 0, -0.5f};
    child->localScale = {0.3f, 0.3f, 1};

    SceneNode* title = scene.CreateNode("DemoTitle");
    title->localPosition = DemoLayout::kTitleCenter;
    TextLabel& label = title->AddTextLabel("TRICKLINE");
    label.characterSize = 5;
    label.color = DemoLayout::kTitleColor;
    label.anchor = TextAnchor::MiddleCenter;

    SceneNode* burst = scene.CreateNode("DemoBurst");
    burst->localPosition = DemoLayout::kBurstCenter;
    ParticleEmitter& e = burst->AddParticleEmitter();
    e.startColor = {1, 0.8f, 0.2f, 1};
    e.endColor = {1, 0.3f, 0.1f, 0};
    e.gravity = {0, -10, 0};
    e.minLifetime = 1.2f;
    e.maxLifetime = 2.0f;
    e.Emit(burst->Position(), 60);

    // Added last because it needs the burst node, which is created after the spinner.
    auto& spin = spinner->AddBehaviour<DemoSpinner>();
    spin.burst = burst;
}

}  // namespace tl
