/*
 * Writes the state of the menus into a JSON report by reading the scene's nodes and the
 * controllers' fields. ReportMenus adds the chosen level and the settings, then looks up each menu
 * controller by name and passes a found one to its own reporter. Much of the result is read from
 * what is displayed: label texts, and whether nodes are shown or moved aside. It should therefore
 * run once the controller has built its screen.
 */
#include "ui/menu_report.h"

#include <cmath>

#include "platform/engine.h"
#include "settings/game_session.h"
#include "ui/end_game_script.h"
#include "art/menu_layout.h"
#include "ui/menu_script_a.h"
#include "ui/menu_script_b.h"

namespace tl {

namespace {

// Gives null both when the scene has no node of that name and when the node lacks a T, so callers
// need a single check.
template <class T>
T* Controller(Engine& engine, const char* name) {
    SceneNode* n = engine.CurrentScene().Find(name);
    return n ? n->GetBehaviour<T>() : nullptr;
}

// A node without a label reads as empty text, so its key still appears in the report.
std::string TextOf(SceneNode* node) {
    TextLabel* label = LabelOf(node);
    return label ? label->text : std::string();
}

// The grid cell a shown copy sits on, from its template's place; -1 if none.
int CellAt(const SceneNode* copy, Vec3 origin, Vec3 templateOffset) {
    if (!IsShown(copy)) return -1;
    const Vec3 at = copy->Position();
    // Rounding to the nearest cell absorbs small float errors in the positions: a copy 2.05
    // columns along counts as column 2.
    const int column = static_cast<int>(std::lround((at.x - origin.x - templateOffset.x) / MenuLayout::kGridColumn));
    const int row = static_cast<int>(std::lround((at.y - origin.y - templateOffset.y) / MenuLayout::kGridRow));
    if (column < 0 || column >= MenuScript_B::kColumns || row < 0 || row >= 3) return -1;
    // Row 1, column 2 is cell 7. The three rows allowed above, times five columns, match the 15
    // cells of kCells.
    return row * MenuScript_B::kColumns + column;
}

void ReportMainMenu(const MenuScript_A& m, nlohmann::json& out) {
    out["menuScreen"] = m.currentMenuMode;
    out["carouselPanel"] = m.currentLocationNumber;
    out["carouselSliding"] = m.slidingToLocation;
    out["carouselCameraX"] = m.locationMenuCamera ? m.locationMenuCamera->Position().x : 0;
    nlohmann::json levels = nlohmann::json::array(), percent = nlohmann::json::array(),
                   locked = nlohmann::json::array();
    for (int n = 0; n < 4; ++n) {
        levels.push_back(TextOf(m.locationMenuPanelLevelsUnlocked[n]));
        percent.push_back(TextOf(m.locationMenuPanelAchievements[n]));
        // The lock nodes start at the second location, so panel n reads entry n - 1 and the first
        // panel is always reported as unlocked.
        locked.push_back(n == 0 ? false : IsShown(m.GUI_locationPanelLocked[n - 1]));
    }
    out["panelLevels"] = levels;
    out["panelPercent"] = percent;
    out["panelLocked"] = locked;
    out["panelRaces"] = TextOf(m.locationMenuPanelRacesUnlocked5);
    out["servicesTitle"] = TextOf(m.servicesTitle);
    nlohmann::json rows = nlohmann::json::array();
    if (m.servicesRows)
        for (size_t i = 0; i < m.servicesRows->ChildCount(); ++i) rows.push_back(TextOf(m.servicesRows->Child(i)));
    out["servicesRows"] = rows;
    out["servicesNote"] = TextOf(m.mainMenuServicesNote);
    out["saveNote"] = TextOf(m.mainMenuSaveNote);
    // Hiding the panel just moves it aside and its label may still hold text, so the text counts
    // only while the panel is shown.
    out["loadingText"] = IsShown(m.loadingPanelParent) ? TextOf(m.loadingPanel3DText) : "";
    out["autoPanelShown"] = IsShown(m.settingsControlsPanelAuto);
    out["skaterShown"] = IsShown(m.settingsChooseSkater);
    out["focus"] = m.keyFocus.focused;  // the button keys would press (0: none shown)
}

void ReportLevelMenu(const MenuScript_B& m, nlohmann::json& out) {
    out["menuScreen"] = m.currentMenuMode;
    out["focus"] = m.keyFocus.focused;
    nlohmann::json grid = nlohmann::json::array();
    const bool race = m.currentMenuMode == MenuScript_B::MENU_RACE;
    for (int k = 0; k < MenuScript_B::kCells; ++k) {
        // The lists are indexed directly, so those of the current mode must already hold kCells
        // entries when the report runs.
        const SceneNode* button = race ? m.raceButtons[k] : m.levelSelectButtons[k];
        grid.push_back({{"unlocked", IsShown(button)},
                        {"number", race ? TextOf(m.raceNumbers[k]) : TextOf(m.levelSelectNumbers[k])},
                        {"flags", nlohmann::json::array()}});
    }
    if (race) {
        const std::vector<SceneNode*>* lists[3] = {&m.achievementFlag1List, &m.achievementFlag2List,
                                                   &m.achievementFlag3List};
        // Race flags are stored by cell, so the index alone names the race: a cell showing its
        // first and third flags reports 1 and 3.
        for (int k = 0; k < MenuScript_B::kCells; ++k)
            for (int f = 0; f < 3; ++f)
                if (IsShown((*lists[f])[k])) grid[k]["flags"].push_back(f + 1);
        // The cast is needed because m is const here; the page number is just read.
        out["racePage"] = Globals(const_cast<MenuScript_B&>(m).GetEngine()).currentRacePageNumber;
    } else {
        const Vec3 origin{MenuLayout::kGridX, MenuLayout::kLevelGridY, 0};
        const struct {
            const std::vector<SceneNode*>* list;
            const SceneNode* master;
            const char* name;
        } kinds[] = {{&m.achievementLivesList, m.achievementLivesMaster, "noSlams"},
                     {&m.achievementTokenList, m.achievementTokenMaster, "tokens"},
                     {&m.achievementScoreList, m.achievementScoreMaster, "score"}};
        // Level flags are not looked up by index as race flags are. Each copy's cell is worked out
        // from its distance to the place its master had before parking.
        for (const auto& kind : kinds) {
            Vec3 offset = kind.master ? kind.master->Position() - origin : Vec3{};
            // A master that stood 3 units right of the origin now reads 3 - 999999, and adding the
            // parking offset gives about 3 again. Floats of that size are 1/16 apart, an error
            // CellAt's rounding is there to absorb.
            offset.x += kTemplateParkOffset;  // the masters are parked once the grid is built
            for (const SceneNode* copy : *kind.list) {
                const int k = CellAt(copy, origin, offset);
                if (k >= 0) grid[k]["flags"].push_back(kind.name);
            }
        }
        // Reports -1 while no highlight is shown or when it lies outside the grid.
        out["highlightCell"] = CellAt(m.levelSelectButtonHighlighted, origin, {-0.4f, 0.4f, 0});
    }
    out["grid"] = grid;
    out["loadingText"] = IsShown(m.loadingPanelParent) ? TextOf(m.loadingPanel3DText) : "";
}

}  // namespace

void ReportMenus(Engine& engine, nlohmann::json& out) {
    const GlobalSettings& gs = Globals(engine);
    out["levelChosen"] = {{"location", gs.levelSelectCurrentLocationNumber},
                          {"level", gs.levelSelectCurrentLevelNumber},
                          {"race", gs.raceMode}};
    out["settings"] = {{"sound", gs.soundEnabled},     {"scream", gs.screamEnabled},
                       {"showControls", gs.showControls}, {"autoMode", gs.levelSelectAutoMode},
                       {"skater", gs.useSkater}};
    // The lookups are independent, so a scene with none of these controllers still reports
    // levelChosen and settings.
    if (auto* a = Controller<MenuScript_A>(engine, "MenuScript_A")) ReportMainMenu(*a, out);
    if (auto* b = Controller<MenuScript_B>(engine, "MenuScript_B")) ReportLevelMenu(*b, out);
    if (auto* c = Controller<EndGameScript>(engine, "EndGameScript")) {
        out["creditsScroll"] = c->timeSinceStart;
        out["creditsLeaving"] = c->loadMenuNextFrame;
    }
}

}  // namespace tl
