// The in-game HUD, on its own: the lives, score (the race clock in a race)
// and token labels, the two-line level caption, the trick list with the
// bailed sign, the progress star, the icons, the race hourglass and the
// ghost-gap label. It shows what it is handed (the scoring piece's combos,
// the race ghost's gap, the run's numbers) and changes none of them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/scene_node.h"
#include "rider/trick_catalogue.h"
#include "rules/combo_scoring.h"

namespace tl {

// The HUD's text labels, as the scene builder makes them under the GUI
// parent (the node names are theirs).
struct HudLabelNodes {
    SceneNode* lives = nullptr;                // "GUI_lives3DText"
    SceneNode* tricks = nullptr;               // "GUI_tricks3DText"
    SceneNode* score = nullptr;                // "GUI_score3DText"
    SceneNode* tokens = nullptr;               // "GUI_tokens3DText"
    SceneNode* ghostGap = nullptr;             // "GUI_ghostGap3DText"
    SceneNode* levelInfo = nullptr;            // "GUI_levelInfo"
    SceneNode* levelInfoShadow = nullptr;      // "GUI_levelInfoShadow"
    SceneNode* levelInfoSmaller = nullptr;     // "GUI_levelInfoSmaller"
    SceneNode* levelInfoSmallerShadow = nullptr;  // "GUI_levelInfoSmallerShadow"
};

class HudView : public TrickIds {
public:
    // ---- Set-up (hud_labels.cpp).
    void UseNodes(const HudLabelNodes& nodes);
    // Colours the labels (light ones in the dark location 4), empties the
    // trick list and the ghost gap, shows "0/5".
    void SetUpLabels(bool locationFour);
    // A race shows the clock, the hourglass and (by the setting) the gap
    // in place of lives, tokens and the star.
    void ShowRaceParts(bool race, bool showGhostGap);

    // ---- The run's numbers.
    void ShowLives(int lives);
    void ShowTokens(int tokens);
    // The score and the star of its share of the level's target (none
    // without a target).
    void ShowScore(float score, const float* target);
    void ShowClock(float seconds);  // the race clock, in the score's place
    void ShowGhostGap(float seconds);
    void SetGuiLevelInfoText(const std::string& theText, const std::string& subText);
    void SetGuiLevelInfoSubText(const std::string& subText, bool append);
    void ShowLevelTitle(bool show);  // the four caption labels

    // ---- The trick list (trick_list.cpp).
    using TrickNames = std::array<const char*, numberOfTricks>;
    // The running combo's rows, or a landed one's with its points.
    void RefreshTrickDisplay(const std::vector<int>& tricks, const ComboLanding* landed, const TrickNames& names,
                             bool boostingCombo);
    void ResetTrickListView();  // back at its first row, empty
    void ClearTrickText();
    void SetTrickListColor(Color color);
    void UseLocationFourColors();
    // Eases the list towards its scroll by the uncapped frame time.
    void UpdateScrollingTrickText(float frameSeconds);
    // A landed combo stays up trickDisplayDelay; true once it is over.
    bool LandedComboDone(float dt);
    // The progress star's nine fill states.
    std::array<SceneNode*, 9> ScoreStars() const {
        return {GUI_star1, GUI_star2, GUI_star3, GUI_star4, GUI_star5, GUI_star6, GUI_star7, GUI_star8, GUI_star9};
    }

    // ---- Labels.
    SceneNode* GUI_lives3DText = nullptr;
    SceneNode* GUI_score3DText = nullptr;
    SceneNode* GUI_tokens3DText = nullptr;
    SceneNode* GUI_levelInfo = nullptr;
    SceneNode* GUI_levelInfoShadow = nullptr;
    SceneNode* GUI_levelInfoSmaller = nullptr;
    SceneNode* GUI_levelInfoSmallerShadow = nullptr;
    SceneNode* GUI_ghostGap3DText = nullptr;  // races, while the gap is shown
    TextLabel* livesTextMesh = nullptr;
    TextLabel* scoreTextMesh = nullptr;
    TextLabel* tokensTextMesh = nullptr;
    TextLabel* levelInfoText = nullptr;
    TextLabel* levelInfoShadowText = nullptr;
    TextLabel* levelInfoSmallerText = nullptr;
    TextLabel* levelInfoSmallerShadowText = nullptr;
    TextLabel* ghostGapTextMesh = nullptr;

    // ---- The trick list.
    std::string tricksDisplayText;
    float trickDisplayTimer = 0;
    float trickDisplayDelay = 1;            // s a landed combo stays up
    float textRowsVisible = 2;
    float trickRowOffsetAmount = 3.13f;     // world units a row
    float trickDisplayOffsetY = 0;
    Vec3 tricksTextStartPosition{0, 0, 0};
    Color guiTextColor{0.3f, 0.3f, 0.3f, 1};
    Color guiComboLandedColor{0.1f, 0.1f, 0.2f, 1};
    Color guiComboFailedColor{0.9f, 0.2f, 0.2f, 1};
    SceneNode* GUI_tricks3DText = nullptr;
    TextLabel* tricksTextMesh = nullptr;

    // ---- Icons, built with the GUI sprites (none until then).
    SceneNode* GUI_bailedTransform = nullptr;
    SceneNode* GUI_skullTransform = nullptr;
    SceneNode* GUI_tokenTransform = nullptr;
    SceneNode *GUI_star1 = nullptr, *GUI_star2 = nullptr, *GUI_star3 = nullptr, *GUI_star4 = nullptr,
              *GUI_star5 = nullptr, *GUI_star6 = nullptr, *GUI_star7 = nullptr, *GUI_star8 = nullptr,
              *GUI_star9 = nullptr;
    SceneNode* GUI_hourglassTransform = nullptr;  // race mode only
};

}  // namespace tl
