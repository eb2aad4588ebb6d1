// Where the menu scenes put things and where their pictures sit in the
// menu textures. The scenes, the controllers' tests and the art generator
// all read these tables, so the pictures, their cut and the hit shapes agree.
// Rectangles are (x0, y0, x1, y1) in texture pixels, origin top-left.
#pragma once

#include <array>

namespace tl {

struct MenuArtRect {
    const char* name;
    float x0, y0, x1, y1;       // in kMenuAtlasTexture
    float worldWidth, worldHeight;  // the quad it is drawn on
};

inline constexpr int kMenuAtlasSize = 1024;
inline constexpr const char* kMenuAtlasTexture = "menu/menu_atlas";

inline constexpr MenuArtRect kArtPlay{"play", 0, 0, 384, 128, 180, 60};
inline constexpr MenuArtRect kArtSettings{"settings", 384, 0, 512, 128, 56, 56};
inline constexpr MenuArtRect kArtAchievements{"achievements", 512, 0, 640, 128, 56, 56};
inline constexpr MenuArtRect kArtLeaderboard{"leaderboard", 640, 0, 768, 128, 56, 56};
inline constexpr MenuArtRect kArtBack{"back", 768, 0, 896, 128, 44, 44};
inline constexpr MenuArtRect kArtInfo{"info", 896, 0, 1024, 128, 48, 48};
inline constexpr MenuArtRect kArtSwitchOn{"switch_on", 0, 128, 192, 224, 72, 36};
inline constexpr MenuArtRect kArtSwitchOff{"switch_off", 192, 128, 384, 224, 72, 36};
inline constexpr MenuArtRect kArtMusic{"music", 384, 128, 512, 256, 48, 48};
inline constexpr MenuArtRect kArtDot{"dot", 512, 128, 576, 192, 12, 12};
inline constexpr MenuArtRect kArtSelectedDot{"selected_dot", 576, 128, 640, 192, 14, 14};
inline constexpr MenuArtRect kArtHourglass{"hourglass", 640, 128, 704, 256, 16, 32};
inline constexpr MenuArtRect kArtPrev{"prev", 704, 128, 832, 256, 40, 40};
inline constexpr MenuArtRect kArtNext{"next", 832, 128, 960, 256, 40, 40};
inline constexpr MenuArtRect kArtAuto{"auto", 0, 256, 320, 368, 120, 42};
inline constexpr MenuArtRect kArtManual{"manual", 320, 256, 640, 368, 120, 42};
inline constexpr MenuArtRect kArtSkater{"skater", 640, 256, 960, 368, 120, 42};
inline constexpr MenuArtRect kArtBmx{"bmx", 0, 384, 320, 496, 120, 42};
inline constexpr MenuArtRect kArtChooseBack{"choose_back", 320, 384, 832, 512, 150, 56};
inline constexpr MenuArtRect kArtLevelButton{"level_button", 0, 512, 128, 640, 64, 64};
inline constexpr MenuArtRect kArtLevelLocked{"level_locked", 128, 512, 256, 640, 64, 64};
inline constexpr MenuArtRect kArtRaceButton{"race_button", 256, 512, 384, 640, 64, 64};
inline constexpr MenuArtRect kArtRaceLocked{"race_locked", 384, 512, 512, 640, 64, 64};
inline constexpr MenuArtRect kArtHighlight{"highlight", 512, 512, 672, 672, 80, 80};
inline constexpr MenuArtRect kArtFlagScore{"flag_score", 0, 672, 64, 736, 18, 18};
inline constexpr MenuArtRect kArtFlagLives{"flag_lives", 64, 672, 128, 736, 18, 18};
inline constexpr MenuArtRect kArtFlagToken{"flag_token", 128, 672, 192, 736, 18, 18};
inline constexpr MenuArtRect kArtRaceFlag{"race_flag", 192, 672, 256, 736, 18, 18};
inline constexpr MenuArtRect kArtRowPanel{"row_panel", 0, 768, 1024, 832, 420, 20};

inline constexpr std::array<MenuArtRect, 29> kMenuArtRects = {
    kArtPlay,    kArtSettings,     kArtAchievements, kArtLeaderboard, kArtBack,       kArtInfo,
    kArtSwitchOn, kArtSwitchOff,   kArtMusic,        kArtDot,         kArtSelectedDot, kArtHourglass,
    kArtPrev,    kArtNext,         kArtAuto,         kArtManual,      kArtSkater,     kArtBmx,
    kArtChooseBack, kArtLevelButton, kArtLevelLocked, kArtRaceButton, kArtRaceLocked, kArtHighlight,
    kArtFlagScore, kArtFlagLives,  kArtFlagToken,    kArtRaceFlag,    kArtRowPanel,
};

// Whole pictures of their own, 1024 x 512 unless said.
inline constexpr const char* kTitleBackgroundTexture = "menu/title_background";
inline constexpr const char* kMenuBackgroundTexture = "menu/menu_background";
inline constexpr const char* kLevelSelectBackgroundTexture = "menu/levelselect_background";
inline constexpr const char* kCreditsBackgroundTexture = "menu/credits_background";
inline constexpr int kBackgroundTextureWidth = 1024, kBackgroundTextureHeight = 512;
// The four location names, one 512 x 128 row each, top to bottom.
inline constexpr const char* kLocationTitlesTexture = "menu/location_titles";
inline constexpr int kLocationTitlesWidth = 512, kLocationTitleRowHeight = 128;
// Carousel panels: the four locations on the first atlas, the race panel
// and the lock overlay on the second (1024 x 1024 each).
inline constexpr const char* kLocationPanel1Texture = "menu/location_panels_1";
inline constexpr const char* kLocationPanel2Texture = "menu/location_panels_2";
inline constexpr int kPanelAtlasSize = 1024;
inline constexpr const char* kStudioLogoTexture = "menu/studio_logo";    // 512 x 512
inline constexpr const char* kLoadingPanelTexture = "menu/loading_panel";  // 512 x 128

// Menu screens: orthographic cameras of half-height 160 world units (a
// 320-unit-high view), each looking at its own patch of the world.
struct MenuLayout {
    static constexpr float kCameraSize = 160;
    static constexpr float kCameraZ = -100;
    static constexpr float kBackgroundWidth = 760, kBackgroundHeight = 380;
    static constexpr float kBackgroundDepth = 150;  // in front of the camera
    static constexpr float kButtonDepth = 50;       // camera-carried buttons
    // Main menu screens.
    static constexpr float kTitleY = 600;
    static constexpr float kSettingsY = -600;
    static constexpr float kServicesY = 1300;
    static constexpr float kControlsY = -1300;
    static constexpr float kPanel1X = 670, kPanelSpacing = 300, kPanelZ = -0.014f;
    static constexpr float kPanelWidth = 213, kPanelHeight = 205;
    static constexpr float kLockDepth = 0.06f;  // the lock overlay in front of its panel
    static constexpr float kDotY = -132, kDotSpacing = 22;
    // Level and race menu.
    // Kept right of x -200, where hidden menu nodes go.
    static constexpr float kLevelMenuX = 500;
    static constexpr float kRaceMenuY = -1000;
    static constexpr float kGridX = kLevelMenuX - 180, kGridY = 70;  // button 1 of the grid
    static constexpr float kGridColumn = 90, kGridRow = -85;
    static constexpr float kMenuTitleY = 128;
    // The level grid sits lower, under its location's banner, so the frame
    // round the next level clears the banner.
    static constexpr float kLevelGridY = kGridY - 12;
    static constexpr float kLevelTitleY = 132, kLevelTitleWidth = 240, kLevelTitleHeight = 60;
    static constexpr float kLoadingPanelWidth = 240, kLoadingPanelHeight = 60;
};

// Carousel panel n's centre x (1..5).
constexpr float PanelX(int n) { return MenuLayout::kPanel1X + MenuLayout::kPanelSpacing * static_cast<float>(n - 1); }

}  // namespace tl
