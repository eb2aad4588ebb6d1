// The in-game scene's popup menu (pause, game over, level complete, race
// won and lost), the loading icon and the GUI atlas material, as a level
// editor would have authored them. SkaterControl finds them by name.
#pragma once

namespace tl {

class Scene;

// Popup parts are laid out in "PopupFrame" under "EndgameMenu"; the frame
// cancels the menu's offset from the camera so (0, 0) is the screen centre.
struct PopupLayout {
    static constexpr float kFrameX = -12, kFrameY = 15.4f;  // minus the camera offset
    static constexpr float kFrameDepth = 40;  // in front of the camera, which the menu sits on
    static constexpr float kButtonWidth = 14, kButtonHeight = 4.6f;
    static constexpr float kSlotY = -13.5f, kScenePlaceY = -7.6f;
    static constexpr float kSlot1X = -17, kSlot2X = 0, kSlot3X = 17;
    static constexpr float kPanelX = 12.5f, kPanelY = 3.5f;  // right panel; the left one mirrors it
    static constexpr float kPanelWidth = 22, kPanelHeight = 14;
    static constexpr float kFlagSpacing = 7, kFlagSize = 5;
    // The HOW TO PLAY table, over both panels.
    static constexpr float kTableWidth = 48, kTableHeight = 15.5f;
    static constexpr int kTableRows = 10;
    static constexpr float kTableRowStep = 1.45f;
};

// Needs the "EndgameMenu" and "Main Camera" nodes already built.
void BuildInGamePopups(Scene& scene);

}  // namespace tl
