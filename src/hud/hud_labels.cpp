// The HUD's text labels: lives, score, tokens, the ghost gap and the
// two-line level caption with its shadows; the progress star and the race
// parts.
#include <cmath>
#include <string>

#include "hud/gui_parts.h"
#include "hud/hud_view.h"
#include "rules/finish_numbers.h"

namespace tl {

namespace {

const Color kCaptionColor = Color::White();
const Color kCaptionSmallerColor{0.97f, 0.97f, 0.99f, 1};
const Color kShadowColor{0, 0, 0, 1};

// Star k (0-based) for k/8 <= fraction < (k+1)/8; the ninth from 1 up.
size_t StarFor(float fraction) {
    // Written as a negated test so that NaN (a score of 0 over a target of 0) lands here with the
    // negatives, before the cast below, which is undefined for both.
    if (!(fraction >= 0)) return 0;
    if (fraction >= 1) return 8;
    // 0.3 gives 2.4, so index 2, which is GUI_star3.
    return static_cast<size_t>(std::floor(fraction * 8));
}

}  // namespace

// Keeps each node beside its label: nodes are moved, shown and hidden, labels take text and
// colour. Has to run before SetUpLabels, which skips labels that are still null.
void HudView::UseNodes(const HudLabelNodes& n) {
    GUI_lives3DText = n.lives;
    GUI_tricks3DText = n.tricks;
    GUI_score3DText = n.score;
    GUI_tokens3DText = n.tokens;
    GUI_ghostGap3DText = n.ghostGap;
    GUI_levelInfo = n.levelInfo;
    GUI_levelInfoShadow = n.levelInfoShadow;
    GUI_levelInfoSmaller = n.levelInfoSmaller;
    GUI_levelInfoSmallerShadow = n.levelInfoSmallerShadow;
    livesTextMesh = LabelOf(GUI_lives3DText);
    tricksTextMesh = LabelOf(GUI_tricks3DText);
    scoreTextMesh = LabelOf(GUI_score3DText);
    tokensTextMesh = LabelOf(GUI_tokens3DText);
    ghostGapTextMesh = LabelOf(GUI_ghostGap3DText);
    levelInfoText = LabelOf(GUI_levelInfo);
    levelInfoShadowText = LabelOf(GUI_levelInfoShadow);
    levelInfoSmallerText = LabelOf(GUI_levelInfoSmaller);
    levelInfoSmallerShadowText = LabelOf(GUI_levelInfoSmallerShadow);
}

void HudView::SetUpLabels(bool locationFour) {
    // LayOutGuiForScreen takes this again whenever it moves the list to its corner.
    if (GUI_tricks3DText) tricksTextStartPosition = GUI_tricks3DText->localPosition;
    // Hell Hole is dark: its labels are light.
    if (locationFour) UseLocationFourColors();
    // The colour fields are read from here on, so the switch for location 4 has to come first.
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
    if (ghostGapTextMesh) {
        ghostGapTextMesh->color = guiComboLandedColor;
        ghostGapTextMesh->text.clear();
    }
}

// Needs the icons built already: a null node is ignored, and one built later would stay shown.
// Leaving race mode doesn't bring back the lives, tokens or icons hidden here.
void HudView::ShowRaceParts(bool race, bool showGhostGap) {
    if (race) {
        for (SceneNode* part : {GUI_lives3DText, GUI_tokens3DText, GUI_skullTransform, GUI_tokenTransform})
            HideGUIPart(part);
        for (SceneNode* star : ScoreStars()) HideGUIPart(star);
        ShowGUIPart(GUI_hourglassTransform);
        (showGhostGap ? ShowGUIPart : HideGUIPart)(GUI_ghostGap3DText);
    } else {
        HideGUIPart(GUI_ghostGap3DText);
        HideGUIPart(GUI_hourglassTransform);  // none outside races; ignored
    }
}

void HudView::ShowLives(int lives) {
    if (livesTextMesh) livesTextMesh->text = std::to_string(lives);
}

void HudView::ShowTokens(int tokens) {
    if (tokensTextMesh) tokensTextMesh->text = std::to_string(tokens) + "/5";
}

// The nine stars share one corner, so all are hidden before one is shown, and the last one needn't
// be remembered. A score of 450 against a target of 1200 is 0.375, which shows index 3, GUI_star4.
void HudView::ShowScore(float score, const float* target) {
    if (scoreTextMesh) scoreTextMesh->text = NumberText(score);
    const std::array<SceneNode*, 9> stars = ScoreStars();
    for (SceneNode* star : stars) HideGUIPart(star);
    if (target) ShowGUIPart(stars[StarFor(score / *target)]);
}

// Writes the same label as ShowScore, so whichever ran last is what the player sees.
void HudView::ShowClock(float seconds) {
    if (scoreTextMesh) scoreTextMesh->text = ClockText(seconds);
}

void HudView::ShowGhostGap(float seconds) {
    if (ghostGapTextMesh) ghostGapTextMesh->text = GapText(seconds);
}

void HudView::SetGuiLevelInfoText(const std::string& theText, const std::string& subText) {
    if (levelInfoText) levelInfoText->text = theText;
    if (levelInfoShadowText) levelInfoShadowText->text = theText;
    // Replaces the second line, dropping anything appended for an earlier caption.
    SetGuiLevelInfoSubText(subText, false);
}

void HudView::SetGuiLevelInfoSubText(const std::string& subText, bool append) {
    // The shadow is a label of its own and extends its own text, so both must get every change to
    // stay alike.
    for (TextLabel* label : {levelInfoSmallerText, levelInfoSmallerShadowText}) {
        if (!label) continue;
        label->text = append ? label->text + subText : subText;
    }
}

// Only moves the nodes, so the caption can be written while hidden and keeps its text.
void HudView::ShowLevelTitle(bool show) {
    for (SceneNode* node : {GUI_levelInfo, GUI_levelInfoShadow, GUI_levelInfoSmaller, GUI_levelInfoSmallerShadow})
        (show ? ShowGUIPart : HideGUIPart)(node);
}

}  // namespace tl
