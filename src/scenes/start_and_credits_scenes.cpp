// The start scene (our studio's logo, then the loading panel) and the
// credits scene (a title and the credits text over a background, scrolled
// by their parent). Both are seen through a small camera of half-height 5.
#include "platform/engine.h"
#include "scenes/menu_scene_parts.h"
#include "scenes/sound_manifest.h"
#include "scenes/menu_scenes.h"
#include "ui/decorative_animators.h"
#include "ui/end_game_script.h"
#include "ui/scene_scripts.h"

namespace tl {

namespace {

constexpr float kSmallCameraSize = 5;
// Forty menu units become one unit here, because this camera's view is only 10 units high.
constexpr float kLoadingPanelScale = 1.0f / 40;  // menu panel size in these units
const Color kStudioBackground{0.07f, 0.06f, 0.1f, 1};

// The camera stands at z -10, so nodes around z 0 are in front of it and a larger z is farther
// away. It shows y from -5 to 5.
SceneNode* SmallCamera(Scene& scene, Color background) {
    SceneNode* n = scene.CreateNode("Main Camera");
    n->localPosition = {0, 0, -10};
    Camera& camera = n->AddCamera();
    camera.orthographicSize = kSmallCameraSize;
    camera.backgroundColor = background;
    return n;
}

// A label and its black shadow a little down-right and behind.
struct Shadowed {
    SceneNode* text;
    SceneNode* shadow;
};
// Both labels start empty. Whoever sets the text has to set it on both, or the shadow will not
// match.
Shadowed ShadowedText(Scene& scene, SceneNode* parent, const char* name, Vec3 at, float size, TextAnchor anchor,
                      float lineSpacing) {
    const std::string shadow = std::string(name) + "Shadow";
    SceneNode* s = MenuLabel(scene, parent, shadow, at + Vec3{0.04f, -0.04f, 0.01f}, size, "", Color::Black(), anchor);
    SceneNode* t = MenuLabel(scene, parent, name, at, size, "", kMenuCream, anchor);
    // MenuLabel takes no line spacing, so it is set afterwards, and equally on both so that their
    // lines stay together.
    s->text->lineSpacing = t->text->lineSpacing = lineSpacing;
    return {t, s};
}

}  // namespace

void BuildStartScene(Scene& scene) {
    SmallCamera(scene, kStudioBackground);
    Picture(scene, nullptr, "orvantLogo", {0, 0.2f, 0}, 6, 6, MenuMaterial(scene, "studioLogo", kStudioLogoTexture));
    // The panel waits far to the left of the view until something moves it in. The returned nodes
    // are dropped here, so it has to be found by its name. Its scale is 2/40, or 1/20 of the
    // menu's size.
    LoadingPanel(scene, {-9999, 0, -0.5f}, kLoadingPanelScale * 2);
    SceneNode* scripts = scene.CreateNode("StartScene");
    scripts->AddBehaviour<StartSceneScript>();
    scripts->AddBehaviour<StartSceneSecondScript>();
    scene.CreateNode("PauseAndAwakeHandler")->AddBehaviour<PauseAndAwakeHandlerObject>();
    scene.CreateNode("OrientationWatch")->AddBehaviour<IpadRotation>();
}

// Title, body and their shadows hang under one parent, so moving that node scrolls all four
// together while the background stays with the camera.
void BuildCreditsScene(Scene& scene) {
    EndGameNodes n;
    n.mainCamera = SmallCamera(scene, kStudioBackground);
    // A child of the camera, so z 20 is a distance from it: the picture lies at world z 10, behind
    // the text at 0.
    n.endgameBackground = Picture(scene, n.mainCamera, "endgameBackground", {0, 0, 20}, 19, 9.5f,
                                  MenuMaterial(scene, "endgameBackground", kCreditsBackgroundTexture));
    n.endgameBackground->AddBehaviour<BackImageJitter>();
    n.scrollingTextParent = scene.CreateNode("scrollingTextParent");
    const Shadowed title =
        ShadowedText(scene, n.scrollingTextParent, "textTitle", {0, 3.3f, 0}, 1.1f, TextAnchor::MiddleCenter, 1);
    // Anchored at its top, so the body grows downward from y 2.3 however long it is and stays
    // clear of the title above.
    const Shadowed body =
        ShadowedText(scene, n.scrollingTextParent, "textBody", {0, 2.3f, 0}, 0.4f, TextAnchor::UpperCenter, 1.3f);
    n.textTitle = title.text;
    n.textTitleShadow = title.shadow;
    n.textBody = body.text;
    n.textBodyShadow = body.shadow;
    n.loadingHourglass = AtlasPicture(scene, nullptr, "loadingHourglass", {0, 0, -1}, kArtHourglass, false);
    // The atlas art is sized in menu units, far too large for this view; at 0.03 a width of 100
    // becomes 3.
    n.loadingHourglass->localScale = {0.03f, 0.03f, 1};
    SceneNode* sounds = scene.CreateNode("Sounds");
    AddManifestSounds(scene, sounds, "menu");
    n.soundMenuMusic = MenuSound(scene, nullptr, "soundMenuMusic", true, kCreditsMusicClip);
    // Comes last, when all the fields that UseNodes hands over are set.
    scene.CreateNode("EndGameScript")->AddBehaviour<EndGameScript>().UseNodes(n);
}

}  // namespace tl
