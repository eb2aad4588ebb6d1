// The main menu scene: the title screen, the location carousel, the
// settings and the game-services screen, each under its own camera, handed
// to MenuScript_A as its typed nodes.
#include <string>

#include "platform/engine.h"
#include "scenes/menu_scene_parts.h"
#include "scenes/sound_manifest.h"
#include "scenes/menu_scenes.h"
#include "ui/decorative_animators.h"
#include "ui/menu_common.h"
#include "ui/menu_script_a.h"

namespace tl {

namespace {

using L = MenuLayout;

const Color kSky{0.36f, 0.62f, 0.86f, 1};
const Color kDusk{0.2f, 0.16f, 0.32f, 1};
// Rows step down by 17.5 from y 100, so the thirteenth sits at 100 - 17.5 * 12 = -110, inside the
// backing, which spans 121 to -129. A fourteenth would land at -127.5, on the backing's lower
// edge.
constexpr int kServicesRowCount = 13;

// Hangs the picture on the camera, so it is placed relative to the view and follows that camera.
// The node takes the camera's name, as in mainMenuCameraBackground, which keeps names distinct
// where several screens use the same texture.
SceneNode* ScreenBackground(Scene& scene, SceneNode* camera, const char* texture) {
    return Picture(scene, camera, std::string(camera->name) + "Background", {0, 0, L::kBackgroundDepth},
                   L::kBackgroundWidth, L::kBackgroundHeight, MenuMaterial(scene, texture, texture));
}

// Declared early because BuildTitle calls it before its definition.
SceneNode* LabelButton(Scene& scene, SceneNode* parent, const std::string& name, Vec3 at, float w, float h,
                       float textSize, const std::string& text);

// Camera and screen root share the height kTitleY and x 0, so child positions read as offsets from
// the centre of the view. Change the height in both places or the buttons shift in the frame. The
// settings, controls and services screens pair camera and root the same way.
void BuildTitle(Scene& scene, MenuANodes& n) {
    SceneNode* camera = n.mainMenuCamera = MenuCamera(scene, "mainMenuCamera", {0, L::kTitleY, L::kCameraZ}, kSky);
    ScreenBackground(scene, camera, kTitleBackgroundTexture);
    SceneNode* screen = scene.CreateNode("mainMenuScreen");
    screen->localPosition = {0, L::kTitleY, 0};
    n.mainMenuPlayButton = AtlasPicture(scene, screen, "mainMenuPlayButton", {0, -34, 0}, kArtPlay, true);
    n.mainMenuOptionsButton = AtlasPicture(scene, screen, "mainMenuOptionsButton", {-90, -108, 0}, kArtSettings, true);
    n.mainMenuAchievementsButton =
        AtlasPicture(scene, screen, "mainMenuAchievementsButton", {0, -108, 0}, kArtAchievements, true);
    n.mainMenuLeaderboardButton =
        AtlasPicture(scene, screen, "mainMenuLeaderboardButton", {90, -108, 0}, kArtLeaderboard, true);
    n.mainMenuHowToPlayButton =
        LabelButton(scene, screen, "mainMenuHowToPlayButton", {205, -108, 0}, 112, 30, 12, "HOW TO PLAY");
    n.mainMenuServicesNote = MenuLabel(scene, screen, "mainMenuServicesNote", {0, -146, -0.5f}, 12, "", kMenuCream);
    n.mainMenuSaveNote = MenuLabel(scene, screen, "mainMenuSaveNote", {0, -162, -0.5f}, 12, "", kMenuCream);
}

// The back button, dots and hourglass hang on the camera and keep their place in the view. The
// panel labels have no parent and stand at world positions from PanelX, so they slide past when
// the camera moves between panels. The camera starts over panel 1.
void BuildCarousel(Scene& scene, MenuANodes& n) {
    SceneNode* camera = n.locationMenuCamera = MenuCamera(scene, "locationMenuCamera", {PanelX(1), 0, L::kCameraZ}, kDusk);
    ScreenBackground(scene, camera, kMenuBackgroundTexture);
    n.locationPanel1AtlasMaterial = MenuMaterial(scene, "locationPanel1AtlasMaterial", kLocationPanel1Texture);
    n.locationPanel2AtlasMaterial = MenuMaterial(scene, "locationPanel2AtlasMaterial", kLocationPanel2Texture);
    MaterialHolder(scene, "locationPanel1AtlasMaterial", n.locationPanel1AtlasMaterial);
    MaterialHolder(scene, "locationPanel2AtlasMaterial", n.locationPanel2AtlasMaterial);
    n.locationMenuBackButton =
        AtlasPicture(scene, camera, "locationMenuBackButton", {0, 0, L::kButtonDepth}, kArtBack, true);
    for (int k = 1; k <= MenuANodes::kPanels; ++k) {
        // Subtracting 3 centres a row of five: dot 1 is two spacings left, dot 3 at 0, dot 5 two
        // spacings right. With another kPanels the 3 has to become the new middle or the row sits
        // off centre.
        const float x = L::kDotSpacing * static_cast<float>(k - 3);
        n.locationMenuDots[k - 1] = AtlasPicture(scene, camera, "locationMenuDot" + std::to_string(k),
                                                 {x, L::kDotY, L::kButtonDepth + 10}, kArtDot, false);
    }
    // Stands 2 nearer the camera than the row (+8 against +10), so it covers the dot whose place
    // it takes. At x 0 that is the third dot.
    n.locationMenuSelectedDot = AtlasPicture(scene, camera, "locationMenuSelectedDot",
                                             {0, L::kDotY, L::kButtonDepth + 8}, kArtSelectedDot, false);
    n.locationMenuHourglass =
        AtlasPicture(scene, camera, "locationMenuHourglass", {240, 125, L::kButtonDepth}, kArtHourglass, false);
    // Labels on each panel's bottom strip, in front of the panel and its lock.
    for (int k = 1; k <= 4; ++k) {
        // k counts from 1, like the node names and PanelX, while the arrays count from 0, hence k
        // - 1.
        n.locationMenuPanelLevelsUnlocked[k - 1] =
            MenuLabel(scene, nullptr, "locationMenuPanelLevelsUnlocked" + std::to_string(k),
                      {PanelX(k) - 50, -80, -0.5f}, 20, "0/15", kMenuCream);
        n.locationMenuPanelAchievements[k - 1] =
            MenuLabel(scene, nullptr, "locationMenuPanelAchievements" + std::to_string(k),
                      {PanelX(k) + 52, -80, -0.5f}, 20, "0%", kMenuGold);
    }
    // The fifth panel has a single count, so it is centred instead of sharing the strip with a
    // percentage.
    n.locationMenuPanelRacesUnlocked5 =
        MenuLabel(scene, nullptr, "locationMenuPanelRacesUnlocked5", {PanelX(5), -80, -0.5f}, 20, "0/30", kMenuCream);
}

// Captions are anchored at their right edge, so long and short ones all end at x 20, just left of
// the switches. The node name is built from the caption, so two rows with the same caption would
// share a name.
void SettingRow(Scene& scene, SceneNode* screen, const char* caption, float y) {
    MenuLabel(scene, screen, std::string("settingsCaption") + caption, {20, y, 0}, 17, caption, kMenuCream,
              TextAnchor::MiddleRight);
}

// A grey panel from the atlas with a caption: a button that needs no art of its own.
SceneNode* LabelButton(Scene& scene, SceneNode* parent, const std::string& name, Vec3 at, float w, float h,
                       float textSize, const std::string& text) {
    // Borrows the atlas corners of kArtChooseBack but gives its own world size, so one piece of
    // art is stretched to fit any button.
    const MenuArtRect art{"label_button", kArtChooseBack.x0, kArtChooseBack.y0, kArtChooseBack.x1,
                          kArtChooseBack.y1, w, h};
    SceneNode* button = AtlasPicture(scene, parent, name, at, art, true);
    // A child of the button, so it moves with it, and 0.2 nearer the camera so the panel does not
    // hide it.
    MenuLabel(scene, button, name + "Text", {0, 0, -0.2f}, textSize, text, kMenuCream);
    return button;
}

// The bar is centred on x -150, so it runs from -205 to -95.
constexpr float kVolumeBarX = -150, kVolumeBarY = -136, kVolumeBarWidth = 110, kVolumeBarHeight = 8;

MoveSlider* BuildVolumeSlider(Scene& scene, SceneNode* camera, SceneNode* screen) {
    MenuLabel(scene, screen, "settingsVolumeCaption", {kVolumeBarX, -114, 0}, 14, "VOLUME", kMenuCream);
    const MenuArtRect bar{"volume_bar", kArtRowPanel.x0, kArtRowPanel.y0, kArtRowPanel.x1, kArtRowPanel.y1,
                          kVolumeBarWidth, kVolumeBarHeight};
    SceneNode* barNode = AtlasPicture(scene, screen, "settingsVolumeBar", {kVolumeBarX, kVolumeBarY, 0}, bar, true);
    const MenuArtRect knob{"volume_knob", kArtSelectedDot.x0, kArtSelectedDot.y0, kArtSelectedDot.x1,
                           kArtSelectedDot.y1, 20, 20};
    SceneNode* knobNode =
        AtlasPicture(scene, screen, "settingsVolumeKnob", {kVolumeBarX, kVolumeBarY, -0.3f}, knob, false);
    auto& slider = screen->CreateChild("settingsVolumeSlider")->AddBehaviour<MoveSlider>();
    slider.barNode = barNode;
    slider.widgetNode = knobNode;
    slider.cameraNode = camera;
    // The slider gets the same sizes the bar and knob are drawn with, so its idea of the bar
    // agrees with the picture. Resize through the constants and the knob rectangle, not here.
    slider.barWorldSize = {kVolumeBarWidth, kVolumeBarHeight};
    slider.widgetWorldSize = {knob.worldWidth, knob.worldHeight};
    return &slider;
}

// Every action's two keys and two pad buttons, as cells to rebind.
void BuildControls(Scene& scene, MenuANodes& n) {
    SceneNode* camera = n.controlsMenuCamera =
        MenuCamera(scene, "controlsMenuCamera", {0, L::kControlsY, L::kCameraZ}, kDusk);
    ScreenBackground(scene, camera, kMenuBackgroundTexture);
    n.controlsBackButton = AtlasPicture(scene, camera, "controlsBackButton", {0, 0, L::kButtonDepth}, kArtBack, true);
    SceneNode* screen = scene.CreateNode("controlsMenu");
    screen->localPosition = {0, L::kControlsY, 0};
    MenuLabel(scene, screen, "controlsTitle", {0, 132, 0}, 24, "CONTROLS", kMenuGold);
    MenuLabel(scene, screen, "controlsKeysHeader", {3, 108, 0}, 12, "KEYS", kMenuGold);
    MenuLabel(scene, screen, "controlsPadHeader", {143, 108, 0}, 12, "GAMEPAD", kMenuGold);
    // Indexed by action number, so the order has to follow the actions. Raising kActionCount
    // without adding a caption still compiles and leaves a null pointer at the end.
    constexpr const char* kCaptions[kActionCount] = {"PUSH", "HOP / TRICK", "TRICK (HOLD)", "GRIND (HOLD)", "UP",
                                                     "DOWN", "LEFT", "RIGHT", "PAUSE", "BACK", "SELECT"};
    // Two key columns, then two pad columns. The headers sit at their midpoints: (-30 + 36) / 2 =
    // 3 and (110 + 176) / 2 = 143, so they have to move with the columns. Cells are 60 wide and 66
    // apart within a pair, leaving a gap of 6.
    constexpr float kColumnX[MenuANodes::kControlsColumns] = {-30, 36, 110, 176};
    for (int a = 0; a < kActionCount; ++a) {
        // Eleven rows run from 88 down to -87. The step of 17.5 leaves 2.5 between cells 15 high,
        // and the last cell ends at -94.5, above the restore button's top at -109.
        const float y = 88 - 17.5f * static_cast<float>(a);
        MenuLabel(scene, screen, "controlsCaption" + std::to_string(a), {-70, y, 0}, 11, kCaptions[a], kMenuCream,
                  TextAnchor::MiddleRight);
        // The pad's own captions, for a portrait window's second table; parked off screen.
        MenuLabel(scene, screen, "controlsPadCaption" + std::to_string(a), {-70 - kMenuHideOffset, y, 0}, 11,
                  kCaptions[a], kMenuCream, TextAnchor::MiddleRight);
        for (int c = 0; c < MenuANodes::kControlsColumns; ++c)
            n.controlsCells[a][c] = LabelButton(scene, screen, "controlsCell" + std::to_string(a) + "_" + std::to_string(c),
                                                {kColumnX[c], y, 0}, 60, 15, 10, "-");
    }
    n.controlsRestoreButton =
        LabelButton(scene, screen, "controlsRestoreButton", {0, -122, 0}, 160, 26, 12, "RESTORE DEFAULTS");
    n.controlsHint = MenuLabel(scene, screen, "controlsHint", {0, -148, 0}, 10, "", kMenuCream);
}

void BuildSettings(Scene& scene, MenuANodes& n) {
    SceneNode* camera = n.settingsMenuCamera =
        MenuCamera(scene, "settingsMenuCamera", {0, L::kSettingsY, L::kCameraZ}, kDusk);
    ScreenBackground(scene, camera, kMenuBackgroundTexture);
    n.settingsBackButton = AtlasPicture(scene, camera, "settingsBackButton", {0, 0, L::kButtonDepth}, kArtBack, true);
    auto atlas = MenuAtlasMaterial(scene);
    // Copies, because the texture offset belongs to the material: shifting the shared atlas
    // material would move the cut of every picture drawn with it.
    auto on = std::make_shared<Material>(*atlas);
    on->name = "onButtonMaterial";
    auto off = std::make_shared<Material>(*atlas);
    off->name = "offButtonMaterial";
    // The switches are cut at the "on" picture; "off" sits beside it.
    off->mainTextureOffset = {(kArtSwitchOff.x0 - kArtSwitchOn.x0) / kMenuAtlasSize, 0};
    MaterialHolder(scene, "onButtonMaterial", on);
    MaterialHolder(scene, "offButtonMaterial", off);
    n.onButtonMaterial = on;
    n.offButtonMaterial = off;
    SceneNode* screen = scene.CreateNode("settingsMenu");
    screen->localPosition = {0, L::kSettingsY, 0};
    MenuLabel(scene, screen, "settingsTitle", {0, 128, 0}, 26, "SETTINGS", kMenuGold);
    // The switches: the left column's under the title, the right column's
    // (the race switches, the ride tips and full screen) captioned above.
    for (int i = 0; i < kSettingsSwitchCount; ++i) {
        const SettingsSwitch& s = kSettingsSwitches[i];
        // Column 0 puts the caption beside the switch and is finished by the continue; any other
        // column puts it 26 above the switch at x 220.
        if (s.column == 0) {
            SettingRow(scene, screen, s.caption, s.y);
            n.settingsSwitches[i] = AtlasPicture(scene, screen, s.buttonNode, {90, s.y, 0}, kArtSwitchOn, true, on);
            continue;
        }
        SceneNode* caption = MenuLabel(scene, screen, s.captionNode, {220, s.y + 26, 0}, 13, s.caption, kMenuCream);
        if (s.act == SwitchAct::FullScreen) n.settingsCaptionFullScreen = caption;
        // Cut at the "on" picture like the left column; the off material's offset is what makes it
        // look off. Changing a switch's look therefore means swapping its material, not its mesh.
        n.settingsSwitches[i] = AtlasPicture(scene, screen, s.buttonNode, {220, s.y, 0}, kArtSwitchOn, true, off);
    }
    SettingRow(scene, screen, "CONTROLS", -30);
    // This panel and the manual one are built at the same place and depth as alternatives, so one
    // has to be hidden while the other shows. The skater and BMX pictures below share a place in
    // the same way.
    n.settingsControlsPanelAuto =
        AtlasPicture(scene, screen, "settingsControlsPanelAuto", {100, -30, 0}, kArtAuto, true);
    n.settingsControlsPanelManual =
        AtlasPicture(scene, screen, "settingsControlsPanelManual", {100, -30, 0}, kArtManual, true);
    SettingRow(scene, screen, "RIDE", -78);
    // Lies 0.5 further from the camera than the two ride pictures, so it stays behind them.
    n.settingsChooseBackPanel =
        AtlasPicture(scene, screen, "settingsChooseBackPanel", {100, -78, 0.5f}, kArtChooseBack, false);
    n.settingsChooseSkater = AtlasPicture(scene, screen, "settingsChooseSkater", {100, -78, 0}, kArtSkater, true);
    n.settingsChooseBMX = AtlasPicture(scene, screen, "settingsChooseBMX", {100, -78, 0}, kArtBmx, true);
    n.settingsMusicButton = AtlasPicture(scene, screen, "settingsMusicButton", {-40, -128, 0}, kArtMusic, true);
    n.settingsInfoButton = AtlasPicture(scene, screen, "settingsInfoButton", {40, -128, 0}, kArtInfo, true);
    n.settingsKeysButton = LabelButton(scene, screen, "settingsKeysButton", {150, -128, 0}, 110, 34, 13, "KEYS & PAD");
    n.settingsVolumeSlider = BuildVolumeSlider(scene, camera, screen);
}

void BuildServices(Scene& scene, MenuANodes& n) {
    SceneNode* camera = n.servicesMenuCamera =
        MenuCamera(scene, "servicesMenuCamera", {0, L::kServicesY, L::kCameraZ}, kDusk);
    ScreenBackground(scene, camera, kMenuBackgroundTexture);
    n.servicesBackButton = AtlasPicture(scene, camera, "servicesBackButton", {0, 0, L::kButtonDepth}, kArtBack, true);
    SceneNode* screen = scene.CreateNode("servicesMenu");
    screen->localPosition = {0, L::kServicesY, 0};
    auto backing = MenuMaterial(scene, "servicesBacking", "");
    backing->color = {0.05f, 0.04f, 0.1f, 0.6f};
    Picture(scene, screen, "servicesBacking", {0, -4, 0.5f}, 480, 250, backing);
    n.servicesTitle = MenuLabel(scene, screen, "servicesTitle", {0, 130, 0}, 24, "", kMenuGold);
    // The rows get a parent of their own so they can be moved or hidden together, apart from the
    // title and backing. Their names count from 1, servicesRow1 to servicesRow13.
    SceneNode* rows = n.servicesRows = screen->CreateChild("servicesRows");
    for (int i = 0; i < kServicesRowCount; ++i)
        MenuLabel(scene, rows, "servicesRow" + std::to_string(i + 1), {-225, 100 - 17.5f * static_cast<float>(i), 0},
                  12, "", kMenuCream, TextAnchor::MiddleLeft);
}

}  // namespace

// Each screen builder fills its part of n, and the menu script receives n at the very end. A node
// added to n after UseNodes could be missed by the script, so new screens belong before that call.
// Settings and controls are separate screens with separate cameras, although one is reached by
// keys and pad cells and the other by switches.
void BuildMainMenuScene(Scene& scene) {
    MenuANodes n;
    BuildTitle(scene, n);
    BuildCarousel(scene, n);
    BuildSettings(scene, n);
    BuildServices(scene, n);
    BuildControls(scene, n);
    // Placed at panel 1's x, where the carousel camera starts, and at z -20, nearer the camera
    // than the panel labels at -0.5.
    const LoadingPanelNodes loading = LoadingPanel(scene, {PanelX(1), 0, -20}, 1);
    n.loadingPanelParent = loading.parent;
    n.loadingPanel3DText = loading.text;
    SceneNode* sounds = scene.CreateNode("Sounds");
    AddManifestSounds(scene, sounds, "menu");
    n.soundMenuMusic = MenuSound(scene, nullptr, "soundMenuMusic", true, kMenuMusicClip);
    scene.CreateNode("MenuScript_A")->AddBehaviour<MenuScript_A>().UseNodes(n);
}

}  // namespace tl
