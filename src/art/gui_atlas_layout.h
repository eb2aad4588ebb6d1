// The in-game GUI atlas: where each icon and button sits in the 512 x 512
// texture "ingame_gui_atlas". Rectangles are (x0, y0, x1, y1) in atlas
// pixels, origin top-left, y down. The quad builder and the art generator
// both read this table, so the picture and its cut always agree.
#pragma once

#include <array>

namespace tl {

struct GuiAtlasRect {
    const char* field;  // the controller field that holds the rectangle
    float x0, y0, x1, y1;
};

inline constexpr int kGuiAtlasSize = 512;
inline constexpr const char* kGuiAtlasTexture = "ingame_gui_atlas";
inline constexpr const char* kGrindTipPanelTexture = "GRIND_TIP_PANEL";

inline constexpr GuiAtlasRect guiBailedCoords{"guiBailedCoords", 273, 402, 506, 507};
inline constexpr GuiAtlasRect guiPauseCoordsDark{"guiPauseCoordsDark", 305, 273, 400, 368};
inline constexpr GuiAtlasRect guiPauseCoordsLight{"guiPauseCoordsLight", 402, 273, 497, 368};
inline constexpr GuiAtlasRect guiSkullCoords{"guiSkullCoords", 71, 2, 128, 68};
inline constexpr GuiAtlasRect guiTokenCoords{"guiTokenCoords", 2, 2, 68, 68};
inline constexpr GuiAtlasRect guiButtonPushUpCoords{"guiButtonPushUpCoords", 1, 74, 146, 158};
inline constexpr GuiAtlasRect guiButtonPushDownCoords{"guiButtonPushDownCoords", 147, 74, 292, 158};
inline constexpr GuiAtlasRect guiButtonTrickUpCoords{"guiButtonTrickUpCoords", 1, 164, 146, 248};
inline constexpr GuiAtlasRect guiButtonTrickDownCoords{"guiButtonTrickDownCoords", 147, 164, 292, 248};
inline constexpr GuiAtlasRect guiJoystickRingCoords{"guiJoystickRingCoords", 319, 90, 491, 237};
inline constexpr GuiAtlasRect guiJoystickKnobCoords{"guiJoystickKnobCoords", 418, 2, 509, 80};
inline constexpr GuiAtlasRect guiRaceHourglass{"guiRaceHourglass", 133, 1, 175, 67};
// The nine fill states of the progress star: one 3 x 3 block of 85 px cells.
inline constexpr GuiAtlasRect guiScoreStarCoords{"guiScoreStarCoords", 5, 253, 260, 508};
inline constexpr float kScoreStarCell = 85;

// Star cell k (1 to 9), row-major inside the block.
constexpr GuiAtlasRect GuiScoreStarCoords(int k) {
    const float x0 = guiScoreStarCoords.x0 + kScoreStarCell * static_cast<float>((k - 1) % 3);
    const float y0 = guiScoreStarCoords.y0 + kScoreStarCell * static_cast<float>((k - 1) / 3);
    return {"guiScoreStarCoords", x0, y0, x0 + kScoreStarCell, y0 + kScoreStarCell};
}

// Every picture of the atlas, the nine stars as their one block.
inline constexpr std::array<GuiAtlasRect, 13> kGuiAtlasRects = {
    guiBailedCoords,        guiPauseCoordsDark,       guiPauseCoordsLight,
    guiSkullCoords,         guiTokenCoords,           guiButtonPushUpCoords,
    guiButtonPushDownCoords, guiButtonTrickUpCoords,  guiButtonTrickDownCoords,
    guiJoystickRingCoords,  guiJoystickKnobCoords,    guiRaceHourglass,
    guiScoreStarCoords,
};

// The grind-tip panel is its own texture, drawn at this size (pixels).
inline constexpr int kGrindTipPanelWidth = 512;
inline constexpr int kGrindTipPanelHeight = 256;

}  // namespace tl
