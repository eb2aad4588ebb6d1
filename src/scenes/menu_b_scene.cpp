// The level and race menu scene: the level grid's templates under one
// camera, the race pages' under another, their buttons and the loading panel.
#include <string>

#include "platform/engine.h"
#include "scenes/menu_scene_parts.h"
#include "scenes/menu_scenes.h"
#include "ui/menu_script_b.h"

namespace tl {

namespace {

using L = MenuLayout;

const Color kBackdrop{0.15f, 0.13f, 0.2f, 1};
constexpr float kFlagY = -27;           // level flags below their button
constexpr float kFlagSpacing = 20;
constexpr float kNumberDepth = -0.2f;   // numbers in front of their button
constexpr float kFlagDepth = -0.3f;
constexpr float kHighlightDepth = -0.1f;

void BuildTitles(Scene& scene) {
    const std::string texture = kLocationTitlesTexture;
    for (int n = 1; n <= 4; ++n) {
        auto m = MenuMaterial(scene, "levelSelectLocation" + std::to_string(n) + "Material", texture);
        // One row of the strip per location, top to bottom.
        m->mainTextureScale = {1, 0.25f};
        m->mainTextureOffset = {0, 0.75f - 0.25f * static_cast<float>(n - 1)};
        MaterialHolder(scene, m->name, m);
    }
    SceneNode* title = Picture(scene, nullptr, "levelSelectTitle", {L::kLevelMenuX, L::kLevelTitleY, 0},
                               L::kLevelTitleWidth, L::kLevelTitleHeight,
                               scene.Find("levelSelectLocation1Material")->renderer->sharedMaterial);
    (void)title;
}

void BuildLevelGrid(Scene& scene) {
    SceneNode* camera = MenuCamera(scene, "levelSelectMenuCamera", {L::kLevelMenuX, 0, L::kCameraZ}, kBackdrop);
    Picture(scene, camera, "levelSelectBackground", {0, 0, L::kBackgroundDepth}, L::kBackgroundWidth,
            L::kBackgroundHeight, MenuMaterial(scene, "levelSelectBackground", kLevelSelectBackgroundTexture));
    BuildTitles(scene);
    const Vec3 cell{L::kGridX, L::kLevelGridY, 0};
    AtlasPicture(scene, nullptr, "levelSelectButton_MASTER", cell, kArtLevelButton, true);
    AtlasPicture(scene, nullptr, "levelSelectButtonLocked_MASTER", cell, kArtLevelLocked, false);
    MenuLabel(scene, nullptr, "levelSelectButtonNumber_MASTER", cell + Vec3{0, 5, kNumberDepth}, 28, "1", kMenuInk);
    const struct {
        const char* name;
        const MenuArtRect& art;
        float dx;
    } flags[] = {{"achievementLivesMaster", kArtFlagLives, -kFlagSpacing},
                 {"achievementTokenMaster", kArtFlagToken, 0},
                 {"achievementScoreMaster", kArtFlagScore, kFlagSpacing}};
    for (const auto& f : flags) AtlasPicture(scene, nullptr, f.name, cell + Vec3{f.dx, kFlagY, kFlagDepth}, f.art, false);
    AtlasPicture(scene, nullptr, "levelSelectButtonHighlighted", cell + Vec3{0, 0, kHighlightDepth}, kArtHighlight,
                 false);
    AtlasPicture(scene, nullptr, "levelSelectBackButton", {0, 0, -1}, kArtBack, true);
    AtlasPicture(scene, nullptr, "levelSelectHourglass", {L::kLevelMenuX + 250, 128, -0.08f}, kArtHourglass, false);
}

void BuildRacePages(Scene& scene) {
    const float y = L::kRaceMenuY;
    SceneNode* camera = MenuCamera(scene, "raceMenuCamera", {L::kLevelMenuX, y, L::kCameraZ}, kBackdrop);
    Picture(scene, camera, "raceBackground", {0, 0, L::kBackgroundDepth}, L::kBackgroundWidth, L::kBackgroundHeight,
            MenuMaterial(scene, "raceBackground", kLevelSelectBackgroundTexture));
    MenuLabel(scene, nullptr, "raceTitle", {L::kLevelMenuX, y + L::kMenuTitleY, 0}, 30, "RACES", kMenuInk);
    const Vec3 cell{L::kGridX, y + L::kGridY, 0};
    AtlasPicture(scene, nullptr, "raceButton_MASTER", cell, kArtRaceButton, true);
    AtlasPicture(scene, nullptr, "raceButtonLocked_MASTER", cell, kArtRaceLocked, false);
    MenuLabel(scene, nullptr, "raceButtonNumber_MASTER", cell + Vec3{0, 5, kNumberDepth}, 26, "1", kMenuInk);
    for (int f = 1; f <= 3; ++f)
        AtlasPicture(scene, nullptr, "achievementFlag" + std::to_string(f) + "Master", cell + Vec3{0, 0, kFlagDepth},
                     kArtRaceFlag, false);
    AtlasPicture(scene, nullptr, "raceBackButton", {0, 0, -1}, kArtBack, true);
    AtlasPicture(scene, nullptr, "racePagePrevButton", {0, 0, -1}, kArtPrev, true);
    AtlasPicture(scene, nullptr, "racePageNextButton", {0, 0, -1}, kArtNext, true);
    const float dotY = y - 140;
    AtlasPicture(scene, nullptr, "racePageDotPage1", {L::kLevelMenuX - 12, dotY, -0.1f}, kArtDot, false);
    AtlasPicture(scene, nullptr, "racePageDotPage2", {L::kLevelMenuX + 12, dotY, -0.1f}, kArtDot, false);
    AtlasPicture(scene, nullptr, "racePageDotPageSelected", {L::kLevelMenuX - 12, dotY, -0.2f}, kArtSelectedDot, false);
    AtlasPicture(scene, nullptr, "raceHourglass", {L::kLevelMenuX + 250, y + 128, -0.08f}, kArtHourglass, false);
}

}  // namespace

void BuildLevelMenuScene(Scene& scene) {
    BuildLevelGrid(scene);
    BuildRacePages(scene);
    LoadingPanel(scene, {L::kLevelMenuX, 0, -20}, 1);
    SceneNode* sounds = scene.CreateNode("Sounds");
    MenuSound(scene, sounds, "soundButtonPress", false);
    MenuSound(scene, nullptr, "soundMenuMusicB", true, kMenuMusicClip);
    scene.CreateNode("MenuScript_B")->AddBehaviour<MenuScript_B>();
}

}  // namespace tl
