// The main menu scene: the title screen, the location carousel, the
// settings and the game-services screen, each under its own camera.
#include <string>

#include "platform/engine.h"
#include "scenes/menu_scene_parts.h"
#include "scenes/menu_scenes.h"
#include "ui/menu_script_a.h"

namespace tl {

namespace {

using L = MenuLayout;

const Color kSky{0.36f, 0.62f, 0.86f, 1};
const Color kDusk{0.2f, 0.16f, 0.32f, 1};
constexpr int kServicesRowCount = 13;

SceneNode* ScreenBackground(Scene& scene, SceneNode* camera, const char* texture) {
    return Picture(scene, camera, std::string(camera->name) + "Background", {0, 0, L::kBackgroundDepth},
                   L::kBackgroundWidth, L::kBackgroundHeight, MenuMaterial(scene, texture, texture));
}

void BuildTitle(Scene& scene) {
    SceneNode* camera = MenuCamera(scene, "mainMenuCamera", {0, L::kTitleY, L::kCameraZ}, kSky);
    ScreenBackground(scene, camera, kTitleBackgroundTexture);
    SceneNode* screen = scene.CreateNode("mainMenuScreen");
    screen->localPosition = {0, L::kTitleY, 0};
    AtlasPicture(scene, screen, "mainMenuPlayButton", {0, -34, 0}, kArtPlay, true);
    AtlasPicture(scene, screen, "mainMenuOptionsButton", {-90, -108, 0}, kArtSettings, true);
    AtlasPicture(scene, screen, "mainMenuAchievementsButton", {0, -108, 0}, kArtAchievements, true);
    AtlasPicture(scene, screen, "mainMenuLeaderboardButton", {90, -108, 0}, kArtLeaderboard, true);
    MenuLabel(scene, screen, "mainMenuServicesNote", {0, -146, -0.5f}, 12, "", kMenuCream);
}

void BuildCarousel(Scene& scene) {
    SceneNode* camera = MenuCamera(scene, "locationMenuCamera", {PanelX(1), 0, L::kCameraZ}, kDusk);
    ScreenBackground(scene, camera, kMenuBackgroundTexture);
    MaterialHolder(scene, "locationPanel1AtlasMaterial",
                   MenuMaterial(scene, "locationPanel1AtlasMaterial", kLocationPanel1Texture));
    MaterialHolder(scene, "locationPanel2AtlasMaterial",
                   MenuMaterial(scene, "locationPanel2AtlasMaterial", kLocationPanel2Texture));
    AtlasPicture(scene, camera, "locationMenuBackButton", {0, 0, L::kButtonDepth}, kArtBack, true);
    for (int n = 1; n <= MenuScript_A::kPanels; ++n) {
        const float x = L::kDotSpacing * static_cast<float>(n - 3);
        AtlasPicture(scene, camera, "locationMenuDot" + std::to_string(n), {x, L::kDotY, L::kButtonDepth + 10}, kArtDot,
                     false);
    }
    AtlasPicture(scene, camera, "locationMenuSelectedDot", {0, L::kDotY, L::kButtonDepth + 8}, kArtSelectedDot, false);
    AtlasPicture(scene, camera, "locationMenuHourglass", {240, 125, L::kButtonDepth}, kArtHourglass, false);
    // Labels on each panel's bottom strip, in front of the panel and its lock.
    for (int n = 1; n <= 4; ++n) {
        MenuLabel(scene, nullptr, "locationMenuPanelLevelsUnlocked" + std::to_string(n), {PanelX(n) - 50, -80, -0.5f},
                  20, "0/15", kMenuCream);
        MenuLabel(scene, nullptr, "locationMenuPanelAchievements" + std::to_string(n), {PanelX(n) + 52, -80, -0.5f},
                  20, "0%", kMenuGold);
    }
    MenuLabel(scene, nullptr, "locationMenuPanelRacesUnlocked5", {PanelX(5), -80, -0.5f}, 20, "0/30", kMenuCream);
}

void SettingRow(Scene& scene, SceneNode* screen, const char* caption, float y) {
    MenuLabel(scene, screen, std::string("settingsCaption") + caption, {20, y, 0}, 17, caption, kMenuCream,
              TextAnchor::MiddleRight);
}

void BuildSettings(Scene& scene) {
    SceneNode* camera = MenuCamera(scene, "settingsMenuCamera", {0, L::kSettingsY, L::kCameraZ}, kDusk);
    ScreenBackground(scene, camera, kMenuBackgroundTexture);
    AtlasPicture(scene, camera, "settingsBackButton", {0, 0, L::kButtonDepth}, kArtBack, true);
    auto atlas = MenuAtlasMaterial(scene);
    auto on = std::make_shared<Material>(*atlas);
    on->name = "onButtonMaterial";
    auto off = std::make_shared<Material>(*atlas);
    off->name = "offButtonMaterial";
    // The switches are cut at the "on" picture; "off" sits beside it.
    off->mainTextureOffset = {(kArtSwitchOff.x0 - kArtSwitchOn.x0) / kMenuAtlasSize, 0};
    MaterialHolder(scene, "onButtonMaterial", on);
    MaterialHolder(scene, "offButtonMaterial", off);
    SceneNode* screen = scene.CreateNode("settingsMenu");
    screen->localPosition = {0, L::kSettingsY, 0};
    MenuLabel(scene, screen, "settingsTitle", {0, 128, 0}, 26, "SETTINGS", kMenuGold);
    const struct {
        const char* caption;
        const char* button;
        float y;
    } switches[] = {{"SOUND", "settingsOnOffSoundButton", 88},
                    {"SCREAM", "settingsOnOffScreamButton", 50},
                    {"SHOW CONTROLS", "settingsOnOffControlsButton", 12}};
    for (const auto& s : switches) {
        SettingRow(scene, screen, s.caption, s.y);
        AtlasPicture(scene, screen, s.button, {90, s.y, 0}, kArtSwitchOn, true, on);
    }
    SettingRow(scene, screen, "CONTROLS", -30);
    AtlasPicture(scene, screen, "settingsControlsPanelAuto", {100, -30, 0}, kArtAuto, true);
    AtlasPicture(scene, screen, "settingsControlsPanelManual", {100, -30, 0}, kArtManual, true);
    SettingRow(scene, screen, "RIDE", -78);
    AtlasPicture(scene, screen, "settingsChooseBackPanel", {100, -78, 0.5f}, kArtChooseBack, false);
    AtlasPicture(scene, screen, "settingsChooseSkater", {100, -78, 0}, kArtSkater, true);
    AtlasPicture(scene, screen, "settingsChooseBMX", {100, -78, 0}, kArtBmx, true);
    AtlasPicture(scene, screen, "settingsMusicButton", {-40, -128, 0}, kArtMusic, true);
    AtlasPicture(scene, screen, "settingsInfoButton", {40, -128, 0}, kArtInfo, true);
}

void BuildServices(Scene& scene) {
    SceneNode* camera = MenuCamera(scene, "servicesMenuCamera", {0, L::kServicesY, L::kCameraZ}, kDusk);
    ScreenBackground(scene, camera, kMenuBackgroundTexture);
    AtlasPicture(scene, camera, "servicesBackButton", {0, 0, L::kButtonDepth}, kArtBack, true);
    SceneNode* screen = scene.CreateNode("servicesMenu");
    screen->localPosition = {0, L::kServicesY, 0};
    auto backing = MenuMaterial(scene, "servicesBacking", "");
    backing->color = {0.05f, 0.04f, 0.1f, 0.6f};
    Picture(scene, screen, "servicesBacking", {0, -4, 0.5f}, 480, 250, backing);
    MenuLabel(scene, screen, "servicesTitle", {0, 130, 0}, 24, "", kMenuGold);
    SceneNode* rows = screen->CreateChild("servicesRows");
    for (int i = 0; i < kServicesRowCount; ++i)
        MenuLabel(scene, rows, "servicesRow" + std::to_string(i + 1), {-225, 100 - 17.5f * static_cast<float>(i), 0},
                  12, "", kMenuCream, TextAnchor::MiddleLeft);
}

}  // namespace

void BuildMainMenuScene(Scene& scene) {
    BuildTitle(scene);
    BuildCarousel(scene);
    BuildSettings(scene);
    BuildServices(scene);
    LoadingPanel(scene, {PanelX(1), 0, -20}, 1);
    SceneNode* sounds = scene.CreateNode("Sounds");
    MenuSound(scene, sounds, "soundButtonPress", false);
    MenuSound(scene, sounds, "soundSwitch", false);
    MenuSound(scene, nullptr, "soundMenuMusic", true);
    scene.CreateNode("MenuScript_A")->AddBehaviour<MenuScript_A>();
}

}  // namespace tl
