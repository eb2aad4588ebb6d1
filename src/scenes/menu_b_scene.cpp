// The level and race menu scene: the level grid's templates under one
// camera, the race pages' under another, their buttons and the loading
// panel, handed to MenuScript_B as its typed nodes.
#include <string>

#include "platform/engine.h"
#include "scenes/menu_scene_parts.h"
#include "scenes/sound_manifest.h"
#include "scenes/menu_scenes.h"
#include "ui/menu_script_b.h"

namespace tl {

namespace {

using L = MenuLayout;

const Color kBackdrop{0.15f, 0.13f, 0.2f, 1};
// Both flag offsets are measured from the centre of the grid cell, not from the scene's origin:
// every flag sits 27 below it, and neighbouring flags are 20 apart.
constexpr float kFlagY = -27;           // level flags below their button
constexpr float kFlagSpacing = 20;
constexpr float kNumberDepth = -0.2f;   // numbers in front of their button
constexpr float kFlagDepth = -0.3f;
// Smaller z is nearer the viewer. Within a cell the button lies at 0, then come the highlight at
// -0.1, the number at -0.2 and the flags at -0.3, so the highlight never hides a number or a flag.
constexpr float kHighlightDepth = -0.1f;

// Makes four materials over the same strip texture, each showing a quarter of its height, and one
// title quad that starts with the first of them. Another location's title needs only another
// material on that quad, not another mesh.
void BuildTitles(Scene& scene, MenuBNodes& nodes) {
    const std::string texture = kLocationTitlesTexture;
    for (int n = 1; n <= 4; ++n) {
        auto m = MenuMaterial(scene, "levelSelectLocation" + std::to_string(n) + "Material", texture);
        // One row of the strip per location, top to bottom.
        m->mainTextureScale = {1, 0.25f};
        // Texture offsets count from the bottom edge, so the top row has the largest one: n = 1
        // gives 0.75, n = 2 gives 0.5 and n = 4 gives 0.
        m->mainTextureOffset = {0, 0.75f - 0.25f * static_cast<float>(n - 1)};
        MaterialHolder(scene, m->name, m);
        // Locations count from 1 but the array from 0, so location n is found at n - 1.
        nodes.levelSelectLocationMaterials[static_cast<size_t>(n - 1)] = m;
    }
    nodes.levelSelectTitle = Picture(scene, nullptr, "levelSelectTitle", {L::kLevelMenuX, L::kLevelTitleY, 0},
                                     L::kLevelTitleWidth, L::kLevelTitleHeight, nodes.levelSelectLocationMaterials[0]);
}

// Places one template of each grid piece, all around the same cell position. The background is a
// child of the camera and moves with it; the other pieces are root nodes with world positions.
void BuildLevelGrid(Scene& scene, MenuBNodes& n) {
    SceneNode* camera = n.levelSelectMenuCamera = MenuCamera(scene, "levelSelectMenuCamera", {L::kLevelMenuX, 0, L::kCameraZ}, kBackdrop);
    n.levelSelectBackground = Picture(scene, camera, "levelSelectBackground", {0, 0, L::kBackgroundDepth}, L::kBackgroundWidth,
                                      L::kBackgroundHeight,
                                      MenuMaterial(scene, "levelSelectBackground", kLevelSelectBackgroundTexture));
    BuildTitles(scene, n);
    // The shared origin of the templates. The number, flags and highlight are given as offsets
    // from it, so moving the cell moves them all and keeps their spacing.
    const Vec3 cell{L::kGridX, L::kLevelGridY, 0};
    n.levelSelectButton_MASTER = AtlasPicture(scene, nullptr, "levelSelectButton_MASTER", cell, kArtLevelButton, true);
    // Built without a hit shape, unlike the open button, so a locked level has no collider to be
    // hit.
    n.levelSelectButtonLocked_MASTER =
        AtlasPicture(scene, nullptr, "levelSelectButtonLocked_MASTER", cell, kArtLevelLocked, false);
    n.levelSelectButtonNumber_MASTER = MenuLabel(scene, nullptr, "levelSelectButtonNumber_MASTER",
                                                 cell + Vec3{0, 5, kNumberDepth}, 28, "1", kMenuInk);
    const struct {
        const char* name;
        const MenuArtRect& art;
        float dx;
        // A pointer to member, so that the loop below can store each new node in its own field of
        // the struct.
        SceneNode* MenuBNodes::*node;
    } flags[] = {{"achievementLivesMaster", kArtFlagLives, -kFlagSpacing, &MenuBNodes::achievementLivesMaster},
                 {"achievementTokenMaster", kArtFlagToken, 0, &MenuBNodes::achievementTokenMaster},
                 {"achievementScoreMaster", kArtFlagScore, kFlagSpacing, &MenuBNodes::achievementScoreMaster}};
    for (const auto& f : flags)
        n.*f.node = AtlasPicture(scene, nullptr, f.name, cell + Vec3{f.dx, kFlagY, kFlagDepth}, f.art, false);
    n.levelSelectButtonHighlighted = AtlasPicture(scene, nullptr, "levelSelectButtonHighlighted",
                                                  cell + Vec3{0, 0, kHighlightDepth}, kArtHighlight, false);
    n.levelSelectBackButton = AtlasPicture(scene, nullptr, "levelSelectBackButton", {0, 0, -1}, kArtBack, true);
    // At z -0.08 the hourglass is in front of the buttons at 0 but still behind the highlight at
    // -0.1.
    n.levelSelectHourglass =
        AtlasPicture(scene, nullptr, "levelSelectHourglass", {L::kLevelMenuX + 250, 128, -0.08f}, kArtHourglass, false);
}

// Mirrors the level grid at the same x but moved by kRaceMenuY, so each of the two cameras looks
// at its own area of one scene. Anything placed to be seen by the race camera has to add y.
void BuildRacePages(Scene& scene, MenuBNodes& n) {
    const float y = L::kRaceMenuY;
    SceneNode* camera = n.raceMenuCamera = MenuCamera(scene, "raceMenuCamera", {L::kLevelMenuX, y, L::kCameraZ}, kBackdrop);
    n.raceBackground = Picture(scene, camera, "raceBackground", {0, 0, L::kBackgroundDepth}, L::kBackgroundWidth,
                               L::kBackgroundHeight, MenuMaterial(scene, "raceBackground", kLevelSelectBackgroundTexture));
    MenuLabel(scene, nullptr, "raceTitle", {L::kLevelMenuX, y + L::kMenuTitleY, 0}, 30, "RACES", kMenuInk);
    const Vec3 cell{L::kGridX, y + L::kGridY, 0};
    n.raceButton_MASTER = AtlasPicture(scene, nullptr, "raceButton_MASTER", cell, kArtRaceButton, true);
    n.raceButtonLocked_MASTER = AtlasPicture(scene, nullptr, "raceButtonLocked_MASTER", cell, kArtRaceLocked, false);
    n.raceButtonNumber_MASTER =
        MenuLabel(scene, nullptr, "raceButtonNumber_MASTER", cell + Vec3{0, 5, kNumberDepth}, 26, "1", kMenuInk);
    // The three masters share one position at the cell's centre, unlike the level flags, which are
    // spread out here by kFlagSpacing.
    for (int f = 1; f <= 3; ++f)
        n.achievementFlagMasters[f - 1] = AtlasPicture(scene, nullptr, "achievementFlag" + std::to_string(f) + "Master",
                                                       cell + Vec3{0, 0, kFlagDepth}, kArtRaceFlag, false);
    n.raceBackButton = AtlasPicture(scene, nullptr, "raceBackButton", {0, 0, -1}, kArtBack, true);
    n.racePagePrevButton = AtlasPicture(scene, nullptr, "racePagePrevButton", {0, 0, -1}, kArtPrev, true);
    n.racePageNextButton = AtlasPicture(scene, nullptr, "racePageNextButton", {0, 0, -1}, kArtNext, true);
    const float dotY = y - 140;
    n.racePageDotPage1 =
        AtlasPicture(scene, nullptr, "racePageDotPage1", {L::kLevelMenuX - 12, dotY, -0.1f}, kArtDot, false);
    n.racePageDotPage2 =
        AtlasPicture(scene, nullptr, "racePageDotPage2", {L::kLevelMenuX + 12, dotY, -0.1f}, kArtDot, false);
    // Starts exactly over the first page's dot and 0.1 nearer the viewer, so page one is the one
    // marked at first.
    n.racePageDotPageSelected = AtlasPicture(scene, nullptr, "racePageDotPageSelected",
                                             {L::kLevelMenuX - 12, dotY, -0.2f}, kArtSelectedDot, false);
    n.raceHourglass = AtlasPicture(scene, nullptr, "raceHourglass", {L::kLevelMenuX + 250, y + 128, -0.08f},
                                   kArtHourglass, false);
}

}  // namespace

// Builds both areas into one node struct, then the parts they share. The controller comes last
// because UseNodes needs every field filled in.
void BuildLevelMenuScene(Scene& scene) {
    MenuBNodes n;
    BuildLevelGrid(scene, n);
    BuildRacePages(scene, n);
    // The panel is centred on the level grid's area, and its z of -20 puts it in front of the grid
    // pieces, which lie between 0 and -1.
    const LoadingPanelNodes loading = LoadingPanel(scene, {L::kLevelMenuX, 0, -20}, 1);
    n.loadingPanelParent = loading.parent;
    n.loadingPanel3DText = loading.text;
    SceneNode* sounds = scene.CreateNode("Sounds");
    AddManifestSounds(scene, sounds, "menu");
    // The music gets its own root node and a field in the struct, since the controller addresses
    // it directly. The clip is named separately because the node's name is not the clip's.
    n.soundMenuMusicB = MenuSound(scene, nullptr, "soundMenuMusicB", true, kMenuMusicClip);
    scene.CreateNode("MenuScript_B")->AddBehaviour<MenuScript_B>().UseNodes(n);
}

}  // namespace tl
