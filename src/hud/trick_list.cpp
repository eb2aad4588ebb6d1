// The trick list on screen: the running combo's tricks, a landed combo's
// points, and the scroll that keeps the newest rows in view.
#include <algorithm>
#include <cmath>

#include "hud/hud_view.h"

namespace tl {

namespace {

// Text of nothing but white space comes back empty.
std::string Trimmed(const std::string& text) {
    const char* space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

}  // namespace

void HudView::SetTrickListColor(Color color) {
    if (tricksTextMesh) tricksTextMesh->color = color;
}

void HudView::UseLocationFourColors() {
    guiTextColor = {0.6f, 0.6f, 0.6f, 1};
    guiComboLandedColor = {0.8f, 0.9f, 0.9f, 1};
    guiComboFailedColor = {1, 0.3f, 0.3f, 1};
}

// Rebuilds the whole text each time, one row a trick, as in " + A\n + B\n". The verdict and points
// follow when a landing is given.
void HudView::RefreshTrickDisplay(const std::vector<int>& tricks, const ComboLanding* landed,
                                  const TrickNames& names, bool boostingCombo) {
    std::string text;
    for (int t : tricks) {
        // An id out of range or without a name still takes a row, with nothing after the plus.
        const char* description = t >= 0 && t < numberOfTricks ? names[static_cast<size_t>(t)] : nullptr;
        text += " + ";
        text += t == TRICK_BUNNY_HOP && boostingCombo ? "BOOST" : (description ? description : "");
        text += "\n";
    }
    if (landed && landed->dudLanding) text += "  SKETCHY!!!";
    const auto count = static_cast<float>(tricks.size());
    // Two rows too many scroll by two row heights. A shorter list leaves the offset as it was;
    // ResetTrickListView returns it to zero.
    if (count > textRowsVisible) trickDisplayOffsetY = (count - textRowsVisible) * trickRowOffsetAmount;
    // Three tricks under a bonus end in "+ C OUT." because the last line break is trimmed off
    // first. After a sketchy landing the text no longer ends in a line break, so that call is left
    // out.
    if (landed) {
        // An odd count under a multiplier ends on a trick of its own: it is called out.
        if (landed->comboBonus && tricks.size() % 2 == 1 && !text.empty() && text.back() == '\n')
            text = Trimmed(text) + " OUT.\n";
        if (text.empty() || text.back() != '\n') text += "\n";
        // The fraction is cut, not rounded: 1250.9 shows as 1250.
        text += "   " + std::to_string(static_cast<long long>(std::trunc(landed->points))) + " pts";
    }
    tricksDisplayText = text;
    if (tricksTextMesh) tricksTextMesh->text = text;
}

// Jumps back without easing. The offset must be zeroed too, or the next scroll update would move
// the list up again.
void HudView::ResetTrickListView() {
    if (GUI_tricks3DText) GUI_tricks3DText->localPosition = tricksTextStartPosition;
    trickDisplayOffsetY = 0;
    ClearTrickText();
}

void HudView::ClearTrickText() {
    tricksDisplayText.clear();
    if (tricksTextMesh) tricksTextMesh->text.clear();
    trickDisplayTimer = 0;
}

void HudView::UpdateScrollingTrickText(float frameSeconds) {
    if (!GUI_tricks3DText) return;
    Vec3 target = tricksTextStartPosition + Vec3{0, trickDisplayOffsetY, 0};
    Vec3 from = GUI_tricks3DText->localPosition;
    // Covers a share of the remaining gap: a tenth in a 0.02 s frame. The clamp makes frames of
    // 0.2 s or longer land on the target instead of beyond it.
    float t = std::clamp(5 * frameSeconds, 0.0f, 1.0f);
    GUI_tricks3DText->localPosition = from + (target - from) * t;
}

// Says true once the delay is reached and restarts its timer, so further calls begin a new wait.
bool HudView::LandedComboDone(float dt) {
    trickDisplayTimer += dt;
    if (trickDisplayTimer < trickDisplayDelay) return false;
    trickDisplayTimer = 0;
    return true;
}

}  // namespace tl
