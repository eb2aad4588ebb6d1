#include "scenes/ingame_templates.h"

#include "level/level_setup.h"
#include "platform/engine.h"
#include "ui/decorative_animators.h"
#include "platform/scene.h"
#include "level/obstacle_records.h"

namespace tl {
namespace {

// Sprite and collider sizes in world units (a tile is 10 x 10). Colliders
// sit a little inside the drawn shape so a graze at the edge of the
// picture does not count as a hit.
struct TemplateLook {
    const char* name;     // node name, as the loader's fields are called
    const char* texture;  // sprite texture resource
    Vec2 sprite;          // quad size
    // The hit box is kept smaller than this: the token is drawn 5 x 5 but hit at 4 x 4.
    Vec3 collider;        // box size; zero for no collider
    Color color;          // tint, and what shows without the texture
};

constexpr TemplateLook kToken{"tokenLIFE", "objects/token", {5, 5}, {4, 4, 4}, {1, 0.85f, 0.1f, 1}};
constexpr TemplateLook kStar{"starMaster", "objects/star", {6, 6}, {5, 5, 4}, {1, 1, 0.4f, 1}};
constexpr TemplateLook kArrow{"arrowMaster", "objects/arrow", {6, 6}, {0, 0, 0}, {0.2f, 0.8f, 1, 1}};
constexpr TemplateLook kBoulder{"boulderMaster", "objects/boulder", {12, 12}, {10, 10, 6}, {0.55f, 0.5f, 0.45f, 1}};
constexpr TemplateLook kSkullBoulder{"skullBoulderMaster", "objects/skull_boulder", {12, 12}, {10, 10, 6},
                                     {0.85f, 0.8f, 0.7f, 1}};
constexpr TemplateLook kScooter{"scooterMaster", "objects/scooter", {10, 15}, {6, 13, 6}, {0.9f, 0.3f, 0.6f, 1}};
constexpr TemplateLook kBuggy{"buggyMaster", "objects/buggy", {16, 10}, {14, 7, 6}, {0.9f, 0.6f, 0.1f, 1}};
// The car's box is its lower body, not the cabin: a hop at pushing speed
// clears it on a run of frames a person can hit, not on one or two.
constexpr TemplateLook kCar{"carMaster", "objects/car", {28, 13}, {18, 7, 6}, {0.1f, 0.1f, 0.1f, 1}};
constexpr TemplateLook kWheel{"wheelMaster", "objects/wheel", {4.5f, 4.5f}, {0, 0, 0}, {0.15f, 0.15f, 0.15f, 1}};
constexpr TemplateLook kBird{"birdMaster", "objects/bird", {8, 6}, {6, 4, 4}, {0.3f, 0.3f, 0.35f, 1}};
constexpr TemplateLook kFire{"flamingBarrelMaster", "objects/fire", {6, 10}, {0, 0, 0}, {1, 0.45f, 0.1f, 1}};
constexpr TemplateLook kPitchFork{"pitchForkMaster", "objects/pitchfork", {3, 14}, {2, 12, 4}, {0.5f, 0.5f, 0.55f, 1}};
constexpr TemplateLook kGhoul{"ghoulMaster", "objects/ghoul", {8, 12}, {6, 10, 4}, {0.4f, 0.7f, 0.3f, 1}};
constexpr TemplateLook kCheckpoint{"checkpointMaster", "objects/checkpoint", {4, 12}, {0, 0, 0}, {0.2f, 0.9f, 0.2f, 1}};
constexpr TemplateLook kFinish{"finishMaster", "objects/finish", {4, 12}, {0, 0, 0}, {1, 1, 1, 1}};
// Where the wheel copies start before the car places them (world units).
constexpr Vec3 kWheelTemplatePosition{0, -9999, -0.7f};

// Makes a new material on each call, named after its texture resource.
std::shared_ptr<Material> SpriteMaterial(Scene& scene, const char* texture, Color color) {
    auto material = std::make_shared<Material>();
    material->name = texture;
    material->color = color;
    // Without an engine, or when no such .png resolves, the texture stays unset and the plain
    // colour is what shows.
    if (Engine* engine = scene.GetEngine())
        if (engine->resources.Resolve(texture, {".png"})) material->mainTexture = engine->resources.LoadTexture(texture);
    return material;
}

SceneNode* MakeTemplate(Scene& scene, SceneNode* parent, const TemplateLook& look) {
    SceneNode* n = parent->CreateChild(look.name);
    n->AddRenderer(QuadMesh(look.sprite.x, look.sprite.y), SpriteMaterial(scene, look.texture, look.color));
    // Only the x size is tested, so a row that wants a collider needs a width above zero there.
    if (look.collider.x > 0) n->AddCollider(Collider::Box({0, 0, 0}, look.collider));
    return n;
}

}  // namespace

IngameTemplates BuildIngameTemplates(Scene& scene) {
    IngameTemplates t;
    t.root = scene.CreateNode("Templates");
    t.root->active = false;
    SceneNode* p = t.root;
    t.token = MakeTemplate(scene, p, kToken);
    t.star = MakeTemplate(scene, p, kStar);
    t.arrow = MakeTemplate(scene, p, kArrow);
    // Pickups turn while they are on screen; copies take the turn with them.
    t.token->AddSpin(TokenRotationScript());
    t.star->AddSpin(StarRotationScript());
    t.arrow->AddSpin(ArrowRotationScript());
    t.boulder = MakeTemplate(scene, p, kBoulder);
    t.boulder->AddBehaviour<Boulder>();
    t.skullBoulder = MakeTemplate(scene, p, kSkullBoulder);
    t.skullBoulder->AddBehaviour<Boulder>();
    t.scooter = MakeTemplate(scene, p, kScooter);
    t.scooter->AddBehaviour<Scooter>();
    t.buggy = MakeTemplate(scene, p, kBuggy);
    t.buggy->AddBehaviour<Buggy>();
    t.car = MakeTemplate(scene, p, kCar);
    t.car->AddBehaviour<Car>();
    t.wheel = MakeTemplate(scene, p, kWheel);
    t.wheel->localPosition = kWheelTemplatePosition;
    t.bird = MakeTemplate(scene, p, kBird);
    t.bird->AddBehaviour<Bird>();
    t.flamingBarrel = MakeTemplate(scene, p, kFire);
    t.pitchFork = MakeTemplate(scene, p, kPitchFork);
    t.pitchFork->AddBehaviour<PitchForkScript>();
    t.ghoul = MakeTemplate(scene, p, kGhoul);
    t.ghoul->AddBehaviour<GhoulScript>();
    t.checkpoint = MakeTemplate(scene, p, kCheckpoint);
    t.finish = MakeTemplate(scene, p, kFinish);
    t.carRed = SpriteMaterial(scene, "objects/car_red", {0.85f, 0.1f, 0.1f, 1});
    t.carBlue = SpriteMaterial(scene, "objects/car_blue", {0.15f, 0.3f, 0.9f, 1});
    t.carBlack = SpriteMaterial(scene, "objects/car_black", {0.1f, 0.1f, 0.1f, 1});
    return t;
}

// Copies node pointers and materials, not nodes, so the loader's fields refer to the very
// templates under the root. The checkpoint, the finish and the root are not passed on here and
// stay reachable through the IngameTemplates value.
void WireLevelSetupTemplates(LevelSetup& ls, const IngameTemplates& t) {
    ls.tokenLIFE = t.token;
    ls.starMaster = t.star;
    ls.arrowMaster = t.arrow;
    ls.boulderMaster = t.boulder;
    ls.skullBoulderMaster = t.skullBoulder;
    ls.scooterMaster = t.scooter;
    ls.buggyMaster = t.buggy;
    ls.carMaster = t.car;
    ls.wheelMaster = t.wheel;
    ls.birdMaster = t.bird;
    ls.flamingBarrelMaster = t.flamingBarrel;
    ls.pitchForkMaster = t.pitchFork;
    ls.ghoulMaster = t.ghoul;
    ls.carRedMaterial = t.carRed;
    ls.carBlueMaterial = t.carBlue;
    ls.carBlackMaterial = t.carBlack;
}

}  // namespace tl
