// Where the main menu's screens put their controls in a portrait window
// (a view about 350 world units across and 620 or more high): one column
// each, the race, tips and full-screen switches in the settings' rows, the
// controls' pad buttons under its keys.
#include "platform/actions.h"
#include "ui/menu_script_a.h"

namespace tl {

namespace {

// Settings rows: a caption ending (or, for a centred caption, centred) at
// x, and its control at kControlX.
constexpr float kControlX = 85;

void SettingsRows(std::vector<PortraitPlace>& out) {
    const struct {
        const char* caption;
        float captionX;
        const char* control;
        float y;
    } rows[] = {
        {"settingsCaptionCONTROLS", 0, "settingsControlsPanelAuto", -76},
        {"settingsCaptionRIDE", 0, "settingsChooseBackPanel", -126},
        {"settingsVolumeCaption", -60, "settingsVolumeBar", -174},
    };
    for (const SettingsSwitch& r : kSettingsSwitches) {
        out.push_back({r.captionNode, {r.portraitCaptionX, r.portraitY}});
        out.push_back({r.buttonNode, {kControlX, r.portraitY}});
    }
    for (const auto& r : rows) {
        out.push_back({r.caption, {r.captionX, r.y}});
        out.push_back({r.control, {kControlX, r.y}});
    }
    for (const char* twin : {"settingsControlsPanelManual"}) out.push_back({twin, {kControlX, -76}});
    for (const char* twin : {"settingsChooseSkater", "settingsChooseBMX"}) out.push_back({twin, {kControlX, -126}});
    out.push_back({"settingsVolumeKnob", {kControlX, -174}});
    out.push_back({"settingsTitle", {0, 268}});
    out.push_back({"settingsMusicButton", {-110, -232}});
    out.push_back({"settingsInfoButton", {-40, -232}});
    out.push_back({"settingsKeysButton", {80, -232}});
}

// The keys' two columns, then the pad's two under them, each row with its caption.
void ControlsRows(std::vector<PortraitPlace>& out) {
    constexpr float kCaptionX = -40, kColumnX[2] = {20, 100};
    constexpr float kKeysTop = 220, kPadTop = 2, kRow = -17.5f;
    out.push_back({"controlsTitle", {0, 272}});
    out.push_back({"controlsKeysHeader", {60, 240}});
    out.push_back({"controlsPadHeader", {60, 22}});
    for (int a = 0; a < kActionCount; ++a) {
        const float keysY = kKeysTop + kRow * static_cast<float>(a), padY = kPadTop + kRow * static_cast<float>(a);
        out.push_back({"controlsCaption" + std::to_string(a), {kCaptionX, keysY}});
        out.push_back({"controlsPadCaption" + std::to_string(a), {kCaptionX, padY}});
        for (int c = 0; c < MenuScript_A::kControlsColumns; ++c)
            out.push_back({"controlsCell" + std::to_string(a) + "_" + std::to_string(c),
                           {kColumnX[c % 2], c < 2 ? keysY : padY}});
    }
    out.push_back({"controlsRestoreButton", {0, -205}});
    out.push_back({"controlsHint", {0, -232}});
}

}  // namespace

std::vector<PortraitPlace> MenuScript_A::PortraitPlaces() {
    std::vector<PortraitPlace> out = {
        // Title: the picture smaller, so the whole name fits across; the play
        // button and the icon row fit; the rest goes under them.
        {"mainMenuCameraBackground", {0, 0}, {0.8f, 0.8f}},
        {"mainMenuHowToPlayButton", {0, -165}},
        {"mainMenuServicesNote", {0, -200}},
        {"mainMenuSaveNote", {0, -216}},
        // Carousel: the hourglass over the panel rather than beside it.
        {"locationMenuHourglass", {0, 125}},
        // Achievements, leaderboard and how to play: the rows smaller to fit across.
        {"servicesTitle", {0, 160}},
        {"servicesBacking", {0, 0}, {0.72f, 1.0f}},
        {"servicesRows", {0, 20}, {0.72f, 0.72f}},
    };
    SettingsRows(out);
    ControlsRows(out);
    return out;
}

}  // namespace tl
