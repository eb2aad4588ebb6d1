// The HUD's text labels: lives, trick list, score, tokens and the two-line
// level caption with its shadows.
#include <string>

#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

namespace {

const Color kCaptionColor = Color::White();
const Color kCaptionSmallerColor{0.97f, 0.97f, 0.99f, 1};
const Color kShadowColor{0, 0, 0, 1};

struct LabelCorner {
    const char* name;
    int corner;
    float padX, padY;  // world units of the main camera
};

const LabelCorner kLabelCorners[] = {
    {"GUI_lives3DText", CORNER_TOP_LEFT, 11, 0.25f},
    {"GUI_tricks3DText", CORNER_TOP_LEFT, 15, 0.25f},
    {"GUI_score3DText", CORNER_TOP_RIGHT, 5, 0.25f},
    {"GUI_tokens3DText", CORNER_TOP_RIGHT, 5, 3.3f},
    {"GUI_ghostGap3DText", CORNER_TOP_RIGHT, 5, 3.3f},  // races only, where tokens are hidden
};

}  // namespace

// Called with the quads, while the HUD parent sits on the camera; the
// insets shrink with the HUD on a narrow screen.
void SkaterControl::PlaceHudLabelsAtCorners() {
    const float scale = inGameGuiParent->localScale.x;
    for (const LabelCorner& row : kLabelCorners)
        SetTransformRelativeToCorner(row.corner, row.padX * scale, row.padY * scale,
                                     inGameGuiParent->FindInDescendants(row.name), mainCameraActualCamera);
}

void SkaterControl::SetUpHudLabels() {
    SceneNode* hud = inGameGuiParent;
    auto find = [hud](const char* name) { return hud ? hud->FindInDescendants(name) : nullptr; };
    GUI_lives3DText = find("GUI_lives3DText");
    GUI_tricks3DText = find("GUI_tricks3DText");
    GUI_score3DText = find("GUI_score3DText");
    GUI_tokens3DText = find("GUI_tokens3DText");
    GUI_levelInfo = find("GUI_levelInfo");
    GUI_levelInfoShadow = find("GUI_levelInfoShadow");
    GUI_levelInfoSmaller = find("GUI_levelInfoSmaller");
    GUI_levelInfoSmallerShadow = find("GUI_levelInfoSmallerShadow");
    livesTextMesh = LabelOf(GUI_lives3DText);
    tricksTextMesh = LabelOf(GUI_tricks3DText);
    scoreTextMesh = LabelOf(GUI_score3DText);
    tokensTextMesh = LabelOf(GUI_tokens3DText);
    levelInfoText = LabelOf(GUI_levelInfo);
    levelInfoShadowText = LabelOf(GUI_levelInfoShadow);
    levelInfoSmallerText = LabelOf(GUI_levelInfoSmaller);
    levelInfoSmallerShadowText = LabelOf(GUI_levelInfoSmallerShadow);
    if (GUI_tricks3DText) tricksTextStartPosition = GUI_tricks3DText->localPosition;

    // Hell Hole is dark: its labels are light.
    if (Globals().levelSelectCurrentLocationNumber == 4) UseLocationFourColors();
    for (TextLabel* label : {livesTextMesh, scoreTextMesh, tokensTextMesh})
        if (label) label->color = guiComboLandedColor;
    if (tricksTextMesh) {
        tricksTextMesh->color = guiTextColor;
        tricksTextMesh->text.clear();
    }
    if (tokensTextMesh) tokensTextMesh->text = "0/5";
    if (levelInfoText) levelInfoText->color = kCaptionColor;
    if (levelInfoSmallerText) levelInfoSmallerText->color = kCaptionSmallerColor;
    for (TextLabel* shadow : {levelInfoShadowText, levelInfoSmallerShadowText})
        if (shadow) shadow->color = kShadowColor;
    ColourPopupLabels();
    SetUpGhostGap();
    RefreshLives();
}

void SkaterControl::SetGuiLevelInfoText(const std::string& theText, const std::string& subText) {
    if (levelInfoText) levelInfoText->text = theText;
    if (levelInfoShadowText) levelInfoShadowText->text = theText;
    SetGuiLevelInfoSubText(subText, false);
}

void SkaterControl::SetGuiLevelInfoSubText(const std::string& subText, bool append) {
    for (TextLabel* label : {levelInfoSmallerText, levelInfoSmallerShadowText}) {
        if (!label) continue;
        label->text = append ? label->text + subText : subText;
    }
}

void SkaterControl::ShowLevelTitle(bool show) {
    for (SceneNode* node : {GUI_levelInfo, GUI_levelInfoShadow, GUI_levelInfoSmaller, GUI_levelInfoSmallerShadow})
        (show ? ShowGUIPart : HideGUIPart)(node);
}

void SkaterControl::RefreshLives() {
    if (livesTextMesh) livesTextMesh->text = std::to_string(Globals().levelSelectNumberOfLives);
}

}  // namespace tl
